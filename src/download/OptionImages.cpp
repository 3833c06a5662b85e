// The option images (autopatch and real-time clock) and the copy of a
// Linux host's image with CR LF line ends.

#include "download/LoadEram.h"

#include "database/Settings.h"
#include "database/Store.h"
#include "download/ImageText.h"
#include "download/Progress.h"
#include "lookups/Init_IDs.h"
#include "platform/NumberText.h"

#include <cstdio>
#include <algorithm>
#include <fstream>
#include <optional>
#include <vector>

namespace pelix {

namespace {

using namespace imageerror;

// Characters start..start+length-1 (from 1) of a line, as far as it reaches.
std::string_view mid(std::string_view line, size_t start, size_t length = std::string_view::npos)
{
    return start - 1 < line.size() ? line.substr(start - 1, length) : std::string_view();
}

[[noreturn]] void outOfRange() { throw SystemError(9, "Subscript out of range"); }

// A record's item number: its digits read as a decimal number plus the
// offset of its family, which must land within first..last.
int itemNumber(std::string_view digits, int offset, int first, int last)
{
    const std::int64_t n = numericValue(digits) + offset;
    if (n < first || n > last) outOfRange();
    return static_cast<int>(n);
}

// One pass over the lines of an option image for the records of one kind.
template <class Handle>
void eachRecord(std::string_view text, std::string_view kind, Handle handle)
{
    LineSplitter lines(text);
    std::string_view line;
    while (lines.next(line))
        if (line.substr(0, 2) == kind) handle(line);
}

// The frame of the option decoders: progress window, whole file, the
// passes, the error box.
template <class Passes>
std::int16_t decodeOptionImage(const std::string& path, const char* caption, ProgressLabel label,
                               const char* procedure, const char* extra, Passes passes)
{
    std::int16_t result = 8;
    progressWindow().show(caption, label, false);
    try {
        const std::string text = readImageFile(path);
        passes(std::string_view(text), store());
        result = 0;
    } catch (...) {
        ShowSystemError("LoadEram", procedure, "", extra);
    }
    progressWindow().hide();
    return result;
}

// The words of a "T2" record: pieces 1 to n of the text after the index,
// cut at "*", n being the record's last character.
std::optional<std::string> messageWords(std::string_view line)
{
    const std::string_view rest = mid(line, 5);
    if (rest.empty() || line.back() < '0' || line.back() > '9') throw SystemError(kTypeMismatch, "Type mismatch");
    const int count = line.back() - '0';
    std::vector<std::string_view> pieces;
    size_t start = 0;
    for (;;) {
        const size_t star = rest.find('*', start);
        pieces.push_back(rest.substr(start, star == std::string_view::npos ? star : star - start));
        if (star == std::string_view::npos) break;
        start = star + 1;
    }
    if (static_cast<int>(pieces.size()) - 1 < count) outOfRange();
    if (count == 0) return std::nullopt;
    std::string words;
    for (int k = 1; k <= count; ++k) {
        words += VocabCodeToWord(pieces[static_cast<size_t>(k)]);
        words += ' ';
    }
    return words;
}

} // namespace

std::int16_t LoadAPEram(const std::string& path)
{
    return decodeOptionImage(path, "Decode AP", ProgressLabel::DecodeAP, "LoadAPEram", "Error in Autopatch download",
                             [](std::string_view text, Declarations& d) {
        eachRecord(text, "RA", [&](std::string_view line) {
            d.AutoDial(itemNumber(mid(line, 3, 3), 0, 1, 200)) = storableText(mid(line, 6));
        });
        eachRecord(text, "RT", [&](std::string_view line) {
            d.TollRestrict(itemNumber(mid(line, 3, 3), 0, 1, 100)) = storableText(mid(line, 6));
        });
        eachRecord(text, "RS", [&](std::string_view line) { d.AnswerCode = storableText(mid(line, 3)); });
        eachRecord(text, "RR", [&](std::string_view line) { d.RingNumber = storableText(mid(line, 3)); });
        // "RI" records carry a value that the configuration does not hold.
    });
}

std::int16_t LoadRTCEram(const std::string& path)
{
    // Each family's index must give one of the items the option holds (1 to
    // 30 above the main image's): an index 00 or above 30 would overwrite
    // what the main image gave.
    return decodeOptionImage(path, "Decode RTC", ProgressLabel::DecodingRTC, "LoadRTCEram", "Error in RTC download",
                             [](std::string_view text, Declarations& d) {
        eachRecord(text, "T1", [&](std::string_view line) {
            const int m = itemNumber(mid(line, 3, 2), 10, 11, 40);
            d.FreqString(m) = ReplaceNonDigits(mid(line, 5, 7));
            d.CTCSS(m) = storableText(mid(line, 12, 2));
            d.CTCSSMode(m) = storableText(mid(line, 14, 1));
            d.RadioMode(m) = storableText(mid(line, 15, 1));
        });
        eachRecord(text, "T2", [&](std::string_view line) {
            const int m = itemNumber(mid(line, 3, 2), 40, 41, 70);
            if (auto words = messageWords(line)) d.MessageMacro(m) = *words;
        });
        eachRecord(text, "T3", [&](std::string_view line) {
            const int m = itemNumber(mid(line, 3, 2), 20, 21, 50);
            std::string_view keys = mid(line, 5);
            // The index repeated at the end is no key.
            if (line.size() >= 2 && line.substr(line.size() - 2) == mid(line, 3, 2))
                keys.remove_suffix(std::min<size_t>(2, keys.size()));
            std::string memory;
            for (char key : storableText(keys)) {
                memory += key;
                memory += ' ';
            }
            d.DTMFMemory(m) = memory;
        });
    });
}

std::string convert_Linux(const std::string& path)
{
    const std::string copy = path + ".win";
    bool created = false;
    try {
        const std::string text = readImageFile(path);
        std::ofstream out = createOutputFile(copy);
        created = true;
        LineSplitter lines(text);
        std::string_view line;
        while (lines.next(line)) {
            out.write(line.data(), static_cast<std::streamsize>(line.size()));
            out.write("\r\n", 2);
        }
        out.close();
        if (!out) throw SystemError(kFileAccess, "Path/File access error");
        return copy;
    } catch (...) {
        ShowSystemError("PelixMain", "convert_Linux", "", "Error while converting file " + path + " from Linux to Windows");
        // No half-written copy stays behind.
        if (created) std::remove(copy.c_str());
        return {};
    }
}

} // namespace pelix
