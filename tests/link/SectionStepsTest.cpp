// The progress steps of each section of a complete upload, the section run
// alone in each transport: a section whose steps drift is named, where the
// whole walk's totals (671 to 1100) only show that some section drifted.

#include "UploadFixture.h"


#include <map>

using namespace pelix;
using namespace pelix::test;

namespace {

struct SectionSteps {
    int section;
    int bare;         // no option fitted
    int everyOption;  // clock board, autopatch, EEPROM and voice recorder tables
};

// Sections not listed make one step with any options.
const std::map<int, SectionSteps>& stepTable()
{
    static const std::map<int, SectionSteps> table = [] {
        const SectionSteps rows[] = {
            {2, 11, 41},  {4, 36, 36},   {5, 3, 3},    {6, 6, 6},     {11, 40, 40}, {12, 50, 50}, {13, 0, 15},
            {14, 24, 24}, {15, 40, 40},  {22, 8, 8},   {24, 8, 8},    {25, 8, 8},   {27, 40, 40}, {28, 105, 105},
            {29, 3, 3},   {30, 10, 10},  {31, 12, 12}, {32, 3, 3},    {33, 40, 70}, {34, 20, 50}, {37, 3, 3},
            {39, 3, 3},   {40, 40, 40},  {41, 50, 50}, {42, 0, 15},   {43, 0, 4},   {44, 0, 1},   {45, 0, 200},
            {46, 0, 100}, {47, 0, 1},    {48, 0, 1},   {61, 63, 63},  {62, 3, 3},   {63, 5, 5},   {64, 0, 0},
            {65, 2, 2},   {66, 0, 2},    {67, 6, 6},
        };
        std::map<int, SectionSteps> byNumber;
        for (const SectionSteps& row : rows) byNumber.emplace(row.section, row);
        return byNumber;
    }();
    return table;
}

int expectedSteps(int section, bool everyOption)
{
    const auto found = stepTable().find(section);
    if (found == stepTable().end()) return 1;
    return everyOption ? found->second.everyOption : found->second.bare;
}

class SectionStepCount : public UploadTest {};

TEST_F(SectionStepCount, EachSectionAloneMakesItsSteps)
{
    TempDir dir;
    for (bool everyOption : {false, true}) {
        const UploadOptions options{everyOption, everyOption, everyOption, everyOption};
        int total = 0;
        for (const UploadSection& row : uploadSections()) {
            const int expected = expectedSteps(row.number, everyOption);
            total += expected;
            for (bool serial : {true, false}) {
                store().DatFilePath = dir.write("t.dat", "[Unlock]\r\n");
                store().HasRTC = store().HasNalto = store().HasEEPROM = store().DVRWrite = everyOption;
                serial ? (void)(store().ComPort = 1) : dtmfMode();
                steps = 0;
                ASSERT_EQ(fSendUpdate(true, [this] { ++steps; }, row.number, row.number), 0);
                EXPECT_EQ(steps, expected) << "S" << row.number << " " << row.name << (serial ? " serial" : " DTMF")
                                           << (everyOption ? ", every option" : ", no option");
            }
            // The order table says the same of the section.
            EXPECT_EQ(completeUploadSteps(options, row.number, row.number), expected)
                << "order table, S" << row.number << " " << row.name;
        }
        EXPECT_EQ(total, everyOption ? 1100 : 671);
    }
}

} // namespace
