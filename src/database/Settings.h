#pragma once
// Small services that the whole program uses: one key of an INI-format
// file (the database file, pelix.ini), the test for an old key, the system
// error box of the general error handlers, the file name of a path and
// playing a WAV file.

#include <stdexcept>
#include <string>

namespace pelix {

// An error that carries the system's error number, for the error box.
class SystemError : public std::runtime_error {
public:
    SystemError(int number, const std::string& description)
        : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

// The value of a key, blanks removed at either end. A missing file,
// section or key, an empty value and the value "Default" read as "".
// Reading never creates a file.
std::string ReadSetting(const std::string& section, const std::string& key, const std::string& file);

// Sets one key, creating the file, section or key where missing. A value
// holding CR or LF is refused. False (after the system error box) when
// nothing was written.
bool WriteSetting(const std::string& section, const std::string& key, const std::string& value,
                  const std::string& file);

// True when a line of the file begins with the key: the line's first 11
// characters (the whole line when shorter) equal the key, case included.
// Lines may end in CR LF, LF or CR. A file that cannot be read gives false.
bool DatFileHasKey(const std::string& path, const std::string& key);

// The system error box for the error being handled (the current
// exception, if any): its number, its description, the location
// "module: procedure[: marker]" and the extra text.
void ShowSystemError(const std::string& module, const std::string& procedure, const std::string& marker,
                     const std::string& extra);

// The last element of a path split at "/" and "\"; "" when the path ends
// with a separator.
std::string FileNameOf(const std::string& path);

// Plays a WAV file and returns when it has ended; false when it did not play.
bool PlaySoundFile(const std::string& path);
bool PlayWave(const std::string& path);

} // namespace pelix
