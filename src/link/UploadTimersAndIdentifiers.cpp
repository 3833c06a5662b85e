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

// Columns of the rows given in order: name, command keys, value, flag,
// prefix, index, index base, value played, port key; rows with a DTMF
// difference name their columns (see UploadItem).

// The three hang timers of a port, which make one step together.
constexpr UploadItem HangTimerItems[] = {
    {"HangTime1", "*10001", stored<&D::HangTime1>, changed<&D::HangTime1Changed>, Prefix::Port},
    {"HangTime2", "*10002", stored<&D::HangTime2>, changed<&D::HangTime2Changed>, Prefix::Port},
    {"HangTime3", "*10003", stored<&D::HangTime3>, changed<&D::HangTime3Changed>, Prefix::Port},
};
// The other timers of a port, in upload order.
constexpr UploadItem PortTimerItems[] = {
    {"TimeOut", "*1001", stored<&D::TimeOut>, changed<&D::TimeOutChanged>, Prefix::Port},
    {"TOTReset", "*2122", stored<&D::TOTReset>, changed<&D::TOTResetChanged>, Prefix::Port},
    {"TOTResetTimer", "*1009", stored<&D::TOTResetTimer>, changed<&D::TOTResetTimerChanged>, Prefix::Port},
    {"IIDTime", "*1002", stored<&D::IIDTime>, changed<&D::IIDTimeChanged>, Prefix::Port},
    {"PIDTime", "*1003", stored<&D::PIDTime>, changed<&D::PIDTimeChanged>, Prefix::Port},
    {"InActiveTime", "*1005", stored<&D::InActiveTime>, changed<&D::InActiveTimeChanged>, Prefix::Port},
    {"InActivityMacro", "*2114", stored<&D::InActivityMacro>, changed<&D::InActivityMacroChanged>, Prefix::Port},
    {"DTMFTime", "*1006", stored<&D::DTMFTime>, changed<&D::DTMFTimeChanged>, Prefix::Port},
    {"CTCSSTime", "*1007", stored<&D::CTCSSTime>, changed<&D::CTCSSTimeChanged>, Prefix::Port},
    {"IDSpeakTime", "*1019", stored<&D::IDSpeakTime>, changed<&D::IDSpeakTimeChanged>, Prefix::Port},
    {"AnnounceTime", "*1020", stored<&D::AnnounceTime>, changed<&D::AnnounceTimeChanged>, Prefix::Port},
};
// Auxiliary timer n is timer n + 2 of the command.
constexpr UploadItem AuxTimeItem{"AuxTime", "*101", stored<&D::AuxTime>, changed<&D::AuxTimeChanged>,
                                 Prefix::One, Index::Digits, 2};
// A general timer and its macro share one flag.
constexpr UploadItem GeneralTimerItem{"GeneralTimer", "*1017", stored<&D::GeneralTimer>,
                                      changed<&D::GeneralTimerChanged>, Prefix::One, Index::Digits};
constexpr UploadItem GeneralTimerMacroItem{"GeneralTimerMacro", "*2092", stored<&D::GeneralTimerMacro>,
                                           changed<&D::GeneralTimerChanged>, Prefix::One, Index::Digits};
constexpr UploadItem FanTimeItem{"FanTime", "*1004", stored<&D::FanTime>, changed<&D::FanTimeChanged>};
constexpr UploadItem FanSelectItem{"FanSelect", "*2119", stored<&D::FanSelect>, changed<&D::FanSelectChanged>};
constexpr UploadItem XmtDelayItem{"XmtDelay", "*1022", stored<&D::XmtDelay>, changed<&D::XmtDelayChanged>};
constexpr UploadItem TimeoutLinkItem{"TimeoutLink", "*2051", stored<&D::TimeoutLink>, changed<&D::TimeoutLinkChanged>};

// The six spoken identifiers of a port, sent as the codes of their words.
constexpr UploadItem IdentifierItems[] = {
    {"InitialID1", "*80041", voiceCodes<&D::InitialID1>, changed<&D::InitialID1Changed>, Prefix::Port},
    {"InitialID2", "*80051", voiceCodes<&D::InitialID2>, changed<&D::InitialID2Changed>, Prefix::Port},
    {"InitialID3", "*80061", voiceCodes<&D::InitialID3>, changed<&D::InitialID3Changed>, Prefix::Port},
    {"PendingID1", "*80042", voiceCodes<&D::PendingID1>, changed<&D::PendingID1Changed>, Prefix::Port},
    {"PendingID2", "*80052", voiceCodes<&D::PendingID2>, changed<&D::PendingID2Changed>, Prefix::Port},
    {"PendingID3", "*80062", voiceCodes<&D::PendingID3>, changed<&D::PendingID3Changed>, Prefix::Port},
};
constexpr UploadItem CWSpeedItem{"CWSpeed", "*8000", stored<&D::CWSpeed>, changed<&D::CWSpeedChanged>, Prefix::Port};
// Both tones in one command; CWTone2Changed selects and is cleared as well.
constexpr UploadItem CWTonesItem{"CWTones", "*8001", cwTones, changed<&D::CWTone1Changed>, Prefix::Port};

// The serial command carries the extra's number as its last key, the DTMF
// keys one digit for port and extra: p, p + 3 or p + 6.
constexpr UploadItem IDExtrasItems[] = {
    {.name = "ID1Extras", .keys = "*80071", .value = stored<&D::ID1Extras>, .flag = changed<&D::ID1ExtrasChanged>,
     .prefix = Prefix::Port, .indexBase = 0, .dtmfKeys = "*8007", .dtmfIndex = Index::Digits},
    {.name = "ID2Extras", .keys = "*80072", .value = stored<&D::ID2Extras>, .flag = changed<&D::ID2ExtrasChanged>,
     .prefix = Prefix::Port, .indexBase = 3, .dtmfKeys = "*8007", .dtmfIndex = Index::Digits},
    {.name = "ID3Extras", .keys = "*80073", .value = stored<&D::ID3Extras>, .flag = changed<&D::ID3ExtrasChanged>,
     .prefix = Prefix::Port, .indexBase = 6, .dtmfKeys = "*8007", .dtmfIndex = Index::Digits},
};
constexpr UploadItem SpeechEnableItem{"SpeechEnable", "*8008", stored<&D::SpeechEnable>,
                                      changed<&D::SpeechEnableChanged>, Prefix::Port};
constexpr UploadItem ConstantIDItem{"ConstantID", "*8009", stored<&D::ConstantID>, changed<&D::ConstantIDChanged>,
                                    Prefix::Port};

constexpr UploadItem CWIDItems[] = {
    {"CWID1", "*8002", cwCodes<&D::CWID1>, changed<&D::CWID1Changed>, Prefix::Port},
    {"CWID2", "*8003", cwCodes<&D::CWID2>, changed<&D::CWID2Changed>, Prefix::Port},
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
