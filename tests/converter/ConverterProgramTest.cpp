// The converter program offscreen, from its splash to its last question,
// with scripted boxes and the virtual clock.
#include "converter/ui/ConverterProgram.h"

#include "database/Loader.h"
#include "database/Store.h"
#include "platform/IniDocument.h"
#include "shell/Startup.h"
#include "shell/ui/Splash.h"
#include "support/TestPlatform.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLabel>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

namespace fs = std::filesystem;

namespace pelix::converter {
namespace {

using test::TestPlatform;

// These texts are compared exactly with what the program shows, including the run of blanks in the
// wait notice.
const char* const kOpenTitle = "Open Pelix Data File";
const char* const kComplete = "Conversion Complete!";
const char* const kWait = "Please wait while your      file is converted";

// Reads the fixture file once into a static string; each call returns its own copy, so callers may
// edit it freely.
std::string fixture()
{
    static const std::string bytes = test::readFile(PELIX_FIXTURES "/old737.dat");
    return bytes;
}

// Replaces only the first match. A missing match fails the test but returns the text unchanged, so
// the test goes on.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// The lines of a file, each with its line end.
std::vector<std::string> linesOf(const std::string& bytes)
{
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < bytes.size()) {
        // A \r\n pair, a lone \r or a lone \n ends a line, and a last line without an end is kept
        // as is. So "a\r\nb" gives "a\r\n" and "b", and joining the lines gives back the bytes.
        size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        if (end < bytes.size() && bytes[end] == '\r') ++end;
        if (end < bytes.size() && bytes[end] == '\n') ++end;
        lines.push_back(bytes.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The keys the converter writes, folded to lower case.
std::set<std::string> writtenKeys(bool extended)
{
    // The three version keys plus the numbered macro families: 40 + 50 keys, and 15 more when
    // extended.
    std::set<std::string> keys{"pelixversion", "firmwareversion", "converted"};
    auto family = [&keys](const std::string& name, int count) {
        for (int n = 1; n <= count; ++n) keys.insert(name + "(" + std::to_string(n) + ")");
    };
    family("macro", 40);
    family("shortmacro", 50);
    if (extended) family("extendedmacro", 15);
    return keys;
}

// The file without the lines of the written keys, every other byte kept.
std::string withoutWrittenKeys(const std::string& bytes, bool extended)
{
    const std::set<std::string> keys = writtenKeys(extended);
    std::string rest;
    for (const std::string& line : linesOf(bytes)) {
        const size_t eq = line.find('=');
        // A line without '=' gets an empty name, which is never in the set, so section headers,
        // blank lines and cut lines are kept.
        const std::string name = eq == std::string::npos ? "" : IniDocument::foldName(line.substr(0, eq));
        // Comparing this remainder of the copy with that of the fixture shows that the converter
        // changed no byte outside the keys it writes.
        if (!keys.count(name)) rest += line;
    }
    return rest;
}

class ConverterProgramTest : public ::testing::Test {
protected:
    // Writes the bytes into the test's folder and returns the full path; the bytes are the fixture
    // by default.
    std::string dat(const std::string& name, const std::string& bytes = fixture()) const
    {
        return dir.write(name, bytes);
    }

    test::ExpectedBox& expectContinue(const std::string& copyPath, Answer answer = Answer::Yes)
    {
        // The copy path is given in full, as the program puts it into the question.
        return tp.prompts.expect("Ombrin", answer)
            .withButtons(Buttons::YesNo)
            .withText("Your orginal dat file will be untouched but a copy will be made, named " + copyPath +
                      ". Do you wish to continue?");
    }
    test::ExpectedBox& expectComplete(Answer answer)
    {
        return tp.prompts.expect(kComplete, answer)
            .withButtons(Buttons::YesNo)
            .withText("Would you like to convert another .dat file?");
    }
    test::ExpectedBox& expectAlreadyConverted(Answer answer)
    {
        return tp.prompts.expect("Ombrin", answer)
            .withButtons(Buttons::RetryCancel)
            .withText("This dat file has already been converted for use with Version 8.00. Please choose another file");
    }
    // Checks only the title, button, icon and that the text names the copy; callers chain the
    // reason they expect.
    test::ExpectedBox& expectFailure(const std::string& copyPath)
    {
        return tp.prompts.expect("Ombrin").withButtons(Buttons::OK).withIcon(Icon::Critical).containing(copyPath);
    }
    // A whole pass: open, Yes, then the last question.
    void expectConversion(const std::string& chosen, Answer another)
    {
        tp.prompts.expectOpenFile(chosen, kOpenTitle);
        // The copy is the chosen path without its extension plus _converted.dat, so /x/club.dat
        // gives /x/club_converted.dat.
        expectContinue(fs::path(chosen).replace_extension().string() + "_converted.dat");
        expectComplete(another);
    }

    // Runs the program from its splash until the dialogue ends.
    void run()
    {
        // Set by the callback the program calls when its dialogue ends; the loop below waits on
        // it.
        bool finished = false;
        ConverterProgram program([&finished] { finished = true; });
        program.start();
        QPointer<Splash> splash = program.splash();
        ASSERT_TRUE(splash);
        EXPECT_EQ(splash->findChild<QLabel*>("lblProduct")->text(), "Tarvok Dat File Converter");
        EXPECT_EQ(splash->findChild<QLabel*>("lblPlatform")->text(), "XP/Vista/Win7/8/8.1/10");
        EXPECT_EQ(splash->timer()->interval(), 2000);
        splash->timer()->setInterval(1);  // not to wait the two seconds here
        splash->timer()->start();
        QEventLoop loop;
        // WaitForMoreEvents blocks until an event comes. The single-shot watchdog's timeout is
        // such an event and also ends isActive, so the loop gives up after five seconds instead of
        // hanging.
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, &loop, &QEventLoop::quit);
        watchdog.start(5000);
        while (!finished && watchdog.isActive()) loop.processEvents(QEventLoop::WaitForMoreEvents);
        ASSERT_TRUE(finished) << "the dialogue did not end";
        // Runs the pending deleteLater calls so that the QPointer can show the splash was deleted.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(splash.isNull());
        ASSERT_NE(program.form(), nullptr);
        EXPECT_FALSE(program.form()->isVisible());
        tp.prompts.verify();
    }

    // Each test gets its own platform and its own temporary folder. The platform's prompts play
    // the scripted boxes, and its clock records sleeps and pumps.
    TestPlatform tp;
    test::TempDir dir;
};

TEST_F(ConverterProgramTest, ConvertsTheMacrosOfACopyAndLeavesTheChosenFileAlone)
{
    const std::string chosen = dat("club.dat");
    const std::string copy = dir.file("club_converted.dat");
    bool noticeDuringPause = false;
    // Records whether the wait notice is up at the moment the program sleeps.
    tp.clock.onSleep = [&](int) { noticeDuringPause = tp.prompts.noticeVisible(); };
    expectConversion(chosen, Answer::No);
    run();

    // No to the last question means the open dialog was shown once, with the .dat filter.
    ASSERT_EQ(tp.prompts.fileLog().size(), 1u);
    EXPECT_EQ(tp.prompts.fileLog()[0].dialog.filter, "Pelix Data File (*.dat) | *.dat");
    EXPECT_EQ(test::readFile(chosen), fixture());

    const std::string bytes = test::readFile(copy);
    // Each line is looked for on its own, so their order here is not their order in the file.
    const std::string lines[] = {
        "FirmwareVersion=800\r\n", "PelixVersion=800\r\n", "Converted=800\r\n",
        "Macro(1)= 331 87 92\r\n", "Macro(2)= 334 335 116\r\n", "Macro(3)= NONE STORED\r\n",
        "Macro(4)=90 ABC\r\n",     // not converted: upper-cased only
        "Macro(6)=1  2\r\n",       // two blanks in a row
        "Macro(7)= 13 331 331\r\n", "Macro(9)= 98 100\r\n", "Macro(10)= 698 700 339\r\n",
        "Macro(40)= NONE STORED\r\n",
        "Macro(5)=\r\n",           // missing in the chosen file: written empty
        "shortmacro(1)= 108 114 116\r\n", "shortmacro(2)= 338 92\r\n", "shortmacro(50)= 89 698\r\n",
        "ExtendedMacro(1)= 331\r\n", "ExtendedMacro(15)= NONE STORED\r\n",
        // Untouched: codes, message macros, the rest of the file.
        "MacroCode(1)=4801\r\n", "MessageMacro(1)=87 95 HELLO\r\n",
    };
    for (const std::string& line : lines) EXPECT_NE(bytes.find(line), std::string::npos) << line;
    // Taking out every written key, extended ones included, leaves the copy equal to the fixture.
    EXPECT_EQ(withoutWrittenKeys(bytes, true), withoutWrittenKeys(fixture(), true));
    EXPECT_LT(bytes.find("Macro(5)="), bytes.find("PortToAllow(1)="));  // after the last key of [Macros]

    ASSERT_EQ(tp.prompts.notices().size(), 2u);
    EXPECT_TRUE(tp.prompts.notices()[0].shown);
    EXPECT_EQ(tp.prompts.notices()[0].text, kWait);
    EXPECT_FALSE(tp.prompts.notices()[1].shown);
    // The program sleeps 5000 ms in all with the notice up. 105 is the number of written macro
    // keys, 40 + 50 + 15, and the pump count must reach it.
    EXPECT_EQ(tp.clock.sleptMs, 5000);
    EXPECT_TRUE(noticeDuringPause);
    EXPECT_GE(tp.clock.pumps, 105);  // the notice is drawn while the keys are written
}

TEST_F(ConverterProgramTest, TheProgrammerLoadsTheCopyWithItsRenumberedMacros)
{
    const std::string chosen = dat("club.dat");
    expectConversion(chosen, Answer::No);
    run();

    // store() is shared global state, so it is reset before loading and again afterwards so that
    // later tests start from defaults.
    store() = Declarations{};
    ProgramStartup();
    store().DatFilePath = dir.file("club_converted.dat");
    // Any box that is not scripted is answered No.
    tp.prompts.setLenient(true, Answer::No);  // the load report question: the invalid "90 ABC"
    FileLoad();
    ASSERT_TRUE(store().FileLoaded);
    EXPECT_EQ(store().Macro(1), "331 87 92");
    EXPECT_EQ(store().Macro(7), "13 331 331");  // "013" would be refused as no function
    EXPECT_EQ(store().ShortMacro(1), "108 114 116");
    EXPECT_EQ(store().ExtendedMacro(1), "331");
    store() = Declarations{};
}

TEST_F(ConverterProgramTest, AFileConvertedFor800IsRefusedOthersAreConverted)
{
    struct Case {
        const char* name;
        const char* convertedLine;  // replaces "Converted=737"; "" removes it
        bool refused;
    };
    // Refusal goes by the value, not the text. "converted = 0800 " means 800 and is refused, while
    // 8.00 means 8 and is converted, like a missing line, 0 or 737.
    const Case cases[] = {
        {"c800.dat", "Converted=800", true}, {"c0800.dat", "converted = 0800 ", true},
        {"missing.dat", "", false},          {"zero.dat", "Converted=0", false},
        {"c737.dat", "Converted=737", false}, {"dotted.dat", "Converted=8.00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string bytes = replaced(fixture(), "Converted=737\r\n",
                                           *c.convertedLine ? c.convertedLine + std::string("\r\n") : "");
        const std::string chosen = dat(c.name, bytes);
        const std::string copy = fs::path(chosen).replace_extension().string() + "_converted.dat";
        tp.prompts.expectOpenFile(chosen, kOpenTitle);
        expectContinue(copy);
        if (c.refused) {
            expectAlreadyConverted(Answer::Retry);
            tp.prompts.expectOpenFile(std::nullopt, kOpenTitle);  // Retry shows the open dialog again
        } else {
            expectComplete(Answer::No);
        }
        run();
        // A refused file gets no copy; either way the chosen file keeps its bytes.
        EXPECT_EQ(fs::exists(copy), !c.refused);
        EXPECT_EQ(test::readFile(chosen), bytes);
    }

    // Cancel in the already-converted box ends the program.
    tp.prompts.expectOpenFile(dir.file("c800.dat"), kOpenTitle);
    expectContinue(dir.file("c800_converted.dat"));
    expectAlreadyConverted(Answer::Cancel);
    run();
}

TEST_F(ConverterProgramTest, CopyNamesAndAnotherFile)
{
    // Yes to the last question shows the open dialog again; Cancel there ends.
    const std::string bak = dat("club.bak");
    // Copies follow the four-character rule: club.bak gives club_converted.dat and club.data gives
    // club._converted.dat.
    const std::string data = dat("club.data");
    tp.prompts.expectOpenFile(bak, kOpenTitle);
    expectContinue(dir.file("club_converted.dat"));
    expectComplete(Answer::Yes);
    tp.prompts.expectOpenFile(data, kOpenTitle);
    expectContinue(dir.file("club._converted.dat"));
    expectComplete(Answer::Yes);
    tp.prompts.expectOpenFile(std::nullopt, kOpenTitle);
    run();
    EXPECT_TRUE(fs::exists(dir.file("club_converted.dat")));
    EXPECT_TRUE(fs::exists(dir.file("club._converted.dat")));
    // Three open dialogs: two files chosen, then the last dialog cancelled.
    EXPECT_EQ(tp.prompts.fileLog().size(), 3u);
}

TEST_F(ConverterProgramTest, NoToTheFirstQuestionMakesNoCopy)
{
    const std::string chosen = dat("club.dat");
    tp.prompts.expectOpenFile(chosen, kOpenTitle);
    // No ends the dialogue at once, so no completion question is scripted.
    expectContinue(dir.file("club_converted.dat"), Answer::No);
    run();
    EXPECT_FALSE(fs::exists(dir.file("club_converted.dat")));
}

TEST_F(ConverterProgramTest, WithoutTheEEPROMTheExtendedMacrosStayAsTheFileHasThem)
{
    // A file with the EEPROM first, so that the converter holds extended
    // macros of another file when the second one comes.
    const std::string with = dat("with.dat");
    // The second file has no EEPROM and unusual extended macros: one with a double blank and a
    // leading zero, one key removed and one value in lower case.
    std::string bytes = replaced(fixture(), "HasEEPROM=1", "HasEEPROM=0");
    bytes = replaced(bytes, "ExtendedMacro(1)=87\r\n", "ExtendedMacro(1)=095  96\r\n");
    bytes = replaced(bytes, "ExtendedMacro(2)=NONE STORED\r\n", "");
    bytes = replaced(bytes, "ExtendedMacro(3)=NONE STORED", "ExtendedMacro(3)=none stored");
    const std::string without = dat("without.dat", bytes);
    expectConversion(with, Answer::Yes);
    expectConversion(without, Answer::No);
    run();

    const std::string copy = test::readFile(dir.file("without_converted.dat"));
    // These lines stay byte for byte, the removed key is not added back, and none of the first
    // file's extended macros appear.
    EXPECT_NE(copy.find("ExtendedMacro(1)=095  96\r\nExtendedMacro(3)=none stored\r\n"), std::string::npos);
    EXPECT_EQ(copy.find("ExtendedMacro(2)"), std::string::npos);
    // Without extended keys in the set, the extended lines are compared too and must match the
    // edited file.
    EXPECT_EQ(withoutWrittenKeys(copy, false), withoutWrittenKeys(bytes, false));
    // The ordinary macros are still converted.
    EXPECT_NE(copy.find("Macro(1)= 331 87 92\r\n"), std::string::npos);
}

TEST_F(ConverterProgramTest, ACopyThatCannotBeWrittenIsReportedAndNothingIsWritten)
{
    struct Case {
        const char* name;
        // Puts something at the copy path before the run, which the program must leave as it is.
        std::function<void(const std::string& chosen, const std::string& copy)> prepare;
        const char* reason;
    };
    const Case cases[] = {
        {"read-only copy",
         [](const std::string&, const std::string& copy) {
             std::ofstream(copy) << "older copy";
             fs::permissions(copy, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
         },
         "read-only"},
        {"folder of that name", [](const std::string&, const std::string& copy) { fs::create_directory(copy); },
         "not a regular file"},
        {"link to the chosen file",
         [](const std::string& chosen, const std::string& copy) { fs::create_symlink(chosen, copy); },
         "the chosen file itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::TempDir folder;
        const std::string chosen = folder.write("club.dat", fixture());
        const std::string copy = folder.file("club_converted.dat");
        c.prepare(chosen, copy);
        // Kept to show that the obstacle is unchanged after the run.
        const auto before = test::readFile(copy);
        tp.prompts.expectOpenFile(chosen, kOpenTitle);
        expectContinue(copy);
        expectFailure(copy).containing(c.reason);
        tp.prompts.expectOpenFile(std::nullopt, kOpenTitle);  // back to the open dialog, no "Conversion Complete!"
        run();
        EXPECT_EQ(test::readFile(chosen), fixture());
        EXPECT_EQ(test::readFile(copy), before);
        // Only the chosen file and the obstacle remain, so no other file was left in the folder.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.path()), fs::directory_iterator()), 2);
        EXPECT_FALSE(tp.prompts.noticeVisible());
        // The same platform serves every case, so the log is cleared to let the next case start
        // from an empty one.
        tp.prompts.clearLog();
    }
}

TEST_F(ConverterProgramTest, AChosenFileThatCannotBeReadIsReported)
{
    const std::string chosen = dir.file("pipe.dat");
    ASSERT_EQ(::mkfifo(chosen.c_str(), 0644), 0);  // reading it would wait for a writer for ever
    const std::string copy = dir.file("pipe_converted.dat");
    tp.prompts.expectOpenFile(chosen, kOpenTitle);
    expectContinue(copy);
    // The program reports the copy it could not make, with the reason, and writes nothing.
    expectFailure(copy).containing("not a regular file");
    tp.prompts.expectOpenFile(std::nullopt, kOpenTitle);
    run();
    EXPECT_FALSE(fs::exists(copy));
}

TEST_F(ConverterProgramTest, ATruncatedFileStillGetsEveryMacroKey)
{
    // Cut in the middle of a macro line, without a line end.
    const std::string cut = fixture().substr(0, fixture().find("Macro(8)=") + 12);
    const std::string chosen = dat("cut.dat", cut);
    expectConversion(chosen, Answer::No);
    run();
    EXPECT_EQ(test::readFile(chosen), cut);
    const std::string copy = test::readFile(dir.file("cut_converted.dat"));
    // The cut line gets its line end. Macro(5), missing in the fixture, and Macro(9), cut off,
    // follow it written empty.
    EXPECT_NE(copy.find("Macro(7)= 13 331 331\r\nMacroCode(7)=4807\r\nMacro(8)=NON\r\nMacro(5)=\r\nMacro(9)=\r\n"), std::string::npos);
    const IniDocument doc = IniDocument::parse(copy);
    // Every short macro key is present, although all of them were cut off.
    for (int n = 1; n <= 50; ++n) EXPECT_TRUE(doc.get("Macros", "ShortMacro(" + std::to_string(n) + ")")) << n;
    EXPECT_EQ(doc.get("Version", "Converted"), "800");
}

TEST_F(ConverterProgramTest, CancelInTheOpenDialogEndsAtOnce)
{
    tp.prompts.expectOpenFile(std::nullopt, kOpenTitle);
    run();
    // Cancelling the first open dialog shows no box at all.
    EXPECT_TRUE(tp.prompts.log().empty());
}

} // namespace
} // namespace pelix::converter
