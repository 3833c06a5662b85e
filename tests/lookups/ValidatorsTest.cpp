/*
 * Tests the generic validators, each returning 0 when the string is accepted and 8 when not. They
 * cover decimal numbers within bounds, with and without "NONE" allowed, a single boolean digit,
 * and DTMF digit strings whose length must fall in a range.
 */
#include "lookups/Validators.h"

#include <gtest/gtest.h>

#include <string>

namespace pelix {
namespace {

// One value and its bounds, with the expected result of each number validator.
struct NumberCase {
    std::string value;
    int lo, hi;
    int orNone;  // ValidateNumberOrNone
    int plain;   // ValidateNumber
};

TEST(Validators, NumberChecks)
{
    const std::string thirtyDigits(30, '9');
    // Only unsigned decimal digits pass: no blanks, signs, points, commas or exponents. Leading
    // zeros are allowed, so 300 zeros are the value 0, while 30 or 300 nines exceed every bound.
    // Only "NONE" in capitals passes ValidateNumberOrNone, whatever the bounds, and ValidateNumber
    // never takes it.
    const NumberCase cases[] = {
        {"NONE", 0, 255, 0, 8},
        {"NONE", 5, 1, 0, 8},  // whatever the bounds
        {"none", 0, 255, 8, 8},
        {" NONE", 0, 255, 8, 8},
        {"NONE ", 0, 255, 8, 8},
        {"", 0, 255, 8, 8},
        {" 5", 0, 255, 8, 8},
        {"5 ", 0, 255, 8, 8},
        {"+5", 0, 255, 8, 8},
        {"-5", -10, 255, 8, 8},
        {"5.0", 0, 255, 8, 8},
        {"1e2", 0, 255, 8, 8},
        {"1,000", 0, 2000, 8, 8},
        {"05", 0, 255, 0, 0},
        {"007", 7, 7, 0, 0},
        {"0", 0, 255, 0, 0},
        {"255", 0, 255, 0, 0},
        {"256", 0, 255, 8, 8},
        {"5", 6, 255, 8, 8},
        {"5", 10, 1, 8, 8},  // lo above hi
        {thirtyDigits, 0, 32767, 8, 8},
        {std::string(300, '0'), 0, 1, 0, 0},  // leading zeros only: the value 0
        {std::string(300, '9'), 0, 32767, 8, 8},
        {"\xB5", 0, 255, 8, 8},
        {"1\xB9", 0, 255, 8, 8},
        {"1e999", 0, 32767, 8, 8},
    };
    for (const NumberCase& c : cases) {
        SCOPED_TRACE("value \"" + c.value + "\" bounds " + std::to_string(c.lo) + ".." + std::to_string(c.hi));
        // ValidateNumberOrNone takes 16-bit bounds, so each case's bounds are narrowed first;
        // every bound in the table fits.
        EXPECT_EQ(ValidateNumberOrNone(c.value, static_cast<std::int16_t>(c.lo), static_cast<std::int16_t>(c.hi)), c.orNone);
        EXPECT_EQ(ValidateNumber(c.value, c.lo, c.hi), c.plain);
    }
}

TEST(Validators, NumberTakesBoundsAbove16Bits)
{
    // 35000 is above the 16-bit maximum of 32767, so ValidateNumber must take it both as a bound
    // and as a value.
    EXPECT_EQ(ValidateNumber("35000", 0, 35000), 0);
    EXPECT_EQ(ValidateNumber("35001", 0, 35000), 8);
    EXPECT_EQ(ValidateNumber("2147483647", 0, 2147483647), 0);
    // One past the 32-bit maximum is rejected as out of range, not wrapped round.
    EXPECT_EQ(ValidateNumber("2147483648", 0, 2147483647), 8);
}

TEST(Validators, Boolean)
{
    EXPECT_EQ(ValidateBoolean("0"), 0);
    EXPECT_EQ(ValidateBoolean("1"), 0);
    // Only the single bytes "0" and "1" pass.
    for (const char* bad : {"01", "true", " 1", "1 ", "", "-1", "2", "\xB1"})
        EXPECT_EQ(ValidateBoolean(bad), 8) << '"' << bad << '"';
}

TEST(Validators, DTMFDigits)
{
    // The allowed bytes are 0 to 9, * and # and the capitals A to D. The length must lie between
    // lo and hi, so nine digits fail when hi is 8, and lo above hi rejects everything.
    struct Case {
        std::string value;
        int lo, hi, result;
    } const cases[] = {
        {"12*#AD", 1, 8, 0},
        {"0123456789", 1, 10, 0},
        {"12a", 1, 8, 8},
        {"1 2", 1, 8, 8},
        {"123456789", 1, 8, 8},
        {"12345678", 1, 8, 0},
        {"", 0, 8, 8},
        {"1", 2, 8, 8},
        {"E", 1, 8, 8},
        {"1\xC1", 1, 8, 8},
        {std::string(300, '1'), 1, 8, 8},
        {"12", 5, 1, 8},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ValidateDTMFDigits(c.value, static_cast<std::int16_t>(c.lo), static_cast<std::int16_t>(c.hi)), c.result)
            << '"' << c.value << "\" " << c.lo << ".." << c.hi;
}

} // namespace
} // namespace pelix
