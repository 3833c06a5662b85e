#pragma once
// The uploadable items as rows, one per item, from which both transports
// are built: the serial text (prefix digit, command keys, index, value,
// sent with a carriage return) and the DTMF keys (command keys, index,
// value, terminator) come from the same row, and every way in which the
// two forms differ is a column of its own (the dtmf... columns). An item
// whose keys are not made of its columns names its own player (the `dtmf`
// column), a function beside its table.
//
// The rows live beside the sections that send them (Upload*.cpp, one file
// per subject); a section walks its tables in order and names a single row
// by its constant (FanTimeItem), never by its position in a table.

#include "database/Store.h"
#include "link/UploadEngine.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace pelix {

// ---- Encoders -----------------------------------------------------------------

// The three-digit vocabulary codes of the blank-separated words of the
// text, concatenated; words outside the vocabulary are dropped.
std::string VoiceTextToCodes(std::string_view text);
// The two-digit codes of the blank-separated CW characters, concatenated;
// no case folding, so lower case is dropped.
std::string CWTextToCodes(std::string_view text);

inline constexpr const char* NoneStored = "NONE STORED";

// ---- The row ------------------------------------------------------------------

// The text an item sends for index i: the port of the pass for a per-port
// item, the item number for a numbered one (0 for an item of the whole
// controller).
using ItemValue = std::string (*)(int i);
// The change flag of index i.
using ItemFlag = bool& (*)(int i);
struct UploadItem;
// Plays the keys of an item whose DTMF form is not made of its columns.
using ItemPlayer = void (*)(const UploadItem& item, int i);

// The stored value and the change flag of a member of the store, indexed
// or not.
template <auto Member>
std::string stored(int i)
{
    const auto& value = store().*Member;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(value)>, std::string>) {
        (void)i;
        return value;
    } else {
        return value(i);
    }
}
template <auto Member>
bool& changed(int i)
{
    auto& flag = store().*Member;
    if constexpr (std::is_same_v<std::remove_cvref_t<decltype(flag)>, bool>) {
        (void)i;
        return flag;
    } else {
        return flag(i);
    }
}

// The first digit of the serial text.
enum class Prefix {
    One,   // "1", the items of the whole controller
    Port,  // the port digit
};

// How the index stands in the command.
enum class Index {
    Same,         // (DTMF column only) as in the serial text
    None,         // no index
    Digits,       // i in decimal, behind the command keys
    TwoDigits,    // i with at least two digits
    ThreeDigits,  // i with at least three digits
    BeforeKeys,   // i in decimal, between the prefix digit and the keys
};

// How the DTMF form plays the value.
enum class Played {
    Keys,    // key by key (upper-cased; what is no key plays nothing)
    OneKey,  // handed whole to the one-key player
};

// Columns: serial keys, value, flag, prefix, index, index base, value
// played, port key; then the differences of the DTMF form: keys, index,
// value, pause before the keys, own player, serial only. A row names the
// columns it sets (designated initialisers), and a column it leaves out
// keeps the default below: the row of a plain item of the whole
// controller is {.keys = ..., .value = ..., .flag = ...}.
struct UploadItem {
    const char* keys;   // the command keys, behind the prefix digit
    ItemValue value;
    ItemFlag flag;      // nullptr: no change flag, so the item goes only with a complete upload
    Prefix prefix = Prefix::One;
    Index index = Index::None;
    int indexBase = 0;               // added to i where the index is written (macros 41 to 90: 40)
    Played played = Played::Keys;
    bool portKey = false;            // the port digit is the command's first key, in both forms

    // ---- How the DTMF keys differ from the serial text --------------------------
    const char* dtmfKeys = nullptr;  // other command keys
    Index dtmfIndex = Index::Same;   // the index written otherwise
    ItemValue dtmfValue = nullptr;   // another value (e.g. trimmed)
    int dtmfPauseMs = 0;             // a wait before the keys
    ItemPlayer dtmf = nullptr;       // keys not made of the columns: the item's own player
    bool serialOnly = false;         // no DTMF form at all
};

// The serial text of row `item` for index i, without the carriage return.
std::string serialText(const UploadItem& item, int i);
// Plays the DTMF keys of row `item` for index i and the terminator (the
// caller keys the transmitter and unlocks first).
void playItem(const UploadItem& item, int i);

// The upload rule for the rows sent together as one item: the item is
// selected when any of their flags is set; serial mode sends each row's
// text in order, DTMF mode plays each row's keys; then all flags are
// cleared and `steps` progress steps are made. Rows that share a flag
// list it once.
void sendItem(UploadWalk& w, std::initializer_list<const UploadItem*> rows, int i, int steps = 1);
inline void sendItem(UploadWalk& w, const UploadItem& item, int i, int steps = 1) { sendItem(w, {&item}, i, steps); }
// sendItem for every row of a table, in order, for index i.
template <std::size_t N>
void sendEach(UploadWalk& w, const UploadItem (&table)[N], int i)
{
    for (const UploadItem& item : table) sendItem(w, item, i);
}
// sendItem for the numbered items 1 to `count`, in order.
inline void sendNumbered(UploadWalk& w, std::initializer_list<const UploadItem*> rows, int count)
{
    for (int n = 1; n <= count; ++n) sendItem(w, rows, n);
}
inline void sendNumbered(UploadWalk& w, const UploadItem& item, int count) { sendNumbered(w, {&item}, count); }
// sendItem, except for a value never loaded (empty or blanks): such an
// item would set the controller's setting to nothing, so it is not sent,
// its flag stays as it is, and its progress step is made all the same.
void sendUnlessEmpty(UploadWalk& w, const UploadItem& item, int i);
// The same rule for rows whose flag a later item clears: the flags stay
// as they are.
void sendKeepingFlags(UploadWalk& w, std::initializer_list<const UploadItem*> rows, int i);
// The send alone, for the items with their own order of clearing, waits
// and steps: sends the rows when selected and tells whether it did.
bool sendSelected(UploadWalk& w, std::initializer_list<const UploadItem*> rows, int i);

// The serial command of an item that the real-time-clock board may hold:
// when `onBoard`, it is awaited with the board's wait where the board
// answers itself (UploadWalk::clockBoardWait) and then followed by
// `afterMs`. `pauseMs` lies between the command and the start of its wait.
void sendOnClockBoard(UploadWalk& w, const std::string& command, bool onBoard, int afterMs = 100, int pauseMs = 0);

// Adds the flag unless it is listed already.
void addFlag(Flags& flags, bool* flag);
// The flags of the rows (each once; a row without a flag adds none) and
// their serial texts, for the exceptions that build an item of the walk's
// blocks themselves.
Flags flagsOf(std::initializer_list<const UploadItem*> rows, int i);
Commands commandsOf(std::initializer_list<const UploadItem*> rows, int i);
template <std::size_t N>
Flags flagsOf(const UploadItem (&table)[N], int i)
{
    Flags flags;
    for (const UploadItem& item : table)
        if (item.flag) addFlag(flags, &item.flag(i));
    return flags;
}
template <std::size_t N>
Commands commandsOf(const UploadItem (&table)[N], int i)
{
    Commands commands;
    for (const UploadItem& item : table) commands.push_back(serialText(item, i));
    return commands;
}
// Plays the keys of the rows in order.
void playItems(std::initializer_list<const UploadItem*> rows, int i);

// ---- Texts shared by several items --------------------------------------------

// A macro's function list: blanks become "*".
std::string macroFunctions(const std::string& macro);
// The message macro's word codes ("NONE STORED" gives "").
std::string messageMacroCodes(int n);
// The DTMF memory's keys without blanks ("NONE STORED" gives "").
std::string dtmfMemoryDigits(int n);

} // namespace pelix
