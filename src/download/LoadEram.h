#pragma once
// The memory image decoders: the controller's main memory image (one line
// per memory byte, "index,value"), the autopatch image (records RA, RT, RS,
// RR, RI) and the real-time-clock image (records T1, T2, T3). They write the
// configuration arrays of store() directly, set no change flag and rely on
// the ClearAllData that precedes every download and import. Each shows the
// progress window while it runs and reports its own failure in the system
// error box before giving 8.
//
// Every reader here accepts CR LF, CR and LF line ends alike.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelix {

// How LoadEram decides whether the image carries the external EEPROM's
// region (offsets 4054 to 4487: macros 91 to 105).
enum class ExtendedRegion {
    // The download: HasEEPROM is true exactly when AccessReply is "YES".
    FromAccessReply,
    // The import, which performs no handshake: HasEEPROM is true when the
    // image holds 4488 lines or more.
    FromLineCount,
};

// Lines of a main image without and with the external EEPROM.
inline constexpr int kMainImageLines = 4054;
inline constexpr int kExtendedImageLines = 4488;

// Decodes the main memory image at `path` into the configuration; 0 when
// every line needed was decoded, 8 when the decode stopped on an error
// (after the system error box naming the step reached). Sets HasEEPROM by
// `rule`; creates "download.era" empty in the program's folder.
std::int16_t LoadEram(const std::string& path, ExtendedRegion rule = ExtendedRegion::FromAccessReply);

// Decodes an autopatch image into AutoDial, TollRestrict, AnswerCode and
// RingNumber; 0 or 8.
std::int16_t LoadAPEram(const std::string& path);

// Decodes a real-time-clock image into remote-base memories 11 to 40,
// message macros 41 to 70 and DTMF memories 21 to 50; 0 or 8.
std::int16_t LoadRTCEram(const std::string& path);

// Copies an option image saved by a Linux host to `path` + ".win" with
// CR LF line ends (every line, whatever its line end); gives the new path,
// or "" after the system error box when the copy failed.
std::string convert_Linux(const std::string& path);

// ---- Value codings --------------------------------------------------------
// The routines behind the codings of the main image. Those that can fail
// throw SystemError; LoadEram turns that into its error path.

// The frequency repair: every character that is not a decimal digit
// becomes "1".
std::string ReplaceNonDigits(std::string_view text);

// b1 + 256 b2 + 65536 b3 + 16777216 b4 as a signed 32-bit count; a value
// of 2^31 or more (b4 of 128 or more) throws (overflow).
std::int32_t BytesToLong(std::uint8_t b1, std::uint8_t b2, std::uint8_t b3, std::uint8_t b4);

// The eight bits of a byte as "0"/"1" characters, high bit first.
std::string ByteToBits(std::uint8_t byte);
// 2^(e - 127) for eight exponent bit characters, the first the most
// significant; the exponent 255 lies beyond the single range and throws.
float ExponentValue(std::string_view exponentBits);
// The sum of the 23 fraction bits (character i weighs 2^-i), plus 1 unless
// the exponent bits are all "0"; summed in single precision.
float MantissaValue(std::string_view exponentBits, std::string_view fractionBits);
// The single of bytes b1..b4 (index 0..3 here, b4 the most significant):
// sign x ExponentValue x MantissaValue. The exponent 0 has no hidden 1 and
// the scale 2^-127; the exponent 255 throws (never infinity or NaN).
float BytesToSingle(const std::array<std::uint8_t, 4>& bytes);

// The DTMF keys of a packed macro code: for each of the first four
// characters (a missing one counts as the byte 0), the key of its low four
// bits and then of its high four bits; a nibble 0 gives no key.
std::string DecodeMacroCode(std::string_view packed);

} // namespace pelix
