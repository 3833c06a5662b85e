/*
 * Tests the vocabulary table of spoken words and the routines over it: finding a word's row,
 * turning words into three-digit codes and back, filling the list, normalising and checking word
 * lists, counting words, the voice ID and message macro checks, and inserting a word at the caret.
 * InitVocabulary fills the shared table that Vocabulary returns, and the other routines read it,
 * so the first test calls it before anything else.
 */
#include "lookups/Init_IDs.h"

#include "AnyTexts.h"

#include <gtest/gtest.h>

namespace pelix {
namespace {

// Joins n copies with single blanks and no blank at either end; for example n = 3 gives "W W W".
std::string repeatWords(const std::string& word, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i) out += (i ? " " : "") + word;
    return out;
}

TEST(Vocabulary, HasTheWordsTheSeparatorTheTracksAndTheAlias)
{
    // The table holds 236 words with codes 000 to 235, then a separator row " " with code -1, then
    // DVR1 to DVR19 with codes 236 to 254, and last the alias FORTY, which shares code 022 with
    // FOURTY: 236 + 1 + 19 + 1 = 257 rows.
    InitVocabulary();
    const LookupTable& v = Vocabulary();
    ASSERT_EQ(v.rowCount(), 257);
    struct Row { int row; const char* text; const char* code; };
    for (const Row& r : {Row{1, "ZERO", "000"}, Row{23, "FOURTY", "022"}, Row{31, "A", "030"},
                         Row{56, "Z", "055"}, Row{57, "ABOVE", "056"}, Row{235, "-S(MAKES_PLURAL)", "234"},
                         Row{236, "SILENCE(PAUSE)", "235"}, Row{237, " ", "-1"}, Row{238, "DVR1", "236"},
                         Row{256, "DVR19", "254"}, Row{257, "FORTY", "022"}}) {
        EXPECT_EQ(v.text(r.row), r.text) << r.row;
        EXPECT_EQ(v.code(r.row), r.code) << r.row;
    }
    // Rows 1 to 236 carry the codes 000 to 235 in order.
    for (int r = 1; r <= 236; ++r) EXPECT_EQ(std::stoi(v.code(r)), r - 1) << r;
}

TEST(Vocabulary, InitialisingTwiceKeepsTheRows)
{
    // A second call must not append the rows again.
    InitVocabulary();
    InitVocabulary();
    EXPECT_EQ(Vocabulary().rowCount(), 257);
}

TEST(Vocabulary, FindVocabWordIgnoresCaseAndOuterBlanks)
{
    struct Case { const char* token; int row; };
    // Case is ignored and blanks at either end are cut, but a tab is not a blank. "FORTY" finds
    // the alias row 257, not row 23, and a word with an inner blank such as "THANK YOU" is not
    // found.
    for (const Case& c : {Case{"forty", 257}, Case{"FORTY", 257}, Case{"FOURTY", 23}, Case{"Fourty", 23},
                          Case{"  zero  ", 1}, Case{"dvr19", 256}, Case{"THANK_YOU", 205},
                          Case{"", -1}, Case{"   ", -1}, Case{"DVR20", -1}, Case{"THANK YOU", -1},
                          Case{"\tZERO", -1}, Case{"\xE9", -1}})
        EXPECT_EQ(FindVocabWord(c.token), c.row) << '"' << c.token << '"';
}

TEST(Vocabulary, WordsTranslateToCodesAndBack)
{
    struct Case { const char* word; const char* code; };
    // An unknown, empty or blank-only word gives an empty code.
    for (const Case& c : {Case{"FORTY", "022"}, Case{"fourty", "022"}, Case{"A", "030"}, Case{"DVR1", "236"},
                          Case{"SILENCE(PAUSE)", "235"}, Case{"NOWORD", ""}, Case{"", ""}, Case{" ", ""}})
        EXPECT_EQ(VocabWordToCode(c.word), c.code) << c.word;

    // Codes are read as numbers after the blanks are cut, so "22" and "022" both give FOURTY,
    // never the alias. The codes -1 and 255, non-numbers and "0005" all give an empty word.
    for (const Case& c : {Case{"FOURTY", "022"}, Case{"FOURTY", "22"}, Case{"ZERO", "0"}, Case{"FIVE", "5"},
                          Case{"FIVE", " 5 "}, Case{"DVR1", "236"}, Case{"DVR19", "254"}, Case{"", "255"},
                          Case{"", "-1"}, Case{"", ""}, Case{"", "   "}, Case{"", "abc"}, Case{"", "0005"}})
        EXPECT_EQ(VocabCodeToWord(c.code), c.word) << c.code;
}

TEST(Vocabulary, FilledListLeavesOutTheAliasAndMarksTheSeparator)
{
    // The list has 257 rows less the alias. The separator keeps code -1, so from DVR1 on the index
    // is one above the code, e.g. DVR1 at 237 with code 236.
    const ListEntries list = FillVocabList();
    ASSERT_EQ(list.size(), 256u);
    EXPECT_EQ(list[0], (ListEntry{"ZERO", 0}));
    EXPECT_EQ(list[235], (ListEntry{"SILENCE(PAUSE)", 235}));
    EXPECT_EQ(list[236], (ListEntry{" ", -1}));
    EXPECT_EQ(list[237], (ListEntry{"DVR1", 236}));
    EXPECT_EQ(list[255], (ListEntry{"DVR19", 254}));
    for (const ListEntry& e : list) EXPECT_NE(e.text, "FORTY");
}

TEST(Vocabulary, NormalizeWordListCollapsesBlanksAndKeepsCase)
{
    struct Case { const char* in; const char* out; };
    // Runs of blanks collapse to one and outer blanks go, while tabs and case are kept.
    for (const Case& c : {Case{"  GOOD   morning  ", "GOOD morning"}, Case{"GOOD MORNING", "GOOD MORNING"},
                          Case{"      ", ""}, Case{"", ""}, Case{"a\tb  c", "a\tb c"}})
        EXPECT_EQ(NormalizeWordList(c.in), c.out) << '"' << c.in << '"';
}

TEST(Vocabulary, CheckVocabWordsNeedsSingleBlanksBetweenWords)
{
    struct Case { const char* in; int result; };
    // Every word must be in the vocabulary, in any case, with exactly one blank between words and
    // none at the ends. Empty and blank-only text pass.
    for (const Case& c : {Case{"GOOD MORNING", 0}, Case{"good morning", 0}, Case{"GOOD  MORNING", 8},
                          Case{"GOOD MORNING ", 8}, Case{" GOOD", 8}, Case{"", 0}, Case{"    ", 0},
                          Case{"GOOD XYZZY", 8}, Case{"XYZZY GOOD", 8}, Case{"DVR19 FORTY", 0}})
        EXPECT_EQ(CheckVocabWords(c.in), c.result) << '"' << c.in << '"';
}

TEST(Vocabulary, CountWordsCountsTheTokens)
{
    // Only "NONE STORED" in capitals counts as no words; otherwise tokens are counted between runs
    // of blanks of any length.
    EXPECT_EQ(CountWords("NONE STORED"), 0);
    EXPECT_EQ(CountWords("none stored"), 2);
    EXPECT_EQ(CountWords("  GOOD   MORNING "), 2);
    EXPECT_EQ(CountWords(""), 0);
    EXPECT_EQ(CountWords("   "), 0);
}

TEST(Vocabulary, VoiceIDHoldsOneToTwentyTwoWords)
{
    struct Case { std::string in; int result; };
    // 22 words pass and 23 fail; empty text fails, yet blank-only text passes.
    for (const Case& c : {Case{repeatWords("HELLO", 22), 0}, Case{repeatWords("HELLO", 23), 8}, Case{"", 8},
                          Case{"HELLO", 0}, Case{"HELLO  THERE", 8}, Case{"HELLO XYZZY", 8},
                          Case{"   ", 0}})  // blanks only hold no token; callers normalise first
        EXPECT_EQ(CheckVoiceID(c.in), c.result) << '"' << c.in << '"';
}

TEST(Vocabulary, MessageMacroHoldsOneToNineWordsOrNothingStored)
{
    struct Case { std::string in; int result; };
    // A macro holds up to nine vocabulary words or exactly "NONE STORED". DVR20 lies beyond the
    // last DVR word, and empty text fails.
    for (const Case& c : {Case{"NONE STORED", 0}, Case{"DVR19", 0}, Case{"DVR20", 8}, Case{"HELLO DVR20", 8},
                          Case{repeatWords("HELLO", 9), 0}, Case{repeatWords("HELLO", 10), 8}, Case{"", 8},
                          Case{"none stored", 8}, Case{"   ", 0}})
        EXPECT_EQ(CheckMessageMacro(c.in), c.result) << '"' << c.in << '"';
}

TEST(Vocabulary, InsertWordAtCursorUsesTheTokenInsertion)
{
    // The arguments are the text, the caret, the length of the selection replaced and the word. At
    // position 0 the word and a trailing blank go in front, at the end a blank and the word are
    // appended, and elsewhere " GOOD " is inserted: "A B" at 1 gives "A" + " GOOD " + " B" with
    // the caret at 1 + 6 = 7.
    EXPECT_EQ(InsertWordAtCursor("", 0, 0, "GOOD"), (CaretEdit{"GOOD ", 5}));
    EXPECT_EQ(InsertWordAtCursor("A B", 0, 0, "GOOD"), (CaretEdit{"GOOD A B", 5}));
    EXPECT_EQ(InsertWordAtCursor("A B", 3, 0, "GOOD"), (CaretEdit{"A B GOOD", 8}));
    EXPECT_EQ(InsertWordAtCursor("A B", 1, 0, "GOOD"), (CaretEdit{"A GOOD  B", 7}));
    // The selected "B" at 2, length 1, is replaced, giving "A " + " GOOD " + " C" with the caret
    // at 2 + 6 = 8.
    EXPECT_EQ(InsertWordAtCursor("A B C", 2, 1, "GOOD"), (CaretEdit{"A  GOOD  C", 8}));
    // A caret and a length past the end are clamped to the end of the text.
    EXPECT_EQ(InsertWordAtCursor("A B", 99, 5, "GOOD"), (CaretEdit{"A B GOOD", 8}));
}

TEST(Vocabulary, RoutinesTakeAnyText)
{
    // Every routine must take each text of the shared sample set without throwing, including a
    // negative caret and a length far past the end.
    for (const std::string& t : testing::anyTexts()) {
        EXPECT_NO_THROW({
            FindVocabWord(t);
            VocabWordToCode(t);
            VocabCodeToWord(t);
            NormalizeWordList(t);
            CheckVocabWords(t);
            CountWords(t);
            CheckVoiceID(t);
            CheckMessageMacro(t);
            InsertWordAtCursor(t, -3, 1000, t);
            InsertWordAtCursor(t, 2, 2, "GOOD");
        });
    }
    // A single 1500-byte token is not a vocabulary word, so the check fails.
    EXPECT_EQ(CheckVoiceID(std::string(300 * 5, 'A')), 8);
}

} // namespace
} // namespace pelix
