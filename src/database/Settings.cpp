/*
 * Wraps the profile functions that read and write one INI key, so that a failure shows the system
 * error box instead of escaping. While profile::inBatch reports the file, reads and unexpected
 * write failures are rethrown to the caller instead. ShowSystemError builds its box from
 * currentError, which sorts the exception being handled, so it shows a number only when called
 * inside a catch handler. The other functions scan lines for an old key, split a path and play a
 * WAV file.
 */
#include "database/Settings.h"

#include "platform/IniDocument.h"
#include "platform/Platform.h"
#include "platform/ProfileFiles.h"

#include <exception>
#include <new>
#include <system_error>

namespace pelix {

namespace {

constexpr const char* kModule = "Declarations";

// Error numbers of the error box.
constexpr int kInvalidArgument = 5;   // "Invalid procedure call or argument"
constexpr int kOutOfMemory = 7;
constexpr int kSubscriptOutOfRange = 9;
constexpr int kFileAccess = 75;       // "Path/File access error"

struct ErrorInfo {
    int number = 0;
    std::string description;
};

// Number and description of the exception being handled; 0 and "" when
// none is.
ErrorInfo currentError()
{
    std::exception_ptr current = std::current_exception();
    if (!current) return {};
    try {
        // Rethrowing is how the current exception's type is learned. The clauses run from most to
        // least specific, so a SystemError keeps its own number rather than falling into the
        // std::exception clause.
        std::rethrow_exception(current);
    } catch (const SystemError& e) {
        return {e.number(), e.what()};
    } catch (const std::out_of_range&) {
        return {kSubscriptOutOfRange, "Subscript out of range"};
    } catch (const std::bad_alloc&) {
        return {kOutOfMemory, "Out of memory"};
    } catch (const std::system_error& e) {
        // Any std::system_error, whatever its code, is shown as a file access error.
        return {kFileAccess, e.what()};
    } catch (const std::exception& e) {
        return {0, e.what()};
    } catch (...) {
        return {0, "Unknown error"};
    }
}

} // namespace

std::string ReadSetting(const std::string& section, const std::string& key, const std::string& file)
{
    try {
        std::optional<std::string> value = profile::read(file, section, key);
        // A literal "Default" reads the same as a missing key.
        if (!value || *value == "Default") return {};
        // Blanks trimmed in place.
        const size_t first = value->find_first_not_of(' ');
        if (first == std::string::npos) return {};
        // Only spaces are trimmed: "  12  " gives "12", while a tab stays. The tail is erased
        // before the head so that first still indexes the same character.
        value->erase(value->find_last_not_of(' ') + 1);
        value->erase(0, first);
        return std::move(*value);
    } catch (...) {
        // A failed read of a file in a batch (a whole load) is the batch's
        // owner's to report, once.
        if (profile::inBatch(file)) throw;
        ShowSystemError(kModule, "ReadSetting", "", file);
        return {};
    }
}

bool WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file)
{
    try {
        std::string reason;
        if (value.find_first_of("\r\n") != std::string::npos)
            throw SystemError(kInvalidArgument, "a value holding a line break cannot be written");
        if (!profile::write(file, section, key, value, &reason))
            throw SystemError(kFileAccess, reason.empty() ? "the file cannot be written" : reason);
        return true;
    } catch (const SystemError&) {
        ShowSystemError(kModule, "WriteSetting", "", file);
        return false;
    } catch (...) {
        if (profile::inBatch(file)) throw;
        ShowSystemError(kModule, "WriteSetting", "", file);
        return false;
    }
}

bool DatFileHasKey(const std::string& path, const std::string& key)
{
    std::optional<std::string> bytes;
    try {
        bytes = profile::readFileBytes(path);
    } catch (...) {
        return false;
    }
    // A missing file reads as no key, and an empty file falls through the loop to false.
    if (!bytes) return false;
    const std::string& text = *bytes;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos) end = text.size();
        std::string_view line(text.data() + start, end - start);
        // substr yields at most 11 characters, so a shorter key matches only a line equal to it,
        // and a key longer than 11 never matches.
        if (line.substr(0, 11) == key) return true;
        // Next line: past CR LF, LF or CR.
        start = end;
        if (start < text.size() && text[start] == '\r') ++start;
        if (start < text.size() && text[start] == '\n') ++start;
    }
    return false;
}

void ShowSystemError(const std::string& module, const std::string& procedure, const std::string& marker,
                     const std::string& extra)
{
    // Outside a catch handler this gives number 0 and an empty description.
    const ErrorInfo error = currentError();
    std::string location = module + ": " + procedure;
    if (!marker.empty()) location += ": " + marker;

    MessageBoxSpec box;
    box.title = "***** Pelix SYSTEM ERROR *****";
    box.text = "Error Number = " + std::to_string(error.number) + "\r\n" +
               "Error = " + error.description + "\r\n" +
               "Location = " + location + "\r\n" +
               "\r\n" + extra + "\r\n" + "\r\n" +
               "Please save this information for support assistance";
    box.buttons = Buttons::OK;
    box.icon = Icon::Critical;
    prompts().messageBox(box);
}

std::string FileNameOf(const std::string& path)
{
    std::size_t cut = path.find_last_of("/\\");
    // For example "a/b\\c.dat" gives "c.dat", and a path without a separator comes back whole.
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool PlaySoundFile(const std::string& path)
{
    return sound().playFile(path, true);
}

bool PlayWave(const std::string& path)
{
    return PlaySoundFile(path);
}

} // namespace pelix
