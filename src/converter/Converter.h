#pragma once
// The data file converter: makes a copy of a database file written for the
// previous firmware, with the function numbers inside its macros renumbered
// for firmware 8.00 and its Version section marked as converted. The chosen
// file is only read; the copy is built in memory and written once,
// atomically, so that a failed conversion never leaves a half-written copy.
//
// GUI-free: boxes, the file dialog, the notice and the pause go through the
// platform seams.

#include "database/Array1.h"
#include "platform/IniDocument.h"

#include <optional>
#include <string>
#include <string_view>

namespace pelix::converter {

inline constexpr const char* ConverterTitle = "Ombrin";
inline constexpr const char* ConvertedVersion = "800";
inline constexpr int PauseMs = 5000;

// The program's values, kept from one conversion to the next. Macro and
// ShortMacro are read anew for every file; ExtendedMacro only for a file
// with a non-zero HASEEPROM, and ExtendedMacroFromCurrentFile says whether
// it holds the current file's values.
struct ConverterState {
    TextArray<40> Macro;
    TextArray<50> ShortMacro;
    TextArray<15> ExtendedMacro;
    std::string HASEEPROM = "0";
    bool ExtendedMacroFromCurrentFile = false;
};

// One key of the current file, without any box: blanks removed at either
// end; a missing section or key and the value "Default" read as "".
std::string ReadSetting(const IniDocument& file, std::string_view section, std::string_view key);
// Sets one key of the current file; false (and nothing written) when the
// value or the names cannot be stored.
bool WriteSetting(IniDocument& file, std::string_view section, std::string_view key, std::string_view value);

// The copy's path: the chosen path without its last four characters, then
// "_converted" and ".dat" (club.dat -> club_converted.dat), never cutting
// into the folder ("/op/ab" -> "/op/_converted.dat").
std::string ConvertedCopyPath(const std::string& chosenPath);

// A number held as text, as the converter reads it: its leading numeric
// part written back in its shortest form ("" -> "0", "0800" -> "800",
// "8.00" -> "8", "1.50" -> "1.5").
std::string NumberAsText(std::string_view text);

// True when the Version section's Converted key says the file was already
// converted for firmware 8.00.
bool AlreadyConverted(const IniDocument& file);

// The renumbered macro value, or nullopt when the value cannot be converted
// (empty, 256 tokens or more, a token that is neither "NONE", "STORED" nor a
// number). Every token follows one blank, so a result begins with a blank.
std::optional<std::string> ConvertMacroString(std::string_view value);

// HASEEPROM and the macro arrays from the current file, upper-cased.
void ReadMacroSections(ConverterState& state, const IniDocument& file);
// Every macro entry replaced by its converted value where it converts.
void ConvertMacroArrays(ConverterState& state);
// The three version keys and the macro keys set on the current file, which
// is then written once to copyPath. ExtendedMacro keys are written only when
// the array holds the current file's values; otherwise they stay as the
// chosen file had them. False with a reason when the copy was not written.
bool WriteConvertedFile(const ConverterState& state, IniDocument& file, const std::string& copyPath,
                        std::string* error);

// The whole dialogue, one pass per file, until the user ends it.
void ConversionDialogue(ConverterState& state);

} // namespace pelix::converter
