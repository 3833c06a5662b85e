/*
 * Decodes the main memory image text into the configuration store. A Reader hands out the value
 * text of each line in order and checks each line's "index," prefix against its running offset.
 * Field tables list rows of offset, coding, entry count and store slot. walkFields reads them in
 * order, turning each entry's lines into text through the conversion helpers and an optional rule.
 * Token lists look up table codes through a per-code cache built on first use. Bad values throw a
 * SystemError with a type mismatch, overflow, past-end or index code, and a table whose rows do
 * not line up throws std::logic_error.
 */
#include "download/EramDecode.h"

#include "database/Settings.h"
#include "download/ImageText.h"
#include "download/LoadEram.h"
#include "lookups/Init_IDs.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace pelix::eram {

namespace {

using namespace imageerror;

constexpr const char* kNoneStored = "NONE STORED";

// The two failures of strict conversion, thrown with the error codes from imageerror.
[[noreturn]] void typeMismatch() { throw SystemError(kTypeMismatch, "Type mismatch"); }
[[noreturn]] void overflow() { throw SystemError(kOverflow, "Overflow"); }

// A strictly converted value text within lo..hi: a number (blanks aside; a
// fraction rounds half to even), else type mismatch; outside, overflow.
int strictInteger(std::string_view v, int lo, int hi)
{
    // Nearly every line is a plain byte: read its digits at once.
    if (!v.empty() && v.size() <= 9) {
        int n = 0;
        size_t i = 0;
        for (; i < v.size() && v[i] >= '0' && v[i] <= '9'; ++i) n = n * 10 + (v[i] - '0');
        if (i == v.size()) {
            // Only hi is checked here: the digits give n of 0 or more, and both callers pass a lo
            // of at most 0. Nine digits stay below the int limit, so n cannot overflow.
            if (n > hi) overflow();
            return n;
        }
    }
    // Anything other than plain digits, such as signs, blanks or fractions, takes the slow path
    // and must pass isNumber first.
    if (!isNumber(v)) typeMismatch();
    const std::string s = trimBlanks(v);
    // nearbyint in the default rounding mode rounds half to even, so "2.5" gives 2 and "3.5" gives
    // 4. The negated range test also rejects NaN.
    const double n = std::nearbyint(std::strtod(s.c_str(), nullptr));
    if (!(n >= lo && n <= hi)) overflow();
    return static_cast<int>(n);
}

// An empty text counts as not all digits.
bool allDigits(std::string_view s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The token of a table code, looked up once per byte value: the image's
// codes are bytes, and a lookup per line would scan the whole table.
// The token of a table code, looked up once per code text: the image's
// codes are bytes, and a lookup per line would scan the whole table. A text
// of L digits (L up to 3) with the value n is the text of n written with L
// digits, so (L, n) names it exactly.
const std::string& cachedToken(bool voice, std::string_view code)
{
    using Cache = std::array<std::array<std::string, 256>, 4>;
    // Fills [width][n] for widths 1 to 3, so row 0 stays empty and codes wider than three
    // characters never index the table.
    static const auto build = [](bool v) {
        Cache cache;
        for (int width = 1; width <= 3; ++width)
            for (int n = 0; n < 256; ++n) {
                std::string text = std::to_string(n);
                if (static_cast<int>(text.size()) > width) continue;
                // Pads to the width: n = 7 at width 2 becomes "07". A value with more digits than
                // the width, such as 100 at width 2, is left empty, but a lookup of "100" has size
                // 3 and reads row 3.
                text.insert(0, static_cast<size_t>(width) - text.size(), '0');
                cache[static_cast<size_t>(width)][static_cast<size_t>(n)] = v ? VocabCodeToWord(text) : CWCodeToChar(text);
            }
        return cache;
    };
    static const Cache words = build(true);
    static const Cache characters = build(false);
    // Holds the result for any code the cache cannot answer. The returned reference stays valid
    // only until the next such lookup on the same thread.
    static thread_local std::string slow;
    if (!code.empty() && code.size() <= 3 && allDigits(code)) {
        int n = 0;
        for (char c : code) n = n * 10 + (c - '0');
        // For example, "07" reads words[2][7], which was built from the text "07", so "7", "07"
        // and "007" each get their own lookup.
        if (n < 256) return (voice ? words : characters)[code.size()][static_cast<size_t>(n)];
    }
    slow = voice ? VocabCodeToWord(code) : CWCodeToChar(code);
    return slow;
}

} // namespace

// ---- Reader ------------------------------------------------------------------

Reader::Reader(std::string_view text) : text_(text) {}

namespace {

// Characters that end an index (the comma) or a line (CR, LF).
constexpr std::array<std::uint8_t, 256> kStops = [] {
    // 1 marks a comma and 2 a line end. next() stops at either before the comma, and only at 2
    // after it.
    std::array<std::uint8_t, 256> t{};
    t[static_cast<unsigned char>(',')] = 1;
    t[static_cast<unsigned char>('\r')] = 2;
    t[static_cast<unsigned char>('\n')] = 2;
    return t;
}();

} // namespace

// Gives out each line once and counts it in offset_. A value without an index is accepted at any
// offset.
std::string_view Reader::next()
{
    if (pos_ >= text_.size()) throw SystemError(kPastEnd, "Input past end of file");
    const char* begin = text_.data() + pos_;
    const char* stop = text_.data() + text_.size();
    const char* end = begin;
    while (end != stop && !kStops[static_cast<unsigned char>(*end)]) ++end;
    const char* comma = nullptr;
    // Only the first comma splits the line. Later commas belong to the value.
    if (end != stop && *end == ',') {
        comma = end++;
        while (end != stop && kStops[static_cast<unsigned char>(*end)] != 2) ++end;
    }
    pos_ = static_cast<size_t>(end - text_.data());
    if (end != stop) {
        ++pos_;
        // A CR LF pair counts as one line end. A lone CR or a lone LF ends the line on its own.
        if (*end == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }
    if (comma) {
        const std::string_view index(begin, static_cast<size_t>(comma - begin));
        // Once origin_ is fixed, isIndex accepts the usual index cheaply. Anything else goes to
        // checkIndex, which either fixes the origin or throws.
        if (origin_ < 0 || !isIndex(index, offset_ + origin_)) checkIndex(index);
        begin = comma + 1;
    }
    ++offset_;
    return std::string_view(begin, static_cast<size_t>(end - begin));
}

void Reader::skip(int n)
{
    // Each dropped line still goes through index checking and the offset count.
    for (int i = 0; i < n; ++i) next();
}

// The index of nearly every line: plain digits equal to the expected one.
bool Reader::isIndex(std::string_view index, long long expected)
{
    // More than nine characters never matches here, which keeps n well inside long long.
    if (index.empty() || index.size() > 9) return false;
    long long n = 0;
    for (char c : index) {
        if (c < '0' || c > '9') return false;
        n = n * 10 + (c - '0');
    }
    return n == expected;
}

// For example, if the first indexed line is at offset 0 and carries "1", the origin becomes 1, and
// the line at offset 5 must then carry "6".
__attribute__((noinline)) void Reader::checkIndex(std::string_view index)
{
    long long n = -1;
    if (!index.empty() && index.size() <= 9) {
        n = 0;
        for (char c : index) {
            if (c < '0' || c > '9') {
                n = -1;
                break;
            }
            n = n * 10 + (c - '0');
        }
    }
    if (n == offset_ + origin_ && origin_ >= 0) return;
    if (n < 0) {
        const std::string trimmed = trimBlanks(index);
        // Blanks around the digits are tolerated only here, on the slow path, by trimming and
        // parsing again.
        if (trimmed.size() <= 9 && allDigits(trimmed)) n = std::stoll(trimmed);
    }
    // The origin is fixed by the first indexed line wherever it falls. A first index at offset 3
    // reading "4" gives origin 1.
    if (origin_ < 0 && (n == offset_ || n == offset_ + 1)) {
        origin_ = static_cast<int>(n - offset_);
        return;
    }
    if (origin_ >= 0 && n == offset_ + origin_) return;
    const std::string expected = origin_ < 0 ? std::to_string(offset_) + " or " + std::to_string(offset_ + 1)
                                             : std::to_string(offset_ + origin_);
    // The message counts lines from 1, so it names offset_ + 1.
    throw SystemError(kInvalidCall, "Line " + std::to_string(offset_ + 1) + " carries the index \"" +
                                        std::string(index) + "\" where the index " + expected +
                                        " of offset " + std::to_string(offset_) + " was expected");
}

// ---- Conversions and codings ----------------------------------------------------

std::uint8_t strictByte(std::string_view v) { return static_cast<std::uint8_t>(strictInteger(v, 0, 255)); }

std::int16_t strictInt16(std::string_view v) { return static_cast<std::int16_t>(strictInteger(v, -32768, 32767)); }

// For example, -5 gives "A5" and 5 gives "5".
std::string signForm(std::int64_t n) { return n < 0 ? "A" + decimalText(-n) : decimalText(n); }

std::int64_t readWord(Reader& r)
{
    const std::int64_t low = numericValue(r.next());
    const std::int64_t high = numericValue(r.next());
    // For example, low 52 and high 1 give 52 + 256 = 308.
    const std::int64_t v = low + 256 * high;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) overflow();
    return v;
}

std::string readText(Reader& r, int n)
{
    std::string out;
    bool ended = false;
    // All n lines are always read, so the reader stays in step after the text ends early.
    for (int i = 1; i <= n; ++i) {
        const std::string_view v = r.next();
        if (ended) continue;
        // Only the exact text "0" ends the text here. A text such as "00" goes through strictByte
        // and is dropped by storable.
        if (v == "0") {
            ended = true;
            continue;
        }
        // Line n is a character code too, but never part of the text.
        const std::uint8_t b = strictByte(v);
        if (i < n && storable(b)) out += static_cast<char>(b);
    }
    return out;
}

std::string readTokenList(Reader& r, int lines, bool voice, std::string_view length)
{
    std::string joined;
    joined.reserve(static_cast<size_t>(lines) * 8);
    for (int i = 0; i < lines; ++i) {
        // Each token gets a blank, so an empty token leaves a double blank and still counts as one
        // token in the cut below.
        joined += cachedToken(voice, r.next());
        joined += ' ';
    }
    // For example, tokens "A", "B", "C" joined as "A B C " with a count of 2 cut after the second
    // blank and give "A B". A count of 0 or less gives "".
    const int count = strictInt16(length);
    // Each of the first `count` tokens is taken with its blank, so the
    // result is the joined text up to the count-th blank; an empty first
    // token (a blank at the very start) takes nothing at all.
    if (joined.front() == ' ') return {};
    size_t pos = 0;
    // joined always ends in a blank and the loop runs only while pos < size, so find always
    // succeeds here.
    for (int i = 0; i < count && pos < joined.size(); ++i) pos = joined.find(' ', pos) + 1;
    return trimBlanks(std::string_view(joined).substr(0, pos));
}

const std::string& vocabularyWord(std::string_view code) { return cachedToken(true, code); }

std::string readMacroList(Reader& r, int n)
{
    // n = 0 leaves erased true, so the result is "NONE STORED".
    std::array<int, 32> entries{};
    bool erased = true;
    for (int i = 0; i < n; ++i) {
        entries[static_cast<size_t>(i)] = strictInt16(r.next());
        erased = erased && entries[static_cast<size_t>(i)] == 255;
    }
    // A block never written (all bytes 255) holds no macro.
    if (erased) return kNoneStored;
    std::string out;
    int i = 0;
    // An entry of 0 ends the list, and any entries after it are ignored.
    while (i < n && entries[static_cast<size_t>(i)] != 0) {
        int number = entries[static_cast<size_t>(i)];
        int taken = entries[static_cast<size_t>(i)];
        ++i;
        // An entry of 255 adds the next one, up to three more. For example, 255, 10 gives 265, and
        // 255, 255, 5 gives 515.
        for (int more = 0; more < 3 && taken == 255; ++more) {
            // A chain of 255s that runs past the last line has nothing left to add and throws.
            if (i >= n) throw SystemError(9, "Subscript out of range");
            taken = entries[static_cast<size_t>(i++)];
            number += taken;
        }
        char buffer[8];
        out.append(buffer, std::to_chars(buffer, buffer + sizeof buffer, number).ptr);
        out += ' ';
    }
    if (out.empty()) return kNoneStored;
    out.pop_back();
    return out;
}

std::string readPackedCode(Reader& r)
{
    std::string packed;
    bool ended = false;
    // All five lines are always read. Like readText, the fifth line never adds a key.
    for (int i = 1; i <= 5; ++i) {
        const std::string_view v = r.next();
        if (ended) continue;
        const std::uint8_t b = strictByte(v);
        // Here "0" and "00" both end the code, because each line is converted before the test.
        if (b == 0)
            ended = true;
        else if (i < 5)
            packed += static_cast<char>(b);
    }
    return DecodeMacroCode(packed);
}

std::array<std::uint8_t, 4> readFourBytes(Reader& r)
{
    std::array<std::uint8_t, 4> b{};
    for (auto& byte : b) byte = strictByte(r.next());
    return b;
}

std::int32_t roundHalfEven32(double x)
{
    // NaN fails both comparisons and is reported as overflow.
    const double n = std::nearbyint(x);
    if (!(n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()))
        overflow();
    return static_cast<std::int32_t>(n);
}

// Tests the number that numericValue reads from the text, not the text itself.
bool is255(const Text& v) { return numericValue(v) == 255; }
Text emptyIf255(Text v) { return is255(v) ? "" : v; }
Text zeroIf255(Text v) { return is255(v) ? "0" : v; }

// ---- Engine ----------------------------------------------------------------------

void walkFields(Reader& r, std::span<const FieldRow> rows)
{
    Declarations& d = store();
    for (const FieldRow& row : rows) {
        // A row without a step keeps the text the previous row set, which the error box names.
        if (row.step) r.step = row.step;
        // Each row's offset must equal the lines read so far, so one wrong lines or entry count is
        // caught at the next row.
        if (r.offset() != row.offset)
            throw std::logic_error("field table out of step: row at " + std::to_string(row.offset) +
                                   ", reader at " + std::to_string(r.offset()));
        for (int n = row.first; n <= row.last; ++n) {
            if (row.coding == Coding::Skip) {
                r.skip(row.lines);
                continue;
            }
            if (row.coding == Coding::Custom) {
                // A Custom row reads all of its entry's lines itself, and the table's line counts
                // rely on that.
                row.custom(r, d, n, row.slot);
                continue;
            }
            // Only Skip and Custom rows get past here without a slot.
            Text& v = row.slot(d, n);
            switch (row.coding) {
            case Coding::Byte: v = storableText(r.next()); break;
            case Coding::ByteTrimmed: v = trimBlanks(storableText(r.next())); break;
            case Coding::Number: v = numericText(r.next()); break;
            case Coding::Word: v = decimalText(readWord(r)); break;
            case Coding::Text: v = readText(r, row.lines); break;
            case Coding::CWList: v = readTokenList(r, row.lines, false, row.length(d, n)); break;
            // length reads an item already in the store, so the row that decodes it must come
            // earlier in the walk.
            case Coding::VoiceList: v = readTokenList(r, row.lines, true, row.length(d, n)); break;
            case Coding::MacroList: v = readMacroList(r, row.lines); break;
            case Coding::PackedCode: v = readPackedCode(r); break;
            case Coding::Skip:
            case Coding::Custom: break;
            }
            // The rule sees the decoded text and its result is what gets stored.
            if (row.rule) v = row.rule(std::move(v));
        }
    }
}

int tableLines(std::span<const FieldRow> rows)
{
    int n = 0;
    // Each row contributes entries times lines. For example, first 1, last 8 and 2 lines per entry
    // give 16.
    for (const FieldRow& row : rows) n += (row.last - row.first + 1) * row.lines;
    return n;
}

} // namespace pelix::eram
