/*
 * Builds both transport forms of one uploadable row: the serial text (prefix digit, optional port
 * key, command keys, index, value) and the DTMF keys, which fall back to the serial columns
 * wherever a dtmf column is unset and end with the terminator. flagsOf and commandsOf gather the
 * flags and the texts of several rows, so that sendItem can hand them to UploadWalk::item as one
 * item, and the transport decides which form goes out. The other send helpers vary that rule: they
 * skip empty values, keep flags, or only report whether they sent. The encoders turn
 * blank-separated words into codes and drop any token with no code.
 */
#include "link/UploadItems.h"

#include "link/DTMF.h"
#include "lookups/Init_IDs.h"
#include "platform/IniDocument.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"

#include <algorithm>

namespace pelix {

namespace {

// The blank-separated tokens of a text, each trimmed, coded by `code`;
// empty tokens and tokens without a code add nothing.
template <class Code>
std::string encodeTokens(std::string_view text, Code code)
{
    std::string result;
    std::size_t start = 0;
    // The loop test is <= so that the last token is read. Example: for "A B", "A" is read at 0,
    // "B" at 2, and then start becomes 4, which is past the size of 3. Empty text yields one empty
    // token and so an empty result.
    while (start <= text.size()) {
        std::size_t end = text.find(' ', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string token = trimBlanks(text.substr(start, end - start));
        if (!token.empty()) {
            try {
                result += code(token);
            } catch (...) {
                // A token that cannot be coded is passed over like an unknown one.
            }
        }
        // Runs of blanks yield empty tokens, which the check above passes over.
        start = end + 1;
    }
    return result;
}

std::string indexText(Index index, int n)
{
    switch (index) {
    case Index::Digits:
    case Index::BeforeKeys: return decimalText(n);
    case Index::TwoDigits: return zeroPadded(n, 2);
    case Index::ThreeDigits: return zeroPadded(n, 3);
    // Same and None write no index. Same only has a meaning once playItem has replaced it with the
    // serial index.
    case Index::Same:
    case Index::None: break;
    }
    return {};
}

// The command keys with the index where it stands, the port key first.
std::string commandKeys(const std::string& keys, Index index, const UploadItem& item, int i)
{
    const std::string n = indexText(index, i + item.indexBase);
    // The port key is i itself, without indexBase.
    const std::string port = item.portKey ? decimalText(i) : "";
    // Example: for keys "*2103" with TwoDigits, i = 5 and base 0, the result is "*210305". With
    // BeforeKeys and i = 3 it is "3*2103".
    return index == Index::BeforeKeys ? port + n + keys : port + keys + n;
}

} // namespace

// ---- Encoders --------------------------------------------------------------------------

std::string VoiceTextToCodes(std::string_view text)
{
    return encodeTokens(text, [](const std::string& t) { return VocabWordToCode(t); });
}

std::string CWTextToCodes(std::string_view text)
{
    return encodeTokens(text, [](const std::string& t) { return CWCharToCode(t); });
}

// ---- The two forms of a row ------------------------------------------------------------

std::string serialText(const UploadItem& item, int i)
{
    // With Prefix::Port the digit is i, so a per-port row must be called with the port of the
    // pass.
    const std::string prefix = item.prefix == Prefix::One ? "1" : decimalText(i);
    return prefix + commandKeys(item.keys, item.index, item, i) + item.value(i);
}

void playItem(const UploadItem& item, int i)
{
    if (item.serialOnly) return;
    if (item.dtmf) {
        item.dtmf(item, i);
        return;
    }
    if (item.dtmfPauseMs > 0) clock().sleep(item.dtmfPauseMs);
    // An unset dtmfKeys, dtmfIndex or dtmfValue takes the serial column.
    const std::string keys = commandKeys(item.dtmfKeys ? item.dtmfKeys : item.keys,
                                         item.dtmfIndex == Index::Same ? item.index : item.dtmfIndex, item, i);
    const std::string value = (item.dtmfValue ? item.dtmfValue : item.value)(i);
    if (item.played == Played::OneKey) {
        SendDTMFString(keys);
        SendDTMFDigit(value);
    } else {
        SendDTMFString(keys + value);
    }
    // The terminator follows every row, in both Played modes.
    SendDTMFDigit(store().Terminator);
}

void sendOnClockBoard(UploadWalk& w, const std::string& command, bool onBoard, int afterMs, int pauseMs)
{
    const ReplyWait wait = onBoard ? UploadWalk::clockBoardWait() : ReplyWait::Controller;
    w.sendSerial(command, wait, pauseMs);
    if (wait == ReplyWait::ClockBoard) UploadWalk::sleep(afterMs);
}

void addFlag(Flags& flags, bool* flag)
{
    if (std::find(flags.begin(), flags.end(), flag) == flags.end()) flags.push_back(flag);
}

Flags flagsOf(std::initializer_list<const UploadItem*> rows, int i)
{
    Flags flags;
    for (const UploadItem* row : rows)
        if (row->flag) addFlag(flags, &row->flag(i));
    return flags;
}

Commands commandsOf(std::initializer_list<const UploadItem*> rows, int i)
{
    Commands commands;
    for (const UploadItem* row : rows) commands.push_back(serialText(*row, i));
    return commands;
}

void playItems(std::initializer_list<const UploadItem*> rows, int i)
{
    for (const UploadItem* row : rows) playItem(*row, i);
}

void sendItem(UploadWalk& w, std::initializer_list<const UploadItem*> rows, int i, int steps)
{
    w.item(flagsOf(rows, i), commandsOf(rows, i), [&] { playItems(rows, i); }, ReplyWait::Controller, steps);
}

void sendUnlessEmpty(UploadWalk& w, const UploadItem& item, int i)
{
    // Blanks alone count as empty. The step keeps the progress total the same as when the item is
    // sent.
    if (trimBlanks(item.value(i)).empty())
        w.step();
    else
        sendItem(w, item, i);
}

bool sendSelected(UploadWalk& w, std::initializer_list<const UploadItem*> rows, int i)
{
    // Unlike sendItem, this neither clears the flags nor makes a step.
    if (!w.selected(flagsOf(rows, i))) return false;
    w.send(commandsOf(rows, i), [&] { playItems(rows, i); });
    return true;
}

void sendKeepingFlags(UploadWalk& w, std::initializer_list<const UploadItem*> rows, int i)
{
    // The interrupt is checked only after a send, but the step is made in every case.
    if (sendSelected(w, rows, i)) w.checkInterrupt();
    w.step();
}

// ---- Texts shared by several items --------------------------------------------------------

std::string macroFunctions(const std::string& macro)
{
    std::string funcs = macro;
    // Example: "1 2 3" becomes "1*2*3".
    std::replace(funcs.begin(), funcs.end(), ' ', '*');
    return funcs;
}

std::string messageMacroCodes(int n)
{
    const std::string& macro = store().MessageMacro(n);
    return macro == NoneStored ? std::string() : VoiceTextToCodes(macro);
}

std::string dtmfMemoryDigits(int n)
{
    const std::string& memory = store().DTMFMemory(n);
    if (memory == NoneStored) return {};
    std::string digits;
    for (char c : memory)
        if (c != ' ') digits += c;
    return digits;
}

} // namespace pelix
