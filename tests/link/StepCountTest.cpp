// Progress steps of a complete upload by option set, read off the order table.

#include "link/UploadEngine.h"

#include <gtest/gtest.h>

namespace pelix {
namespace {

// first and last bound an inclusive section range, and steps is what completeUploadSteps must
// return for it.
struct StepCase {
    UploadOptions options;
    int first, last;
    int steps;
};

TEST(UploadSteps, CompleteUploadTotalsPerOptionSet)
{
    // Each single option adds a fixed count to the bare 671: clock +90, autopatch +307, EEPROM
    // +30, DVR +2. The combined rows add up, e.g. 671+30+2 = 703 and 703+90+307 = 1100.
    const StepCase cases[] = {
        {{}, 1, 67, 671},
        {{.rtc = true}, 1, 67, 761},
        {{.nalto = true}, 1, 67, 978},
        {{.eeprom = true}, 1, 67, 701},
        {{.dvr = true}, 1, 67, 673},
        // The dialog's totals assume the EEPROM and the DVR tables.
        {{false, false, true, true}, 1, 67, 703},
        {{true, false, true, true}, 1, 67, 793},
        {{false, true, true, true}, 1, 67, 1010},
        {{true, true, true, true}, 1, 67, 1100},
        {{}, 1, 28, 393},
        {{.rtc = true}, 1, 28, 423},
        {{.eeprom = true}, 1, 28, 408},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(completeUploadSteps(c.options, c.first, c.last), c.steps)
            << "rtc " << c.options.rtc << " nalto " << c.options.nalto << " eeprom " << c.options.eeprom << " dvr "
            << c.options.dvr << " S" << c.first << "-S" << c.last;
}

// Halves round to even: 1/200 = 0.5 → 0, 3/200 = 1.5 → 2, 5/200 = 2.5 → 2, 7/200 = 3.5 → 4. A
// value past the total stays at 100, and a total of 0 gives 0.
TEST(UploadSteps, PercentRoundsHalvesToEven)
{
    struct Case {
        int value, total, percent;
    };
    for (const Case c : {Case{1, 200, 0}, Case{3, 200, 2}, Case{5, 200, 2}, Case{7, 200, 4}, Case{7, 703, 1},
                         Case{1100, 1100, 100}, Case{1101, 1100, 100}, Case{0, 0, 0}})
        EXPECT_EQ(progressPercent(c.value, c.total), c.percent) << c.value << " of " << c.total;
}

// The table must be contiguous: row i holds section i+1 and every row has a send function.
TEST(UploadSteps, TableHoldsTheSixtySevenSectionsInOrder)
{
    const auto rows = uploadSections();
    ASSERT_EQ(rows.size(), 67u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].number, static_cast<int>(i) + 1);
        EXPECT_NE(rows[i].send, nullptr);
    }
}

} // namespace
} // namespace pelix
