// The registration table against the tab table: every tab of the strip
// holds an editor, and the window behind each tab is the one its row names.

#include "EditorFixture.h"

#include "editors/ui/Editors.h"
#include "shell/EditorTabs.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/ShellRegistry.h"

namespace pelix::test {

namespace {

class EditorTabsTest : public EditorTest<> {};

TEST_F(EditorTabsTest, EveryTabHoldsTheEditorItsRowNames)
{
    store() = Declarations{};
    fillTimers();
    registerEditors();
    PelixMain main;
    // Each window sets its own edit state, and only that one, as it loads.
    for (const EditorTabRow& row : kEditorTabs) store().*row.editState = 3;
    for (const EditorTabRow& row : kEditorTabs) {
        QWidget* editor = main.editor(row.tab);
        ASSERT_NE(editor, nullptr) << row.windowName;
        EXPECT_EQ(editor->objectName().toStdString(), row.windowName);
        EXPECT_EQ(store().*row.editState, -1) << row.windowName;
    }
}

} // namespace

} // namespace pelix::test
