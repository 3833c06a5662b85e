#pragma once
// Files for the benchmarks: a temporary folder of their own and a database
// padded with ten times as many keys that the program does not know.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace pelix::bench {

// A new folder under the system's temporary folder.
inline std::string makeTempFolder(const std::string& prefix)
{
    std::string tmpl = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    std::vector<char> name(tmpl.begin(), tmpl.end());
    name.push_back('\0');
    if (!::mkdtemp(name.data())) std::abort();
    return name.data();
}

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
