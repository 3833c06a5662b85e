// The message macro editor: word checks and counter, normalising,
// vocabulary insertion, the real-time-clock option, Apply and Cancel.

#include "editors/EditorFixture.h"

#include "editors/macro/ui/MessageMacros.h"
#include "lookups/Init_IDs.h"
#include "shell/Startup.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace pelix::test {

namespace {

// `count` vocabulary words joined by blanks.
std::string words(int count)
{
    // Walks the vocabulary list in order and appends each usable word with a single blank between
    // them, stopping once `count` words are taken; words(0) gives an empty string, and a shorter
    // list yields fewer words than asked.
    std::string out;
    for (const ListEntry& e : FillVocabList()) {
        if (count == 0) break;
        // Entries with a negative itemData are skipped, so they never count toward `count`.
        if (e.itemData < 0) continue;
        out += (out.empty() ? "" : " ") + e.text;
        --count;
    }
    return out;
}

class MessageMacrosTest : public EditorTest<MessageMacros> {
protected:
    void SetUp() override
    {
        startProgram();
        Declarations& s = store();
        // Every one of the 70 slots starts as "NONE STORED", so only slots 2 and 50 hold words.
        for (int n = 1; n <= 70; ++n) s.MessageMacro(n) = "NONE STORED";
        // The double blank lets the first test show that loading collapses runs of blanks.
        s.MessageMacro(2) = "DVR1  DVR2";
        s.MessageMacro(50) = "DVR3";
        // DataSaved starts true so that Apply can be seen clearing it.
        s.DataSaved = true;
    }
    QLineEdit* message(int n) const { return child<QLineEdit>(w.get(), QString("MessageSet(%1)").arg(n)); }
    QLineEdit* counter() const { return child<QLineEdit>(w.get(), "CharCounter"); }
    // Clicking message 10 moves the focus off the box being edited, which runs that box's check;
    // message 10 must therefore not be the box under test.
    void leave() { click(message(10)); }
    // Sets the current row, then emits the double-click signal directly instead of sending mouse
    // events to the list.
    void doubleClickRow(int row)
    {
        auto* list = child<QListWidget>(w.get(), "VocabList");
        list->setCurrentRow(row);
        emit list->itemDoubleClicked(list->item(row));
    }
    // Looks for an exact text match and returns -1 when no row has that text.
    int rowOf(const QString& word)
    {
        auto* list = child<QListWidget>(w.get(), "VocabList");
        for (int r = 0; r < list->count(); ++r)
            if (list->item(r)->text() == word) return r;
        return -1;
    }
    // All three kinds of refusal share one title and one text, so only the slot number varies.
    void expectRefusal(int n)
    {
        tp.prompts.expect("Message Macro " + std::to_string(n))
            .withText("Invalid Message Macro Contents or Message Macro contains 'DVR20' (not allowed in Message "
                      "Macros) or Message Macro contains more than 9 words")
            .withIcon(Icon::Exclamation);
    }
};

TEST_F(MessageMacrosTest, ChecksWordsCountAndCase)
{
    open();
    // The stored double blank is shown as one blank, and the box is not marked as changed.
    EXPECT_EQ(message(2)->text(), "DVR1 DVR2");
    EXPECT_EQ(textColour(message(2)), UnchangedText);
    // Nine words is the highest count that is accepted, and the counter follows the typing.
    type(message(3), words(9));
    EXPECT_EQ(counter()->text(), "9");
    leave();
    // No prompt was expected, so a nine-word message passes the check on leaving.
    tp.prompts.verify();
    // The check of the box left runs first, then the focus handler of the
    // box entered (an empty slot: no words).
    EXPECT_EQ(counter()->text(), "0");
    const struct { const char* what; std::string text; } refused[] = {
        {"ten words", words(10)}, {"no DVR20", "DVR1 DVR20"}, {"not a word", "DVR1 XYZZY"}};
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        type(message(3), c.text);
        expectRefusal(3);
        leave();
        tp.prompts.verify();
        // A refused message keeps the focus, so the user stays in box 3 until it is corrected.
        EXPECT_TRUE(message(3)->hasFocus());
    }
    // Lower case and extra blanks pass the check and are rewritten as upper case with single
    // blanks.
    type(message(3), "  dvr5    dvr6 ");
    leave();
    EXPECT_EQ(message(3)->text(), "DVR5 DVR6");
    w->DoApply();
    EXPECT_EQ(store().MessageMacro(3), "DVR5 DVR6");
    EXPECT_TRUE(store().MessageMacroChanged(3));
    EXPECT_FALSE(store().DataSaved);
    // After Apply the edit state returns to -1, and DataSaved is cleared because slot 3 changed.
    EXPECT_EQ(store().MessageMacrosEditState, -1);
}

TEST_F(MessageMacrosTest, EmptyMessageFocusIsAnEditAndLeavingRestoresTheSlotText)
{
    open();
    // Focusing a slot that holds "NONE STORED" empties the box, paints it in the changed colour
    // and sets edit state 1.
    click(message(4));
    EXPECT_EQ(message(4)->text(), "");
    EXPECT_EQ(textColour(message(4)), ChangedColour);
    EXPECT_EQ(store().MessageMacrosEditState, 1);
    // Leaving without typing puts "NONE STORED" back and restores the colour, but the edit state
    // stays at 1.
    leave();
    EXPECT_EQ(message(4)->text(), "NONE STORED");
    EXPECT_EQ(textColour(message(4)), UnchangedText);
    EXPECT_EQ(store().MessageMacrosEditState, 1);
}

TEST_F(MessageMacrosTest, VocabularyInsertsIntoTheCurrentMessage)
{
    open();
    // No box had the focus: message 1.
    doubleClickRow(rowOf("DVR7"));
    EXPECT_EQ(w->working(store().MessageMacro(1)), "DVR7");
    // The blank row inserts nothing.
    doubleClickRow(rowOf(" "));
    EXPECT_EQ(w->working(store().MessageMacro(1)), "DVR7");
    click(message(2));
    // With the cursor at the end of the text, the inserted word is appended after a blank.
    message(2)->setCursorPosition(message(2)->text().size());
    doubleClickRow(rowOf("DVR8"));
    EXPECT_EQ(message(2)->text(), "DVR1 DVR2 DVR8");
    EXPECT_EQ(counter()->text(), "3");
}

TEST_F(MessageMacrosTest, RealTimeClockOptionOpensMessages41To70)
{
    open();
    auto* tabs = child<QTabWidget>(w.get(), "SSTab1");
    // Without the real-time clock, tabs 4 and 6 are disabled and message 50 shows empty.
    EXPECT_FALSE(tabs->isTabEnabled(4));
    EXPECT_FALSE(tabs->isTabEnabled(6));
    EXPECT_EQ(message(50)->text(), "");
    // The stored value is changed behind the editor; Apply of another edit must leave slot 50
    // untouched and unflagged.
    store().MessageMacro(50) = "garbage";
    type(message(1), "DVR9");
    leave();
    w->DoApply();
    EXPECT_EQ(store().MessageMacro(50), "garbage");
    EXPECT_FALSE(store().MessageMacroChanged(50));

    // After the flag is set and the editor reopens, tab 6 is enabled and slot 50 shows its stored
    // text.
    store().HasRTC = true;
    store().MessageMacro(50) = "DVR3";
    open();
    EXPECT_TRUE(child<QTabWidget>(w.get(), "SSTab1")->isTabEnabled(6));
    EXPECT_EQ(message(50)->text(), "DVR3");
}

TEST_F(MessageMacrosTest, CancelChangesShowsTheStoredMessagesAgain)
{
    open();
    type(message(2), "DVR4");
    leave();
    tp.prompts.expect("MESSAGE MACRO CANCEL CHANGES", Answer::Yes).withIcon(Icon::Question).withButtons(Buttons::YesNo);
    click(child<QPushButton>(w.get(), "CancelChanges"));
    tp.prompts.verify();
    // Answering Yes reloads the stored text and clears the changed colour.
    EXPECT_EQ(message(2)->text(), "DVR1 DVR2");
    EXPECT_EQ(textColour(message(2)), UnchangedText);
    EXPECT_EQ(store().MessageMacrosEditState, -1);
}

} // namespace

} // namespace pelix::test
