// Recording a WAV file onto a voice track from the message macro window:
// the serial texts and DTMF keys for track 12, the play between "G" and
// "S", and the failures (no file, a port that cannot be opened, a file
// that does not play).

#include "editors/EditorFixture.h"
#include "link/LinkFixture.h"

#include "editors/macro/ui/MessageMacros.h"
#include "shell/Startup.h"

#include <QComboBox>
#include <QPushButton>

namespace pelix::test {

namespace {

const char* const Wav = "/home/owner/tracks/net.wav";

// Fixture for the message macro window with the serial link attached; ComPort 1 is the serial port
// used, and DTMFComPort 3 is set alongside it.
class VoiceTrackTest : public EditorTest<MessageMacros, LinkTest> {
protected:
    void SetUp() override
    {
        ProgramStartup();
        store().ComPort = 1;
        store().DTMFComPort = 3;
        for (int n = 1; n <= 70; ++n) store().MessageMacro(n) = "NONE STORED";
        open();
        // Index 11 selects track 12, as currentTrack() confirms in the first test.
        child<QComboBox>(w.get(), "DVRTrackSet")->setCurrentIndex(11);
        // What the controller had received when the file started playing.
        // (The tone listener hears the same plays.)
        tp.sound.onPlay = [this, tones = tp.sound.onPlay](const FakeSound::Play& p) {
            // Only plays with a path are files; tone images have none, so they neither record
            // atPlay nor trigger the second click.
            if (!p.path.empty()) {
                atPlay = sim.receivedText();
                // The play pumps events: a second click must not start another recording.
                ++secondStart;
                // The second click arrives while the file is playing. The tests expect one file
                // play, so this click must not start another recording.
                w->SendToTarvok_Click();
            }
            if (tones) tones(p);
        };
    }
    void loadWav(std::optional<std::string> path)
    {
        tp.prompts.expectOpenFile(std::move(path), "Open Wav File");
        click(child<QPushButton>(w.get(), "GetFile"));
    }
    void send() { click(child<QPushButton>(w.get(), "SendToTarvok")); }
    void expectSuccess() { tp.prompts.expect("Success!").withIcon(Icon::Exclamation).containing("DOWNLOAD"); }
    int filePlays() const
    {
        int n = 0;
        // Counts only synchronous plays of a file, which leaves out the tone images the DTMF mode
        // plays.
        for (const auto& p : tp.sound.plays) n += !p.path.empty() && p.synchronous;
        return n;
    }

    std::string atPlay;
    int secondStart = 0;
};

TEST_F(VoiceTrackTest, SerialRecordsTrack12AroundThePlay)
{
    loadWav(Wav);
    EXPECT_EQ(w->currentTrack(), 12);
    expectSuccess();
    send();
    tp.prompts.verify();
    // Everything up to G was received before the file started, and S only arrives after the play
    // ends.
    EXPECT_EQ(atPlay, "\r1*700212\r1*700112\rG");
    EXPECT_EQ(sim.receivedText(), "\r1*700212\r1*700112\rGS");
    ASSERT_EQ(filePlays(), 1);
    EXPECT_EQ(tp.sound.plays.back().path, Wav);
    // LastCommand holds the second of the two commands, the last one sent before G.
    EXPECT_EQ(store().LastCommand, "1*700112");
    EXPECT_EQ(secondStart, 1);
    EXPECT_FALSE(sim.isOpen());
    ASSERT_EQ(tp.prompts.notices().size(), 2u);
    EXPECT_EQ(tp.prompts.notices()[0].caption, "Upload In Progress");
    EXPECT_FALSE(tp.prompts.noticeVisible());
}

TEST_F(VoiceTrackTest, DtmfKeysTrack12WithDAsCode16)
{
    dtmfMode();
    loadWav(Wav);
    expectSuccess();
    send();
    tp.prompts.verify();
    EXPECT_EQ(tones.keys(), "1*2##*700212D*700112D9A#");
    EXPECT_EQ(tones.keyedKeys(), tones.keys());
    ASSERT_FALSE(tones.tones().empty());
    // The first tone lasts at least 500 ms, longer than a single key press.
    EXPECT_GE(tones.tones().front().ms, 500);
    EXPECT_EQ(filePlays(), 1);
}

TEST_F(VoiceTrackTest, FileDialogKeepsThePathOnCancelAndOffersTheLastName)
{
    loadWav(Wav);
    // Cancelling the dialog keeps the loaded path, and the second dialog offers it as the file
    // name.
    loadWav(std::nullopt);
    EXPECT_EQ(w->wavPath(), Wav);
    ASSERT_EQ(tp.prompts.fileLog().size(), 2u);
    EXPECT_EQ(tp.prompts.fileLog()[0].dialog.filter, "Wav Files (*.wav) | *.wav");
    EXPECT_EQ(tp.prompts.fileLog()[1].dialog.fileName, Wav);
}

TEST_F(VoiceTrackTest, FailuresNeverEndInSuccess)
{
    {
        SCOPED_TRACE("no file: refused before anything is sent");
        tp.prompts.expect("DVR Wave Record").containing("Wav file");
        send();
        tp.prompts.verify();
        EXPECT_EQ(sim.receivedText(), "");
        EXPECT_EQ(sim.opens(), 0);
    }
    loadWav(Wav);
    {
        SCOPED_TRACE("a file that does not play: the recording still ends");
        // When the play fails, S is still sent after G so the recording ends, and an error is
        // shown instead of Success.
        tp.sound.result = false;
        tp.prompts.expect("DVR Wave Record").containing("could not be played");
        send();
        tp.prompts.verify();
        EXPECT_EQ(sim.receivedText(), "\r1*700212\r1*700112\rGS");
        tp.sound.result = true;
    }
    {
        SCOPED_TRACE("a port that cannot be opened");
        sim.clearLogs();
        // The failure is set on port 1, the ComPort from SetUp. Nothing is sent, and PortError is
        // not left set afterwards.
        sim.openFailures[1] = "no such device";
        tp.prompts.expect("Serial Port Error");
        send();
        tp.prompts.verify();
        EXPECT_EQ(sim.receivedText(), "");
        EXPECT_FALSE(store().PortError);
    }
}

} // namespace

} // namespace pelix::test
