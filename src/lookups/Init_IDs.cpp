/*
 * Builds three lookup tables on demand (the speech vocabulary, the CW characters and the
 * identifier extras) and uses them to translate tokens to codes and back. They also check voice
 * identifiers, message macros and CW identifiers, each check answering 0 for valid and 8 for
 * invalid. Word lists are split at single blanks, and each token is looked up through a finder.
 * The vocabulary places the recorder tracks after the spoken words and ends with an alias row that
 * the list filler cuts off, so that row must stay last.
 */
#include "lookups/Init_IDs.h"

#include "lookups/StartupTable.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"

#include <array>
#include <vector>

namespace pelix {

namespace {

constexpr std::string_view kNoneStored = "NONE STORED";
// Upper limits on the token counts that CheckVoiceID, CheckMessageMacro and CheckCWID accept.
constexpr int kMaxVoiceIDWords = 22;
constexpr int kMaxMessageMacroWords = 9;
constexpr int kMaxCWIDCharacters = 15;

// The spoken words in code order: the word of row r has the code r - 1.
constexpr std::array<const char*, 236> kSpokenWords = {
    "ZERO", "ONE", "TWO", "THREE", "FOUR", "FIVE", "SIX", "SEVEN", "EIGHT", "NINE", "TEN", "ELEVEN",
    "TWELVE", "THIRTEEN", "FOURTEEN", "FIFTEEN", "SIXTEEN", "SEVENTEEN", "EIGHTEEN", "NINETEEN",
    "TWENTY", "THIRTY", "FOURTY", "FIFTY", "SIXTY", "SEVENTY", "EIGHTY", "NINETY", "HUNDRED",
    "THOUSAND", "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q",
    "R", "S", "T", "U", "V", "W", "X", "Y", "Z", "ABOVE", "ACTIVE", "AFTERNOON", "ALERT", "ALL",
    "AMATEUR", "AMPS", "AND", "ANSWER", "APRIL", "ASSOCIATION", "AT", "AUGUST", "AUTO", "AUTOMATIC",
    "AUXILIARY", "AVERAGE", "A.M.", "BAND", "BASE", "BATTERY", "BELOW", "BUSY", "BY", "CALIBRATE",
    "CALL", "CANCEL", "CARRIER", "CAUTION", "CHANGE", "CHECK", "CLEAR", "CLOCK", "CODE", "COMPLETE",
    "COMPUTER", "CONNECT", "CONNECTED", "CONTROL", "CONTROLLER", "CURRENT", "DANGER", "DATE", "DAY",
    "DECEMBER", "DEGREES", "DEVIATION", "DIRECTION", "DISCONNECTED", "DOWN", "EAST", "ECHO",
    "EMERGENCY", "ENTER", "EQUAL", "ERROR", "EVENING", "FAILURE", "FEBRUARY", "FEET", "FREQUENCY",
    "FRIDAY", "FROM", "FULL", "GET", "GO", "GOOD", "HAM", "HELLO", "HELP", "HERTZ", "HIGH", "HOLD",
    "HOUR", "INTERNET", "INTRUDER", "IS", "JANUARY", "JULY", "JUNE", "LEFT", "LIGHT", "LINE",
    "LINK", "LOCK", "LOW", "MANUAL", "MARCH", "MAXIMUM", "MAY", "MEETING", "MEGA", "MESSAGES",
    "METER", "MILES_PER_HOUR", "MINIMUM", "MINUS", "MINUTES", "MIX", "MONDAY", "MONITOR", "MORNING",
    "MUTE", "NEGATIVE", "NET", "NIGHT", "NO", "NORTH", "NOT", "NOVEMBER", "NUMBER", "OCLOCK",
    "OCTOBER", "OF", "OFF", "ON", "OPERATOR", "OUT", "OVER", "PATCH", "PERCENT", "PHONE", "PLEASE",
    "PLUS", "POINT", "PORT", "POWER", "PROGRAM", "P.M.", "RADIO", "READY", "RECEIVE", "REMOTE",
    "REPEAT", "REPEATER", "SATURDAY", "SECONDS", "SELECT", "SEPTEMBER", "SET", "SKYWARN", "SOUTH",
    "SQUELCH", "START", "STOP", "SUNDAY", "SYSTEM", "TEMPERATURE", "THANK_YOU", "THE(LONG)",
    "THE(SHORT)", "THE_TIME_IS", "THIS", "THURSDAY", "TIME", "TIMEOUT", "TIMER", "TODAY",
    "TOMORROW", "TONE", "TONIGHT", "TRANSMIT", "TUESDAY", "UNDER", "UP", "USE(NOUN)", "USE(VERB)",
    "VOLTAGE", "VOLTS", "WAIT", "WARNING", "WATTS", "WEATHER", "WEDNESDAY", "WELCOME", "WEST",
    "YESTERDAY", "ZULU", "-S(MAKES_PLURAL)", "SILENCE(PAUSE)",
};
// Number of recorder tracks appended after the spoken words.
constexpr int kRecorderTracks = 19;

StartupTable vocabulary([] {
    std::vector<LookupTable::Row> rows;
    // The code is the row count before the push, zero-padded, so "ZERO" gets "000" and "NINE" gets
    // "009".
    for (const char* word : kSpokenWords)
        rows.push_back({word, zeroPadded(static_cast<int>(rows.size()), 3)});
    rows.push_back({" ", "-1"});  // separator between the words and the tracks
    for (int track = 1; track <= kRecorderTracks; ++track)
        rows.push_back({"DVR" + std::to_string(track), zeroPadded(static_cast<int>(kSpokenWords.size()) + track - 1, 3)});
    // This row is last, which FillVocabList relies on to leave it out.
    rows.push_back({"FORTY", "022"});  // second spelling of "FOURTY"
    return rows;
});

StartupTable cwCharacters([] {
    std::vector<LookupTable::Row> rows;
    // Digits get a leading '0', so "7" has the code "07".
    for (char d = '0'; d <= '9'; ++d) rows.push_back({std::string(1, d), std::string{'0', d}});
    // A letter's code is its keypad key and its place on that key.
    const std::vector<LookupTable::Row> others = {
        {"A", "21"}, {"B", "22"}, {"C", "23"}, {"D", "31"}, {"E", "32"}, {"F", "33"},
        {"G", "41"}, {"H", "42"}, {"I", "43"}, {"J", "51"}, {"K", "52"}, {"L", "53"},
        {"M", "61"}, {"N", "62"}, {"O", "63"}, {"P", "70"}, {"Q", "71"}, {"R", "72"},
        {"S", "73"}, {"T", "81"}, {"U", "82"}, {"V", "83"}, {"W", "91"}, {"X", "92"},
        {"Y", "93"}, {"Z", "90"}, {"SK", "60"}, {"WORD_SPACE", "11"}, {"-", "10"},
        {"/", "12"}, {"AR", "13"}, {",", "14"}, {"?", "20"},
    };
    rows.insert(rows.end(), others.begin(), others.end());
    return rows;
});

// Codes run "0" to "11" in row order, so row r holds the code r - 1.
StartupTable idExtras([] {
    return std::vector<LookupTable::Row>{
        {"None Selected", "0"},
        {"Good M/A/E Before ID", "1"},
        {"Good M/A/E After ID", "2"},
        {"Time Before ID", "3"},
        {"Time After ID", "4"},
        {"Good M/A/E & Time Before ID", "5"},
        {"Good M/A/E & Time After ID", "6"},
        {"Good M/A/E Before & Time After ID", "7"},
        {"Time Before & Good M/A/E After ID", "8"},
        {"Time & Good M/A/E Before ID", "9"},
        {"Time  & Good M/A/E After ID", "10"},
        {"Random Rotation", "11"},
    };
});

// Column 2 of the row, "" for no row.
std::string codeOf(const LookupTable& table, int row) { return row == -1 ? std::string() : table.code(row); }
// Column 1 of the row, "" for no row, like codeOf.
std::string textOf(const LookupTable& table, int row) { return row == -1 ? std::string() : table.text(row); }

// 0 when the text is blank or every part between single blanks passes the
// finder, else 8. An empty part (doubled or outer blank) never passes.
int checkTokens(std::string_view list, int (*find)(std::string_view))
{
    // A blank text passes here, so callers that need at least one token refuse the empty text
    // themselves.
    if (trimBlanks(list).empty()) return 0;
    int result = 0;
    for (std::string_view part : splitAtEveryBlank(list))
        if (find(part) == -1) result = 8;
    return result;
}

} // namespace

// ---- Speech vocabulary ------------------------------------------------

const LookupTable& Vocabulary() { return vocabulary.get(); }
void InitVocabulary() { vocabulary.build(); }

// Ending one row short of rowCount drops the final alias row.
ListEntries FillVocabList() { return Vocabulary().entries(1, Vocabulary().rowCount() - 1); }

int FindVocabWord(std::string_view token)
{
    // The table is searched by the trimmed, upper-cased word; the separator
    // row's blank can never equal it.
    return Vocabulary().findText(toUpperAscii(trimBlanks(token)));
}

std::string VocabWordToCode(std::string_view token) { return codeOf(Vocabulary(), FindVocabWord(token)); }

std::string VocabCodeToWord(std::string_view code)
{
    std::string c = toUpperAscii(trimBlanks(code));
    if (c.empty()) return {};
    // Short codes are left-padded to three digits, so "5" becomes "005" and finds "FIVE"; longer
    // codes are searched as given.
    if (c.size() < 3) c.insert(0, 3 - c.size(), '0');
    return textOf(Vocabulary(), Vocabulary().findCode(c));
}

std::string NormalizeWordList(std::string_view list)
{
    std::string out;
    for (std::string_view part : splitAtEveryBlank(list)) {
        // Empty parts from doubled or outer blanks are dropped, so " A  B " becomes "A B".
        if (part.empty()) continue;
        if (!out.empty()) out += ' ';
        out += part;
    }
    return out;
}

int CheckVocabWords(std::string_view list) { return checkTokens(list, FindVocabWord); }

int CountWords(std::string_view list)
{
    // The placeholder counts as no words, though it is two tokens.
    if (list == kNoneStored) return 0;
    int count = 0;
    for (std::string_view part : splitAtEveryBlank(list))
        if (!part.empty()) ++count;
    return count;
}

int CheckVoiceID(std::string_view id)
{
    // The empty text is refused here because CheckVocabWords passes it; every word must be in the
    // vocabulary, and there may be at most 22.
    if (id.empty() || CheckVocabWords(id) == 8 || CountWords(id) > kMaxVoiceIDWords) return 8;
    return 0;
}

int CheckMessageMacro(std::string_view macro)
{
    // The placeholder is accepted before any other test.
    if (macro == kNoneStored) return 0;
    // Besides the word check, any text containing "DVR20" is refused, and at most nine words are
    // allowed.
    if (macro.empty() || CheckVocabWords(macro) == 8 || macro.find("DVR20") != std::string_view::npos ||
        CountWords(macro) > kMaxMessageMacroWords)
        return 8;
    return 0;
}

CaretEdit InsertWordAtCursor(const std::string& text, int selStart, int selLength, const std::string& word)
{
    return insertTokenAtCaret(text, selStart, selLength, word);
}

// ---- CW characters ----------------------------------------------------

const LookupTable& CWCharacters() { return cwCharacters.get(); }
void InitCWCharacters() { cwCharacters.build(); }

ListEntries FillCWList() { return CWCharacters().entries(); }

int FindCWCharacter(std::string_view token)
{
    // Only a blank token is refused; the token itself is compared as it
    // stands, so a lower-case letter is no CW character.
    if (trimBlanks(token).empty()) return -1;
    return CWCharacters().findText(token);
}

std::string CWCharToCode(std::string_view token) { return codeOf(CWCharacters(), FindCWCharacter(token)); }

std::string CWCodeToChar(std::string_view code)
{
    std::string c = toUpperAscii(trimBlanks(code));
    if (c.empty()) return {};
    // Only one-character codes are padded, so "5" finds "5" through "05"; a longer code is
    // searched as given.
    if (c.size() == 1) c.insert(0, 1, '0');
    return textOf(CWCharacters(), CWCharacters().findCode(c));
}

int CheckCWCharacters(std::string_view id) { return checkTokens(id, FindCWCharacter); }

int CheckCWID(std::string_view id)
{
    // CountWords counts the CW tokens, so at most 15 characters pass.
    if (id.empty() || CheckCWCharacters(id) == 8 || CountWords(id) > kMaxCWIDCharacters) return 8;
    return 0;
}

// ---- Identifier extras ------------------------------------------------

const LookupTable& IDExtras() { return idExtras.get(); }
void InitIDExtras() { idExtras.build(); }

ListEntries FillIDExtrasList() { return IDExtras().entries(); }

int FindIDExtras(std::string_view code)
{
    const std::string c = toUpperAscii(trimBlanks(code));
    // A blank code finds no row before the loop runs.
    if (c.empty()) return -1;
    // Codes are compared as text after upper-casing, so "3" finds "Time Before ID" but "03" finds
    // nothing.
    for (int r = 1; r <= IDExtras().rowCount(); ++r)
        if (toUpperAscii(IDExtras().code(r)) == c) return r;
    return -1;
}

} // namespace pelix
