/*
 * Checks the converter's text rules against tables of inputs and expected outputs.
 * ConvertMacroString renumbers the blank-separated tokens of a macro value and returns them with a
 * leading blank, or nullopt for a malformed value. ConvertedCopyPath names the converted copy, and
 * NumberAsText writes a version number in plain form. Every failing row is tagged with its input.
 */
#include "converter/Converter.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace pelix::converter {
namespace {

// Joins count copies of token with single blanks, so 3 and "87" give "87 87 87" and 0 gives an
// empty string.
std::string repeated(const std::string& token, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i) s += (i ? " " : "") + token;
    return s;
}

struct Case {
    std::string value;
    std::optional<std::string> converted;  // nullopt: the call fails
};

TEST(ConvertMacroString, RenumbersEachTokenOnceByItsValue)
{
    // By these rows, 87 to 94 gain 244, 95 to 101 lose 3, 102 to 108 lose 2, 109 to 115 lose 1,
    // 331 to 333 lose 244 and 336 to 338 gain 362, while 86, 116, 330, 334, 335 and 339 stay. Each
    // token is mapped once, so 87 becomes 331 and is not mapped back to 87.
    const Case cases[] = {
        {"87 331 95", " 331 87 92"},
        {"334 335 116", " 334 335 116"},
        {"NONE STORED", " NONE STORED"},
        {"1", " 1"},
        // Both edges of every range, and the numbers just outside them.
        {"86", " 86"}, {"87", " 331"}, {"94", " 338"}, {"95", " 92"}, {"101", " 98"},
        {"102", " 100"}, {"108", " 106"}, {"109", " 108"}, {"115", " 114"}, {"116", " 116"},
        {"330", " 330"}, {"331", " 87"}, {"333", " 89"}, {"334", " 334"}, {"335", " 335"},
        {"336", " 698"}, {"338", " 700"}, {"339", " 339"},
        // Looked up by value; every whole number is written in plain decimal.
        {"087", " 331"}, {"87.0", " 331"}, {"013", " 13"}, {"5.0", " 5"}, {"000", " 0"},
        {"013 087 NONE", " 13 331 NONE"},
        // A number that is not whole keeps its own text.
        {"87.5 1.25", " 87.5 1.25"},
        // Failures: the value stays as it was.
        {"90 ABC", std::nullopt},
        {"1  2", std::nullopt},
        {" 87", std::nullopt},
        {"87 ", std::nullopt},
        {"", std::nullopt},
        {"none stored", std::nullopt},
        {"NONESTORED", std::nullopt},
        {"1e2", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(ConvertMacroString(c.value), c.converted) << '"' << c.value << '"';
}

TEST(ConvertMacroString, AtMost255Tokens)
{
    // 255 tokens are accepted; one more makes the call fail.
    EXPECT_EQ(ConvertMacroString(repeated("87", 255)), " " + repeated("331", 255));
    EXPECT_EQ(ConvertMacroString(repeated("87", 256)), std::nullopt);
    EXPECT_EQ(ConvertMacroString(repeated("87", 300)), std::nullopt);
}

TEST(ConverterRules, CopyPathAndVersionNumbers)
{
    // The last four characters of the name are replaced by _converted.dat, whatever they are:
    // club.data keeps its dot and clubhouse keeps clubh. A name shorter than four leaves only the
    // folder.
    EXPECT_EQ(ConvertedCopyPath("/home/op/club.dat"), "/home/op/club_converted.dat");
    EXPECT_EQ(ConvertedCopyPath("/home/op/club.bak"), "/home/op/club_converted.dat");
    EXPECT_EQ(ConvertedCopyPath("/home/op/club.data"), "/home/op/club._converted.dat");
    EXPECT_EQ(ConvertedCopyPath("/home/op/clubhouse"), "/home/op/clubh_converted.dat");
    EXPECT_EQ(ConvertedCopyPath("/home/op/ab"), "/home/op/_converted.dat");  // not /home/o_converted.dat

    // Blanks are trimmed and the leading number is written without leading zeros or trailing
    // fractional zeros. Anything after the number is dropped, and text without a number gives "0".
    const std::pair<const char*, const char*> numbers[] = {
        {"", "0"}, {"800", "800"}, {"0800", "800"}, {"800.0", "800"}, {" 800 ", "800"},
        {"8.00", "8"}, {"737", "737"}, {"1.50", "1.5"}, {"abc", "0"}, {"800abc", "800"},
    };
    for (auto [text, number] : numbers) EXPECT_EQ(NumberAsText(text), number) << '"' << text << '"';
}

} // namespace
} // namespace pelix::converter
