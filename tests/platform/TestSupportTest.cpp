// The test seams catch what they promise to catch.

#include "support/TestPlatform.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <filesystem>

using namespace pelix;
using namespace pelix::test;

namespace {

// Builds a MessageBoxSpec in field order; by default an OK box with no icon whose default button
// index is 0.
MessageBoxSpec box(std::string title, std::string text, Buttons b = Buttons::OK, Icon i = Icon::None, int def = 0)
{
    return {std::move(title), std::move(text), b, i, def};
}

// An expectation names the title and the scripted answer, and the chained checks must all hold
// when the box is shown; an expectation with no answer gives OK. Boxes are matched in the order
// they were expected, and the log keeps every box shown, text untouched including its CRLF.
TEST(ScriptedPrompts, ExpectedBoxesAnswerInOrderAndAreLogged)
{
    TestPlatform tp;
    tp.prompts.expect("Save Database", Answer::No)
        .withButtons(Buttons::YesNoCancel)
        .withIcon(Icon::Question)
        .containing("UNSAVED")
        .withDefault(0);
    tp.prompts.expect("Pelix").withText("Done\r\n");
    EXPECT_EQ(prompts().messageBox(box("Save Database", "UNSAVED CHANGES", Buttons::YesNoCancel, Icon::Question)),
              Answer::No);
    EXPECT_EQ(prompts().messageBox(box("Pelix", "Done\r\n")), Answer::OK);
    ASSERT_EQ(tp.prompts.log().size(), 2u);
    EXPECT_EQ(tp.prompts.log()[1].text, "Done\r\n");
}

// With nothing expected the box fails the test without stopping it and still answers: No for
// Yes/No, Cancel for Yes/No/Cancel and Abort for Abort/Retry/Ignore.
TEST(ScriptedPrompts, MismatchesFailTheTest)
{
    ScriptedPrompts p;
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(p.messageBox(box("Surprise", "t", Buttons::YesNo)), Answer::No),
                            "unexpected message box: title \"Surprise\", text \"t\"");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(p.messageBox(box("X", "t", Buttons::YesNoCancel)), Answer::Cancel), "unexpected");
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(p.messageBox(box("X", "t", Buttons::AbortRetryIgnore)), Answer::Abort),
                            "unexpected");

    p.expect("T", Answer::Yes).withText("exact");
    // A box that fails a check gets the same fallback answer as an unexpected one.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(p.messageBox(box("T", "other", Buttons::YesNo)), Answer::No), "text differs");
    p.expect("T", Answer::Yes);
    // Answering Yes to an OK-only box is reported, since Yes is not among its buttons.
    EXPECT_NONFATAL_FAILURE(p.messageBox(box("T", "t", Buttons::OK)), "not a button of this box");
    p.expect("T").withIcon(Icon::Critical).withButtons(Buttons::OKCancel);
    EXPECT_NONFATAL_FAILURE(p.messageBox(box("T", "t", Buttons::OKCancel, Icon::Exclamation)), "icon differs");

    p.expect("Never shown");
    // verify reports each expectation still pending and drops it, so pending() falls from 1 to 0
    // below.
    EXPECT_NONFATAL_FAILURE(p.verify(), "expected message box never shown: title \"Never shown\"");
    p.expectOpenFile("/tmp/a.dat");
    EXPECT_EQ(p.pending(), 1u);
    EXPECT_NONFATAL_FAILURE(p.verify(), "expected open file dialog never shown");
    EXPECT_EQ(p.pending(), 0u);

    EXPECT_NONFATAL_FAILURE(p.inputBox("I", "prompt", "d"), "unexpected input box");
    EXPECT_NONFATAL_FAILURE(p.saveFile({"Save As", "", "", ""}), "unexpected save file dialog");
    p.expectOpenFile("/x", "Open");
    // Expecting an open dialog and getting a save dialog is its own failure.
    EXPECT_NONFATAL_FAILURE(p.saveFile({"Open", "", "", ""}), "expected open dialog");
}

TEST(ScriptedPrompts, InputsFilesNoticesBeepsAndLenience)
{
    ScriptedPrompts p;
    p.expectInput("1234", "Unlock");
    // An expected input with no title accepts any title; nullopt stands for a cancelled input box.
    p.expectInput(std::nullopt);
    p.expectSaveFile("/tmp/out.dat");
    EXPECT_EQ(p.inputBox("Unlock", "Code?", ""), "1234");
    EXPECT_EQ(p.inputBox("Other", "?", "d"), std::nullopt);
    EXPECT_EQ(p.saveFile({"Save As", "Dat Files (*.dat)|*.dat", "/tmp", "x.dat"}), "/tmp/out.dat");
    EXPECT_EQ(p.fileLog().at(0).dialog.filter, "Dat Files (*.dat)|*.dat");
    p.beep();
    p.showNotice("Wait", "Loading");
    EXPECT_TRUE(p.noticeVisible());
    p.hideNotice();
    EXPECT_FALSE(p.noticeVisible());
    EXPECT_EQ(p.beeps(), 1);
    // showNotice and hideNotice each add an entry, so one show and one hide make two.
    EXPECT_EQ(p.notices().size(), 2u);

    // In lenient mode an unexpected box is answered instead of failing: by its default button
    // index (1 is No on a Yes/No box), or by the given answer where the box has that button; an
    // OK-only box still answers OK.
    p.setLenient(true);
    EXPECT_EQ(p.messageBox(box("Any", "t", Buttons::YesNo, Icon::None, 1)), Answer::No);
    p.setLenient(true, Answer::Yes);
    EXPECT_EQ(p.messageBox(box("Any", "t", Buttons::YesNo)), Answer::Yes);
    EXPECT_EQ(p.messageBox(box("Any", "t", Buttons::OK)), Answer::OK);
}

// TestPlatform installs its fakes as the global seams for its lifetime and puts the previous ones
// back when it goes out of scope.
TEST(TestPlatform, InstallsAndRestoresTheSeams)
{
    Prompts* before = &prompts();
    {
        TestPlatform tp;
        EXPECT_EQ(&prompts(), &tp.prompts);
        EXPECT_EQ(&pelix::clock(), &tp.clock);
        EXPECT_EQ(&optionMenus(), &tp.menus);
        EXPECT_TRUE(std::filesystem::is_directory(desktop().programFolder()));

        // The virtual clock only advances by sleeping, with no real wait; pump calls onPump and
        // counts each call.
        pelix::clock().sleep(10'000);
        EXPECT_EQ(pelix::clock().nowMs(), 10'000);
        int injected = 0;
        tp.clock.onPump = [&] { ++injected; };
        pelix::clock().pump();
        EXPECT_EQ(injected, 1);
        EXPECT_EQ(tp.clock.pumps, 1);

        // terminate throws TerminateCalled instead of ending the process, after recording the exit
        // code.
        EXPECT_THROW(desktop().terminate(3), TerminateCalled);
        EXPECT_EQ(tp.desktop.terminateCodes, std::vector<int>{3});

        // The sound fake returns whatever result is set and records each play.
        tp.sound.result = false;
        EXPECT_FALSE(sound().playFile("a.wav", true));
        EXPECT_EQ(tp.sound.plays.at(0).path, "a.wav");

        optionMenus().setChecked("mnuRTCyes", true);
        EXPECT_TRUE(tp.menus.checked.at("mnuRTCyes"));
    }
    EXPECT_EQ(&prompts(), before);
}

// Once more than maxPumps calls are made the clock fails the test without stopping it and throws
// RunawayLoop, which is what ends this endless loop.
TEST(VirtualClock, RunawayLoopIsStopped)
{
    VirtualClock c;
    c.maxPumps = 100;
    EXPECT_NONFATAL_FAILURE(
        {
            try {
                for (;;) c.pump();
            } catch (const VirtualClock::RunawayLoop&) {
            }
        },
        "a loop ran away");
}

// TempDir deletes its folder and everything written into it when it goes out of scope.
TEST(TempDir, IsRemovedWithItsFiles)
{
    std::string path;
    {
        TempDir d;
        path = d.path();
        d.write("c.txt", "y");
        EXPECT_EQ(readFile(d.file("c.txt")), "y");
    }
    EXPECT_FALSE(std::filesystem::exists(path));
}

} // namespace
