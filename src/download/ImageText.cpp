#include "download/ImageText.h"

#include "database/Settings.h"

#include <fstream>
#include <iterator>

namespace pelix {

std::string readImageFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) throw SystemError(imageerror::kFileNotFound, "File not found");
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw SystemError(imageerror::kFileAccess, "Path/File access error");
    return bytes;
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

} // namespace pelix
