#pragma once
// An editor inside the main window, its tab chosen after a
// load, so that it reaches the other editors as the program does.

#include "EditorFixture.h"

#include "editors/ui/Editors.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

#include <QTabBar>
#include <QTest>

#include <memory>

namespace pelix::test {

// Clicks a check box or option button on its indicator (a click in the
// middle of a wide one misses a short caption, as it would on screen).
inline void tick(QWidget* button)
{
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(8, button->height() / 2));
}

template <class Editor>
class HostedEditorTest : public ::testing::Test {
protected:
    // Values the test wants stored before the editors load.
    virtual void fill() {}

    void SetUp() override
    {
        store() = Declarations{};
        registerEditors();
        main = std::make_unique<PelixMain>();
        fillTimers();
        fill();
        store().FileLoaded = true;
        store().DataSaved = true;
        showActive(main.get());
        main->runAfterLoadSteps(false);
        main->selectTab(tab());
        editor = qobject_cast<Editor*>(main->editor(tab(), false));
        ASSERT_NE(editor, nullptr);
    }

    void TearDown() override
    {
        main.reset();
        for (int t = 0; t < PelixMain::TabCount; ++t) registerEditor(t, {});
        store() = Declarations{};
    }

    virtual EditorTab tab() const = 0;

    template <class T = QWidget>
    T* control(const QString& name) const
    {
        return child<T>(editor, name);
    }

    TestPlatform tp;
    std::unique_ptr<PelixMain> main;
    Editor* editor = nullptr;
};

} // namespace pelix::test
