#pragma once
// The speech vocabulary and word lists (voice identifiers, message
// macros), the CW characters of the CW identifiers, and the identifier
// extras that each voice identifier adds.

#include "lookups/LookupTable.h"
#include "lookups/TokenString.h"

#include <string>
#include <string_view>

namespace pelix {

// ---- Speech vocabulary ------------------------------------------------
// 257 rows: the 236 spoken words (codes "000".."235"), a separator row
// (" ", "-1"), the recorder tracks "DVR1".."DVR19" (codes "236".."254") and
// the alias "FORTY" (code "022"), which no list shows.
const LookupTable& Vocabulary();
void InitVocabulary();
// Rows 1 to 256 (the alias left out); the separator carries item data -1.
ListEntries FillVocabList();
// The row (1..257) of the token upper-cased and trimmed, -1 when empty or
// not a word.
int FindVocabWord(std::string_view token);
// The token's code, "" when it is no word.
std::string VocabWordToCode(std::string_view token);
// The word of the code (padded to three digits), "" when none.
std::string VocabCodeToWord(std::string_view code);
// Tokens joined by single blanks, no blank at either end; case kept.
std::string NormalizeWordList(std::string_view list);
// 0 when every blank-separated part is a word (or the text is blank), else 8.
int CheckVocabWords(std::string_view list);
// The number of non-empty tokens; 0 for "NONE STORED".
int CountWords(std::string_view list);
// 0 for 1 to 22 vocabulary words, else 8.
int CheckVoiceID(std::string_view id);
// 0 for "NONE STORED" or 1 to 9 vocabulary words, else 8.
int CheckMessageMacro(std::string_view macro);
// Inserts the word at the caret of a text box (same rule as every token list).
CaretEdit InsertWordAtCursor(const std::string& text, int selStart, int selLength, const std::string& word);

// ---- CW characters ----------------------------------------------------
// 43 rows: "0".."9", "A".."Z", "SK", "WORD_SPACE", "-", "/", "AR", ",", "?"
// with their two-digit codes.
const LookupTable& CWCharacters();
void InitCWCharacters();
ListEntries FillCWList();
// The row (1..43) of the token compared exactly (no trimming, case kept);
// -1 when it is blank or no character.
int FindCWCharacter(std::string_view token);
std::string CWCharToCode(std::string_view token);
// The character of the code ("5" is read as "05"), "" when none.
std::string CWCodeToChar(std::string_view code);
int CheckCWCharacters(std::string_view id);
// 0 for 1 to 15 CW characters one blank apart, else 8.
int CheckCWID(std::string_view id);

// ---- Identifier extras ------------------------------------------------
const LookupTable& IDExtras();
void InitIDExtras();
ListEntries FillIDExtrasList();
// The row (1..12) of the code upper-cased and trimmed, -1 when none.
int FindIDExtras(std::string_view code);

} // namespace pelix
