// A complete upload of full.dat through the Upload command and its window,
// offscreen, against the simulated controller: the exact bytes it received
// over the cable, and the keys played with the push-to-talk line, compared
// with the transcripts beside this test (fixtures/). Set PELIX_WRITE_GOLDEN=1
// to write them afresh after a deliberate change, and read the difference.
//
// Besides the transcripts, the cases a reader checks them for are asserted
// one by one.

#include "FullDatUploadFixture.h"

#include "database/Settings.h"
#include "link/AccessCode.h"
#include "platform/Platform.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace pelix::test {
namespace {

std::string goldenPath(const std::string& name) { return std::string(PELIX_FIXTURES) + "/" + name; }

void compareWithGolden(const std::string& name, const std::string& actual)
{
    const std::string path = goldenPath(name);
    if (const char* write = std::getenv("PELIX_WRITE_GOLDEN"); write && std::string(write) == "1") {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    const std::string expected = readFile(path);
    ASSERT_FALSE(expected.empty()) << path;
    if (expected == actual) return;
    const auto diff = std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
    const std::size_t at = static_cast<std::size_t>(diff.first - expected.begin());
    const std::size_t from = at < 60 ? 0 : at - 60;
    ADD_FAILURE() << name << " differs at byte " << at << "\n  expected: ..." << expected.substr(from, 120)
                  << "\n  actual:   ..." << actual.substr(from, 120);
}

// Notes, for each box shown, how many bytes the controller had received.
class BoxMarks final : public Prompts {
public:
    BoxMarks(Prompts& inner, SimController& sim) : inner_(inner), sim_(sim), previous_(platform().prompts)
    {
        platform().prompts = this;
    }
    ~BoxMarks() override { platform().prompts = previous_; }
    Answer messageBox(const MessageBoxSpec& box) override
    {
        marks.emplace_back(box.title, sim_.receivedText().size());
        return inner_.messageBox(box);
    }
    std::optional<std::string> inputBox(const std::string& t, const std::string& p, const std::string& d) override
    {
        return inner_.inputBox(t, p, d);
    }
    std::optional<std::string> openFile(const FileDialogSpec& d) override { return inner_.openFile(d); }
    std::optional<std::string> saveFile(const FileDialogSpec& d) override { return inner_.saveFile(d); }
    void beep() override { inner_.beep(); }
    void showNotice(const std::string& c, const std::string& t) override { inner_.showNotice(c, t); }
    void hideNotice() override { inner_.hideNotice(); }

    std::vector<std::pair<std::string, std::size_t>> marks;

private:
    Prompts& inner_;
    SimController& sim_;
    Prompts* previous_;
};

const char* const UnlockKeys[] = {"Terminator",           "NewTerminator",        "CurrentPortUnlock(1)",
                                  "NewPortUnlock(1)",     "CurrentPortUnlock(2)", "NewPortUnlock(2)",
                                  "CurrentPortUnlock(3)", "NewPortUnlock(3)",     "Lock",
                                  "NewLock"};

class Golden : public FullDatUploadTest {
protected:
    // What a complete upload must leave besides its transcript: the ten
    // [Unlock] keys written again, DataSaved as it was, no progress shown,
    // the bar stopped at 1100 of 1101, every flag clear but the clock
    // correction's (never sent with the clock board).
    void prepare()
    {
        for (const char* key : UnlockKeys) WriteSetting("Unlock", key, "stale", datPath);
        store().DataSaved = false;
        store().ClockCorrectionChanged = true;
    }
    void checkAfterwards()
    {
        const auto& s = store();
        const std::pair<const char*, const char*> expected[] = {
            {"Terminator", "#"},       {"NewTerminator", ""},         {"CurrentPortUnlock(1)", "12345"},
            {"NewPortUnlock(1)", ""},  {"CurrentPortUnlock(2)", "ABCD1"}, {"NewPortUnlock(2)", ""},
            {"CurrentPortUnlock(3)", "9#*0"}, {"NewPortUnlock(3)", ""}, {"Lock", "*"}, {"NewLock", ""}};
        for (const auto& [key, value] : expected) EXPECT_EQ(ReadSetting("Unlock", key, datPath), value) << key;
        EXPECT_FALSE(s.DataSaved);
        EXPECT_EQ(s.UploadTotalSteps, 0);
        EXPECT_EQ(barPeak, 1100);
        EXPECT_EQ(barMaximum, 1101);
        EXPECT_TRUE(s.ClockCorrectionChanged);
        EXPECT_FALSE(s.CommError);
        EXPECT_FALSE(s.UploadInterrupted);
    }
};

TEST_F(Golden, CompleteSerialUploadBytes)
{
    prepare();
    BoxMarks boxes(tp.prompts, sim);
    uploadCommandComplete();
    checkAfterwards();
    const std::string bytes = sim.receivedText();
    compareWithGolden("complete_serial.bytes", bytes);

    const std::vector<std::string> sent = commands();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), accessCommand()) << "the handshake first";
    // Three lone carriage returns before the terminator change.
    const std::size_t terminator = bytes.find("1*9020#\r");
    ASSERT_NE(terminator, std::string::npos);
    ASSERT_GE(terminator, 5u);
    EXPECT_EQ(bytes.substr(terminator - 4, 4), "\r\r\r\r") << "the previous command's return and three lone ones";
    EXPECT_NE(bytes[terminator - 5], '\r');
    // Port 2's switches in both prefix forms; each port's third tail message twice.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "22110"), sent.end());
    EXPECT_NE(std::find(sent.begin(), sent.end(), "12100"), sent.end());
    for (const char* third : {"1*2110343", "2*2110346", "3*2110349"}) {
        const auto at = std::find(sent.begin(), sent.end(), third);
        ASSERT_NE(at, sent.end()) << third;
        EXPECT_EQ(*(at + 1), third);
    }
    const auto rows = std::count_if(sent.begin(), sent.end(), [](const std::string& c) {
        return c.rfind("1*9091", 0) == 0 || c.rfind("1*9092", 0) == 0 || c.rfind("1*9093", 0) == 0;
    });
    EXPECT_EQ(rows, 168);
    // "Complete Upload", then the reset pair on the port opened again.
    ASSERT_EQ(boxes.marks.size(), 2u);
    EXPECT_EQ(boxes.marks[1].first, "Complete Upload");
    EXPECT_EQ(bytes.substr(boxes.marks[1].second), "\r1*2*195055\r2*195055\r");

    // Nothing is left for an upload of the changes.
    updateChangesOnly();
    EXPECT_TRUE(commands().empty());
}

// The keys played, a line per terminated group, with the port and line
// events between them.
std::string keyTranscript(const SimController& sim, const ToneListener& tones)
{
    std::string text;
    auto event = sim.lineEvents().begin();
    const auto flushEvents = [&](std::int64_t until) {
        for (; event != sim.lineEvents().end() && event->ms <= until; ++event) {
            if (!text.empty() && text.back() != '\n') text += '\n';
            text += "[" + event->what + "]\n";
        }
    };
    for (const ToneListener::Tone& tone : tones.tones()) {
        flushEvents(tone.ms);
        if (!tone.keyed) text += '!';
        text += tone.key;
        if (tone.key == '#') text += '\n';
    }
    flushEvents(INT64_MAX);
    return text;
}

TEST_F(Golden, CompleteDTMFUploadKeys)
{
    dtmfMode();
    prepare();
    uploadCommandComplete();
    checkAfterwards();
    const std::string transcript = keyTranscript(sim, tones);
    compareWithGolden("complete_dtmf.keys", transcript);

    EXPECT_TRUE(sim.received().empty() || sim.receivedText().find('*') == std::string::npos)
        << "no DVR row into the push-to-talk port";
    EXPECT_EQ(tones.keyedKeys(), tones.keys()) << "every key with push-to-talk on";
    // The walk ends with port 2's and port 3's identifiers under their own
    // unlock and the lock sequence twice; the reset follows on a second
    // keying under port 1's unlock.
    const std::string ids = "*800291012191#\n*8003910121911272#\n";
    const std::string ending = ids + "*#\nABCD1#\n" + ids + "*#\n9#\n*0#\n" + ids +
                               "*#\n*#\n[DTR 0]\n[close]\n[open COM3]\n[DTR 1]\n[RTS 1]\n[RTS 0]\n12345#\n*21999#\n"
                               "[DTR 0]\n[close]\n";
    ASSERT_GE(transcript.size(), ending.size());
    EXPECT_EQ(transcript.substr(transcript.size() - ending.size()), ending);
    const std::size_t port2 = transcript.find("*#\nABCD1#\n*1018");
    EXPECT_NE(port2, std::string::npos) << "port 2's switches under its own unlock";
}

} // namespace
} // namespace pelix::test
