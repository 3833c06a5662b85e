#include "database/Store.h"
#include "editors/port/TxStatistics.h"

#include <gtest/gtest.h>

#include <array>

namespace pelix::test {

namespace {

struct ReplyCase {
    const char* reply;
    StatsResult result;
    std::array<const char*, 3> totals;
    std::array<const char*, 3> keyups;
};

TEST(StatisticsReply, FieldsLandInTheStatistics)
{
    const ReplyCase cases[] = {
        {"3021.5*87*0*0*16.25*3", StatsResult::Done, {"3021", "0", "16"}, {"87", "0", "3"}},
        {"3021*87*12*0*16*3\r\n", StatsResult::Done, {"3021", "12", "16"}, {"87", "0", "3"}},
        // Line ends never end up in a field.
        {"1.5*2*3.5*4*5.5*6\r", StatsResult::Done, {"1", "3", "5"}, {"2", "4", "6"}},
        // Four fields: port 3 keeps what it had.
        {"100.9*7*200*8", StatsResult::Done, {"100", "200", "old"}, {"7", "8", "old"}},
        // Fields after the sixth are ignored.
        {"1*2*3*4*5*6*7*8", StatsResult::Done, {"1", "3", "5"}, {"2", "4", "6"}},
        // Seven characters change nothing, line ends not counted.
        {"1*2*3*4", StatsResult::TooShort, {"old", "old", "old"}, {"old", "old", "old"}},
        {"1*2*3*4\r\n", StatsResult::TooShort, {"old", "old", "old"}, {"old", "old", "old"}},
    };
    for (const ReplyCase& c : cases) {
        SCOPED_TRACE(c.reply);
        Declarations& s = store();
        for (int p = 1; p <= 3; ++p) s.TotalTxUptime(p) = s.NumberOfKeyUps(p) = "old";
        EXPECT_EQ(storeStatisticsReply(c.reply), c.result);
        for (int p = 1; p <= 3; ++p) {
            EXPECT_EQ(s.TotalTxUptime(p), c.totals[static_cast<size_t>(p - 1)]) << "port " << p;
            EXPECT_EQ(s.NumberOfKeyUps(p), c.keyups[static_cast<size_t>(p - 1)]) << "port " << p;
        }
    }
    store() = Declarations{};
}

} // namespace
} // namespace pelix::test
