// The courtesy-tone editor: a pool of ten tones shown one at a time, the
// edits of every tone kept until Apply or Cancel Changes, and the preview.

#include "editors/EditorFixture.h"

#include "editors/port/ui/Courtesy.h"
#include "link/Tones.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace pelix::test {

namespace {

class CourtesyTest : public EditorTest<Courtesy> {
protected:
    void SetUp() override
    {
        // The whole store is reset, so fields not set below start from their defaults and earlier
        // tests leave nothing behind.
        store() = Declarations{};
        Declarations& s = store();
        for (int n = 1; n <= 10; ++n) {
            for (TextArray<10>* a : {&s.Delay1, &s.Delay2, &s.Delay3, &s.Delay4}) (*a)(n) = "0";
            for (TextArray<10>* a : {&s.Dur1, &s.Dur2, &s.Dur3, &s.Dur4}) (*a)(n) = "250";
            // Every tone field of tone n holds 400+100n, so tone 1 shows 500, tone 2 shows 600 and
            // tone 5 shows 900.
            for (TextArray<10>* a : {&s.Tone1, &s.Tone2, &s.Tone3, &s.Tone4, &s.Tone5, &s.Tone6, &s.Tone7, &s.Tone8})
                (*a)(n) = std::to_string(400 + 100 * n);
        }
        s.DataSaved = true;
        open();
    }

    // Gives the page-p box of a name, such as Delay3Set(1) for page 1.
    QLineEdit* box(const char* name, int p = 1) const { return control<QLineEdit>(arrayName(name, p)); }
    // Combo index n-1 shows tone n.
    void showTone(int n, int p = 1) { control<QComboBox>(arrayName("CTSet", p))->setCurrentIndex(n - 1); }
    // True if any of the ten tones has any of its four segment flags set; used to prove that no
    // other flag was set.
    bool anySegmentFlag() const
    {
        const Declarations& s = store();
        for (int n = 1; n <= 10; ++n)
            if (s.Segment1Changed(n) || s.Segment2Changed(n) || s.Segment3Changed(n) || s.Segment4Changed(n))
                return true;
        return false;
    }
};

TEST_F(CourtesyTest, LoadsToneOneOnEveryPageWithOnlyThePoolPageVisible)
{
    auto* tabs = child<QTabWidget>(w.get(), "SSTab1");
    EXPECT_TRUE(tabs->isTabVisible(0));
    EXPECT_FALSE(tabs->isTabVisible(1));
    EXPECT_FALSE(tabs->isTabVisible(2));
    for (int p = 1; p <= 3; ++p) {
        EXPECT_EQ(w->shownTone(p), 1);
        EXPECT_EQ(box("Tone8Set", p)->text(), "500");
        EXPECT_EQ(textColour(box("Tone8Set", p)), UnchangedText);
    }
    EXPECT_EQ(store().CourtesyEditState, -1);
    EXPECT_EQ(child<QComboBox>(w.get(), "CTSet(1)")->count(), 10);
    EXPECT_TRUE(child<QComboBox>(w.get(), "CTSet(1)")->isEditable());
    EXPECT_EQ(w->palette().color(QPalette::Window), QColor(0xFF, 0xC0, 0xC0));
}

class HostedCourtesyTest : public EditorTest<Courtesy> {
protected:
    void SetUp() override { host(EditorTab::Courtesy); }
};

TEST_F(HostedCourtesyTest, TheShellHostsItBehindTabOne)
{
    EXPECT_EQ(editor->windowTitle(), "Courtesy Tones");
    auto* box = child<QLineEdit>(editor, "Delay3Set(1)");
    // An unapplied edit blocks the tab change: the warning appears and tab 1 stays current.
    type(box, "7");
    tp.prompts.expect("Unapplied Courtesy Tone Changes");
    clickTab(main->tabStrip(), 0);
    tp.prompts.verify();
    EXPECT_EQ(main->currentTab(), 1);
}

TEST_F(CourtesyTest, EditsOfTwoTonesAreAppliedTogether)
{
    showTone(3);
    type(box("Delay1Set"), "300");
    showTone(5);
    EXPECT_EQ(store().CourtesyEditState, 1) << "a tone switch keeps the edit state";
    // Tone 5 shows its own stored value in the unchanged colour, not the edit made while tone 3
    // was shown.
    EXPECT_EQ(box("Delay1Set")->text(), "0");
    EXPECT_EQ(textColour(box("Delay1Set")), UnchangedText);
    type(box("Tone4Set"), "700");
    apply();

    const Declarations& s = store();
    EXPECT_EQ(s.Delay1(3), "300");
    EXPECT_EQ(s.Tone4(5), "700");
    // Delay1 belongs to segment 1 and Tone4 to segment 2, and each flag is set only for the tone
    // that was edited.
    EXPECT_TRUE(s.Segment1Changed(3));
    EXPECT_TRUE(s.Segment2Changed(5));
    EXPECT_FALSE(s.Segment2Changed(3));
    EXPECT_FALSE(s.Segment1Changed(5));
    EXPECT_TRUE(s.CourtesyDirty);
    EXPECT_FALSE(s.DataSaved);
    EXPECT_EQ(s.CourtesyEditState, -1);
    EXPECT_EQ(w->shownTone(1), 5) << "Apply keeps the tone shown";
    EXPECT_EQ(textColour(box("Tone4Set")), UnchangedText);
}

TEST_F(CourtesyTest, CancelChangesDiscardsTheEditsOfEveryTone)
{
    showTone(3);
    type(box("Delay1Set"), "300");
    showTone(5);
    type(box("Tone4Set"), "700");
    tp.prompts.expect("COURTESY TONE CANCEL CHANGES", Answer::Yes)
        .withText("This will cancel all Courtesy Tone changes made since your last Courtesy Tone 'Apply' or "
                  "Courtesy Tone 'Cancel Changes'\r\n\r\nYes to proceed, No to return to editing without cancelling")
        .withIcon(Icon::Question);
    click(child<QPushButton>(w.get(), "CancelChanges"));
    tp.prompts.verify();
    // Cancel brings back tone 5's 900 (400+100·5) and tone 3's stored 0.
    EXPECT_EQ(box("Tone4Set")->text(), "900");
    EXPECT_EQ(store().CourtesyEditState, -1);
    showTone(3);
    EXPECT_EQ(box("Delay1Set")->text(), "0");

    // An Apply after Cancel finds nothing changed, so no flag is set and DataSaved stays true.
    apply();
    EXPECT_FALSE(anySegmentFlag());
    EXPECT_TRUE(store().DataSaved);
}

TEST_F(CourtesyTest, ASecondToneBoxFlagsOnlyItsSegmentOfTheShownTone)
{
    showTone(7);
    type(box("Tone3Set"), "1234");
    apply();
    EXPECT_TRUE(store().Segment2Changed(7));
    // The expected flag is cleared so anySegmentFlag can prove that it was the only one set.
    store().Segment2Changed(7) = false;
    EXPECT_FALSE(anySegmentFlag());
}

TEST_F(CourtesyTest, LeadingZerosAreAChange)
{
    // 0250 is compared as text, so it counts as a change and is stored exactly as typed.
    type(box("Dur2Set"), "0250");
    EXPECT_EQ(textColour(box("Dur2Set")), ChangedColour);
    apply();
    EXPECT_EQ(store().Dur2(1), "0250");
    EXPECT_TRUE(store().Segment2Changed(1));
}

TEST_F(CourtesyTest, AnEarlierUnsentFlagClearsDataSavedAgain)
{
    // A flag left unsent by an earlier Apply makes this Apply clear DataSaved even with no new
    // edits.
    store().Segment4Changed(9) = true;
    apply();
    EXPECT_FALSE(store().DataSaved);
    EXPECT_TRUE(store().CourtesyDirty);
}

TEST_F(CourtesyTest, LeavingABoxChecksTheShownValue)
{
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;  // after leaving
        const char* title;  // refused: the warning's title
        const char* text;
    };
    // The limits are 1000 for durations, 2000 for delays and 3500 for tones. A refused value stays
    // in its box with the focus; spaces are trimmed, an empty box becomes 0, and NONE is accepted.
    const Case cases[] = {
        {"Dur3Set", "1001", "1001", "WhichPort 1: Dur3", "Duration invalid, must be between 0 and 1000"},
        {"Delay2Set", "2001", "2001", "WhichPort 1: Delay2", "Delay invalid, must be between 0 and 2000"},
        {"Tone8Set", "3501", "3501", "WhichPort 1: Tone8", "Tone invalid, must be between 0 and 3500"},
        {"Tone1Set", "40", "40", nullptr, nullptr},
        {"Delay4Set", "  12 ", "12", nullptr, nullptr},
        {"Dur1Set", "", "0", nullptr, nullptr},
        {"Tone2Set", "NONE", "NONE", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box);
        type(box(c.box), c.typed);
        if (c.title) tp.prompts.expect(c.title).withText(c.text).withIcon(Icon::Exclamation);
        // Clicking another box leaves the tested box, which runs its check.
        click(box("Delay1Set"));
        tp.prompts.verify();
        EXPECT_EQ(box(c.box)->text().toStdString(), c.shown);
        if (c.title) {
            EXPECT_EQ(QApplication::focusWidget(), box(c.box));
            // A valid value is set directly so the focus can leave for the next case.
            box(c.box)->setText("5");
        }
    }
}

TEST_F(CourtesyTest, ApplyRechecksTheLastBoxAndStopsOnARefusal)
{
    showTone(2);
    // Apply checks the box that still has the focus. The refusal shows the field warning and then
    // APPLY FAIL; the store keeps 600 and the edit state stays at 13.
    type(box("Tone5Set"), "5000");  // still in the box: no check ran yet
    tp.prompts.expect("WhichPort 1: Tone5");
    tp.prompts.expect("APPLY FAIL").withText("Changes were NOT applied due to errors");
    w->DoApply();
    tp.prompts.verify();
    EXPECT_EQ(store().Tone5(2), "600");
    EXPECT_EQ(store().CourtesyEditState, 13);
}

// The preview as the sound output and the clock hear it: waits and tone
// images in order.
struct Heard {
    std::vector<std::string> events;
};

TEST_F(CourtesyTest, PreviewPlaysTheShownToneFromTheWorkingCopy)
{
    Heard heard;
    tp.clock.onSleep = [&](int ms) { heard.events.push_back("wait " + std::to_string(ms)); };
    tp.sound.onPlay = [&](const FakeSound::Play& p) {
        // Each image has a 44-byte header and 4 bytes per sample. At 8000 samples a second, 2000
        // samples last 250 ms.
        const std::size_t samples = (p.image.size() - 44) / 4;
        std::string what = "tone " + std::to_string(samples);
        // Identify the frequencies by rebuilding the image (the mix is
        // the same either way round: the first match names it).
        bool found = false;
        // The frequencies are found by rebuilding candidate images and comparing them byte for
        // byte; the first pair that matches is the one named.
        for (int f1 : {1, 600, 1234})
            for (int f2 : {1, 600})
                if (!found && p.image == dualToneImage(static_cast<std::int16_t>(f1), static_cast<std::int16_t>(f2),
                                                       static_cast<double>(samples) / 8000)) {
                    what += " " + std::to_string(f1) + "+" + std::to_string(f2);
                    found = true;
                }
        heard.events.push_back(what);
        // The clock advances samples/8 ms, since at 8000 samples a second 8 samples make one ms,
        // so the total time can be checked.
        tp.clock.advance(static_cast<std::int64_t>(samples / 8));
    };
    Declarations& s = store();
    s.Delay2(2) = "100";
    s.Tone3(2) = "0";         // played as 1 Hz
    s.Dur3(2) = "0";          // no samples: nothing is played
    s.Delay4(2) = "NONE";     // the whole segment is left out
    s.Dur1(2) = "000000250";  // leading zeros are still 250 ms
    // The window is recreated so that it loads the changed store for tone 2.
    w.reset();
    w = std::make_unique<Courtesy>();
    showActive(w.get());
    showTone(2);
    type(box("Tone1Set"), "1234");  // not applied, yet heard

    const std::int64_t start = tp.clock.nowMs();
    click(child<QPushButton>(w.get(), "Preview"));
    // Segment 1 plays the typed 1234 with Tone2's 600 for 250 ms, and Delay1's 0 logs no wait.
    // Delay2 waits 100 ms, then segment 2 plays Tone3's 0 as 1 Hz with 600. Segments 3 and 4 add
    // nothing, giving 250+100+250 ms.
    EXPECT_EQ(heard.events, (std::vector<std::string>{"tone 2000 1234+600", "wait 100", "tone 2000 1+600"}));
    EXPECT_EQ(tp.clock.nowMs() - start, 250 + 100 + 250);
    // Preview plays the working copy without applying it: the store keeps 600 and the edit state
    // is 9.
    EXPECT_EQ(s.Tone1(2), "600");
    EXPECT_EQ(s.CourtesyEditState, 9);
}

TEST_F(CourtesyTest, PreviewChecksThePendingBoxFirst)
{
    // 4000 is above the 1000 ms duration limit, so Preview shows the warning, plays nothing and
    // leaves the focus in the box.
    type(box("Dur1Set"), "4000");
    tp.prompts.expect("WhichPort 1: Dur1");
    click(child<QPushButton>(w.get(), "Preview"));
    tp.prompts.verify();
    EXPECT_TRUE(tp.sound.plays.empty());
    EXPECT_EQ(QApplication::focusWidget(), box("Dur1Set"));
}

} // namespace

} // namespace pelix::test
