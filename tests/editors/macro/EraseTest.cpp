// Erasing all macros from the macro window, against the simulated
// controller: the serial commands and DTMF keys, and what the
// configuration holds afterwards, whether or not the erase went out.

#include "editors/EditorFixture.h"
#include "link/LinkFixture.h"

#include "editors/macro/ui/Macros.h"
#include "lookups/Init_Macros.h"
#include "shell/Startup.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace pelix::test {

namespace {

// Runs the Macros window against the link fixture's simulated controller, so each test can read
// both the stored configuration and the serial commands or DTMF keys the erase produced.
class EraseTest : public EditorTest<Macros, LinkTest> {
protected:
    // The window is opened last, after the store is filled, so every test starts with these values
    // loaded into its boxes and selectors.
    void SetUp() override
    {
        ProgramStartup();
        CopyMacroFunctions();
        Declarations& s = store();
        // Port numbers matter below: openFailures[1] makes the serial port fail to open, and
        // openFailures[3] makes the PTT port fail.
        s.ComPort = 1;
        s.DTMFComPort = 3;
        s.Terminator = "A";  // not the default "#"
        // Codes are "4836" plus the macro's overall number: short macro 5 gets "483645" (5 + 40)
        // and extended macro 15 gets "4836105" (15 + 90).
        for (int n = 1; n <= 40; ++n) s.Macro(n) = "NONE STORED", s.MacroCode(n) = "4836" + std::to_string(n);
        for (int n = 1; n <= 50; ++n) s.ShortMacro(n) = "NONE STORED", s.ShortMacroCode(n) = "4836" + std::to_string(n + 40);
        for (int n = 1; n <= 15; ++n) s.ExtendedMacro(n) = "NONE STORED", s.ExtendedMacroCode(n) = "4836" + std::to_string(n + 90);
        // Every restriction starts as "123", which is also the value expectCleared looks for after
        // an erase.
        for (int m = 1; m <= 105; ++m) s.PortToAllow(m) = "123";
        // These non-default values are what expectUnchanged finds intact and what expectCleared
        // finds replaced.
        s.Macro(3) = "1 2";
        s.MacroCode(3) = "*33";
        s.ShortMacro(2) = "1";
        s.PortToAllow(7) = "2";
        for (int p = 1; p <= 3; ++p) s.RcvMacroActive(p) = "5", s.RcvMacroInactive(p) = "6";
        // Starting saved lets expectCleared prove that the erase marks the data unsaved.
        s.DataSaved = true;
        open();
    }

    // The first question of every erase; answering No ends it before any port is opened.
    void expectQuestion(Answer a = Answer::Yes)
    {
        tp.prompts.expect("ERASING ALL MACROS and PORT RESTRICTIONS", a).withButtons(Buttons::YesNo).withIcon(Icon::Critical);
    }
    void expectErased() { tp.prompts.expect("MACROS ERASED").withIcon(Icon::Critical); }
    void erase() { click(child<QPushButton>(w.get(), "Erase")); }
    QComboBox* combo(const char* name) const { return child<QComboBox>(w.get(), name); }

    // After a declined or failed erase, the stored values, their changed flags, DataSaved and the
    // box text must all be as SetUp left them.
    void expectUnchanged()
    {
        const Declarations& s = store();
        EXPECT_EQ(s.Macro(3), "1 2");
        EXPECT_EQ(s.PortToAllow(7), "2");
        EXPECT_EQ(s.RcvMacroActive(1), "5");
        EXPECT_EQ(s.RcvMacroInactive(3), "6");
        EXPECT_FALSE(s.MacroChanged(3));
        EXPECT_FALSE(s.RcvMacroActiveChanged(1));
        EXPECT_TRUE(s.DataSaved);
        EXPECT_EQ(box("MacroSet(3)")->text(), "1 2");
    }
    // After a completed erase, macro texts are back to "NONE STORED" but codes keep their values
    // (MacroCode(3) stays "*33"), while the changed flags are set even on untouched slots such as
    // code 40.
    void expectCleared()
    {
        const Declarations& s = store();
        for (int n : {1, 3, 40}) EXPECT_EQ(s.Macro(n), "NONE STORED");
        EXPECT_EQ(s.ShortMacro(2), "NONE STORED");
        EXPECT_EQ(s.MacroCode(3), "*33");
        EXPECT_TRUE(s.MacroChanged(3) && s.MacroCodeChanged(40) && s.ShortMacroCodeChanged(50) && s.ExtendedMacroChanged(15));
        EXPECT_EQ(s.PortToAllow(7), "123");
        EXPECT_TRUE(s.PortToAllowChanged(105));
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(s.RcvMacroActive(p), "90");
            EXPECT_EQ(s.RcvMacroInactive(p), "90");
            EXPECT_TRUE(s.RcvMacroActiveChanged(p) && s.RcvMacroInactiveChanged(p));
        }
        EXPECT_FALSE(s.DataSaved);
        EXPECT_EQ(s.MacrosEditState, -1);
        EXPECT_FALSE(s.CommError);
        // The erase closes the port it opened, on success too.
        EXPECT_FALSE(sim.isOpen());
        EXPECT_EQ(box("MacroSet(3)")->text(), "NONE STORED");
        // The box is reloaded rather than edited, so it shows the unchanged colour.
        EXPECT_EQ(textColour(box("MacroSet(3)")), UnchangedText);
        EXPECT_EQ(box("MacroCodeSet(3)")->text(), "*33");
        EXPECT_EQ(combo("MacroNum")->currentIndex(), 0);
        EXPECT_EQ(combo("PortToAllow")->currentText(), "All Ports");
        EXPECT_EQ(combo("RcvMacroPortSet")->currentIndex(), 0);
        EXPECT_EQ(combo("RcvMacroActiveSet")->currentText(), "90");
        EXPECT_EQ(combo("RcvMacroInactiveSet")->currentText(), "90");
    }
};

// Compared as a whole vector, so an extra, missing or resent command fails the test.
const std::vector<std::string> SerialErase = {"1*400499A", "1*400699A", "1*2113190", "1*2113090", "2*2113190",
                                              "2*2113090", "3*2113190", "3*2113090"};

TEST_F(EraseTest, SerialSendsTheEightCommandsInOrderAndClears)
{
    // Moved off index 0 so that expectCleared's check of index 0 shows that the erase resets the
    // selector.
    combo("MacroNum")->setCurrentIndex(6);
    expectQuestion();
    // Only the serial path shows this information prompt between the question and the final
    // notice.
    tp.prompts.expect("Erase All Macros").withText("The macros were erased in the controller").withIcon(Icon::Information);
    expectErased();
    erase();
    tp.prompts.verify();
    EXPECT_EQ(sim.model.commands(), SerialErase);
    EXPECT_EQ(store().LastCommand, "3*2113090");
    expectCleared();
    // A port restriction chosen next applies to macro 1.
    combo("PortToAllow")->setCurrentIndex(0);
    // After the erase, index 0 stores "1" for macro 1 only, and macro 7 keeps the "123" the erase
    // wrote.
    w->DoApply();
    EXPECT_EQ(store().PortToAllow(1), "1");
    EXPECT_EQ(store().PortToAllow(7), "123");
}

TEST_F(EraseTest, NoToTheQuestionSendsNothing)
{
    expectQuestion(Answer::No);
    erase();
    tp.prompts.verify();
    EXPECT_TRUE(sim.model.commands().empty());
    expectUnchanged();
}

// Three failure cases share the window; each resets the simulated model before it starts.
TEST_F(EraseTest, NothingOutLeavesTheConfigurationAsItWas)
{
    {
        SCOPED_TRACE("silence at step 1: the resends repeat the text sent");
        // With no reply, the first command goes out four times in all (the first send and three
        // resends) before the error prompt, and nothing later is sent.
        sim.model.faultOn("1*400499A", Fault::silence());
        expectQuestion();
        tp.prompts.expect("Tarvok Communications Error").containing("1*400499A");
        tp.prompts.expect("MACRO ERASE FAILURE").withIcon(Icon::Critical);
        erase();
        tp.prompts.verify();
        EXPECT_EQ(sim.model.commands(), std::vector<std::string>(4, "1*400499A"));
        expectUnchanged();
        EXPECT_FALSE(sim.isOpen());
    }
    {
        SCOPED_TRACE("a port that cannot be opened");
        // openFailures[1] fails the serial port itself, so no command is recorded at all.
        sim.model.reset();
        sim.openFailures[1] = "no such device";
        expectQuestion();
        tp.prompts.expect("Serial Port Error");
        tp.prompts.expect("MACRO ERASE FAILURE");
        erase();
        tp.prompts.verify();
        EXPECT_TRUE(sim.model.commands().empty());
        expectUnchanged();
    }
    {
        SCOPED_TRACE("the port goes away under step 2");
        sim.model.reset();
        sim.openFailures.clear();
        // The error leaves CommError clear, as the last check shows.
        sim.model.faultOn("1*400699A", Fault::portGone());
        expectQuestion();
        tp.prompts.expect("Tarvok Communications Error");
        tp.prompts.expect("MACRO ERASE FAILURE");
        erase();
        tp.prompts.verify();
        expectUnchanged();
        EXPECT_FALSE(store().CommError);
    }
}

// Silence on the sixth command: it goes out four times, commands seven and eight are never sent,
// yet MACROS ERASED is still shown and the configuration is cleared.
TEST_F(EraseTest, SilenceAfterTheEraseStillClearsAndKeepsTheFlags)
{
    sim.model.faultOn("2*2113090", Fault::silence());
    expectQuestion();
    tp.prompts.expect("Tarvok Communications Error").containing("2*2113090");
    expectErased();
    erase();
    tp.prompts.verify();
    const std::vector<std::string> expected = {"1*400499A", "1*400699A", "1*2113190", "1*2113090", "2*2113190",
                                               "2*2113090", "2*2113090", "2*2113090", "2*2113090"};
    EXPECT_EQ(sim.model.commands(), expected);
    expectCleared();
}

TEST_F(EraseTest, DtmfKeysUnlockEraseAndReceiverMacrosWhileKeyed)
{
    dtmfMode();
    // The first tone must last at least this many milliseconds, as the check on tones().front()
    // shows.
    store().TxTemp = 300;
    // Port 3's unlock key string shows up as the "3A" before the third receiver block.
    store().CurrentPortUnlock(3) = "3";
    // The tones pump events: a second click on Erase while they play starts nothing.
    tp.sound.onPlay = [this, tones = tp.sound.onPlay](const FakeSound::Play& p) {
        if (tones) tones(p);
        w->Erase_Click();
    };
    expectQuestion();
    // The DTMF path asks a second question after the common one.
    tp.prompts.expect("ERASE ALL MACROS", Answer::Yes).withButtons(Buttons::YesNo).withIcon(Icon::Question);
    expectErased();
    erase();
    tp.prompts.verify();
    const std::string lock = "9AA";
    const std::string rcv = "*2113190A*2113090A";
    // Both erase commands are sent after the first unlock, then each port has its unlock, its two
    // receiver commands and the lock string.
    EXPECT_EQ(tones.keys(), "1*2#A*400499A*400699A" + lock + "1*2#A" + rcv + lock + "55A" + rcv + lock + "3A" + rcv + lock);
    // Every key was played while the transmitter was keyed.
    EXPECT_EQ(tones.keyedKeys(), tones.keys());
    EXPECT_GE(tones.tones().front().ms, 300);
    EXPECT_TRUE(sim.model.commands().empty());
    expectCleared();
}

TEST_F(EraseTest, DtmfNoSendsAndChangesNothing)
{
    dtmfMode();
    expectQuestion();
    // A No to the second question still shows MACROS NOT ERASED, and no key is played and nothing
    // is written to the line.
    tp.prompts.expect("ERASE ALL MACROS", Answer::No);
    tp.prompts.expect("MACROS NOT ERASED");
    erase();
    tp.prompts.verify();
    EXPECT_TRUE(tones.keys().empty());
    EXPECT_EQ(sim.lineHistory(), "");
    expectUnchanged();

    // A transmitter that cannot be keyed: nothing is played into the air.
    sim.openFailures[3] = "busy";
    // Port 3 is the DTMF port, so keying fails after both Yes answers.
    expectQuestion();
    tp.prompts.expect("ERASE ALL MACROS", Answer::Yes);
    tp.prompts.expect("Com Port for PTT Port Error");
    tp.prompts.expect("MACROS NOT ERASED");
    erase();
    tp.prompts.verify();
    EXPECT_TRUE(tones.keys().empty());
    expectUnchanged();
}

} // namespace

} // namespace pelix::test
