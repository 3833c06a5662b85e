// Offsets 1576 to 3514: message macros 1 to 40, identifier extras, macros 1
// to 90 with the DTMF codes that run them, and the ports allowed to run
// macros 1 to 90.

#include "download/EramDecode.h"

#include "lookups/LookupTable.h"
#include "platform/IniDocument.h"

namespace pelix::eram {

namespace {

using D = Declarations;

// A message macro: up to nine words of ten lines, "0" ends it, 255 is the
// word "ZERO"; "NONE STORED" when no word is left.
void messageMacro(Reader& r, D& d, int n, Slot slot)
{
    std::string words;
    bool ended = false;
    for (int line = 1; line <= 10; ++line) {
        const std::string_view v = r.next();
        if (ended || line == 10) continue;
        if (v == "0") {
            ended = true;
            continue;
        }
        words += v == "255" ? std::string("ZERO") : vocabularyWord(v);
        words += ' ';
    }
    const std::string trimmed = trimBlanks(words);
    slot(d, n) = trimmed.empty() ? Text("NONE STORED") : trimmed;
}

// An identifier extra: the byte as it reads; a byte 255 carries no value
// and leaves the item as the clearing left it, for the loader to report.
void idExtras(Reader& r, D& d, int n, Slot slot)
{
    const std::string_view v = r.next();
    if (strictByte(v) != 255) slot(d, n) = storableText(v);
}

// Columns: offset, step text, coding, lines per entry, slot, first and last entry, rule, length item, own decoder.
const FieldRow rows[] = {
    {1576, "Message Macros (1576 - 1975)", Coding::Custom, 10, at<&D::MessageMacro>, 1, 40, nullptr, nullptr, messageMacro},
    {1976, "ID Extras (1974 - 1982)", Coding::Custom, 1, at<&D::ID1Extras>, 1, 1, nullptr, nullptr, idExtras},
    {1977, nullptr, Coding::Custom, 1, at<&D::ID2Extras>, 1, 1, nullptr, nullptr, idExtras},
    {1978, nullptr, Coding::Custom, 1, at<&D::ID3Extras>, 1, 1, nullptr, nullptr, idExtras},
    {1979, nullptr, Coding::Custom, 1, at<&D::ID1Extras>, 2, 2, nullptr, nullptr, idExtras},
    {1980, nullptr, Coding::Custom, 1, at<&D::ID2Extras>, 2, 2, nullptr, nullptr, idExtras},
    {1981, nullptr, Coding::Custom, 1, at<&D::ID3Extras>, 2, 2, nullptr, nullptr, idExtras},
    {1982, nullptr, Coding::Custom, 1, at<&D::ID1Extras>, 3, 3, nullptr, nullptr, idExtras},
    {1983, nullptr, Coding::Custom, 1, at<&D::ID2Extras>, 3, 3, nullptr, nullptr, idExtras},
    {1984, nullptr, Coding::Custom, 1, at<&D::ID3Extras>, 3, 3, nullptr, nullptr, idExtras},
    {1985, "Macros 1 - 40 (1983 - 2622)", Coding::MacroList, 16, at<&D::Macro>, 1, 40},
    {2625, "Macro 1-40 Code (2623 - 2822)", Coding::PackedCode, 5, at<&D::MacroCode>, 1, 40},
    {2825, "Macro 41-90 (2823 - 3172)", Coding::MacroList, 7, at<&D::ShortMacro>, 1, 50},
    {3175, "Short Macro 41-90 Code (3173- 3422)", Coding::PackedCode, 5, at<&D::ShortMacroCode>, 1, 50},
    {3425, "Macro Port Allow (3423 - 3512)", Coding::Byte, 1, at<&D::PortToAllow>, 1, 90},
};

} // namespace

std::span<const FieldRow> fields1576To3514() { return rows; }

} // namespace pelix::eram
