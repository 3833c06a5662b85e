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

void playOwn(const UploadItem& item, int i) { SendDTMFString(std::string(item.keys) + "A" + std::to_string(i)); }

struct RowCase {
    const char* what;
    UploadItem row;
    int index;
    std::function<void(Declarations&)> values;
    const char* serial;
    const char* keys;  // as played, terminator "#"
};

TEST_F(UploadRows, EachColumnShapesBothForms)
{
    const RowCase cases[] = {
        {"plain", {"FanTime", "*1004", stored<&D::FanTime>, changed<&D::FanTimeChanged>}, 0,
         [](D& s) { s.FanTime = "30"; }, "1*100430", "*100430#"},
        {"port prefix", {"TimeOut", "*1001", stored<&D::TimeOut>, changed<&D::TimeOutChanged>, Prefix::Port}, 2,
         [](D& s) { s.TimeOut(2) = "12"; }, "2*100112", "*100112#"},
        {"port key behind the port",
         {"TxEnable", "11", stored<&D::TxEnable>, changed<&D::TxEnableChanged>, Prefix::Port, Index::None, 0,
          Played::OneKey, true},
         3, [](D& s) { s.TxEnable(3) = "1"; }, "33111", "3111#"},
        {"port key behind the one",
         {"RxEnable", "10", stored<&D::RxEnable>, changed<&D::RxEnableChanged>, Prefix::One, Index::None, 0,
          Played::OneKey, true},
         2, [](D& s) { s.RxEnable(2) = "0"; }, "12100", "2100#"},
        {"index with a base", {"AuxTime", "*101", stored<&D::AuxTime>, changed<&D::AuxTimeChanged>, Prefix::One,
                               Index::Digits, 2},
         1, [](D& s) { s.AuxTime(1) = "5"; }, "1*10135", "*10135#"},
        {"index widths differ",
         {.name = "PortToAllow", .keys = "*4005", .value = stored<&D::PortToAllow>,
          .flag = changed<&D::PortToAllowChanged>, .index = Index::ThreeDigits, .dtmfIndex = Index::TwoDigits},
         7, [](D& s) { s.PortToAllow(7) = "13"; }, "1*400500713", "*40050713#"},
        {"index before the keys, other keys",
         {.name = "Alarm", .keys = "91", .value = stored<&D::Alarm>, .flag = changed<&D::AlarmChanged>,
          .index = Index::BeforeKeys, .played = Played::OneKey, .dtmfKeys = "19", .dtmfIndex = Index::Digits},
         3, [](D& s) { s.Alarm(3) = "1"; }, "13911", "1931#"},
        {"another value",
         {.name = "RemoteBasePrefix", .keys = "*2060", .value = stored<&D::RemoteBasePrefix>,
          .flag = changed<&D::RemoteBasePrefixChanged>, .dtmfValue = stored<&D::NewLock>},
         0, [](D& s) { s.RemoteBasePrefix = " 12 "; s.NewLock = "7"; }, "1*2060 12 ", "*20607#"},
        {"one key handed whole",
         {"SayYear", "*5102", stored<&D::SayYear>, changed<&D::SayYearChanged>, Prefix::One, Index::None, 0,
          Played::OneKey},
         0, [](D& s) { s.SayYear = "11"; }, "1*510211", "*5102*#"},
        {"key by key", {"SayHour", "*5104", stored<&D::SayHour>, changed<&D::SayHourChanged>}, 0,
         [](D& s) { s.SayHour = "11"; }, "1*510411", "*510411#"},
        {"own player",
         {.name = "Meter", .keys = "*2064", .value = stored<&D::Meter>, .flag = changed<&D::MeterChanged>,
          .index = Index::Digits, .dtmf = playOwn},
         4, [](D& s) { s.Meter(4) = "2"; }, "1*206442", "*2064A4"},
        {"serial only",
         {.name = "DVRTracks", .keys = "*9092", .value = stored<&D::DVRTracks>, .flag = nullptr,
          .index = Index::TwoDigits, .serialOnly = true},
         5, [](D& s) { s.DVRTracks(5) = "3"; }, "1*9092053", ""},
    };
    for (const RowCase& c : cases) {
        c.values(store());
        tones.clear();
        EXPECT_EQ(serialText(c.row, c.index), c.serial) << c.what;
        playItem(c.row, c.index);
        EXPECT_EQ(tones.keys(), c.keys) << c.what;
    }
}

TEST_F(UploadRows, APauseGoesBeforeTheKeys)
{
    store().DTMFInterDigitDelay = 0;
    store().DSTEndHour = "2";
    const UploadItem row{.name = "DSTEndHour", .keys = "*21322", .value = stored<&D::DSTEndHour>,
                         .flag = changed<&D::DSTChanged>, .dtmfKeys = "*31322", .dtmfPauseMs = 250};
    const std::int64_t before = tp.clock.nowMs();
    playItem(row, 0);
    EXPECT_EQ(tones.keys(), "*313222#");
    // Eight keys of 100 ms after the pause.
    EXPECT_EQ(tp.clock.nowMs() - before, 250 + 8 * 100);
}

TEST_F(UploadRows, ARowWithoutAFlagGoesOnlyWithACompleteUpload)
{
    openSerial();
    store().DVRTracks(3) = "7";
    const UploadItem row{.name = "DVRTracks", .keys = "*9092", .value = stored<&D::DVRTracks>, .flag = nullptr,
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
