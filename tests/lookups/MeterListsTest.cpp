/*
 * Checks meter type and alarm type lookups and their list fillers, and CheckTripValue, which
 * accepts 0 to 35000 with leading zeros and an optional single leading A in either case, and
 * answers 8 for anything else.
 */
#include "lookups/Init_Analog.h"

#include <gtest/gtest.h>

#include <string>

namespace pelix {
namespace {

TEST(MeterLists, FindersAndFillers)
{
    // Codes "0" to "6" sit in rows 1 to 7 and are compared as text, so "06" and " 6" miss.
    EXPECT_EQ(FindMeterType("6"), 7);
    EXPECT_EQ(FindMeterType("0"), 1);
    for (const char* bad : {"7", "06", "", " 6"}) EXPECT_EQ(FindMeterType(bad), -1) << '"' << bad << '"';

    EXPECT_EQ(FindMeterAlarmType("0"), 1);
    EXPECT_EQ(FindMeterAlarmType("2"), 3);
    for (const char* bad : {"3", "", "02"}) EXPECT_EQ(FindMeterAlarmType(bad), -1) << '"' << bad << '"';

    const ListEntries types = FillMeterTypeList();
    ASSERT_EQ(types.size(), 7u);
    EXPECT_EQ(types.front(), (ListEntry{"OFF", 0}));
    EXPECT_EQ(types.back(), (ListEntry{"Percent", 6}));

    const ListEntries alarms = FillMeterAlarmTypeList();
    ASSERT_EQ(alarms.size(), 3u);
    EXPECT_EQ(alarms.back(), (ListEntry{"High", 2}));
}

TEST(MeterLists, TripValue)
{
    // "0035000" and "A007" pass because leading zeros are read as part of the number.
    for (const char* good : {"0", "35000", "A35000", "a12", "A0", "0035000", "A007"})
        EXPECT_EQ(CheckTripValue(good), 0) << '"' << good << '"';
    const std::string huge(300, '9');
    // Values above 35000, blanks, signs, decimals, exponents, a second letter or any letter other
    // than A give 8.
    for (const std::string& bad : {std::string(""), std::string("A"), std::string("35001"), std::string("A35001"),
                                   std::string("-5"), std::string("AA5"), std::string("A-5"), std::string("12.5"),
                                   std::string("A 5"), std::string("5 "), std::string(" 5"), std::string("B5"),
                                   std::string("1e999"), "A" + huge, std::string("\xC1" "5")})
        EXPECT_EQ(CheckTripValue(bad), 8) << '"' << bad << '"';
}

} // namespace
} // namespace pelix
