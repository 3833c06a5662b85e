// The two forms of an upload row: each column's effect on the serial text
// and on the keys played, on rows made for the test.

#include "link/UploadItems.h"

#include "LinkFixture.h"

#include <functional>

using namespace pelix;
using namespace pelix::test;

namespace {

using D = Declarations;
using UploadRows = LinkTest;

// Plays the row's keys, then "A" and the index, with neither value nor terminator. The "own
// player" row's "*2064A4" therefore shows that .dtmf took over the playing.
void playOwn(const UploadItem& item, int i) { SendDTMFString(std::string(item.keys) + "A" + std::to_string(i)); }

// One row under test. The setter fills the store before both forms are built; serial is the exact
// text, and keys is what the tones record.
struct RowCase {
    const char* what;
    UploadItem row;
    int index;
    std::function<void(Declarations&)> values;
    const char* serial;
    const char* keys;  // as played, terminator "#"
};

// Traced: "index widths differ" sends index 7 as 007 in serial but 07 in keys, and "index with a
// base" turns index 1 into the digit 3. "port key behind the port" starts the serial text with
// port 3 twice. "another value" sends RemoteBasePrefix with its blanks but plays NewLock, and
// "serial only" plays nothing.
TEST_F(UploadRows, EachColumnShapesBothForms)
{
    const RowCase cases[] = {
        {"plain", {.keys = "*1004", .value = stored<&D::FanTime>, .flag = changed<&D::FanTimeChanged>}, 0,
         [](D& s) { s.FanTime = "30"; }, "1*100430", "*100430#"},
        {"port prefix",
         {.keys = "*1001", .value = stored<&D::TimeOut>, .flag = changed<&D::TimeOutChanged>, .prefix = Prefix::Port},
         2, [](D& s) { s.TimeOut(2) = "12"; }, "2*100112", "*100112#"},
        {"port key behind the port",
         {.keys = "11", .value = stored<&D::TxEnable>, .flag = changed<&D::TxEnableChanged>, .prefix = Prefix::Port,
          .played = Played::OneKey, .portKey = true},
         3, [](D& s) { s.TxEnable(3) = "1"; }, "33111", "3111#"},
        {"port key behind the one",
         {.keys = "10", .value = stored<&D::RxEnable>, .flag = changed<&D::RxEnableChanged>, .prefix = Prefix::One,
          .played = Played::OneKey, .portKey = true},
         2, [](D& s) { s.RxEnable(2) = "0"; }, "12100", "2100#"},
        {"index with a base", {.keys = "*101", .value = stored<&D::AuxTime>, .flag = changed<&D::AuxTimeChanged>,
                               .index = Index::Digits, .indexBase = 2},
         1, [](D& s) { s.AuxTime(1) = "5"; }, "1*10135", "*10135#"},
        {"index widths differ",
         {.keys = "*4005", .value = stored<&D::PortToAllow>, .flag = changed<&D::PortToAllowChanged>,
          .index = Index::ThreeDigits, .dtmfIndex = Index::TwoDigits},
         7, [](D& s) { s.PortToAllow(7) = "13"; }, "1*400500713", "*40050713#"},
        {"index before the keys, other keys",
         {.keys = "91", .value = stored<&D::Alarm>, .flag = changed<&D::AlarmChanged>,
          .index = Index::BeforeKeys, .played = Played::OneKey, .dtmfKeys = "19", .dtmfIndex = Index::Digits},
         3, [](D& s) { s.Alarm(3) = "1"; }, "13911", "1931#"},
        {"another value",
         {.keys = "*2060", .value = stored<&D::RemoteBasePrefix>, .flag = changed<&D::RemoteBasePrefixChanged>,
          .dtmfValue = stored<&D::NewLock>},
         0, [](D& s) { s.RemoteBasePrefix = " 12 "; s.NewLock = "7"; }, "1*2060 12 ", "*20607#"},
        {"one key handed whole",
         {.keys = "*5102", .value = stored<&D::SayYear>, .flag = changed<&D::SayYearChanged>, .played = Played::OneKey},
         0, [](D& s) { s.SayYear = "11"; }, "1*510211", "*5102*#"},
        {"key by key", {.keys = "*5104", .value = stored<&D::SayHour>, .flag = changed<&D::SayHourChanged>}, 0,
         [](D& s) { s.SayHour = "11"; }, "1*510411", "*510411#"},
        {"own player",
         {.keys = "*2064", .value = stored<&D::Meter>, .flag = changed<&D::MeterChanged>, .index = Index::Digits,
          .dtmf = playOwn},
         4, [](D& s) { s.Meter(4) = "2"; }, "1*206442", "*2064A4"},
        {"serial only",
         {.keys = "*9092", .value = stored<&D::DVRTracks>, .flag = nullptr, .index = Index::TwoDigits,
          .serialOnly = true},
         5, [](D& s) { s.DVRTracks(5) = "3"; }, "1*9092053", ""},
    };
    for (const RowCase& c : cases) {
        c.values(store());
        // Cleared per row so the keys compared come from this row alone.
        tones.clear();
        EXPECT_EQ(serialText(c.row, c.index), c.serial) << c.what;
        playItem(c.row, c.index);
        EXPECT_EQ(tones.keys(), c.keys) << c.what;
    }
}

TEST_F(UploadRows, APauseGoesBeforeTheKeys)
{
    // With no inter-digit delay, the elapsed time is only the pause plus the tones.
    store().DTMFInterDigitDelay = 0;
    store().DSTEndHour = "2";
    // dtmfKeys replaces keys only in the played form: the tones read *31322, not *21322, followed
    // by the value and "#".
    const UploadItem row{.keys = "*21322", .value = stored<&D::DSTEndHour>,
                         .flag = changed<&D::DSTChanged>, .dtmfKeys = "*31322", .dtmfPauseMs = 250};
    const std::int64_t before = tp.clock.nowMs();
    playItem(row, 0);
    EXPECT_EQ(tones.keys(), "*313222#");
    // Eight keys of 100 ms after the pause.
    EXPECT_EQ(tp.clock.nowMs() - before, 250 + 8 * 100);
}

// With no flag, the row belongs to no change set. flagsOf finds nothing, a changes-only walk sends
// nothing and sendSelected returns false. A complete walk sends *9092 with index 03 and value 7.
TEST_F(UploadRows, ARowWithoutAFlagGoesOnlyWithACompleteUpload)
{
    // The port is open, so an empty command log reflects the walk's choice rather than a closed
    // line.
    openSerial();
    store().DVRTracks(3) = "7";
    const UploadItem row{.keys = "*9092", .value = stored<&D::DVRTracks>, .flag = nullptr,
                         .index = Index::TwoDigits, .serialOnly = true};
    EXPECT_TRUE(flagsOf({&row}, 3).empty());
    UploadWalk changes(false, {});
    sendItem(changes, row, 3);
    EXPECT_FALSE(sendSelected(changes, {&row}, 3));
    EXPECT_TRUE(sim.model.commands().empty());
    UploadWalk complete(true, {});
    sendItem(complete, row, 3);
    EXPECT_EQ(sim.model.commands(), std::vector<std::string>{"1*9092037"});
}

} // namespace
