// The checks of the Upload command before its window opens, against the
// simulated controller.

#include "UploadFixture.h"

#include "database/Loader.h"
#include "database/Settings.h"
#include "database/Writer.h"
#include "link/UploadCommand.h"

using namespace pelix;
using namespace pelix::test;

namespace {

// The database tests' complete file (tests/database/fixtures).
const std::string kFullDat = PELIX_FULL_DAT;

// Starts every check from a loaded file that agrees with the controller: firmware family 80,
// version 800 in memory and in the DAT, and HasEEPROM set. A test changes one side (memory, file
// or controller reply) to reach one prompt. run() then reports whether the checks let the upload
// go on.
class UploadChecks : public UploadTest {
protected:
    UploadChecks()
    {
        auto& s = store();
        s.FileLoaded = true;
        s.FirmwareFamily = "80";
        s.FirmwareVersion = "800";
        s.HasEEPROM = true;  // as the controller answers
        // The DAT holds only a [Version] section with FirmwareVersion=800 and CRLF line ends.
        // Tests write keys such as PelixVersion and HasEEPROM into it and read them back through
        // fileKey.
        s.DatFilePath = dir.write("c.dat", "[Version]\r\nFirmwareVersion=800\r\n");
    }
    // The lambda hands uploadChecks the count of unapplied edits. A nonzero count, such as the 8
    // in the first test, makes it return false.
    bool run(std::int16_t unapplied = 0)
    {
        return uploadChecks([unapplied] { return unapplied; });
    }
    // Reads the key from the DAT on disk rather than from the store, so a test can tell a file
    // write apart from a change in memory.
    std::string fileKey(const std::string& section, const std::string& key)
    {
        return ReadSetting(section, key, store().DatFilePath);
    }

    TempDir dir;
};

// The missing-file check prompts first. With the file restored, unapplied edits alone make run()
// return false, and neither case puts anything on the serial line.
TEST_F(UploadChecks, NoFileOrUnappliedEditsStopBeforeAnythingIsSent)
{
    store().FileLoaded = false;
    tp.prompts.expect("Controller Update Error")
        .withText("You do not have a DAT file open to be loaded to the controller");
    EXPECT_FALSE(run());
    store().FileLoaded = true;
    EXPECT_FALSE(run(8));
    EXPECT_TRUE(sim.received().empty());
}

TEST_F(UploadChecks, FileWithoutFirmwareVersion)
{
    store().FirmwareVersion = "";
    for (Answer a : {Answer::No, Answer::Yes}) {
        // Cleared on each pass, so the "8" read after the Yes pass shows that pass wrote it too.
        // The key is written whichever answer is given.
        WriteSetting("Version", "PelixVersion", "", store().DatFilePath);
        tp.prompts.expect("VERSION DIFFERENCE", a)
            .containing("The Firmware version is not defined")
            .containing("This Pelix is for Firmware version: 80xx")
            .withButtons(Buttons::YesNo)
            .withDefault(1);
        EXPECT_EQ(run(), a == Answer::Yes);
        EXPECT_EQ(fileKey("Version", "PelixVersion"), "8");
    }
}

// Memory says firmware 700 while the file says 800. No returns false, leaves PelixVersion empty
// and sends no command. Yes writes 800 to both file keys.
TEST_F(UploadChecks, FileOfAnotherFirmware)
{
    store().FirmwareVersion = "700";
    tp.prompts.expect("VERSION DIFFERENCE", Answer::No).withIcon(Icon::Critical).containing("This DAT file is for Firmware version 700");
    EXPECT_FALSE(run());
    EXPECT_EQ(fileKey("Version", "PelixVersion"), "");
    EXPECT_EQ(sim.model.commands().size(), 0u);

    // Yes: both keys say 800; the memory keeps the file's version until the
    // controller's answer (none by DTMF).
    dtmfMode();
    // Drops the first run's logs, so the empty checks below cover only the Yes run, which plays no
    // key and sends no serial text.
    sim.clearLogs();
    tp.prompts.expect("VERSION DIFFERENCE", Answer::Yes);
    EXPECT_TRUE(run());
    EXPECT_EQ(fileKey("Version", "FirmwareVersion"), "800");
    EXPECT_EQ(fileKey("Version", "PelixVersion"), "800");
    EXPECT_EQ(store().FirmwareVersion, "700");
    EXPECT_TRUE(tones.keys().empty());
    EXPECT_TRUE(sim.received().empty());
}

TEST_F(UploadChecks, HandshakeAndVersionQueries)
{
    EXPECT_TRUE(run());
    EXPECT_EQ(store().AccessReply, "YES");
    EXPECT_EQ(commands(), (CommandList{"1706219848", "1*20990", "1*20990", "1GetVersion", "1GetVersion",
                                       "1GetRTCVersion"}));
    // The version answer "80000+" keeps its digits only.
    EXPECT_EQ(store().FirmwareVersion, "80000");
    EXPECT_EQ(store().RTCVersion, "5.1");
}

TEST_F(UploadChecks, TooOldFirmwareIsRefused)
{
    sim.model.firmwareVersion = "76000";
    tp.prompts.expect("Pelix").withText(
        "The firmware version installed in your Tarvok is 7.6000 This version Pelix is not compatible - Firmware "
        "Version must be 8 or later.");
    EXPECT_FALSE(run());

    struct Case {
        const char* answer;
        const char* version;
        bool tooOld;
    };
    // firmwareVersionOf drops trailing characters such as "+" and "\r", and gives "" for both ""
    // and "+". firmwareTooOld counts 76000 and the empty version as too old, and 76100 and 80000
    // as not.
    for (const Case c : {Case{"76000+", "76000", true}, Case{"76100\r", "76100", false},
                         Case{"80000+", "80000", false}, Case{"", "", true}, Case{"+", "", true}}) {
        EXPECT_EQ(firmwareVersionOf(c.answer), c.version) << c.answer;
        EXPECT_EQ(firmwareTooOld(c.version), c.tooOld) << c.answer;
    }
}

TEST_F(UploadChecks, SilentControllerTimesOut)
{
    sim.model.faultOn("1706219848", Fault::silence());
    tp.prompts.expect("Serial Timeout")
        .withText("Unable to establish connection with controller. Please check serial connection and press OK to "
                  "continue.");
    // The readings before and after bracket how long run() waits before the Serial Timeout prompt
    // ends it: at least 4000 ms and under 6000 ms.
    const std::int64_t start = tp.clock.nowMs();
    EXPECT_FALSE(run());
    EXPECT_GE(tp.clock.nowMs() - start, 4000);
    EXPECT_LT(tp.clock.nowMs() - start, 6000);
    EXPECT_EQ(commands(), CommandList{"1706219848"});
}

// Each row pairs a controller reply with the file's flag. Reply YES with file 0, answered Yes then
// No, lets the upload go on but keeps HasEEPROM false and the file at 0. A first No stops it.
// Reply NO with file 1, answered Yes twice, clears both.
TEST_F(UploadChecks, EEPROMStatusAgainstTheFile)
{
    struct Case {
        const char* reply;
        bool fileHas;
        Answer first, second;
        bool passes, hasAfter;
        const char* fileValue;  // HasEEPROM in the file afterwards
    };
    const Case cases[] = {
        {"YES", false, Answer::Yes, Answer::Yes, true, true, "1"},
        {"YES", false, Answer::Yes, Answer::No, true, false, "0"},
        {"YES", false, Answer::No, Answer::No, false, false, "0"},
        {"NO", true, Answer::Yes, Answer::Yes, true, false, "0"},
    };
    for (const Case& c : cases) {
        auto& s = store();
        s.HasEEPROM = c.fileHas;
        WriteSetting("Version", "HasEEPROM", c.fileHas ? "1" : "0", s.DatFilePath);
        sim.model.reset();
        sim.model.accessReply = c.reply;
        tp.prompts.expect("EEPROM STATUS", c.first).containing(c.fileHas ? "DOES have EEPROM" : "does NOT have EEPROM");
        // The overwrite question is expected only after a first Yes.
        if (c.first == Answer::Yes) tp.prompts.expect("EEPROM STATUS", c.second).containing("overwrite");
        EXPECT_EQ(run(), c.passes) << c.reply;
        EXPECT_EQ(s.HasEEPROM, c.hasAfter) << c.reply;
        EXPECT_EQ(fileKey("Version", "HasEEPROM"), c.fileValue) << c.reply;
        tp.prompts.verify();
    }
    EXPECT_TRUE(tp.menus.checked["mnuEEPROMNo"]);
    EXPECT_FALSE(tp.menus.checked["mnuEEPROMYes"]);
}

// Loads the full DAT with HasEEPROM forced to 0, then accepts both EEPROM prompts. The run must
// fill the extended macros and port restrictions while keeping an unsaved edit, and a save must
// write them out.
TEST_F(UploadChecks, EEPROMTurnedOnReadsMacros91To105AndASaveKeepsThem)
{
    auto& s = store();
    s.DatFilePath = dir.write("full.dat", readFile(kFullDat));
    ASSERT_FALSE(readFile(s.DatFilePath).empty());
    WriteSetting("Version", "HasEEPROM", "0", s.DatFilePath);
    // Lenient only around FileLoad, so the strict prompt expectations apply to run() alone.
    tp.prompts.setLenient(true);
    FileLoad();
    tp.prompts.setLenient(false);
    ASSERT_TRUE(s.FileLoaded);
    ASSERT_FALSE(s.HasEEPROM);
    ASSERT_EQ(s.ExtendedMacro(1), "");
    s.Macro(1) = "7";  // an unsaved edit stays

    tp.prompts.expect("EEPROM STATUS", Answer::Yes);
    tp.prompts.expect("EEPROM STATUS", Answer::Yes);
    EXPECT_TRUE(run());
    EXPECT_TRUE(s.HasEEPROM);
    EXPECT_TRUE(tp.menus.checked["mnuEEPROMYes"]);
    // These were empty before run(), so the run itself filled them. The unsaved Macro(1) edit
    // still survives it.
    EXPECT_EQ(s.ExtendedMacro(1), "1 2 3 901");
    EXPECT_EQ(s.ExtendedMacroCode(1), "C1");
    EXPECT_EQ(s.PortToAllow(95), "13");
    EXPECT_EQ(s.Macro(1), "7");

    FileWrite();
    EXPECT_EQ(fileKey("Macros", "ExtendedMacro(1)"), "1 2 3 901");
    EXPECT_EQ(fileKey("Macros", "PortToAllow(95)"), "13");
    EXPECT_EQ(fileKey("Version", "HasEEPROM"), "1");
}

} // namespace
