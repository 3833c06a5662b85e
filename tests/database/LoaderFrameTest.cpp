// The loader's frame: the firmware version questions, the Converted
// number, the option flags and menus, the load report and the fatal path;
// and the writer's frame: order of a new file, atomic replacement.
#include "DatFixture.h"

#include "database/KeyLoad.h"
#include "platform/ProfileFiles.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelix::test {
namespace {

// The expected mismatch question for a file of firmware 081, naming the program's family 80xx.
const std::string kMismatch =
    "This version of Pelix is for use with Firmware version 80xx\r\nThis DAT file is for Firmware version 081\r\n\r\n"
    "This version of the Pelix is NOT consistent with the Firmware version of the DAT file\r\n"
    "Editing the DAT file with this version of the Pelix could create errors in your data\r\n\r\n"
    "Do you wish to continue editing this DAT file?";

// All option keys set to 1, so no option question comes up. Tests add their own FirmwareVersion
// and Converted lines.
std::string options() { return "HasRTC=1\r\nHasNalto=1\r\nHasEEPROM=1\r\nDVRWrite=1\r\n"; }

TEST(LoaderVersion, FamilyPrefixPassesWithoutQuestion)
{
    // Each of these versions begins with the family's "80", loads without a VERSION DIFFERENCE
    // box, and is stored exactly as written.
    for (std::string v : {"800", "80", "8000"}) {
        DatFixture f;
        f.tp.desktop.folder.write("test.dat", "[Version]\r\nFirmwareVersion=" + v + "\r\nConverted=800\r\n" + options());
        auto r = f.loadFile();
        EXPECT_TRUE(store().FileLoaded) << v;
        for (const auto& b : r.boxes) EXPECT_NE(b.title, "VERSION DIFFERENCE") << v;
        EXPECT_EQ(store().FirmwareVersion, v);
    }
}

TEST(LoaderVersion, MismatchNoStopsTheLoadAndKeepsTheOldReport)
{
    DatFixture f;
    // An earlier report is already present. Answering No must stop the load before this file is
    // replaced.
    const std::string oldReport = f.tp.desktop.folder.write("error.log", "previous report");
    f.tp.desktop.folder.write("test.dat", "[Version]\r\nFirmwareVersion=081\r\nConverted=7.3\r\n" + options());
    // The question uses Yes/No buttons, a critical icon and default button 1. No ends the load:
    // nothing is loaded, DataSaved stays true, and no menu is touched.
    f.tp.prompts.expect("VERSION DIFFERENCE", Answer::No)
        .withText(kMismatch)
        .withButtons(Buttons::YesNo)
        .withIcon(Icon::Critical)
        .withDefault(1);
    FileLoad();
    f.tp.prompts.verify();
    EXPECT_FALSE(store().FileLoaded);
    EXPECT_TRUE(store().DataSaved);
    EXPECT_EQ(store().FirmwareVersion, "081");
    // The version keys are still read before the stop. Converted "7.3" is stored as "73".
    EXPECT_EQ(store().ConvertedVersion, "73");
    EXPECT_EQ(readFile(oldReport), "previous report");
    EXPECT_TRUE(f.tp.menus.calls.empty());
}

TEST(LoaderVersion, OverwriteWritesTheVersionKeys)
{
    DatFixture f;
    // 528 is outside the family, so two questions follow. Yes to both makes the loader write 800
    // into FirmwareVersion and PelixVersion in the file.
    f.tp.desktop.folder.write("test.dat", "[Version]\r\nFirmwareVersion=528\r\nPelixVersion=5.28\r\n" + options());
    f.tp.prompts.expect("VERSION DIFFERENCE", Answer::Yes);
    f.tp.prompts.expect("VERSION DIFFERENCE", Answer::Yes)
        .withText("Do you wish to have Pelix overwrite the Version settings in your loaded dat file (this will "
                  "prevent this error from occuring when you open this dat file in the future)?")
        .withDefault(1);
    // Boxes after the two expected ones, such as the report question, get No.
    f.tp.prompts.setLenient(true, Answer::No);
    FileLoad();
    EXPECT_TRUE(store().FileLoaded);
    EXPECT_EQ(store().FirmwareVersion, "800");
    EXPECT_EQ(profile::read(f.path, "Version", "FirmwareVersion"), "800");
    EXPECT_EQ(profile::read(f.path, "Version", "PelixVersion"), "800");
}

TEST(LoaderVersion, KeepingTheFilesVersionLoadsWithIt)
{
    DatFixture f;
    f.tp.desktop.folder.write("test.dat", "[Version]\r\nFirmwareVersion=528\r\n" + options());
    f.tp.prompts.expect("VERSION DIFFERENCE", Answer::Yes);
    // No at the overwrite question keeps 528 both in the store and in the file.
    f.tp.prompts.expect("VERSION DIFFERENCE", Answer::No);
    f.tp.prompts.setLenient(true, Answer::No);
    FileLoad();
    EXPECT_TRUE(store().FileLoaded);
    EXPECT_EQ(store().FirmwareVersion, "528");
    EXPECT_EQ(profile::read(f.path, "Version", "FirmwareVersion"), "528");
}

TEST(LoaderVersion, MissingVersionTypedInOrRefused)
{
    DatFixture f;
    f.tp.desktop.folder.write("test.dat", "[Version]\r\n" + options());
    // Cancel writes the empty version and asks again; then a typed 8.00.
    f.tp.prompts.expect("VERSION DIFFERENCE", Answer::Yes)
        .withText("This DAT file does not have a Firmware version\r\n\r\nWould you like to enter the version manually now?")
        .withIcon(Icon::Question)
        .withDefault(0);
    f.tp.prompts.expectInput(std::nullopt, "Enter Firmware Version");
    f.tp.prompts.expect("VERSION DIFFERENCE", Answer::Yes);
    // The typed text is trimmed and its dot removed: " 8.00 " becomes "800", which is stored and
    // written to the file.
    f.tp.prompts.expectInput(std::string(" 8.00 "), "Enter Firmware Version");
    f.tp.prompts.setLenient(true, Answer::No);
    FileLoad();
    EXPECT_EQ(store().FirmwareVersion, "800");
    EXPECT_EQ(profile::read(f.path, "Version", "FirmwareVersion"), "800");
    EXPECT_TRUE(store().FileLoaded);
    // Both inputs are logged, and only the first prompt's wording is pinned.
    ASSERT_EQ(f.tp.prompts.inputLog().size(), 2u);
    EXPECT_EQ(f.tp.prompts.inputLog()[0].prompt,
              "Enter Firmware Version for this DAT file in format mnn where m is major version and nn is minor "
              "version (e.g., 528)");

    // A second file without a version: No to entering one brings an OK-only warning, and the load
    // goes on with an empty version.
    DatFixture g;
    g.tp.desktop.folder.write("test.dat", "[Version]\r\n" + options());
    g.tp.prompts.expect("VERSION DIFFERENCE", Answer::No);
    g.tp.prompts.expect("VERSION DIFFERENCE", Answer::OK)
        .withText("Editing a DAT file for one version of the firmware with Pelix for a different version can create "
                  "errors in your data\r\n\r\nThis Pelix is for Firmware version: 80xx")
        .withButtons(Buttons::OK)
        .withIcon(Icon::Critical);
    g.tp.prompts.setLenient(true, Answer::No);
    FileLoad();
    EXPECT_TRUE(store().FileLoaded);
    EXPECT_EQ(store().FirmwareVersion, "");
}

TEST(LoaderVersion, ConvertedNumber)
{
    // The pairs pin the stored form of odd inputs. "7.38" gives "738" but "8.00" gives "8". Empty
    // or non-numeric text gives "0", "1e999" gives "1", and 300 nines pass through unchanged.
    const std::pair<std::string, std::string> cases[] = {
        {"7.38", "738"}, {"800", "800"}, {"", "0"}, {"8.00", "8"}, {"7.3", "73"}, {"abc", "0"},
        {"1e999", "1"}, {std::string(300, '9'), std::string(300, '9')}, {"\xE9", "0"},
    };
    for (const auto& [text, expected] : cases) {
        DatFixture f;
        f.load("[Version]\r\nFirmwareVersion=800\r\nConverted=" + text + "\r\n" + options());
        EXPECT_EQ(store().ConvertedVersion, expected) << text;
    }
}

TEST(LoaderOptions, QuestionsBeepsMenusAndWrittenAnswers)
{
    DatFixture f;
    // HasRTC=yes is not taken as an answer and HasNalto is missing, so both questions come up.
    // HasEEPROM=0 is read directly, and DVRWrite=x is neither 0 nor 1.
    f.tp.desktop.folder.write("test.dat",
                              "[Version]\r\nFirmwareVersion=800\r\nHasRTC=yes\r\nHasEEPROM=0\r\nDVRWrite=x\r\n");
    f.tp.prompts.expect("RTC Installed?", Answer::Yes)
        .withText("Is this file for a controller with an RTC installed?")
        .withButtons(Buttons::YesNo)
        .withIcon(Icon::Question)
        .withDefault(0);
    f.tp.prompts.expect("Nalto Installed?", Answer::No)
        .withText("Is this file for a controller with an Nalto installed?");
    store().DVRWrite = true;
    f.tp.prompts.setLenient(true, Answer::No);
    FileLoad();
    // Two beeps for the two questions asked.
    EXPECT_EQ(f.tp.prompts.beeps(), 2);
    EXPECT_TRUE(store().HasRTC);
    EXPECT_FALSE(store().HasNalto);
    EXPECT_FALSE(store().HasEEPROM);
    EXPECT_TRUE(store().DVRWrite) << "an unknown DVRWrite value leaves the flag alone";
    // Both answers are written back into the file's Version section, as 1 and 0.
    EXPECT_EQ(profile::read(f.path, "Version", "HasRTC"), "1");
    EXPECT_EQ(profile::read(f.path, "Version", "HasNalto"), "0");
    auto& m = f.tp.menus;
    EXPECT_TRUE(m.checked["mnuRTCyes"]);
    EXPECT_FALSE(m.checked["mnuRTCno"]);
    EXPECT_TRUE(m.checked["mnuNaltoNo"]);
    EXPECT_TRUE(m.checked["mnuEEPROMNo"]);
    // After the unreadable DVRWrite value, neither DVR item is checked, although the flag is still
    // on.
    EXPECT_FALSE(m.checked["mnuDVRWrite"]);
    EXPECT_FALSE(m.checked["mnuDVRNoWrite"]);
    for (const char* menu : {"mnuRTC", "mnuNalto", "mnuEEPROM", "mnuDVR"}) EXPECT_TRUE(m.enabled[menu]) << menu;
}

TEST(LoaderOptions, AutopatchStaysOnForLaterLoads)
{
    DatFixture f;
    // HasNalto is set before the load. A file saying HasNalto=0 does not clear it, and the Yes
    // item is checked.
    store().HasNalto = true;
    f.load(versionSection({.rtc = false, .nalto = false, .eeprom = false, .dvrWrite = "0"}));
    EXPECT_TRUE(store().HasNalto);
    EXPECT_FALSE(store().DVRWrite);
    EXPECT_TRUE(f.tp.menus.checked["mnuNaltoYes"]);
    EXPECT_TRUE(f.tp.menus.checked["mnuDVRNoWrite"]);
}

TEST(LoadReport, HeaderAndEntryBytes)
{
    DatFixture f;
    // A fixed local clock pins the "Initiated at" line of the header.
    f.tp.clock.setLocalTime({2025, 1, 2, 3, 4, 5});
    // An empty Courtesy section leaves every courtesy key missing, so entries follow the header
    // straight away.
    auto r = f.load("[Courtesy]\r\n");  // every courtesy key missing
    const std::string header = "RESULTS OF dat EDIT/VALIDATION\r\nLoad of file: " + f.path +
                               "\r\nInitiated at: 20250102 0304\r\n";
    ASSERT_EQ(r.report.substr(0, header.size()), header);
    const std::string entry = "\r\n\r\n" + std::string(42, '*') +
                              "\r\nCourtesy Tones: Port 1: Courtesy Tone 1: Segment 1: Delay to This Segment not valid "
                              "-- DAT item: P1Delay1(1)\r\nValue received is ''\r\nValue has been defaulted to 250\r\n";
    // The search starts two bytes before the end of the header. The separator's leading CR LF pair
    // begins with the header's own final CR LF, as the next check shows with its 46 bytes: 2 + 42
    // + 2.
    EXPECT_NE(r.report.find(entry, header.size() - 2), std::string::npos);
    EXPECT_EQ(r.report.substr(header.size(), 46), "\r\n" + std::string(42, '*') + "\r\n") << "an entry follows the header";
    EXPECT_EQ(store().ErrorLogPath, f.tp.desktop.folder.file("error.log"));
}

TEST(LoadReport, DownloadHeaderAndWarningEntry)
{
    DatFixture f;
    // DataFromDownload switches the header to the download wording, checked below.
    store().DataFromDownload = true;
    f.tp.desktop.folder.write("test.dat", versionSection());
    store().DatFilePath = f.path;
    store().ErrorLogPath = f.tp.desktop.folder.file("error.log");
    WriteErrorLogHeader();
    // Level 0 writes a warning entry with the WARNING ONLY line, and level 1 writes a plain error
    // entry. Each sets its own flag in the store.
    WriteErrorLog("Remote: short\r\nsecond line", 0);
    WriteErrorLog("an error", 1);
    // The report file is closed by the end of a load; load once to flush it.
    EXPECT_TRUE(store().LoadWarningsFound);
    EXPECT_TRUE(store().LoadErrorsFound);
    std::string bytes = readFile(store().ErrorLogPath);
    EXPECT_NE(bytes.find("Download from controller into file: " + f.path + "\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n\r\n" + std::string(42, '*') + "\r\nWARNING ONLY\r\nRemote: short\r\nsecond line\r\n"),
              std::string::npos);
    EXPECT_NE(bytes.find("\r\n\r\n" + std::string(42, '*') + "\r\nan error\r\n"), std::string::npos);
}

TEST(LoadReport, ErrorsQuestionOpensTheReport)
{
    DatFixture f;
    // DTMFDur=0 produces an entry, so the errors question comes up. Yes opens the report in the
    // text viewer, and LoadErrorsFound is false when the load ends.
    f.tp.desktop.folder.write("test.dat", versionSection() + "[DTMF]\r\nDTMFDur=0\r\n");
    f.tp.prompts.setLenient(true, Answer::No);
    f.tp.prompts.expect("DAT File Errors", Answer::Yes)
        .containing("The error log is located at \r\n" + f.tp.desktop.folder.file("error.log") + "\r\n")
        .containing("  (you can always view it later by clicking File|View Error Log\r\n   or by opening it with "
                    "Notepad or some other text editor)")
        .withIcon(Icon::Exclamation)
        .withDefault(0);
    FileLoad();
    f.tp.prompts.verify();
    ASSERT_EQ(f.tp.desktop.openedTextFiles.size(), 1u);
    EXPECT_EQ(f.tp.desktop.openedTextFiles[0], store().ErrorLogPath);
    EXPECT_FALSE(store().LoadErrorsFound);
    EXPECT_TRUE(store().FileLoaded);
}

TEST(LoadReport, EntryWordingsOfTheKeyStep)
{
    // The layout picks the wording: A uses "was" and a fixed "Defaulted to", while B uses "is"
    // followed by the spec's defaultedPrefix.
    KeySpec a;
    a.key = "HangTime1(2)";
    a.label = "Timers: Port 2: Hang Timer 1";
    a.layout = Layout::A;
    EXPECT_EQ(reportEntry(a, "300", "50"),
              "Timers: Port 2: Hang Timer 1 not valid -- DAT item: HangTime1(2)\r\nValue received was '300'\r\n"
              "Defaulted to 50");
    a.layout = Layout::B;
    a.defaultedPrefix = "Defaulted to '";
    EXPECT_EQ(reportEntry(a, "", "50"),
              "Timers: Port 2: Hang Timer 1 not valid -- DAT item: HangTime1(2)\r\nValue received is ''\r\n"
              "Defaulted to '50");
}

TEST(LoaderFatal, AnErrorShowsBothBoxesAndEndsTheProgram)
{
    DatFixture f;
    f.tp.desktop.folder.write("test.dat", versionSection());
    // A folder where the report should go makes creating it fail.
    std::filesystem::create_directory(f.tp.desktop.folder.file("error.log"));
    // The first box names where the failure happened. The second is the fixed terminate text,
    // after which FileLoad throws TerminateCalled.
    f.tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("Location = Declarations: FileLoad: Open Error File");
    f.tp.prompts.expect("***** Pelix SYSTEM ERROR *****")
        .withText("An error occurred while loading from dat file:\r\n\r\n" + f.path +
                  "\r\n\r\nTHE DATA FROM THE dat FILE IS INCOMPLETE OR ERRONEOUS.  DO NOT USE IT!!!\r\n"
                  "The program will now terminate.  Please check the dat file for errors, and the run the program "
                  "again.\r\nIf the error continues, please notify Zelvane and make sure you give them the "
                  "information above.")
        .withIcon(Icon::Critical);
    EXPECT_THROW(FileLoad(), TerminateCalled);
    f.tp.prompts.verify();
    EXPECT_FALSE(store().FileLoaded);
}

TEST(LoaderBadInput, GarbageFilesLoadWithDefaults)
{
    std::string garbage;
    // i * 7919 mod 256 steps through every byte value (7919 is odd), for example 239 at i = 1.
    // This gives 5000 bytes with no section structure.
    for (int i = 0; i < 5000; ++i) garbage += static_cast<char>((i * 7919) % 256);
    // The cases are an empty file, random bytes, LF-only line ends without DVRWrite, and a
    // duplicated DTMF section. Each must load without throwing.
    const std::string cases[] = {
        "",
        garbage,
        "[Version]\nFirmwareVersion=800\nHasRTC=1\nHasNalto=1\nHasEEPROM=1\n[DTMF]\nDTMFDur=20\n",
        versionSection() + "[DTMF]\r\nDTMFDur=20\r\n[DTMF]\r\nDTMFDur=30\r\n",
    };
    for (const std::string& text : cases) {
        DatFixture f;
        f.tp.desktop.folder.write("test.dat", text);
        f.tp.prompts.setLenient(true, Answer::No);
        store().DatFilePath = f.path;
        EXPECT_NO_THROW(FileLoad());
        EXPECT_TRUE(store().FileLoaded);
    }
    // LF-only line ends and duplicate sections read as written, the first wins.
    DatFixture f;
    f.load("[Version]\nFirmwareVersion=800\nHasRTC=1\nHasNalto=1\nHasEEPROM=1\n[DTMF]\nDTMFDur=20\n[DTMF]\nDTMFDur=30\n");
    EXPECT_EQ(store().DTMFDur, "20");
}

TEST(LoaderBadInput, TenMegabytesOfUnknownKeysLoadAndSurviveASave)
{
    DatFixture f;
    std::string block = "[Notes]\r\n";
    // Each line is about 93 bytes, so the 10 MiB block holds over 100000 Note keys, enough for
    // Note100000 to exist. reserve avoids repeated reallocation while the block grows.
    block.reserve(11 << 20);
    for (int i = 0; block.size() < (10u << 20); ++i) block += "Note" + std::to_string(i) + "=" + std::string(80, 'x') + "\r\n";
    f.load(versionSection() + block + "[DTMF]\r\nDTMFDur=20\r\n");
    EXPECT_TRUE(store().FileLoaded);
    EXPECT_EQ(store().DTMFDur, "20");
    f.save();
    EXPECT_TRUE(store().DataSaved);
    EXPECT_EQ(profile::read(f.path, "Notes", "Note0"), std::string(80, 'x'));
    EXPECT_EQ(profile::read(f.path, "Notes", "Note100000"), std::string(80, 'x'));
}

TEST(Writer, NewFileHasTheSectionsInOrder)
{
    DatFixture f;
    f.load(versionSection());
    std::filesystem::remove(f.path);
    std::string bytes = f.save();
    EXPECT_TRUE(store().DataSaved);
    std::vector<std::string> sections;
    // A section name is taken from a '[' at the start or after a CR LF, up to the next ']'.
    for (size_t p = bytes.find('['); p != std::string::npos; p = bytes.find("\r\n[", p + 1)) {
        size_t b = bytes.find('[', p);
        sections.push_back(bytes.substr(b + 1, bytes.find(']', b) - b - 1));
    }
    // The 25 section names in the order a new file receives them.
    const std::vector<std::string> expected = {
        "Version", "Timers", "PortSwitches", "Alarms", "Scheduler", "Analog", "Remote", "ID", "IDExtras", "Unlock",
        "Autopatch", "PadTest", "PreAccess", "PreProgram", "MacroSubset", "DTMFMuteDigitSelect",
        "WindDirectionSelect", "ISDSelect", "DR1Select", "VoiceResponse", "Macros", "MessageMacros", "Courtesy",
        "DTMF", "DVR"};
    EXPECT_EQ(sections, expected);
    EXPECT_EQ(profile::read(f.path, "Version", "Converted"), "800");
    // Converted is written as "800" without its dot, while PelixVersion is the store's
    // ProgramVersion set by the fixture.
    EXPECT_EQ(profile::read(f.path, "Version", "PelixVersion"), "8.00");
}

TEST(Writer, KeepsUnknownKeysAndDVRWriteAndOptionlessRanges)
{
    DatFixture f;
    // The file has RTC off. The save still keeps the unknown section, DVRWrite and DTMF(21), and
    // writes the stored text for DTMF(20).
    f.load(versionSection({.rtc = false}) + "[Mine]\r\nNote=kept\r\n[DTMF]\r\nDTMF(21)=1 2 3\r\n");
    f.save();
    EXPECT_EQ(profile::read(f.path, "Mine", "Note"), "kept");
    EXPECT_EQ(profile::read(f.path, "Version", "DVRWrite"), "1");
    EXPECT_EQ(profile::read(f.path, "DTMF", "DTMF(21)"), "1 2 3");
    EXPECT_EQ(profile::read(f.path, "DTMF", "DTMF(20)"), "NONE STORED");
}

TEST(Writer, AFailedSaveLeavesTheOldFileAndReportsOnce)
{
    DatFixture f;
    f.load(versionSection());
    const std::string before = readFile(f.path);
    store().DataSaved = false;
    store().NewLock = "123";            // a pending new code survives a failed save
    store().DTMFDur = "12\r\n[Evil]";  // a value that cannot be written
    // A value with CR LF would start a new line in the file, so the whole save is refused. The old
    // bytes stay, DataSaved stays false, the pending code is kept, and the saving notice is hidden
    // again.
    f.tp.prompts.expect("***** Pelix SYSTEM ERROR *****")
        .withText("An error occurred while writing data to dat file:\r\n\r\n" + f.path +
                  "\r\n\r\nReason: the value of DTMF/DTMFDur cannot be written to a file\r\n\r\n"
                  "The dat file on disk is unchanged; your changes are still in memory and have not been saved.\r\n"
                  "Use File|Save As to store them in another file.")
        .withIcon(Icon::Critical);
    FileWrite();
    f.tp.prompts.verify();
    EXPECT_EQ(readFile(f.path), before);
    EXPECT_FALSE(store().DataSaved);
    EXPECT_EQ(store().NewLock, "123");
    EXPECT_FALSE(f.tp.prompts.noticeVisible());

    // A folder that does not exist: nothing is written, the box gives the system's reason.
    store().DTMFDur = "12";
    // The folder does not exist, so the box carries the system's reason and nothing is written.
    store().DatFilePath = f.tp.desktop.folder.file("missing/test.dat");
    f.tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("No such file or directory");
    FileWrite();
    f.tp.prompts.verify();
    EXPECT_FALSE(store().DataSaved);
}

TEST(Writer, ShowsTheNoticeWhileSaving)
{
    DatFixture f;
    f.load(versionSection());
    f.tp.prompts.clearLog();
    f.save();
    // Exactly two notice records: first shown with its caption and text, then hidden once the save
    // ends.
    ASSERT_EQ(f.tp.prompts.notices().size(), 2u);
    EXPECT_TRUE(f.tp.prompts.notices()[0].shown);
    EXPECT_EQ(f.tp.prompts.notices()[0].caption, "Saving Database");
    EXPECT_EQ(f.tp.prompts.notices()[0].text, "Please wait while your database is saved");
    EXPECT_FALSE(f.tp.prompts.notices()[1].shown);
}

} // namespace
} // namespace pelix::test
