#pragma once
// Texts that no routine of the lookup lists may throw on: empty, blanks,
// lower case, very long lists, bytes above 127, control characters.

#include <string>
#include <vector>

namespace pelix::testing {

inline std::vector<std::string> anyTexts()
{
    std::string many;
    for (int i = 0; i < 300; ++i) many += (i ? " " : "") + std::to_string(i * 7);
    std::string manyWords;
    for (int i = 0; i < 300; ++i) manyWords += "GOOD ";
    return {
        "",
        " ",
        "      ",
        "none stored",
        "NONE STORED",
        "good morning",
        many,
        manyWords,
        "\xE9\xFF\x80 \xC3\xA9",
        std::string("A\0B", 3),
        "\t\r\n",
        "-1",
        "99999999999999999999999999999999",
        "1e308 -1e308 .5 +5 - +",
        std::string(5000, 'A'),
    };
}

} // namespace pelix::testing
