// The upload of the timers and the identifiers: the per-port, auxiliary and
// general timers, the fan and transmit-delay values and the time-out link
// (S4 to S10), the spoken identifiers with the CW speed and tones (S14),
// the ID extras, speech IDs and constant ID (S31, S32) and the CW
// identifiers (S67).

#include "database/Store.h"
#include "link/UploadItems.h"
#include "link/UploadSections.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

using D = Declarations;

template <auto Member>
std::string voiceCodes(int p)
{
    return VoiceTextToCodes((store().*Member)(p));
}

template <auto Member>
std::string cwCodes(int p)
{
    return CWTextToCodes((store().*Member)(p));
}

// The CW tones of a port: the first tone with four digits, the second
// behind it unless it is 0.
std::string cwTones(int p)
{
    const auto& s = store();
    const long second = roundedNumber(s.CWTone2(p));
    return zeroPadded(roundedNumber(s.CWTone1(p)), 4) + (second != 0 ? zeroPadded(second, 4) : "");
}

// The three hang timers of a port, which make one step together.
constexpr UploadItem HangTimerItems[] = {
    {.keys = "*10001", .value = stored<&D::HangTime1>, .flag = changed<&D::HangTime1Changed>, .prefix = Prefix::Port},
    {.keys = "*10002", .value = stored<&D::HangTime2>, .flag = changed<&D::HangTime2Changed>, .prefix = Prefix::Port},
    {.keys = "*10003", .value = stored<&D::HangTime3>, .flag = changed<&D::HangTime3Changed>, .prefix = Prefix::Port},
};
// The other timers of a port, in upload order.
constexpr UploadItem PortTimerItems[] = {
    {.keys = "*1001", .value = stored<&D::TimeOut>, .flag = changed<&D::TimeOutChanged>, .prefix = Prefix::Port},
    {.keys = "*2122", .value = stored<&D::TOTReset>, .flag = changed<&D::TOTResetChanged>, .prefix = Prefix::Port},
    {.keys = "*1009", .value = stored<&D::TOTResetTimer>, .flag = changed<&D::TOTResetTimerChanged>,
     .prefix = Prefix::Port},
    {.keys = "*1002", .value = stored<&D::IIDTime>, .flag = changed<&D::IIDTimeChanged>, .prefix = Prefix::Port},
    {.keys = "*1003", .value = stored<&D::PIDTime>, .flag = changed<&D::PIDTimeChanged>, .prefix = Prefix::Port},
    {.keys = "*1005", .value = stored<&D::InActiveTime>, .flag = changed<&D::InActiveTimeChanged>,
     .prefix = Prefix::Port},
    {.keys = "*2114", .value = stored<&D::InActivityMacro>, .flag = changed<&D::InActivityMacroChanged>,
     .prefix = Prefix::Port},
    {.keys = "*1006", .value = stored<&D::DTMFTime>, .flag = changed<&D::DTMFTimeChanged>, .prefix = Prefix::Port},
    {.keys = "*1007", .value = stored<&D::CTCSSTime>, .flag = changed<&D::CTCSSTimeChanged>, .prefix = Prefix::Port},
    {.keys = "*1019", .value = stored<&D::IDSpeakTime>, .flag = changed<&D::IDSpeakTimeChanged>,
     .prefix = Prefix::Port},
    {.keys = "*1020", .value = stored<&D::AnnounceTime>, .flag = changed<&D::AnnounceTimeChanged>,
     .prefix = Prefix::Port},
};
// Auxiliary timer n is timer n + 2 of the command.
constexpr UploadItem AuxTimeItem{.keys = "*101", .value = stored<&D::AuxTime>, .flag = changed<&D::AuxTimeChanged>,
    .index = Index::Digits, .indexBase = 2};
// A general timer and its macro share one flag.
constexpr UploadItem GeneralTimerItem{.keys = "*1017", .value = stored<&D::GeneralTimer>,
    .flag = changed<&D::GeneralTimerChanged>, .index = Index::Digits};
constexpr UploadItem GeneralTimerMacroItem{.keys = "*2092", .value = stored<&D::GeneralTimerMacro>,
    .flag = changed<&D::GeneralTimerChanged>, .index = Index::Digits};
constexpr UploadItem FanTimeItem{.keys = "*1004", .value = stored<&D::FanTime>, .flag = changed<&D::FanTimeChanged>};
constexpr UploadItem FanSelectItem{.keys = "*2119", .value = stored<&D::FanSelect>,
    .flag = changed<&D::FanSelectChanged>};
constexpr UploadItem XmtDelayItem{.keys = "*1022", .value = stored<&D::XmtDelay>, .flag = changed<&D::XmtDelayChanged>};
constexpr UploadItem TimeoutLinkItem{.keys = "*2051", .value = stored<&D::TimeoutLink>,
    .flag = changed<&D::TimeoutLinkChanged>};

// The six spoken identifiers of a port, sent as the codes of their words.
constexpr UploadItem IdentifierItems[] = {
    {.keys = "*80041", .value = voiceCodes<&D::InitialID1>, .flag = changed<&D::InitialID1Changed>,
     .prefix = Prefix::Port},
    {.keys = "*80051", .value = voiceCodes<&D::InitialID2>, .flag = changed<&D::InitialID2Changed>,
     .prefix = Prefix::Port},
    {.keys = "*80061", .value = voiceCodes<&D::InitialID3>, .flag = changed<&D::InitialID3Changed>,
     .prefix = Prefix::Port},
    {.keys = "*80042", .value = voiceCodes<&D::PendingID1>, .flag = changed<&D::PendingID1Changed>,
     .prefix = Prefix::Port},
    {.keys = "*80052", .value = voiceCodes<&D::PendingID2>, .flag = changed<&D::PendingID2Changed>,
     .prefix = Prefix::Port},
    {.keys = "*80062", .value = voiceCodes<&D::PendingID3>, .flag = changed<&D::PendingID3Changed>,
     .prefix = Prefix::Port},
};
constexpr UploadItem CWSpeedItem{.keys = "*8000", .value = stored<&D::CWSpeed>, .flag = changed<&D::CWSpeedChanged>,
    .prefix = Prefix::Port};
// Both tones in one command; CWTone2Changed selects and is cleared as well.
constexpr UploadItem CWTonesItem{.keys = "*8001", .value = cwTones, .flag = changed<&D::CWTone1Changed>,
    .prefix = Prefix::Port};

// The serial command carries the extra's number as its last key, the DTMF
// keys one digit for port and extra: p, p + 3 or p + 6.
constexpr UploadItem IDExtrasItems[] = {
    {.keys = "*80071", .value = stored<&D::ID1Extras>, .flag = changed<&D::ID1ExtrasChanged>, .prefix = Prefix::Port,
     .indexBase = 0, .dtmfKeys = "*8007", .dtmfIndex = Index::Digits},
    {.keys = "*80072", .value = stored<&D::ID2Extras>, .flag = changed<&D::ID2ExtrasChanged>, .prefix = Prefix::Port,
     .indexBase = 3, .dtmfKeys = "*8007", .dtmfIndex = Index::Digits},
    {.keys = "*80073", .value = stored<&D::ID3Extras>, .flag = changed<&D::ID3ExtrasChanged>, .prefix = Prefix::Port,
     .indexBase = 6, .dtmfKeys = "*8007", .dtmfIndex = Index::Digits},
};
constexpr UploadItem SpeechEnableItem{.keys = "*8008", .value = stored<&D::SpeechEnable>,
    .flag = changed<&D::SpeechEnableChanged>, .prefix = Prefix::Port};
constexpr UploadItem ConstantIDItem{.keys = "*8009", .value = stored<&D::ConstantID>,
    .flag = changed<&D::ConstantIDChanged>, .prefix = Prefix::Port};

constexpr UploadItem CWIDItems[] = {
    {.keys = "*8002", .value = cwCodes<&D::CWID1>, .flag = changed<&D::CWID1Changed>, .prefix = Prefix::Port},
    {.keys = "*8003", .value = cwCodes<&D::CWID2>, .flag = changed<&D::CWID2Changed>, .prefix = Prefix::Port},
};

} // namespace

// ---- Timers ------------------------------------------------------------------------

void sendS4PortTimers(UploadWalk& w)
{
    const int p = w.port;
    // The three hang timers make one step and one interrupt test together.
    // Each flag is cleared only once its command was acknowledged.
    for (const UploadItem& item : HangTimerItems)
        if (sendSelected(w, {&item}, p)) item.flag(p) = false;
    w.checkInterrupt();
    w.step();
    sendEach(w, PortTimerItems, p);
}

void sendS5AuxTimers(UploadWalk& w)
{
    for (int n = 1; n <= 3; ++n) {
        // The flag is cleared only after the acknowledgement, so a failed
        // timer goes out again with the next upload of the changes.
        sendItem(w, AuxTimeItem, n);
        w.lockPoint();
    }
}

void sendS6GeneralTimers(UploadWalk& w) { sendNumbered(w, {&GeneralTimerItem, &GeneralTimerMacroItem}, 6); }

void sendS7FanTime(UploadWalk& w) { sendItem(w, FanTimeItem, 0); }
void sendS8FanSelect(UploadWalk& w) { sendItem(w, FanSelectItem, 0); }
void sendS9XmtDelay(UploadWalk& w) { sendItem(w, XmtDelayItem, 0); }
void sendS10TimeoutLink(UploadWalk& w) { sendItem(w, TimeoutLinkItem, 0); }

// ---- Identifiers ---------------------------------------------------------------------

void sendS14Identifiers(UploadWalk& w)
{
    auto& s = store();
    const int p = w.port;
    sendEach(w, IdentifierItems, p);
    sendItem(w, CWSpeedItem, p);
    w.item({&s.CWTone1Changed(p), &s.CWTone2Changed(p)}, {serialText(CWTonesItem, p)},
           [p] { playItem(CWTonesItem, p); });
}

void sendS31IDExtras(UploadWalk& w)
{
    sendEach(w, IDExtrasItems, w.port);
    sendItem(w, SpeechEnableItem, w.port);
}

void sendS32ConstantID(UploadWalk& w) { sendItem(w, ConstantIDItem, w.port); }

void sendS67CWIDs(UploadWalk& w) { sendEach(w, CWIDItems, w.port); }

} // namespace pelix
