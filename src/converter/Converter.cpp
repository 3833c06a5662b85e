#include "converter/Converter.h"

#include "database/KeyLoad.h"
#include "lookups/TokenString.h"
#include "platform/NumberText.h"
#include "platform/Platform.h"
#include "platform/ProfileFiles.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <limits>
#include <system_error>

namespace fs = std::filesystem;

namespace pelix::converter {

namespace {

constexpr const char* kVersion = "Version";
constexpr const char* kMacros = "Macros";
constexpr const char* kWaitText = "Please wait while your      file is converted";

// The function numbers that moved between the previous firmware and 8.00:
// old numbers first..last become first + shift..last + shift. The previous
// firmware had seven user functions where 8.00 has eight, and the analog
// reads, zero-hang-time and autopatch functions changed places.
struct RenumberRow {
    int first;
    int last;
    int shift;
};
constexpr RenumberRow kRenumbering[] = {
    {87, 94, +244},    // read ADC channel 1..8
    {95, 101, -3},     // user function ON
    {102, 108, -2},    // user function OFF
    {109, 115, -1},    // user function pulse
    {331, 333, -244},  // port 1..3 zero hang time
    {336, 338, +362},  // autodial 911 .. disable autopatch
};

std::int64_t renumbered(std::int64_t n)
{
    for (const RenumberRow& row : kRenumbering)
        if (n >= row.first && n <= row.last) return n + row.shift;
    return n;
}

// One token of a macro value, or nullopt when it is not a number. A whole
// number is looked up once by its value and written in plain decimal
// ("087" and "87.0" are 87, "013" becomes "13"); any other number keeps its
// own text.
std::optional<std::string> convertToken(std::string_view token)
{
    if (token == "NONE" || token == "STORED") return std::string(token);
    if (!isNumber(token)) return std::nullopt;
    const size_t point = token.find('.');
    const bool whole = point == std::string_view::npos ||
                       token.find_first_not_of('0', point + 1) == std::string_view::npos;
    const std::int64_t n = numericValue(token);
    const bool fits = n >= -std::numeric_limits<std::int32_t>::max() && n <= std::numeric_limits<std::int32_t>::max();
    if (!whole || !fits) return std::string(token);
    return decimalText(renumbered(n));
}

template <std::size_t N>
void readFamily(TextArray<N>& entries, const char* family, const IniDocument& file)
{
    for (int n = 1; n <= entries.size(); ++n) entries(n) = toUpperAscii(ReadSetting(file, kMacros, indexedKey(family, n)));
}

template <std::size_t N>
void convertFamily(TextArray<N>& entries)
{
    for (std::string& value : entries)
        if (auto converted = ConvertMacroString(value)) value = std::move(*converted);
}

template <std::size_t N>
void writeFamily(const TextArray<N>& entries, const char* family, IniDocument& file)
{
    for (int n = 1; n <= entries.size(); ++n) {
        clock().pump();  // keep the notice drawn
        WriteSetting(file, kMacros, indexedKey(family, n), entries(n));
    }
}

Answer ask(const std::string& title, const std::string& text, Buttons buttons, Icon icon = Icon::None)
{
    return prompts().messageBox({title, text, buttons, icon, 0});
}

void reportFailure(const std::string& copyPath, const std::string& reason)
{
    ask(ConverterTitle,
        "The converted copy " + copyPath + " was not made:\r\n" + reason +
            "\r\n\r\nYour original dat file is untouched.",
        Buttons::OK, Icon::Critical);
}

// Why a file could not be read.
std::string readFailure(const std::string& path)
{
    std::error_code ec;
    fs::file_status st = fs::status(path, ec);
    if (ec) return "cannot read " + path + ": " + ec.message();
    if (!fs::is_regular_file(st)) return "cannot read " + path + ": not a regular file";
    return "cannot read " + path;
}

// Why the copy may not be written over what stands at its path; "" when it
// may. A read-only file keeps its contents, for every user; a name that
// leads to the chosen file (a link) would overwrite the chosen file.
std::string copyRefusal(const std::string& chosen, const std::string& copyPath)
{
    std::error_code ec;
    if (fs::equivalent(chosen, copyPath, ec)) return copyPath + " is the chosen file itself";
    const fs::file_status st = fs::status(copyPath, ec);
    constexpr fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (!ec && fs::is_regular_file(st) && (st.permissions() & writable) == fs::perms::none)
        return "cannot write " + copyPath + ": the file is read-only";
    return {};
}

} // namespace

std::string ReadSetting(const IniDocument& file, std::string_view section, std::string_view key)
{
    std::string value = trimBlanks(file.get(section, key).value_or(std::string()));
    return value == "Default" ? std::string() : value;
}

bool WriteSetting(IniDocument& file, std::string_view section, std::string_view key, std::string_view value)
{
    return file.set(section, key, value);
}

std::string ConvertedCopyPath(const std::string& chosenPath)
{
    // The cut stays within the file name, so that a short name without an
    // extension never puts the copy into another folder.
    const size_t slash = chosenPath.find_last_of('/');
    const size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const size_t keep = std::max(chosenPath.size() >= 4 ? chosenPath.size() - 4 : 0, nameStart);
    return chosenPath.substr(0, keep) + "_converted" + ".dat";
}

std::string NumberAsText(std::string_view text)
{
    const double v = leadingNumber(text);
    if (v == 0.0) return "0";
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
    return ec == std::errc() ? std::string(buffer, end) : std::string("0");
}

bool AlreadyConverted(const IniDocument& file)
{
    return NumberAsText(ReadSetting(file, kVersion, "Converted")) == ConvertedVersion;
}

std::optional<std::string> ConvertMacroString(std::string_view value)
{
    if (value.empty()) return std::nullopt;
    const auto tokens = splitAtEveryBlank(value);
    if (tokens.size() > 255) return std::nullopt;  // the controller's token counter is 8 bits
    std::string result;
    result.reserve(value.size() + tokens.size() * 2);
    for (std::string_view token : tokens) {
        auto converted = convertToken(token);
        if (!converted) return std::nullopt;
        result += ' ';
        result += *converted;
    }
    return result;
}

void ReadMacroSections(ConverterState& state, const IniDocument& file)
{
    state.HASEEPROM = NumberAsText(ReadSetting(file, kVersion, "HASEEPROM"));
    readFamily(state.Macro, "Macro", file);
    readFamily(state.ShortMacro, "ShortMacro", file);
    state.ExtendedMacroFromCurrentFile = state.HASEEPROM != "0";
    if (state.ExtendedMacroFromCurrentFile) readFamily(state.ExtendedMacro, "ExtendedMacro", file);
}

void ConvertMacroArrays(ConverterState& state)
{
    convertFamily(state.Macro);
    convertFamily(state.ShortMacro);
    if (state.ExtendedMacroFromCurrentFile) convertFamily(state.ExtendedMacro);
}

bool WriteConvertedFile(const ConverterState& state, IniDocument& file, const std::string& copyPath,
                        std::string* error)
{
    for (const char* key : {"PelixVersion", "FirmwareVersion", "Converted"})
        WriteSetting(file, kVersion, key, ConvertedVersion);
    writeFamily(state.Macro, "Macro", file);
    writeFamily(state.ShortMacro, "ShortMacro", file);
    // Without the EEPROM the array does not hold this file's macros: its
    // keys stay as the chosen file had them.
    if (state.ExtendedMacroFromCurrentFile) writeFamily(state.ExtendedMacro, "ExtendedMacro", file);
    return profile::writeFileAtomically(copyPath, file.serialize(), error);
}

void ConversionDialogue(ConverterState& state)
{
    for (;;) {
        FileDialogSpec dialog;
        dialog.title = "Open Pelix Data File";
        dialog.filter = "Pelix Data File (*.dat) | *.dat";
        const std::optional<std::string> chosen = prompts().openFile(dialog);
        if (!chosen) return;

        const std::string copyPath = ConvertedCopyPath(*chosen);
        if (ask(ConverterTitle,
                "Your orginal dat file will be untouched but a copy will be made, named " + copyPath + "." +
                    " Do you wish to continue?",
                Buttons::YesNo) == Answer::No)
            return;

        // The chosen file is read once; its bytes become the copy.
        const std::optional<std::string> bytes = profile::readFileBytes(*chosen);
        IniDocument file = IniDocument::parse(bytes ? std::string_view(*bytes) : std::string_view());
        if (AlreadyConverted(file)) {
            if (ask(ConverterTitle,
                    "This dat file has already been converted for use with Version 8.00. Please choose "
                    "another file",
                    Buttons::RetryCancel) == Answer::Cancel)
                return;
            continue;
        }
        std::string error = bytes ? copyRefusal(*chosen, copyPath) : readFailure(*chosen);
        if (!error.empty()) {
            reportFailure(copyPath, error);
            continue;
        }

        prompts().showNotice("", kWaitText);
        ReadMacroSections(state, file);
        ConvertMacroArrays(state);
        if (!WriteConvertedFile(state, file, copyPath, &error)) {
            prompts().hideNotice();
            reportFailure(copyPath, error);
            continue;
        }
        clock().pump();
        clock().sleep(PauseMs);
        prompts().hideNotice();

        if (ask("Conversion Complete!", "Would you like to convert another .dat file?", Buttons::YesNo) ==
            Answer::No)
            return;
    }
}

} // namespace pelix::converter
