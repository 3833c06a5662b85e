#pragma once
// One editor window of type W over the test seams, on a fresh store.

#include "editors/EditorFixture.h"

#include "shell/Startup.h"

#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace pelix::test {

template <class W>
class AccessoryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        store() = Declarations{};
        ProgramStartup();
    }
    void TearDown() override
    {
        w.reset();
        store() = Declarations{};
    }
    // A new window, loaded from the store as it stands.
    void open()
    {
        w.reset();
        w = std::make_unique<W>();
        showActive(w.get());
    }
    template <class T = QLineEdit>
    T* c(const QString& name) const { return child<T>(w.get(), name); }
    void apply() { click(c<QPushButton>("Apply")); }

    TestPlatform tp;
    std::unique_ptr<W> w;
};

} // namespace pelix::test
