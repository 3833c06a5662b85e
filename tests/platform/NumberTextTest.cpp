// The number rules: text to number, number to text, and the four ways a
// value text is written again, side by side where they differ.

#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>

using namespace pelix;

TEST(NumberText, LeadingNumberRoundedHalfToEven)
{
    const std::pair<const char*, std::int64_t> cases[] = {
        {"", 0},      {"abc", 0},     {"12", 12},   {"  7x", 7},   {"1.4", 1},   {"1.5", 2},   {"2.5", 2},
        {"-2.5", -2}, {"3e2", 300},   {"-9", -9},   {"1e99", 32767}, {"-1e999", -32768}, {"\t4", 4}, {"inf", 0}, {".5x", 0}, {"+3.7", 4},
    };
    for (auto [text, expected] : cases) EXPECT_EQ(roundedNumber(text, -32768, 32767), expected) << text;
}

TEST(NumberText, EachRewriteKeepsItsOwnMeaning)
{
    struct Case {
        const char* text;
        const char* numeric;     // numericText
        const char* twoDigit;    // twoDigitForm: the whole part
        const char* rounded;     // roundedTwoDigits: rounded to the nearest
        const char* leadingZero; // withLeadingZero: one character only
    };
    const Case cases[] = {
        {"7", "7", "07", "07", "07"},       {"5.6", "5", "05", "06", "5.6"},  {"105", "105", "105", "105", "105"},
        {"007", "7", "07", "07", "007"},    {"NONE", "0", "00", "00", "NONE"}, {"", "0", "00", "00", ""},
        {"-5", "-5", "-05", "-05", "-5"},   {" 7x", "7", "07", "07", " 7x"},   {"2.5", "2", "02", "02", "2.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        EXPECT_EQ(numericText(c.text), c.numeric);
        EXPECT_EQ(twoDigitForm(c.text), c.twoDigit);
        EXPECT_EQ(roundedTwoDigits(c.text), c.rounded);
        EXPECT_EQ(withLeadingZero(c.text), c.leadingZero);
    }
}

TEST(NumberText, PaddingPutsTheSignBeforeTheZeros)
{
    const std::pair<std::pair<std::int64_t, int>, const char*> cases[] = {
        {{5, 2}, "05"}, {{105, 2}, "105"}, {{-5, 2}, "-05"}, {{7, 3}, "007"}, {{0, 4}, "0000"}, {{-250, 1}, "-250"},
    };
    for (auto [in, expected] : cases) EXPECT_EQ(zeroPadded(in.first, in.second), expected) << in.first << " " << in.second;
    EXPECT_EQ(numericValue("99999999999"), std::int64_t{2147483648});  // saturates, keeps no wrapped value
    EXPECT_EQ(roundedNumber("1e12"), 999999999);
}
