#pragma once
// Feeds every key of a section the same hostile text (empty, blanks, lower
// case, "NONE", a negative number, 300 digits, bytes above 127), one load
// per text, and checks each key's stored value and whether it was reported.

#include "DatFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace pelix::test {

using Answers = std::array<std::string, 7>;  // one per hostile text; "!" marks a reported default

inline const Answers& hostileValues()
{
    // Blanks in quotes read as the empty text (the reader trims them).
    static const Answers values = {"", "\" \"", "abc", "NONE", "-5", std::string(300, '7'), "\xC9\xFF"};
    return values;
}

// A key that refuses every hostile text but perhaps "NONE".
inline Answers defaultedUnless(const std::string& def, const std::string& none)
{
    const std::string d = "!" + def;
    return {d, d, d, none, d, d, d};
}

struct SweepRow {
    std::string section;
    std::string key;
    std::function<std::string()> stored;
    Answers expected;
};

struct KeyValue {
    std::string section, key, value;
};

// fileWith builds the database text from the keys to set.
inline void runHostileSweep(const std::vector<SweepRow>& rows,
                            const std::function<std::string(const std::vector<KeyValue>&)>& fileWith)
{
    const Answers& values = hostileValues();
    for (size_t v = 0; v < values.size(); ++v) {
        DatFixture f;
        std::vector<KeyValue> keys;
        for (const SweepRow& row : rows) keys.push_back({row.section, row.key, values[v]});
        LoadResult r;
        ASSERT_NO_THROW(r = f.load(fileWith(keys))) << v;
        ASSERT_TRUE(store().FileLoaded) << v;
        for (const SweepRow& row : rows) {
            const std::string& want = row.expected[v];
            const bool reported = !want.empty() && want[0] == '!';
            EXPECT_EQ(row.stored(), reported ? want.substr(1) : want) << row.key << " fed value " << v;
            EXPECT_EQ(!r.entryFor(row.key).empty(), reported) << row.key << " fed value " << v;
        }
    }
}

} // namespace pelix::test
