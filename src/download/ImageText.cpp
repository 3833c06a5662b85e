/*
 * Reads a whole file into a byte string, opens a file for binary writing that truncates it, and
 * walks text one line at a time as views into the caller's text, which countLines uses to count
 * lines. storableText copies only the characters that storable accepts. Failures surface as
 * SystemError with an imageerror code.
 */
#include "download/ImageText.h"

#include "database/Settings.h"

#include <filesystem>
#include <fstream>

namespace pelix {

std::string readImageFile(const std::string& path)
{
    std::error_code ec;
    // The error code is swallowed, so a failed status check also lands here, as does a directory.
    if (!std::filesystem::is_regular_file(path, ec)) throw SystemError(imageerror::kFileNotFound, "File not found");
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) throw SystemError(imageerror::kFileNotFound, "File not found");
    const std::streamoff size = in.tellg();
    std::string bytes;
    if (size > 0) {
        bytes.resize(static_cast<size_t>(size));
        in.seekg(0);
        in.read(bytes.data(), size);
    }
    // An empty file returns an empty string without any read.
    if (size < 0 || in.bad() || (size > 0 && in.gcount() != size))
        throw SystemError(imageerror::kFileAccess, "Path/File access error");
    return bytes;
}

std::ofstream createOutputFile(const std::string& path)
{
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    // A missing path is allowed and gets created; an existing directory is refused.
    if (std::filesystem::exists(status) && !std::filesystem::is_regular_file(status))
        throw SystemError(imageerror::kFileAccess, "Path/File access error");
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    if (!out) throw SystemError(imageerror::kFileAccess, "Path/File access error");
    return out;
}

bool LineSplitter::next(std::string_view& line)
{
    if (pos_ >= text_.size()) return false;
    const char* begin = text_.data() + pos_;
    const char* stop = text_.data() + text_.size();
    const char* end = begin;
    while (end != stop && *end != '\r' && *end != '\n') ++end;
    const std::size_t rest = static_cast<std::size_t>(stop - begin);
    if (end == stop) {
        line = std::string_view(begin, rest);
        pos_ = text_.size();
        return true;
    }
    line = std::string_view(begin, static_cast<std::size_t>(end - begin));
    pos_ += line.size() + 1;
    // "\r\n" counts as one break, but "\n\r" as two: "a\n\rb" gives "a", "" and "b"; "a\n" gives
    // only "a".
    if (*end == '\r' && pos_ < text_.size() && text_[pos_] == '\n') ++pos_;
    return true;
}

int countLines(std::string_view text)
{
    LineSplitter lines(text);
    std::string_view line;
    int n = 0;
    while (lines.next(line)) ++n;
    return n;
}

std::string storableText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (storable(static_cast<std::uint8_t>(c))) out += c;
    return out;
}

} // namespace pelix
