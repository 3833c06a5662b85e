/*
 * Checks the fillers that produce runs of numbers as list entries, where the text and itemData
 * hold the same value, by their count and first and last entries.
 */
#include "database/Store.h"
#include "lookups/Init_Courtesy.h"
#include "lookups/NumberLists.h"

#include <gtest/gtest.h>

namespace pelix {
namespace {

TEST(NumberLists, RangesAndTexts)
{
    struct Case {
        const char* name;
        ListEntries entries;
        size_t count;
        ListEntry first, last;
    } const cases[] = {
        {"meter alarm", FillMeterAlarmNumList(), 8, {"1", 1}, {"8", 8}},
        {"meter", FillMeterNumList(), 8, {"1", 1}, {"8", 8}},
        {"courtesy tone", FillCourtesyToneList(), 10, {"1", 1}, {"10", 10}},
        {"port", FillPortNumList(), 3, {"1", 1}, {"3", 3}},
        {"set point", FillSetPointNumList(), 40, {"1", 1}, {"40", 40}},
        {"minutes", FillMinutesList(), 60, {"00", 0}, {"59", 59}},
    };
    // SCOPED_TRACE adds the case name to any failure, so a failed assertion shows which filler
    // broke.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(c.entries.size(), c.count);
        EXPECT_EQ(c.entries.front(), c.first);
        EXPECT_EQ(c.entries.back(), c.last);
    }
    // Minutes are padded to two digits, but set points are not.
    EXPECT_EQ(FillMinutesList()[7], (ListEntry{"07", 7}));
    EXPECT_EQ(FillSetPointNumList()[6], (ListEntry{"7", 7}));
}

TEST(NumberLists, MacroNumbersFollowTheEEPROMFlag)
{
    // The flag lives in the shared store, so it is saved and restored around the two fills. The
    // filler itself takes the flag as an argument.
    const bool saved = store().HasEEPROM;
    store().HasEEPROM = true;
    const ListEntries with = FillMacroNumList(store().HasEEPROM);
    store().HasEEPROM = false;
    const ListEntries without = FillMacroNumList(store().HasEEPROM);
    store().HasEEPROM = saved;

    // With EEPROM there are 105 macro numbers; without it, 90.
    ASSERT_EQ(with.size(), 105u);
    EXPECT_EQ(with.back(), (ListEntry{"105", 105}));
    ASSERT_EQ(without.size(), 90u);
    EXPECT_EQ(without.back(), (ListEntry{"90", 90}));
    EXPECT_EQ(without[4], (ListEntry{"5", 5}));  // a stored "05" shows as "5"
}

} // namespace
} // namespace pelix
