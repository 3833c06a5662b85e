#pragma once
// What the benchmarks share: a fresh temporary folder, a desktop whose
// program folder is that folder, and a database padded with ten times as
// many keys that the program does not know.

#include "platform/Platform.h"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace pelix::bench {

// Creates a folder "<prefix>-XXXXXX" in the temporary folder.
inline std::string makeTempFolder(const std::string& prefix)
{
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) std::abort();
    return name.data();
}

class BenchDesktop final : public Desktop {
public:
    explicit BenchDesktop(std::string folder) : folder_(std::move(folder)) {}
    std::string programFolder() override { return folder_; }
    bool openTextFile(const std::string&) override { return false; }
    bool openHelp(const std::string&) override { return false; }
    void terminate(int code) override { std::exit(code); }

private:
    std::string folder_;
};

// The bytes followed by a section holding ten unknown keys for every key
// they hold.
inline std::string withTenfoldUnknownKeys(const std::string& bytes, const std::string& valueText)
{
    size_t keys = 0;
    for (char c : bytes) keys += c == '=';
    std::string padded = bytes + "[Notes]\r\n";
    for (size_t i = 0; i < keys * 10; ++i)
        padded += "Unknown" + std::to_string(i) + "=" + valueText + " " + std::to_string(i) + "\r\n";
    return padded;
}

} // namespace pelix::bench
