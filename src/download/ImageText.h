#pragma once
// The text of a memory image file: read whole, split into lines at CR LF,
// CR or LF (a line end at the very end of the file opens no further line).

#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

namespace pelix {

// Error numbers of the system error box that the decoders raise.
namespace imageerror {
inline constexpr int kInvalidCall = 5;   // "Invalid procedure call or argument"
inline constexpr int kOverflow = 6;      // "Overflow"
inline constexpr int kTypeMismatch = 13; // "Type mismatch"
inline constexpr int kFileNotFound = 53; // "File not found"
inline constexpr int kPastEnd = 62;      // "Input past end of file"
inline constexpr int kFileAccess = 75;   // "Path/File access error"
} // namespace imageerror

// The whole file; throws SystemError (file not found) when it cannot be
// read. Only a regular file is read: a device or a pipe could block forever.
std::string readImageFile(const std::string& path);

// Creates or truncates a regular file for writing; throws SystemError
// (path/file access error) when that is not possible or the path names
// something other than a regular file.
std::ofstream createOutputFile(const std::string& path);

// Walks the lines of a text one by one.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text) : text_(text) {}
    // The next line without its line end; false at the end of the text.
    bool next(std::string_view& line);

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// The number of lines of a text, as LineSplitter gives them.
int countLines(std::string_view text);

// A byte the database file can hold in a value: not NUL, CR or LF. The
// decoders store no other: a value that loses bytes this way is checked
// as it stands, like any other value of the image.
inline bool storable(std::uint8_t c) { return c != 0 && c != '\n' && c != '\r'; }
// The text without the bytes the database file cannot hold.
std::string storableText(std::string_view text);

} // namespace pelix
