// The upload of the macros and the messages: macros 41 to 105 (S12, S13),
// macros 1 to 40 and the ports allowed to run each macro (S27, S28), the
// receiver and logic-input macros (S29, S30), the message macros and DTMF
// memories with the DTMF tone timing (S33 to S36), the voice recorder's
// chip and tables and the voice responses (S58, S60, S66).

#include "database/Store.h"
#include "link/DTMF.h"
#include "link/UploadItems.h"
#include "link/UploadSections.h"
#include "platform/NumberText.h"

namespace pelix {

namespace {

using D = Declarations;

// ---- Macros ----------------------------------------------------------------------------

// A table of macros: macro m = n + base is stored by "*4002" m "*" and its
// functions, or erased by "*4003" and m when it is "NONE STORED".
// Columns: stored macro, flag, count, base, then how the forms differ:
// the end of the serial store command (the DTMF keys end with "*" and no
// terminator) and the digits of the macro number in the DTMF erase (three
// in the serial text).
struct MacroTable {
    ItemValue macro;
    ItemFlag flag;
    int count;
    int base;
    const char* serialStoreEnd;
    int dtmfEraseDigits;
};

constexpr MacroTable ShortMacros{stored<&D::ShortMacro>, changed<&D::ShortMacroChanged>, 50, 40, "*", 2};
constexpr MacroTable ExtendedMacros{stored<&D::ExtendedMacro>, changed<&D::ExtendedMacroChanged>, 15, 90, "*", 3};
constexpr MacroTable Macros{stored<&D::Macro>, changed<&D::MacroChanged>, 40, 0, "**", 3};

// The command keys of storing and of erasing a macro.
constexpr const char* MacroStoreKeys = "*4002";
constexpr const char* MacroEraseKeys = "*4003";

void sendMacros(UploadWalk& w, const MacroTable& table)
{
    for (int n = 1; n <= table.count; ++n) {
        const int m = n + table.base;
        const std::string macro = table.macro(n);
        const bool erased = macro == NoneStored;
        const std::string storeKeys = MacroStoreKeys + decimalText(m) + "*" + (erased ? macro : macroFunctions(macro));
        const std::string command = erased ? MacroEraseKeys + zeroPadded(m, 3) : storeKeys + table.serialStoreEnd;
        w.item({&table.flag(n)}, {"1" + command}, [&] {
            if (!erased) {
                SendDTMFString(storeKeys + "*");
            } else {
                SendDTMFString(MacroEraseKeys + zeroPadded(m, table.dtmfEraseDigits));
                SendDTMFDigit(store().Terminator);
            }
        });
    }
}

// The macro number has three digits in the serial text, at least two in
// the DTMF keys.
constexpr UploadItem PortToAllowItem{.keys = "*4005", .value = stored<&D::PortToAllow>,
    .flag = changed<&D::PortToAllowChanged>, .index = Index::ThreeDigits, .dtmfIndex = Index::TwoDigits};

// Both macros of a port go out together, whichever of them changed.
constexpr UploadItem RcvMacroActiveItem{.keys = "*21131", .value = stored<&D::RcvMacroActive>,
    .flag = changed<&D::RcvMacroActiveChanged>, .prefix = Prefix::Port};
constexpr UploadItem RcvMacroInactiveItem{.keys = "*21130", .value = stored<&D::RcvMacroInactive>,
    .flag = changed<&D::RcvMacroInactiveChanged>, .prefix = Prefix::Port};

constexpr UploadItem LogicInputItems[] = {
    {.keys = "*2101", .value = stored<&D::AlarmLowMacroNum>, .flag = changed<&D::AlarmLowMacroNumChanged>,
     .index = Index::Digits},
    {.keys = "*2102", .value = stored<&D::AlarmHighMacroNum>, .flag = changed<&D::AlarmHighMacroNumChanged>,
     .index = Index::Digits},
};

// ---- Message macros and DTMF memories ------------------------------------------------------

constexpr UploadItem MessageMacroItem{.keys = "*2103", .value = messageMacroCodes,
    .flag = changed<&D::MessageMacroChanged>, .index = Index::TwoDigits};
constexpr UploadItem DTMFMemoryItem{.keys = "*2105", .value = dtmfMemoryDigits, .flag = changed<&D::DTMFMemoryChanged>,
    .index = Index::TwoDigits};
constexpr UploadItem DTMFDurItem{.keys = "*2106", .value = stored<&D::DTMFDur>, .flag = changed<&D::DTMFDurChanged>};
constexpr UploadItem DTMFDelayItem{.keys = "*2107", .value = stored<&D::DTMFDelay>,
    .flag = changed<&D::DTMFDelayChanged>};

// Message macros and DTMF memories: 1 to `last`, the items from
// `firstOnBoard` on held by the clock board.
struct BoardItems {
    const UploadItem& item;
    int last, firstOnBoard;
    int pauseMs;       // before an item is sent
    int replyPauseMs;  // between a command and its wait
    WhenSkipped whenSkipped;
};

void boardItems(UploadWalk& w, const BoardItems& items)
{
    for (int n = 1; n <= items.last; ++n) {
        bool& flag = items.item.flag(n);
        if (!w.selected({&flag})) {
            if (items.whenSkipped == WhenSkipped::MakesSteps) w.step();
            continue;
        }
        if (items.pauseMs > 0) UploadWalk::sleep(items.pauseMs);
        if (w.serialMode())
            sendOnClockBoard(w, serialText(items.item, n), n >= items.firstOnBoard, 100, items.replyPauseMs);
        else
            w.playDTMF([&] { playItem(items.item, n); });
        flag = false;
        w.checkInterrupt();
        w.step();
    }
}

// ---- Voice recorder ----------------------------------------------------------------------------

std::string dvrSeconds(int n) { return "*" + store().DVRSeconds(n); }

// The voice recorder's tables exist only as serial commands, and have no
// change flags (flag nullptr: see UploadItem).
constexpr UploadItem DVRSecondsItem{.keys = "*9091", .value = dvrSeconds, .flag = nullptr, .index = Index::Digits,
    .serialOnly = true};
constexpr UploadItem DVRTracksItem{.keys = "*9092", .value = stored<&D::DVRTracks>, .flag = nullptr,
    .index = Index::TwoDigits, .serialOnly = true};
constexpr UploadItem DVRRowsUsedItem{.keys = "*9093", .value = stored<&D::DVRRowsUsed>, .flag = nullptr,
    .index = Index::TwoDigits, .serialOnly = true};
constexpr UploadItem ISDSelectItem{.keys = "*7007", .value = stored<&D::ISDSelect>,
    .flag = changed<&D::ISDSelectChanged>};
constexpr UploadItem VoiceResponseItem{.keys = "*2135", .value = stored<&D::VoiceResponse>,
    .flag = changed<&D::VoiceResponseChanged>};

} // namespace

// ---- Macros ------------------------------------------------------------------------------------

void sendS12ShortMacros(UploadWalk& w) { sendMacros(w, ShortMacros); }
void sendS13ExtendedMacros(UploadWalk& w) { sendMacros(w, ExtendedMacros); }
void sendS27Macros(UploadWalk& w) { sendMacros(w, Macros); }

void sendS28PortToAllow(UploadWalk& w)
{
    // A restriction never loaded (macros 91 to 105 without the EEPROM)
    // selects no port: sending it would lock the macro out everywhere.
    for (int n = 1; n <= 105; ++n) sendUnlessEmpty(w, PortToAllowItem, n);
}

void sendS29ReceiverMacros(UploadWalk& w) { sendItem(w, {&RcvMacroActiveItem, &RcvMacroInactiveItem}, w.port); }

void sendS30LogicInputMacros(UploadWalk& w)
{
    for (int n = 1; n <= 5; ++n) {
        for (const UploadItem& item : LogicInputItems) {
            // A macro "0" is no macro: it is not sent and its flag stays as it is.
            if (item.value(n) == "0")
                w.step();
            else
                sendItem(w, item, n);
        }
    }
}

// ---- Message macros and DTMF memories ------------------------------------------------------------

void sendS33MessageMacros(UploadWalk& w)
{
    // A message macro that is not sent makes no progress step.
    boardItems(w, {MessageMacroItem, store().HasRTC ? 70 : 40, 41, 150, 10, WhenSkipped::NoSteps});
}

void sendS34DTMFMemories(UploadWalk& w)
{
    boardItems(w, {DTMFMemoryItem, store().HasRTC ? 50 : 20, 21, 0, 0, WhenSkipped::MakesSteps});
}

void sendS35DTMFDur(UploadWalk& w) { sendItem(w, DTMFDurItem, 0); }
void sendS36DTMFDelay(UploadWalk& w) { sendItem(w, DTMFDelayItem, 0); }

// ---- Voice recorder and voice responses ----------------------------------------------------------

void sendS58ISDSelect(UploadWalk& w) { sendItem(w, ISDSelectItem, 0); }
void sendS60VoiceResponse(UploadWalk& w) { sendItem(w, VoiceResponseItem, 0); }

void sendS66DVRTables(UploadWalk& w)
{
    // The tables exist only as serial commands: a DTMF upload makes the two
    // steps without writing rows into the push-to-talk port.
    const bool rows = w.complete && w.serialMode();
    const auto row = [&w](const UploadItem& item, int n) {
        w.sendSerial(serialText(item, n));
        w.checkInterrupt();
    };
    if (rows) {
        const int seconds = store().ISDSelect == "1" ? 128 : 64;
        for (int n = 1; n <= seconds; ++n) row(DVRSecondsItem, n);
    }
    w.step();
    if (rows) {
        for (int n = 1; n <= 20; ++n) row(DVRTracksItem, n);
        for (int n = 1; n <= 20; ++n) row(DVRRowsUsedItem, n);
    }
    w.step();
}

} // namespace pelix
