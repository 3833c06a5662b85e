/*
 * Decodes the main memory image into store(): LoadEram reads the whole file, creates an empty
 * download.era, sets HasEEPROM by the chosen rule, then walks the field tables through one
 * eram::Reader, turning any thrown failure into the system error box with the step reached. The
 * value codings turn bytes and text into configuration values and throw SystemError on values they
 * cannot represent.
 */
#include "download/LoadEram.h"

#include "database/Settings.h"
#include "database/Store.h"
#include "download/EramDecode.h"
#include "download/ImageText.h"
#include "download/Progress.h"
#include "lookups/Init_DTMF.h"
#include "platform/Platform.h"

#include <cmath>

namespace pelix {

namespace {

using namespace imageerror;

// Offsets 0 to 4053, then the external EEPROM's region.
void decodeImage(eram::Reader& r, bool extended)
{
    // All regions are walked through the same reader r, in this order of offsets.
    for (auto region : {eram::fields0To417(), eram::fields418To1575(), eram::fields1576To3514(),
                        eram::fields3515To4053()})
        eram::walkFields(r, region);
    if (extended) eram::walkFields(r, eram::fieldsExtended());
}

} // namespace

std::int16_t LoadEram(const std::string& path, ExtendedRegion rule)
{
    // Stays 8 unless the whole decode finishes, so an error anywhere leaves the failure result.
    std::int16_t result = 8;
    std::string step = "Setup";
    ProgressWindow& progress = progressWindow();
    progress.show("Decoding ERAM", ProgressLabel::DecodeController, false);
    clock().pump();
    try {
        step = "Open File";
        const std::string text = readImageFile(path);
        createOutputFile(desktop().programFolder() + "/download.era");
        Declarations& d = store();
        d.HasEEPROM = rule == ExtendedRegion::FromLineCount ? countLines(text) >= kExtendedImageLines
                                                            : d.AccessReply == "YES";
        eram::Reader r(text);
        r.step = step;
        // The reader tracks its own step text; copying it out before rethrowing lets the error box
        // name where the decode stopped, not just "Open File".
        try {
            decodeImage(r, d.HasEEPROM);
        } catch (...) {
            step = r.step;
            throw;
        }
        result = 0;
    } catch (...) {
        ShowSystemError("LoadEram", "LoadEram", step, "Error in decoding download file");
    }
    progress.hide();
    return result;
}

// ---- Value codings ------------------------------------------------------------

std::string ReplaceNonDigits(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c < '0' || c > '9') c = '1';
    return out;
}

std::int32_t BytesToLong(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4)
{
    // A b4 of 128 or more would set the sign bit: 0, 0, 0, 128 is 2^31, one past the int32
    // maximum.
    if (b4 >= 128) throw SystemError(kOverflow, "Overflow");
    // Unsigned arithmetic; with b4 at most 127 the sum is at most 2^31 - 1, so the cast keeps it.
    return static_cast<std::int32_t>(b1 + 256u * b2 + 65536u * b3 + 16777216u * b4);
}

std::string ByteToBits(std::uint8_t byte)
{
    // For example, 5 gives "00000101".
    std::string bits(8, '0');
    for (int i = 0; i < 8; ++i)
        if (byte & (0x80 >> i)) bits[static_cast<size_t>(i)] = '1';
    return bits;
}

float ExponentValue(std::string_view exponentBits)
{
    int e = 0;
    // For example, "10000000" gives e = 128, so the result is 2^1 = 2.
    for (char c : exponentBits.substr(0, 8)) e = e * 2 + (c == '1');
    // 2^128 lies beyond the single range.
    if (e == 255) throw SystemError(kOverflow, "Overflow");
    return std::ldexp(1.0f, e - 127);
}

float MantissaValue(std::string_view exponentBits, std::string_view fractionBits)
{
    // powers[i] is 2^-(i+1): index 0 weighs 0.5 and index 22 weighs 2^-23.
    static const auto powers = [] {
        std::array<float, 23> p{};
        float v = 1.0f;
        for (float& x : p) x = (v /= 2.0f);
        return p;
    }();
    float sum = 0.0f;
    for (size_t i = 0; i < 23 && i < fractionBits.size(); ++i)
        if (fractionBits[i] == '1') sum += powers[i];
    if (exponentBits != "00000000") sum += 1.0f;
    return sum;
}

float BytesToSingle(const std::array<std::uint8_t, 4>& bytes)
{
    // Most significant byte first, so character 0 is the sign, 1 to 8 the exponent, 9 to 31 the
    // fraction; bytes {0, 0, 128, 63} give exponent 127, fraction 0 and so 1.0.
    const std::string bits = ByteToBits(bytes[3]) + ByteToBits(bytes[2]) + ByteToBits(bytes[1]) + ByteToBits(bytes[0]);
    const std::string_view all(bits);
    const float value = ExponentValue(all.substr(1, 8)) * MantissaValue(all.substr(1, 8), all.substr(9, 23));
    return bits[0] == '1' ? -value : value;
}

std::string DecodeMacroCode(std::string_view packed)
{
    static const auto keys = [] {
        std::array<std::string, 16> k;
        // The table is indexed by nibble value, each entry looked up by the decimal text of that
        // value.
        for (int n = 0; n < 16; ++n) k[static_cast<size_t>(n)] = DTMFDigitFromCode(std::to_string(n));
        return k;
    }();
    std::string out;
    for (size_t i = 0; i < 4; ++i) {
        const auto b = i < packed.size() ? static_cast<std::uint8_t>(packed[i]) : std::uint8_t{0};
        // Low nibble before high: the byte 0x21 gives keys[1] and then keys[2].
        out += keys[b & 15u];
        out += keys[b >> 4];
    }
    return out;
}

} // namespace pelix
