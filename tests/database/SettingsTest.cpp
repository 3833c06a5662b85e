/*
 * Exercises the INI and platform helpers that the settings code calls: ReadSetting's trimming and
 * Default rule, WriteSetting's file creation and refusals, DatFileHasKey's line-start match, the
 * error box built by ShowSystemError, FileNameOf and the sound calls. Fixture tests get a
 * TestPlatform, whose prompts record each expected box and whose sound seam records each play,
 * plus a temporary folder. Files are either written there with make or only named with path when a
 * test needs a file that does not exist yet. Each error box is described with expectErrorBox and
 * boxText before the call that should show it.
 */
#include "database/Settings.h"

#include "database/Array1.h"

#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace pelix {
namespace {

// Title of every error box these tests expect; expectErrorBox pairs it with the OK button and the
// critical icon.
const char* const kTitle = "***** Pelix SYSTEM ERROR *****";

// Every box shown must be expected; the seams and the INI cache are reset
// for each test.
class SettingsTest : public ::testing::Test {
protected:
    // path names a file in the temporary folder without writing it, which the missing-file tests
    // rely on; make also writes the given bytes there and returns the same full name.
    std::string path(const std::string& name) const { return dir_.file(name); }
    std::string make(const std::string& name, const std::string& bytes) const { return dir_.write(name, bytes); }
    static std::string contents(const std::string& file) { return test::readFile(file); }
    // Returns the registered expectation by reference so a test can chain withText or containing
    // onto it.
    test::ExpectedBox& expectErrorBox()
    {
        return tp_.prompts.expect(kTitle).withButtons(Buttons::OK).withIcon(Icon::Critical);
    }

    test::TestPlatform tp_;
    // Declared after tp_ so that tp_ already exists when this reference is bound, since members
    // are initialised in declaration order.
    test::FakeSound& sound_ = tp_.sound;

private:
    test::TempDir dir_;
};

TEST_F(SettingsTest, ReadSettingAppliesTheDefaultRuleAndTrimsBlanks)
{
    const std::string file = make("a.dat",
                                  "[Timers]\r\n"
                                  "Padded=   50  \r\n"
                                  "Word=Default\r\n"
                                  "Lower=default\r\n"
                                  "Quoted=\"Default\"\r\n"
                                  "Inner=\" 7 \"\r\n"
                                  "Empty=\r\n");
    struct Case { const char* section; const char* key; const char* expected; };
    // Only the exact word Default reads as empty, even inside quotes, while lowercase default is
    // kept; blanks inside a quoted value are trimmed once the quotes go, so Inner gives 7, and a
    // missing key or section also gives empty.
    const Case cases[] = {
        {"Timers", "Padded", "50"},
        {"Timers", "Word", ""},
        {"Timers", "Lower", "default"},
        {"Timers", "Quoted", ""},
        {"Timers", "Inner", "7"},
        {"Timers", "Empty", ""},
        {"Timers", "Missing", ""},
        {"Nowhere", "Padded", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ReadSetting(c.section, c.key, file), c.expected) << c.section << "/" << c.key;
}

TEST_F(SettingsTest, ReadSettingOfAMissingFileGivesEmptyAndCreatesNothing)
{
    const std::string file = path("none.dat");
    EXPECT_EQ(ReadSetting("Version", "Firmware", file), "");
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SettingsTest, WriteSettingCreatesTheFileAndKeepsLongValuesWhole)
{
    const std::string file = path("new.dat");
    EXPECT_TRUE(WriteSetting("ID", "VoiceID1(1)", "", file));
    // A new file gets its section and key with CR LF line ends, and an empty value still writes
    // the key followed by an equals sign.
    EXPECT_EQ(contents(file), "[ID]\r\nVoiceID1(1)=\r\n");

    const std::string longValue(600, '7');
    // 600 characters round-trip intact, so the value is not cut to a fixed length on either the
    // write or the read.
    EXPECT_TRUE(WriteSetting("ID", "CWID1(1)", longValue, file));
    EXPECT_EQ(ReadSetting("ID", "CWID1(1)", file), longValue);

    EXPECT_TRUE(WriteSetting("ID", "VoiceID1(1)", "HELLO", file));
    // Rewriting an existing key replaces its value, and section and key names are matched
    // regardless of case.
    EXPECT_EQ(ReadSetting("id", "voiceid1(1)", file), "HELLO");
}

std::string boxText(const std::string& number, const std::string& error, const std::string& location,
                    const std::string& extra)
{
    // Builds the full box text: number, error and location on CR LF lines, a blank line, the extra
    // detail, another blank line and the closing support line.
    return "Error Number = " + number + "\r\nError = " + error + "\r\nLocation = " + location +
           "\r\n\r\n" + extra + "\r\n\r\nPlease save this information for support assistance";
}

TEST_F(SettingsTest, WriteSettingRefusesLineBreaksAndReportsIt)
{
    const std::string file = make("a.dat", "[Macros]\r\nMacro(1)=12\r\n");
    // A CR LF pair, a lone LF and a lone CR are each refused; the first would otherwise add a
    // section header line to the file.
    for (const char* value : {"12\r\n[Evil]", "1\n2", "3\r"}) {
        expectErrorBox().withText(boxText("5", "a value holding a line break cannot be written",
                                          "Declarations: WriteSetting", file));
        EXPECT_FALSE(WriteSetting("Macros", "Macro(1)", value, file)) << value;
        // Verifying after each value shows that every refused write raises its own box with error
        // number 5.
        tp_.prompts.verify();
    }
    EXPECT_EQ(contents(file), "[Macros]\r\nMacro(1)=12\r\n");
}

TEST_F(SettingsTest, WriteSettingThatCannotWriteShowsTheErrorBoxAndReturnsFalse)
{
    const std::string file = path("no-such-folder/pelix.ini");
    // Only the number 75 and the lines around the description are fixed; the description text
    // itself is not checked.
    expectErrorBox()
        .containing("Error Number = 75\r\nError = ")
        .containing("\r\nLocation = Declarations: WriteSetting\r\n\r\n" + file + "\r\n\r\n");
    EXPECT_FALSE(WriteSetting("Main", "ComPort", "1", file));
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SettingsTest, DatFileHasKeyMatchesTheStartOfAnyLine)
{
    // The key is compared with the first 11 characters of each line: an 11-character key matches
    // any line starting with it, a shorter key matches only a line that is exactly the key, and a
    // longer key matches nothing. CR LF, LF and CR all end a line, the match is case-sensitive and
    // a leading blank defeats it.
    struct Case { const char* what; std::string bytes; const char* key; bool expected; };
    const Case cases[] = {
        {"CR LF", "[ID]\r\nVoiceID2(3)=HELLO\r\n", "VoiceID2(3)", true},
        {"LF", "[ID]\nVoiceID1(1)=A\nVoiceID2(3)=B\n", "VoiceID2(3)", true},
        {"CR", "[ID]\rVoiceID2(3)=B\r", "VoiceID2(3)", true},
        {"last line without end", "[ID]\r\nVoiceID2(3)", "VoiceID2(3)", true},
        {"anything may follow", "VoiceID2(3)xyz\r\n", "VoiceID2(3)", true},
        {"indented", "[ID]\r\n VoiceID2(3)=B\r\n", "VoiceID2(3)", false},
        {"case differs", "voiceid2(3)=B\r\n", "VoiceID2(3)", false},
        {"other key", "VoiceID2(2)=B\r\n", "VoiceID2(3)", false},
        {"shorter key matches the first 11 only", "VoiceID=B\r\n", "VoiceID", false},
        {"longer key never matches", "InitialID1(1)=B\r\n", "InitialID1(1)", false},
        {"whole short line", "[ID]\r\nVoiceID\r\n", "VoiceID", true},
        {"empty file", "", "VoiceID2(3)", false},
    };
    // n gives each case its own file so no case reads another's bytes.
    int n = 0;
    for (const Case& c : cases) {
        const std::string file = make("f" + std::to_string(n++) + ".dat", c.bytes);
        EXPECT_EQ(DatFileHasKey(file, c.key), c.expected) << c.what;
    }
    EXPECT_FALSE(DatFileHasKey(path("missing.dat"), "VoiceID1(1)"));
}

TEST_F(SettingsTest, ShowSystemErrorDescribesTheErrorBeingHandled)
{
    // The four boxes are registered up front, one per ShowSystemError call below; an empty step is
    // left out of the location.
    expectErrorBox().withText(boxText("0", "", "Declarations: ReadSetting", "/tmp/a.dat"));
    expectErrorBox().withText(boxText("53", "File not found", "FileIO: FileLoad: Reading Timers", "x.dat"));
    expectErrorBox().withText(boxText("9", "Subscript out of range", "Upload: SendTimers", ""));
    expectErrorBox().withText(boxText("0", "disk on fire", "M: P: step 2", "extra"));

    // Called outside any catch block, so no error is being handled and the box shows number 0 with
    // an empty description.
    ShowSystemError("Declarations", "ReadSetting", "", "/tmp/a.dat");
    try {
        throw SystemError(53, "File not found");
    } catch (...) {
        ShowSystemError("FileIO", "FileLoad", "Reading Timers", "x.dat");
    }
    try {
        TextArray<3> ports;
        // TextArray<3> holds elements 1 to 3, so index 4 throws, and that exception is reported as
        // number 9, Subscript out of range.
        ports(4) = "1";
    } catch (...) {
        ShowSystemError("Upload", "SendTimers", "", "");
    }
    try {
        // A standard exception carries no number, so the box shows 0 followed by its message text.
        throw std::runtime_error("disk on fire");
    } catch (...) {
        ShowSystemError("M", "P", "step 2", "extra");
    }
}

TEST(FileNameOfTest, TakesTheLastElementAtEitherSeparator)
{
    struct Case { const char* path; const char* expected; };
    const Case cases[] = {
        {"/home/op/pelix/repeater.dat", "repeater.dat"},
        {"C:\\Pelix\\repeater.dat", "repeater.dat"},
        {"/home/op\\mixed/a\\b.dat", "b.dat"},
        {"repeater.dat", "repeater.dat"},
        {"/home/op/", ""},
        {"C:\\Pelix\\", ""},
        {"", ""},
    };
    // The result is whatever follows the last slash or backslash, empty when the path ends in a
    // separator, and the whole text when there is no separator.
    for (const Case& c : cases) EXPECT_EQ(FileNameOf(c.path), c.expected) << c.path;
}

TEST_F(SettingsTest, PlayWavePlaysTheFileSynchronously)
{
    // Each call returns the fake's result unchanged and records a synchronous play of the path it
    // was given.
    sound_.result = true;
    EXPECT_TRUE(PlayWave("/tmp/track1.wav"));
    sound_.result = false;
    EXPECT_FALSE(PlaySoundFile("/tmp/missing.wav"));
    ASSERT_EQ(sound_.plays.size(), 2u);
    EXPECT_EQ(sound_.plays[0].path, "/tmp/track1.wav");
    EXPECT_EQ(sound_.plays[1].path, "/tmp/missing.wav");
    EXPECT_TRUE(sound_.plays[0].synchronous);
    EXPECT_TRUE(sound_.plays[1].synchronous);
}

} // namespace
} // namespace pelix
