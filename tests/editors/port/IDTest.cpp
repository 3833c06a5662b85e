// The identifier editor: word lists composed by typing or from the lists,
// counted and checked, the number boxes, the extras and Apply over all
// three ports.

#include "editors/EditorFixture.h"

#include "editors/port/ui/ID.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

namespace pelix::test {

namespace {

// Joins n copies of word with single spaces; for example, words(3, "IS") gives "IS IS IS".
std::string words(int n, const std::string& word)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? " " : "") + word;
    return out;
}

// Fixture for the identifier editor hosted in its tab of the main window; editor is that hosted ID
// window.
class IDTest : public EditorTest<ID> {
protected:
    void SetUp() override { host(EditorTab::ID); }
    // All three ports get the same values, so any difference seen after an edit comes from the
    // edited port.
    void fill() override
    {
        Declarations& s = store();
        for (int p = 1; p <= 3; ++p) {
            for (TextArray<3>* a : {&s.InitialID1, &s.InitialID2, &s.InitialID3, &s.PendingID1, &s.PendingID2,
                                    &s.PendingID3})
                (*a)(p) = "THIS IS REPEATER";
            s.CWID1(p) = "W 1 A B C";
            s.CWID2(p) = "W 1 A B C SK";
            s.CWSpeed(p) = "20";
            s.CWTone1(p) = "800";
            s.CWTone2(p) = "0";
            s.ID1Extras(p) = "0";
            s.ID2Extras(p) = "3";
            s.ID3Extras(p) = "11";
            s.SpeechEnable(p) = "1";
            s.ConstantID(p) = "0";
        }
    }

    // Gives the port-p control of a name; the word lists are plain-text boxes and the number boxes
    // are line edits, which is why text and enter handle both.
    QWidget* box(const char* name, int p = 1) const { return control(arrayName(name, p)); }
    QString text(const char* name, int p = 1) const
    {
        QWidget* b = box(name, p);
        if (auto* pe = qobject_cast<QPlainTextEdit*>(b)) return pe->toPlainText();
        return qobject_cast<QLineEdit*>(b)->text();
    }
    // Focus into the box and give it a new text, as typing does.
    void enter(const char* name, const std::string& value, int p = 1)
    {
        QWidget* b = box(name, p);
        // The click gives the box the focus first, which is what makes it the lists' insertion
        // target.
        click(b);
        if (auto* pe = qobject_cast<QPlainTextEdit*>(b))
            pe->setPlainText(QString::fromLatin1(value.c_str()));
        else
            qobject_cast<QLineEdit*>(b)->setText(QString::fromLatin1(value.c_str()));
    }
    // Leaves the box for a control that causes validation.
    void leave() { click(box("CWSpeedSet", editor->findChild<QTabWidget*>("SSTab1")->currentIndex() + 1)); }
    QString counter() const { return control<QLineEdit>("CharCounter")->text(); }
    void doubleClick(const char* listName, const char* entry)
    {
        auto* list = control<QListWidget>(listName);
        const auto found = list->findItems(entry, Qt::MatchExactly);
        ASSERT_FALSE(found.isEmpty()) << entry;
        list->scrollToItem(found.first());
        const QPoint at = list->visualItemRect(found.first()).center();
        // A single click selects the entry before the double click inserts it, as a mouse user
        // would do.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    }
};

TEST_F(IDTest, LoadsEveryPortUnmarked)
{
    EXPECT_EQ(store().IDEditState, -1);
    EXPECT_EQ(editor->listTarget(), 0);
    EXPECT_EQ(text("PendingID3Set", 3), "THIS IS REPEATER");
    EXPECT_EQ(control<QComboBox>("ID3ExtrasSet(2)")->currentText(), "Random Rotation");
    EXPECT_EQ(counter(), "6") << "the last ID box the display wrote";
    // At load the voice list and word-count label are shown and the CW list and its label are
    // hidden.
    EXPECT_TRUE(control("VocabList")->isVisible());
    EXPECT_TRUE(control("VocabList")->isEnabled());
    EXPECT_FALSE(control("CwList")->isVisible());
    EXPECT_TRUE(control("WordCharLabel")->isVisible());
    EXPECT_FALSE(control("CWCharLabel")->isVisible());
    EXPECT_EQ(textColour(box("InitialID1Set", 2)), UnchangedText);
    EXPECT_EQ(backColour(control("ID2ExtrasSet(1)")), UnchangedBack);
    EXPECT_EQ(editor->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
}

TEST_F(IDTest, WordListBoxesAreNormalisedCountedAndChecked)
{
    struct Case {
        const char* box;
        std::string typed;
        std::string shown;   // after leaving
        const char* count;
        const char* title;   // refused: the warning
        const char* warning;
    };
    // The ID1 warning differs from the ID2/ID3 one only in the capital of "Contents", so it is
    // kept as a separate string.
    const char* voice1 = "Invalid Voice ID contents or contains more than 22 words";
    const char* voice = "Invalid Voice ID Contents or contains more than 22 words";
    const char* cw = "Invalid CW ID Contents or contains more than 15 characters";
    // 22 voice words pass and 23 are refused. Spaces are collapsed and text is upper-cased, and an
    // empty list is refused. A line break counts as a separator but is refused, as is an unknown
    // word. For CW, 15 items pass and 16 are refused.
    const Case cases[] = {
        {"InitialID1Set", words(22, "repeater"), words(22, "REPEATER"), "22", nullptr, nullptr},
        {"InitialID2Set", words(23, "IS"), words(23, "IS"), "23", "Voice ID2 Port 1", voice},
        {"InitialID3Set", "  this   is  repeater ", "THIS IS REPEATER", "3", nullptr, nullptr},
        {"PendingID1Set", "", "", "0", "Voice ID1 Port 1", voice1},
        {"PendingID2Set", "THIS IS\nREPEATER", "THIS IS\nREPEATER", "2", "Voice ID2 Port 1", voice},
        {"PendingID3Set", "THIS ISNOT", "THIS ISNOT", "2", "Voice ID3 Port 1", voice},
        {"CWID1Set", "W 1 A B C D E F G H I J WORD_SPACE SK AR", "W 1 A B C D E F G H I J WORD_SPACE SK AR", "15",
         nullptr, nullptr},
        {"CWID2Set", "W 1 A B C D E F G H I J WORD_SPACE SK AR /", "W 1 A B C D E F G H I J WORD_SPACE SK AR /", "16",
         "CW ID2 Port 1", cw},
        {"CWID1Set", "w1 ar", "W1 AR", "2", "CW ID1 Port 1", cw},
        {"CWID2Set", "   ", "", "0", "CW ID2 Port 1", cw},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        enter(c.box, c.typed);
        if (c.title) tp.prompts.expect(c.title).withText(c.warning).withIcon(Icon::Exclamation);
        leave();
        tp.prompts.verify();
        EXPECT_EQ(text(c.box).toStdString(), c.shown);
        EXPECT_EQ(counter().toStdString(), c.count);
        if (c.title) {
            EXPECT_EQ(QApplication::focusWidget(), box(c.box));
            // Put a valid list back so that the box may be left.
            enter(c.box, "A");
            if (std::string(c.box).rfind("CW", 0) != 0) enter(c.box, "IS");
            leave();
        }
    }
}

TEST_F(IDTest, NumberBoxesTakeTheirDefaultsAndRanges)
{
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
        bool refused;
    };
    // CW speed defaults to 5 and allows 5 to 50. CW tone 1 defaults to 200 and allows 200 to 3500.
    // CW tone 2 defaults to 0 and allows 0 (00 too) or 200 to 3500.
    const Case cases[] = {
        {"CWSpeedSet", "", "5", false},     {"CWSpeedSet", "4", "4", true},       {"CWSpeedSet", "51", "51", true},
        {"CWSpeedSet", "50", "50", false},  {"CWTone1Set", "", "200", false},     {"CWTone1Set", "199", "199", true},
        {"CWTone1Set", "3501", "3501", true}, {"CwTone2Set", "", "0", false},     {"CwTone2Set", "0", "0", false},
        {"CwTone2Set", "00", "00", false},  {"CwTone2Set", "200", "200", false},  {"CwTone2Set", "3500", "3500", false},
        {"CwTone2Set", "150", "150", true}, {"CwTone2Set", "3501", "3501", true},
    };
    // Page 1 is port 2's page, so every box below is indexed with 2.
    clickTab(control("SSTab1"), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        type(child<QLineEdit>(editor, arrayName(c.box, 2)), c.typed);
        if (c.refused) {
            const bool tone2 = std::string(c.box) == "CwTone2Set";
            const bool speed = std::string(c.box) == "CWSpeedSet";
            tp.prompts.expect(speed ? "CW Speed Port 2" : tone2 ? "CW Tone 2 Port 2" : "CW Tone 1 Port 2")
                .withText(speed ? "Entry must be whole number between 5 and 50"
                          : tone2 ? "Entry must be whole number between 200 and 3500, or 0"
                                  : "Entry must be whole number between 200 and 3500");
        }
        click(box("InitialID1Set", 2));
        tp.prompts.verify();
        EXPECT_EQ(text(c.box, 2).toStdString(), c.shown);
        if (c.refused) {
            EXPECT_EQ(QApplication::focusWidget(), box(c.box, 2));
            // A valid value is put back so the next case can leave the box.
            child<QLineEdit>(editor, arrayName(c.box, 2))->setText(std::string(c.box) == "CWSpeedSet" ? "30" : "300");
            click(box("InitialID1Set", 2));
        }
    }
}

TEST_F(IDTest, ListsFollowTheFocusAndInsertAtTheCaret)
{
    // Before any ID box had the focus nothing goes in.
    doubleClick("VocabList", "THIS");
    EXPECT_EQ(store().IDEditState, -1);

    enter("PendingID2Set", "");
    // Entering PendingID2Set makes it the target, 5.
    EXPECT_EQ(editor->listTarget(), 5);
    doubleClick("VocabList", "THIS");
    // Words go in with spaces around them, which is why double spaces build up; they are collapsed
    // only when the box is left.
    EXPECT_EQ(text("PendingID2Set"), "THIS ");
    EXPECT_EQ(counter(), "1");
    doubleClick("VocabList", "IS");
    EXPECT_EQ(text("PendingID2Set"), "THIS  IS");
    EXPECT_EQ(counter(), "2");
    EXPECT_EQ(store().IDEditState, ID::PendingID2Code);

    auto* pe = qobject_cast<QPlainTextEdit*>(box("PendingID2Set"));
    auto setCaret = [pe](int start, int end) {
        QTextCursor c = pe->textCursor();
        c.setPosition(start);
        c.setPosition(end, QTextCursor::KeepAnchor);
        pe->setTextCursor(c);
    };
    setCaret(0, 0);
    doubleClick("VocabList", "REPEATER");
    EXPECT_EQ(text("PendingID2Set"), "REPEATER THIS  IS");
    // The caret ends after the inserted word and its space: 8 letters plus 1 gives 9.
    EXPECT_EQ(pe->textCursor().position(), 9);
    setCaret(13, 13);  // inside, after "THIS"
    doubleClick("VocabList", "TIME");
    EXPECT_EQ(text("PendingID2Set"), "REPEATER THIS TIME   IS");
    setCaret(0, 8);  // "REPEATER" selected
    doubleClick("VocabList", "TODAY");
    // The selection is replaced: TODAY and its space take the place of REPEATER, and no selection
    // is left.
    EXPECT_EQ(text("PendingID2Set"), "TODAY  THIS TIME   IS");
    EXPECT_FALSE(pe->textCursor().hasSelection());

    // The check passes: the list is disabled until an ID box has the focus.
    leave();
    EXPECT_EQ(text("PendingID2Set"), "TODAY THIS TIME IS");
    EXPECT_FALSE(control("VocabList")->isEnabled());
    doubleClick("VocabList", "THIS");
    EXPECT_EQ(text("PendingID2Set"), "TODAY THIS TIME IS");

    // A CW box shows the CW list.
    enter("CWID1Set", "W 1");
    EXPECT_TRUE(control("CwList")->isVisible());
    EXPECT_FALSE(control("VocabList")->isVisible());
    EXPECT_TRUE(control("CWCharLabel")->isVisible());
    doubleClick("CwList", "SK");
    EXPECT_EQ(text("CWID1Set"), "W 1 SK");
    EXPECT_EQ(counter(), "3");
}

TEST_F(IDTest, AnExtrasChangeAloneIsHeldAndApplied)
{
    auto* combo = control<QComboBox>("ID2ExtrasSet(1)");
    // The entry whose data is 7 is selected. That alone sets the edit state to 0 and marks the
    // combo's background, and leaving the ID tab (5) is then refused.
    combo->setCurrentIndex(combo->findData(7));
    EXPECT_EQ(store().IDEditState, 0);
    EXPECT_EQ(backColour(combo), ChangedColour);
    tp.prompts.expect("Unapplied ID Changes")
        .withText("You have unapplied ID changes, you must either apply them or cancel them before you can leave the "
                  "form");
    clickTab(main->tabStrip(), 0);
    tp.prompts.verify();
    EXPECT_EQ(main->currentTab(), 5);

    click(control("Apply"));
    // An extras-only change sets IDExtrasDirty but not IDDirty, and still clears DataSaved.
    EXPECT_EQ(store().ID2Extras(1), "7");
    EXPECT_TRUE(store().ID2ExtrasChanged(1));
    EXPECT_TRUE(store().IDExtrasDirty);
    EXPECT_FALSE(store().IDDirty);
    EXPECT_FALSE(store().DataSaved);
}

TEST_F(IDTest, ApplyRechecksTheFieldOnThePageShown)
{
    // The forms are unloaded so that the editor is rebuilt from a store holding an invalid port-2
    // ID. It is loaded without being checked.
    main->fUnloadForms();
    fill();
    store().InitialID1(2) = "NOTAWORD";
    main->selectTab(5);
    editor = qobject_cast<ID*>(main->editor(5, false));
    ASSERT_NE(editor, nullptr);

    // Port 1's edit passes. Apply then rechecks the shown port-2 page and refuses NOTAWORD, so
    // nothing is applied, port 1 keeps its stored list and the state is InitialID1Code.
    enter("InitialID1Set", "time");
    leave();
    clickTab(control("SSTab1"), 1);
    tp.prompts.expect("Voice ID1 Port 2");
    tp.prompts.expect("APPLY FAIL").withText("Changes were NOT applied due to errors");
    editor->DoApply();
    tp.prompts.verify();
    EXPECT_EQ(store().InitialID1(1), "THIS IS REPEATER");
    EXPECT_EQ(store().IDEditState, ID::InitialID1Code);
}

TEST_F(IDTest, ApplyStoresEveryPort)
{
    clickTab(control("SSTab1"), 2);
    enter("CWID2Set", "k 1", 3);
    leave();
    clickTab(control("SSTab1"), 1);
    // Apply stores the edits of ports 2 and 3 together, flags only the changed fields and keeps
    // the page shown.
    tick(control("ConstantIDSet(2)"));
    click(control("Apply"));
    const Declarations& s = store();
    EXPECT_EQ(s.CWID2(3), "K 1");
    EXPECT_TRUE(s.CWID2Changed(3));
    EXPECT_TRUE(s.ConstantIDChanged(2));
    EXPECT_FALSE(s.CWID2Changed(1));
    EXPECT_TRUE(s.IDDirty);
    EXPECT_EQ(s.IDEditState, -1);
    EXPECT_EQ(control<QTabWidget>("SSTab1")->currentIndex(), 1);
}

// Only a pending-ID flag left from an earlier Apply: DataSaved is cleared,
// no area flag is set.
TEST_F(IDTest, AnUnsentPendingFlagClearsDataSavedAlone)
{
    // This flag is left from an earlier Apply; no field is edited before this one.
    store().PendingID2Changed(3) = true;
    click(control("Apply"));
    EXPECT_FALSE(store().DataSaved);
    EXPECT_FALSE(store().IDDirty);
    EXPECT_FALSE(store().IDExtrasDirty);
}

TEST_F(IDTest, CancelChangesRestoresEveryPortAndKeepsThePage)
{
    enter("InitialID3Set", "time", 1);
    leave();
    clickTab(control("SSTab1"), 2);
    enter("CWSpeedSet", "", 3);
    // The text is set directly, without leaving the box, so no check runs before Cancel restores
    // both ports and keeps page 2 shown.
    child<QLineEdit>(editor, "CWSpeedSet(3)")->setText("30");
    tp.prompts.expect("ID CANCEL CHANGES", Answer::Yes)
        .withText("This will cancel all ID changes made to all ports since your last ID 'Apply' or "
                  "'Cancel'\r\n\r\nYes to proceed, No to return to editing without cancelling");
    click(control("CancelChanges"));
    tp.prompts.verify();
    EXPECT_EQ(text("InitialID3Set", 1), "THIS IS REPEATER");
    EXPECT_EQ(text("CWSpeedSet", 3), "20");
    EXPECT_EQ(control<QTabWidget>("SSTab1")->currentIndex(), 2);
    EXPECT_EQ(store().IDEditState, -1);
}

} // namespace

} // namespace pelix::test
