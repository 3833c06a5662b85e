#pragma once
// What the benchmarks share: a fresh temporary folder and a desktop whose
// program folder is that folder.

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

} // namespace pelix::bench
