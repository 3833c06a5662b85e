// The Configure menu's link settings and the controller option menus.

#include "ShellFixture.h"

#include "database/Settings.h"
#include "platform/ProfileFiles.h"
#include "shell/ui/ShellRegistry.h"

#include <QTabBar>

namespace pelix::test {

namespace {
std::string item(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }
} // namespace

TEST_F(ShellTest, PortChoicesStoreAndMarkTheirItems)
{
    int checks = 0;
    shellServices().checkComPort = [&checks] { ++checks; };
    start();
    const Declarations& s = store();

    act("mnuUseDTMFDTR")->trigger();
    act("mnuCom(3)")->trigger();
    EXPECT_EQ(s.ComPort, 3);
    EXPECT_EQ(s.DTMFComPort, 0);
    EXPECT_EQ(s.WhichSend, 1);  // kept, though its mark goes
    EXPECT_EQ(iniValue("Main", "ComPort"), "3");
    EXPECT_EQ(iniValue("Main", "DTMFComPort"), "0");
    EXPECT_TRUE(act("mnuCom(3)")->isChecked());
    EXPECT_FALSE(act("mnuUseDTMFDTR")->isChecked());
    EXPECT_FALSE(act("mnuUseDTMFRTS")->isChecked());

    // RTS leaves the serial-port mark standing although ComPort is 0.
    act("mnuUseDTMFRTS")->trigger();
    EXPECT_EQ(s.ComPort, 0);
    EXPECT_EQ(s.WhichSend, 2);
    EXPECT_EQ(iniValue("Main", "WhichSend"), "2");
    EXPECT_EQ(iniValue("Main", "ComPort"), "0");
    EXPECT_TRUE(act("mnuCom(3)")->isChecked());
    EXPECT_TRUE(act("mnuUseDTMFRTS")->isChecked());

    // A push-to-talk port clears the serial marks and keeps the line's.
    act("mnuDTMFCom(2)")->trigger();
    EXPECT_EQ(s.DTMFComPort, 2);
    EXPECT_EQ(iniValue("Main", "DTMFComPort"), "2");
    for (int i = 1; i <= 8; ++i) {
        EXPECT_FALSE(act(item("mnuCom", i).c_str())->isChecked()) << i;
        EXPECT_EQ(act(item("mnuDTMFCom", i).c_str())->isChecked(), i == 2) << i;
    }
    EXPECT_TRUE(act("mnuUseDTMFRTS")->isChecked());

    // DTR clears the serial marks.
    act("mnuCom(5)")->trigger();
    act("mnuUseDTMFDTR")->trigger();
    EXPECT_FALSE(act("mnuCom(5)")->isChecked());
    EXPECT_TRUE(act("mnuUseDTMFDTR")->isChecked());
    EXPECT_EQ(checks, 3);  // each port choice tests its port

    // An element of a control array reports under the array's handler.
    shellServices().checkComPort = [] { throw std::runtime_error("no port"); };
    tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("Location = PelixMain: mnuDTMFCom_Click\r\n");
    act("mnuDTMFCom(4)")->trigger();
}

TEST_F(ShellTest, SerialDelayAsksUntilTheAnswerIsAtMostOne)
{
    start();
    tp.prompts.expectInput("2", "Serial Port Delay");
    tp.prompts.expect("Pelix").withText("Value may be no greater than 1").withButtons(Buttons::OK);
    tp.prompts.expectInput("-1", "Serial Port Delay");
    tp.prompts.expect("Pelix").withText("Enter the delay as a number of milliseconds from 0 to 1");
    tp.prompts.expectInput("1.5");  // counts as 2
    tp.prompts.expect("Pelix").withText("Value may be no greater than 1");
    tp.prompts.expectInput("1.4");
    act("mnuSerialDelay")->trigger();
    EXPECT_EQ(store().SerialDelay, 1);
    EXPECT_EQ(iniValue("Main", "SerialDelay"), "1.4");  // stored as typed
    const auto& inputs = tp.prompts.inputLog();
    ASSERT_EQ(inputs.size(), 4u);
    EXPECT_EQ(inputs[0].prompt, "Enter the delay time in milliseconds (1ms max)");
    EXPECT_EQ(inputs[0].defaultText, "0");
    EXPECT_EQ(inputs[1].defaultText, "2");  // the refused answer is proposed again
}

TEST_F(ShellTest, DTMFDelaysRefuseNegativeOrHugeAnswersAndSetDTMFModeInMemoryOnly)
{
    writeIni("[Main]\r\nComPort=3\r\nDTMFDelay=90\r\nTxTemp=250\r\n");
    start();
    EXPECT_TRUE(act("mnuCom(3)")->isChecked());

    tp.prompts.expectInput("-40", "DTMF Interdigit Delay");
    tp.prompts.expect("Pelix").withText("Enter the delay as a number of milliseconds from 0 to 10000");
    tp.prompts.expectInput("20000");
    tp.prompts.expect("Pelix").withText("Value may be no greater than 10000");
    tp.prompts.expectInput("75 ms");
    tp.prompts.expect("Pelix").withText("Enter the delay as a number of milliseconds from 0 to 10000");
    tp.prompts.expectInput(" 75 ");
    act("mnuDTMFDelay")->trigger();
    EXPECT_EQ(tp.prompts.inputLog()[0].defaultText, "90");
    EXPECT_EQ(tp.prompts.inputLog()[0].prompt, "Enter the delay time in milliseconds");
    EXPECT_EQ(store().DTMFInterDigitDelay, 75);
    EXPECT_EQ(iniValue("Main", "DTMFDelay"), "75");  // stored as typed (the file trims blanks)
    EXPECT_EQ(store().ComPort, 0);
    EXPECT_EQ(iniValue("Main", "ComPort"), "3");
    EXPECT_TRUE(act("mnuCom(3)")->isChecked());

    // Text that is not a number is refused and asked again, never taken as 0.
    tp.prompts.expectInput("abc", "DTMF Interdigit Delay");
    tp.prompts.expect("Pelix").withText("Enter the delay as a number of milliseconds from 0 to 10000");
    tp.prompts.expectInput("0", "DTMF Interdigit Delay");
    act("mnuDTMFDelay")->trigger();
    EXPECT_EQ(tp.prompts.inputLog().back().defaultText, "abc");
    EXPECT_EQ(store().DTMFInterDigitDelay, 0);
    EXPECT_EQ(iniValue("Main", "DTMFDelay"), "0");

    // The key-up delay has the same title; Cancel stores the empty text.
    tp.prompts.expectInput(std::nullopt, "DTMF Interdigit Delay");
    act("mnuConfigureTXDelay")->trigger();
    EXPECT_EQ(tp.prompts.inputLog().back().defaultText, "250");
    EXPECT_EQ(store().TxTemp, 0);
    EXPECT_EQ(iniValue("Main", "TxTemp"), "");
}

TEST_F(ShellTest, OptionMenuAsksWritesTheKeyAndReloads)
{
    registerRecordingEditors();
    start();
    std::string path = dat("a.dat");
    open(path);
    w->tabStrip()->setCurrentIndex(3);
    store().HangTime1(1) = "99";  // applied but not saved: lost by the reload
    store().DataSaved = false;
    store().TimersEditState = 0;  // unapplied edits do not stop the option menus

    // Cancel: nothing changes.
    tp.prompts.expect("Change RTC Status", Answer::Cancel);
    act("mnuRTCno")->trigger();
    EXPECT_TRUE(store().HasRTC);
    EXPECT_TRUE(act("mnuRTCyes")->isChecked());
    EXPECT_FALSE(act("mnuRTCno")->isChecked());
    EXPECT_EQ(created, (std::vector<int>{0, 3}));

    tp.prompts.expect("Change RTC Status", Answer::OK)
        .withText("You are changing this file from RTC-YES (the controller HAS an RTC) to RTC-NO (the controller "
                  "does NOT have an RTC).  This will block access to message macros 41-70, remote base memories "
                  "11-40, and DTMF 21-50\r\n\r\nPlease confirm this change\r\n\r\nOK to confirm that you want to "
                  "make the change\r\nCANCEL to cancel the change and leave the file as RTC-YES")
        .withButtons(Buttons::OKCancel)
        .withIcon(Icon::Question)
        .withDefault(1);
    act("mnuRTCno")->trigger();
    flushDeletes();
    EXPECT_FALSE(store().HasRTC);
    EXPECT_TRUE(act("mnuRTCno")->isChecked());
    EXPECT_FALSE(act("mnuRTCyes")->isChecked());
    profile::clearCache();
    EXPECT_EQ(profile::read(path, "Version", "HasRTC").value_or(""), "0");
    // Reloaded: editors rebuilt from the file, timers editor in front on tab 0.
    EXPECT_EQ(destroyed, (std::vector<int>{0, 3}));
    EXPECT_EQ(created, (std::vector<int>{0, 3, 0}));
    EXPECT_EQ(w->currentTab(), 0);
    EXPECT_TRUE(store().FileLoaded);
    EXPECT_TRUE(store().DataSaved);
    EXPECT_NE(store().HangTime1(1), "99");

    // The item already in force: no question, the key written again, reloaded.
    act("mnuEEPROMYes")->trigger();
    EXPECT_TRUE(store().HasEEPROM);
    EXPECT_EQ(created.size(), 4u);

    // Autopatch off: the flag is set before the reload, since the loader
    // keeps an autopatch option that is already on.
    tp.prompts.expect("Change Nalto Status", Answer::OK)
        .containing("CANCEL to cancel the change and leave the file as YES");
    act("mnuNaltoNo")->trigger();
    EXPECT_FALSE(store().HasNalto);
    EXPECT_TRUE(act("mnuNaltoNo")->isChecked());
    tp.prompts.expect("Change Nalto Status", Answer::OK)
        .containing("CANCEL to cancel the change and leave the file as NO");
    act("mnuNaltoYes")->trigger();
    EXPECT_TRUE(store().HasNalto);

    // DVR: no question.
    act("mnuDVRNoWrite")->trigger();
    EXPECT_FALSE(store().DVRWrite);
    EXPECT_TRUE(act("mnuDVRNoWrite")->isChecked());
    EXPECT_FALSE(act("mnuDVRWrite")->isChecked());
    profile::clearCache();
    EXPECT_EQ(profile::read(path, "Version", "DVRWrite").value_or(""), "0");
}

} // namespace pelix::test
