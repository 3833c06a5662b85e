// Offsets 418 to 1575: voice identifiers, scheduler set points, courtesy
// tones, remote-base radio and DTMF settings, DTMF memories 1 to 20, DVR
// tables, radio modes, inactivity macros, autopatch port and mute, general
// timers and the pre-program prefix.

#include "download/EramDecode.h"

#include "platform/IniDocument.h"
#include "platform/NumberText.h"

namespace pelix::eram {

namespace {

using D = Declarations;

// Set-point day: two characters are a week and a day of a monthly set
// point; anything else is the day of a weekly one (Week left as it was).
void setPointDay(Reader& r, D& d, int n, Slot)
{
    const Text v = storableText(r.next());
    if (v.size() == 2) {
        d.Monthly(n) = "1";
        d.Week(n) = v.substr(0, 1);
        d.DOW(n) = v.substr(1, 1);
    } else {
        d.Monthly(n) = "0";
        d.DOW(n) = v;
    }
}

// Hours, minutes and macros of the set points: 255 is an unused set point,
// one character gets a leading zero.
Text setPointText(Text v) { return is255(v) ? "" : withLeadingZero(v); }
// The database holds the hour value 254 as "0A".
Text setPointHour(Text v) { return numericValue(v) == 254 ? "0A" : setPointText(std::move(v)); }
Text setPointMacro(Text v) { return numericValue(v) < 1 ? "01" : setPointText(std::move(v)); }

// A DTMF memory: eleven key characters up to the first byte 0 or 255,
// joined by single blanks; "NONE STORED" when there is none.
void dtmfMemory(Reader& r, D& d, int n, Slot slot)
{
    std::array<std::uint8_t, 11> codes{};
    for (auto& c : codes) {
        c = strictByte(r.next());
        if (c == 0) c = 255;
    }
    std::string keys;
    for (std::uint8_t c : codes) {
        if (c == 255) break;
        if (!storable(c)) continue;
        keys += static_cast<char>(c);
        keys += ' ';
    }
    slot(d, n) = keys.empty() ? Text("NONE STORED") : trimBlanks(keys);
}

// Columns: offset, step text, coding, lines per entry, slot, first and last entry, rule, length item, own decoder.
const FieldRow rows[] = {
    {418, "Voice ID (418 - 615)", Coding::VoiceList, 22, at<&D::InitialID1>, 1, 3, nullptr, at<&D::VoiceID1Length>},
    {484, nullptr, Coding::VoiceList, 22, at<&D::InitialID2>, 1, 3, nullptr, at<&D::VoiceID2Length>},
    {550, nullptr, Coding::VoiceList, 22, at<&D::InitialID3>, 1, 3, nullptr, at<&D::VoiceID3Length>},
    {616, "Sched DOW (616 - 655)", Coding::Custom, 1, nullptr, 1, 40, nullptr, nullptr, setPointDay},
    {656, "Sched Months (656 - 695)", Coding::Byte, 1, at<&D::MonthToRun>, 1, 40},
    {696, "Sched Hours (696 - 735)", Coding::Byte, 1, at<&D::Hours>, 1, 40, setPointHour},
    {736, "Sched Minutes (736 - 775)", Coding::Byte, 1, at<&D::Minutes>, 1, 40, setPointText},
    {776, "Sched Macro (776 - 815)", Coding::Byte, 1, at<&D::MacroToRun>, 1, 40, setPointMacro},
    {816, "Sched Resume/Suspend (816 - 855)", Coding::Skip, 40, nullptr},
    {856, "Courtesy Tone(856 - 1175)", Coding::Word, 2, at<&D::Tone1>, 1, 10},
    {876, nullptr, Coding::Word, 2, at<&D::Tone2>, 1, 10},
    {896, nullptr, Coding::Word, 2, at<&D::Tone3>, 1, 10},
    {916, nullptr, Coding::Word, 2, at<&D::Tone4>, 1, 10},
    {936, nullptr, Coding::Word, 2, at<&D::Tone5>, 1, 10},
    {956, nullptr, Coding::Word, 2, at<&D::Tone6>, 1, 10},
    {976, nullptr, Coding::Word, 2, at<&D::Tone7>, 1, 10},
    {996, nullptr, Coding::Word, 2, at<&D::Tone8>, 1, 10},
    {1016, nullptr, Coding::Word, 2, at<&D::Delay1>, 1, 10},
    {1036, nullptr, Coding::Word, 2, at<&D::Delay2>, 1, 10},
    {1056, nullptr, Coding::Word, 2, at<&D::Delay3>, 1, 10},
    {1076, nullptr, Coding::Word, 2, at<&D::Delay4>, 1, 10},
    {1096, nullptr, Coding::Word, 2, at<&D::Dur1>, 1, 10},
    {1116, nullptr, Coding::Word, 2, at<&D::Dur2>, 1, 10},
    {1136, nullptr, Coding::Word, 2, at<&D::Dur3>, 1, 10},
    {1156, nullptr, Coding::Word, 2, at<&D::Dur4>, 1, 10},
    {1176, "Radio Type (1176)", Coding::Byte, 1, one<&D::RadioType>},
    {1177, "Yaesu Type (1177)", Coding::Byte, 1, one<&D::YaesuType>},
    {1178, "Fan Timeout (1178)", Coding::Byte, 1, one<&D::FanTime>},
    {1179, "DTMF Regen Prefix 1 (1179 - 1185)", Coding::Text, 7, at<&D::DTMFRegenPrefix>, 1, 1},
    {1186, "Clock 12/24 (1186)", Coding::Byte, 1, one<&D::TwentyFour>},
    {1187, "Fan Active Select (1187)", Coding::Byte, 1, one<&D::FanSelect>},
    {1188, "DTMF Duration (1188)", Coding::Byte, 1, one<&D::DTMFDur>, 1, 1, emptyIf255},
    {1189, "DTMF PauseTime (1189)", Coding::Byte, 1, one<&D::DTMFDelay>},
    {1190, "DTMF Memories (1190 - 1409)", Coding::Custom, 11, at<&D::DTMFMemory>, 1, 20, nullptr, nullptr, dtmfMemory},
    {1410, "DVR Seconds (1410 - 1473)", Coding::Byte, 1, at<&D::DVRSeconds>, 1, 64},
    {1474, "DVR Track (1474 - 1493)", Coding::Byte, 1, at<&D::DVRTracks>, 1, 20},
    {1494, "DVR Rows Used (1494 - 1533)", Coding::Word, 2, at<&D::DVRRowsUsed>, 1, 20},
    {1534, "Allow Speech w/ Terminator (1534)", Coding::ByteTrimmed, 1, one<&D::AllowTerminatorSpeech>},
    {1535, "Radio Mode (1535 - 1544)", Coding::Byte, 1, at<&D::RadioMode>, 1, 10},
    {1545, "Port Inactivity Macro (1545 - 1550)", Coding::Word, 2, at<&D::InActivityMacro>, 1, 3},
    {1551, "AP Allowed Port(s) (1551)", Coding::Byte, 1, one<&D::EnablePatch>},
    {1552, "AP Mute (1552)", Coding::Byte, 1, one<&D::PatchMute>},
    {1553, "General Timers (1553 - 1558)", Coding::Word, 2, at<&D::GeneralTimer>, 1, 3},
    {1559, "General Timers4-6 (1559 - 1564)", Coding::Word, 2, at<&D::GeneralTimer>, 4, 6},
    {1565, "General Timer Macro (1565 - 1567)", Coding::Byte, 1, at<&D::GeneralTimerMacro>, 1, 3},
    {1568, "General Timer Macro4-6 (1568 - 1570)", Coding::Byte, 1, at<&D::GeneralTimerMacro>, 4, 6},
    {1571, "PreProgram Prefix (1571 -1575)", Coding::Text, 5, one<&D::PreProgramPrefix>},
};

} // namespace

std::span<const FieldRow> fields418To1575() { return rows; }

} // namespace pelix::eram
