#include "download/EramDecode.h"

#include "database/Settings.h"
#include "download/ImageText.h"
#include "download/LoadEram.h"
#include "lookups/Init_IDs.h"
#include "lookups/LookupTable.h"
#include "platform/IniDocument.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <vector>

namespace pelix::eram {

namespace {

using namespace imageerror;

constexpr const char* kNoneStored = "NONE STORED";

[[noreturn]] void typeMismatch() { throw SystemError(kTypeMismatch, "Type mismatch"); }
[[noreturn]] void overflow() { throw SystemError(kOverflow, "Overflow"); }

// A strictly converted value text, rounded half to even.
double strictNumber(std::string_view v)
{
    if (!isNumber(v)) typeMismatch();
    const std::string s = trimBlanks(v);
    return std::nearbyint(std::strtod(s.c_str(), nullptr));
}

bool allDigits(std::string_view s)
{
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// The token of a table code, looked up once per byte value: the image's
// codes are bytes, and a lookup per line would scan the whole table.
const std::string& cachedToken(bool voice, std::string_view code)
{
    static const auto table = [](bool v) {
        std::array<std::string, 256> t;
        for (int n = 0; n < 256; ++n) {
            const std::string c = std::to_string(n);
            t[static_cast<size_t>(n)] = v ? VocabCodeToWord(c) : CWCodeToChar(c);
        }
        return t;
    };
    static const std::array<std::string, 256> words = table(true);
    static const std::array<std::string, 256> characters = table(false);
    static thread_local std::string slow;
    // The tables pad short codes with zeros ("5" is "005" or "05"), so a
    // code of digits no longer than the padded width reads as its number.
    const size_t width = voice ? 3 : 2;
    if (code.size() <= width && allDigits(code)) {
        int n = 0;
        for (char c : code) n = n * 10 + (c - '0');
        if (n < 256) return (voice ? words : characters)[static_cast<size_t>(n)];
    }
    slow = voice ? VocabCodeToWord(code) : CWCodeToChar(code);
    return slow;
}

} // namespace

// ---- Reader ------------------------------------------------------------------

Reader::Reader(std::string_view text) : text_(text) {}

std::string_view Reader::next()
{
    if (pos_ >= text_.size()) throw SystemError(kPastEnd, "Input past end of file");
    const char* begin = text_.data() + pos_;
    const char* stop = text_.data() + text_.size();
    const char* end = begin;
    while (end != stop && *end != '\r' && *end != '\n') ++end;
    std::string_view line(begin, static_cast<size_t>(end - begin));
    pos_ += line.size();
    if (end != stop) {
        ++pos_;
        if (*end == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    }
    const size_t comma = line.find(',');
    if (comma != std::string_view::npos) {
        checkIndex(line.substr(0, comma));
        line.remove_prefix(comma + 1);
    }
    ++offset_;
    return line;
}

void Reader::skip(int n)
{
    for (int i = 0; i < n; ++i) next();
}

void Reader::checkIndex(std::string_view index)
{
    const std::string trimmed = trimBlanks(index);
    long long n = -1;
    if (allDigits(trimmed) && trimmed.size() <= 9) n = std::stoll(trimmed);
    if (origin_ < 0 && (n == offset_ || n == offset_ + 1)) {
        origin_ = static_cast<int>(n - offset_);
        return;
    }
    if (origin_ >= 0 && n == offset_ + origin_) return;
    const std::string expected = origin_ < 0 ? std::to_string(offset_) + " or " + std::to_string(offset_ + 1)
                                             : std::to_string(offset_ + origin_);
    throw SystemError(kInvalidCall, "Line " + std::to_string(offset_ + 1) + " carries the index \"" +
                                        std::string(index) + "\" where the index " + expected +
                                        " of offset " + std::to_string(offset_) + " was expected");
}

// ---- Conversions and codings ----------------------------------------------------

std::uint8_t strictByte(std::string_view v)
{
    const double n = strictNumber(v);
    if (n < 0 || n > 255) overflow();
    return static_cast<std::uint8_t>(n);
}

std::int16_t strictInt16(std::string_view v)
{
    const double n = strictNumber(v);
    if (n < -32768 || n > 32767) overflow();
    return static_cast<std::int16_t>(n);
}

std::string numberText(std::string_view v) { return std::to_string(numericValue(v)); }

std::int64_t readWord(Reader& r)
{
    const std::int64_t low = numericValue(r.next());
    const std::int64_t high = numericValue(r.next());
    const std::int64_t v = low + 256 * high;
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) overflow();
    return v;
}

std::string readText(Reader& r, int n)
{
    std::string out;
    bool ended = false;
    for (int i = 1; i <= n; ++i) {
        const std::string_view v = r.next();
        if (ended || i == n) continue;
        if (v == "0") {
            ended = true;
            continue;
        }
        const std::uint8_t b = strictByte(v);
        if (b != 0 && b != '\n' && b != '\r') out += static_cast<char>(b);
    }
    return out;
}

std::string readTokenList(Reader& r, int lines, bool voice, std::string_view length)
{
    std::string joined;
    for (int i = 0; i < lines; ++i) {
        joined += cachedToken(voice, r.next());
        joined += ' ';
    }
    const int count = strictInt16(length);
    std::string out;
    size_t pos = 0;
    for (int i = 0; i < count; ++i) {
        const size_t blank = joined.find(' ', pos);
        if (blank == std::string::npos || blank == 0) continue;
        out.append(joined, pos, blank - pos);
        out += ' ';
        pos = blank + 1;
    }
    return trimBlanks(out);
}

const std::string& vocabularyWord(std::string_view code) { return cachedToken(true, code); }

std::string readMacroList(Reader& r, int n)
{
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
    while (i < n && entries[static_cast<size_t>(i)] != 0) {
        int number = entries[static_cast<size_t>(i)];
        int taken = entries[static_cast<size_t>(i)];
        ++i;
        for (int more = 0; more < 3 && taken == 255; ++more) {
            if (i >= n) throw SystemError(9, "Subscript out of range");
            taken = entries[static_cast<size_t>(i++)];
            number += taken;
        }
        out += std::to_string(number);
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
    for (int i = 1; i <= 5; ++i) {
        const std::string_view v = r.next();
        if (ended || i == 5) continue;
        const std::uint8_t b = strictByte(v);
        if (b == 0)
            ended = true;
        else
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
    const double n = std::nearbyint(x);
    if (!(n >= std::numeric_limits<std::int32_t>::min() && n <= std::numeric_limits<std::int32_t>::max()))
        overflow();
    return static_cast<std::int32_t>(n);
}

bool is255(const Text& v) { return numericValue(v) == 255; }
Text emptyIf255(Text v) { return is255(v) ? "" : v; }
Text zeroIf255(Text v) { return is255(v) ? "0" : v; }

// ---- Engine ----------------------------------------------------------------------

void walkFields(Reader& r, std::span<const FieldRow> rows)
{
    Declarations& d = store();
    for (const FieldRow& row : rows) {
        if (row.step) r.step = row.step;
        if (r.offset() != row.offset)
            throw std::logic_error("field table out of step: row at " + std::to_string(row.offset) +
                                   ", reader at " + std::to_string(r.offset()));
        for (int n = row.first; n <= row.last; ++n) {
            Text v;
            switch (row.coding) {
            case Coding::Byte: v = Text(r.next()); break;
            case Coding::ByteTrimmed: v = trimBlanks(r.next()); break;
            case Coding::Number: v = numberText(r.next()); break;
            case Coding::Word: v = std::to_string(readWord(r)); break;
            case Coding::Text: v = readText(r, row.lines); break;
            case Coding::CWList: v = readTokenList(r, row.lines, false, row.length(d, n)); break;
            case Coding::VoiceList: v = readTokenList(r, row.lines, true, row.length(d, n)); break;
            case Coding::MacroList: v = readMacroList(r, row.lines); break;
            case Coding::PackedCode: v = readPackedCode(r); break;
            case Coding::Skip: r.skip(row.lines); continue;
            case Coding::Custom: row.custom(r, d, n, row.slot); continue;
            }
            if (row.rule) v = row.rule(std::move(v));
            row.slot(d, n) = std::move(v);
        }
    }
}

int tableLines(std::span<const FieldRow> rows)
{
    int n = 0;
    for (const FieldRow& row : rows) n += (row.last - row.first + 1) * row.lines;
    return n;
}

} // namespace pelix::eram
