// The GUI-free rules of the shell: the recent-files list, the caption, the
// delay answers and the edit states that the tab rows name.

#include "database/Store.h"
#include "shell/EditorTabs.h"
#include "shell/RecentFiles.h"
#include "shell/ShellSettings.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

namespace pelix::test {

TEST(RecentFiles, MovesMatchesUpAndKeepsTen)
{
    RecentFiles list;
    EXPECT_FALSE(list.update("   "));
    EXPECT_FALSE(list.update(""));
    for (int i = 1; i <= 4; ++i) list.update("/d/f" + std::to_string(i));  // f4 f3 f2 f1
    EXPECT_FALSE(list.update("/d/f4"));
    EXPECT_TRUE(list.update("/d/f1"));
    EXPECT_EQ(list.entries(), (std::vector<std::string>{"/d/f1", "/d/f4", "/d/f3", "/d/f2"}));
    EXPECT_TRUE(list.update("/d/F1"));  // letter case counts
    EXPECT_EQ(list.entry(2), "/d/f1");
    for (int i = 5; i <= 20; ++i) list.update("/d/f" + std::to_string(i));
    EXPECT_EQ(list.size(), 10);
    EXPECT_EQ(list.entry(1), "/d/f20");
    EXPECT_EQ(list.entry(10), "/d/f11");
    EXPECT_EQ(list.entry(11), "");
}

// ClearAllData leaves nothing pending in the editor of any tab, whatever
// was pending before: the tabs come from the tab table, so a new tab's edit
// state is held to it too.
TEST(EditStates, ClearAllDataLeavesNothingPendingInAnyTab)
{
    store() = Declarations{};
    std::int16_t pending = 0;
    for (const EditorTabRow& row : kEditorTabs) store().*row.editState = pending++;
    ClearAllData();
    for (const EditorTabRow& row : kEditorTabs) EXPECT_EQ(store().*row.editState, -1) << row.windowName;
    store() = Declarations{};
    for (const EditorTabRow& row : kEditorTabs) EXPECT_EQ(store().*row.editState, -1) << row.windowName;
}

TEST(Caption, WholePathUpToFortyCharacters)
{
    store() = Declarations{};
    store().ProgramVersion = "8.00";
    const std::string forty = "/home/user/pelix/files/abcdefghijkl.dat";
    ASSERT_EQ(forty.size() + 1, 40u);
    store().DatFilePath = forty + "x";
    EXPECT_EQ(fGetCaption(), "Zelvane Pelix Programmer  8.00  " + forty + "x");
    store().DatFilePath = forty + "xy";
    EXPECT_EQ(fGetCaption(), "Zelvane Pelix Programmer  8.00  abcdefghijkl.datxy");
    store() = Declarations{};
}

TEST(DelayAnswers, TakeTheLeadingNumberAndRefuseNegativeAndTooLarge)
{
    // Text that is not a number counts as 0, as start-up reads it back.
    for (const char* accepted : {"", "1", " 1.4 ", "0"}) EXPECT_FALSE(delayAnswerRefusal(accepted, 1)) << accepted;
    EXPECT_FALSE(delayAnswerRefusal("-0.2", 10));
    for (const char* notANumber : {"abc", "1ms", "5ms", "\xE9", "1e3", "--1"})
        EXPECT_EQ(delayAnswerRefusal(notANumber, 10).value_or(""),
                  "Enter the delay as a number of milliseconds from 0 to 10") << notANumber;
    EXPECT_EQ(delayAnswerRefusal("1.5", 1).value_or(""), "Value may be no greater than 1");
    EXPECT_EQ(delayAnswerRefusal("2", 1).value_or(""), "Value may be no greater than 1");
    EXPECT_EQ(delayAnswerRefusal("-3", 10).value_or(""), "Enter the delay as a number of milliseconds from 0 to 10");
    EXPECT_TRUE(delayAnswerRefusal("99999999999999999999", 10000));
}

TEST(PortDevices, DefaultsAndMappedAdapters)
{
    TestPlatform tp;
    EXPECT_EQ(comDevice(1), "/dev/ttyS0");
    EXPECT_EQ(comDevice(8), "/dev/ttyS7");
    tp.desktop.folder.write("pelix.ini", "[Ports]\r\nCOM1 = /dev/ttyUSB0\r\n");
    EXPECT_EQ(comDevice(1), "/dev/ttyUSB0");
    EXPECT_EQ(comDevice(2), "/dev/ttyS1");
}

} // namespace pelix::test
