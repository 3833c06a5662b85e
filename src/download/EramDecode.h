#pragma once
// Inside the main image decoder: the reader of value texts, the codings,
// and the field tables that an engine walks row by row. Each region of the
// image is one table of literal rows; the few fields with rules of their
// own have a named function beside their table.

#include "database/Store.h"
#include "download/ImageText.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pelix::eram {

// ---- Reader ------------------------------------------------------------

// Gives the value texts of the image's lines in order and keeps the step
// text that the error box names. A line "index,value" gives what follows
// the first comma, untrimmed; a line without a comma is its own value text.
// The first line that carries an index fixes the origin of the indexes (0
// or 1); every later indexed line must carry its own offset plus that
// origin, or the decode stops naming the index expected: a lost or doubled
// line would shift every later field.
class Reader {
public:
    explicit Reader(std::string_view text);

    // The next line's value text; throws at the end of the file.
    std::string_view next();
    // Reads and drops n lines.
    void skip(int n);
    // The offset of the next line to read (the lines read so far).
    int offset() const { return offset_; }

    std::string step;

private:
    static bool isIndex(std::string_view index, long long expected);
    // The first index, or one out of sequence.
    void checkIndex(std::string_view index);

    std::string_view text_;
    std::size_t pos_ = 0;
    int offset_ = 0;
    int origin_ = -1;  // -1 until an indexed line fixed it
};

// ---- Conversions and codings ---------------------------------------------

// A value text that is a number 0..255 (blanks aside; a fraction rounds
// half to even); throws type mismatch or overflow.
std::uint8_t strictByte(std::string_view v);
// The same for -32768..32767.
std::int16_t strictInt16(std::string_view v);
// A signed value in the database's sign form: "A" and the magnitude when
// negative.
std::string signForm(std::int64_t n);
// Two lines, low byte first, each by its leading number; low + 256 x high
// (throws when it leaves 32 bits).
std::int64_t readWord(Reader& r);
// Text of n lines: "0" ends it, line n never adds, a byte 0, 10 or 13 adds
// nothing (the database file could not hold it).
std::string readText(Reader& r, int n);
// Token lists: each line a table code turned into a token, cut to the first
// `length` tokens. `voice` picks the vocabulary, else the CW characters.
std::string readTokenList(Reader& r, int lines, bool voice, std::string_view length);
// The vocabulary word of a table code ("" when none), looked up once per
// byte value.
const std::string& vocabularyWord(std::string_view code);
// Macro function list of n lines ("NONE STORED" when empty or erased).
std::string readMacroList(Reader& r, int n);
// Packed macro code of five lines: up to eight DTMF keys.
std::string readPackedCode(Reader& r);
// Four bytes of an erased memory.
inline bool allErased(const std::array<std::uint8_t, 4>& b)
{
    return b[0] == 255 && b[1] == 255 && b[2] == 255 && b[3] == 255;
}
// Four lines as bytes b1..b4.
std::array<std::uint8_t, 4> readFourBytes(Reader& r);
// x rounded half to even as a 32-bit integer; throws when it does not fit.
std::int32_t roundHalfEven32(double x);

// ---- Field tables -------------------------------------------------------------

enum class Coding {
    Byte,         // one line stored unchanged
    ByteTrimmed,  // one line, blanks at both ends removed
    Number,       // one line, decimal text of its leading number
    Word,         // two lines, low byte first
    Text,         // `lines` character codes
    CWList,       // 15 CW codes cut to `length`
    VoiceList,    // 22 vocabulary codes cut to `length`
    MacroList,    // `lines` function-list entries
    PackedCode,   // five lines of packed DTMF keys
    Skip,         // `lines` read and dropped
    Custom,       // `custom` reads and stores one entry itself
};

using Slot = Text& (*)(Declarations&, int index);
using Rule = Text (*)(Text value);
using Custom = void (*)(Reader& r, Declarations& d, int index, Slot slot);

// Entry `index` of an array item, or a single item.
template <auto Member>
Text& at(Declarations& d, int index) { return (d.*Member)(index); }
template <auto Member>
Text& one(Declarations& d, int) { return d.*Member; }

struct FieldRow {
    int offset;            // the row's first line
    const char* step;      // set before the row's first line; nullptr keeps it
    Coding coding;
    int lines;             // lines of one entry
    Slot slot;             // nullptr for Skip
    int first = 1;         // entries first..last, in order
    int last = 1;
    Rule rule = nullptr;   // applied to the decoded text before it is stored
    Slot length = nullptr; // token lists: the entry's length item
    Custom custom = nullptr;
};

// Rules shared by several tables: a value of 255 stored as "" or as "0".
bool is255(const Text& v);
Text emptyIf255(Text v);
Text zeroIf255(Text v);

// Reads the rows in order; every row must begin where the one before ended.
void walkFields(Reader& r, std::span<const FieldRow> rows);
// The lines that a table consumes.
int tableLines(std::span<const FieldRow> rows);

// The regions of the main image, in file order.
std::span<const FieldRow> fields0To417();
std::span<const FieldRow> fields418To1575();
std::span<const FieldRow> fields1576To3514();
std::span<const FieldRow> fields3515To4053();
// Offsets 4054 to 4487, read only with the external EEPROM.
std::span<const FieldRow> fieldsExtended();

} // namespace pelix::eram
