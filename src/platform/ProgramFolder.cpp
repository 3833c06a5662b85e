/*
 * Picks the per-user folder from PELIX_HOME, XDG_DATA_HOME or the home folder, turns it into an
 * absolute, normalized path with no trailing slash, then creates it and its parents and records
 * the system's reason when it cannot be made or written. The form without arguments reads the
 * environment and passes the three values to the form that tests can call directly.
 */
#include "platform/ProgramFolder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelix {

namespace {

// Creates the folder and its parents (the umask applies); gives the
// system's reason when that fails.
std::string makeFolder(const std::string& folder)
{
    struct stat st {};
    // An existing path ends the recursion: a folder succeeds, and anything else gives ENOTDIR, so
    // a plain file at "/home/u/.local" makes every folder below it fail with that reason.
    if (::stat(folder.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? std::string() : std::strerror(ENOTDIR);
    const size_t slash = folder.find_last_of('/');
    // slash > 0 stops at the root: for "/a" the slash is at 0, so no parent "" is attempted.
    if (slash != std::string::npos && slash > 0) {
        std::string parentProblem = makeFolder(folder.substr(0, slash));
        if (!parentProblem.empty()) return parentProblem;
    }
    // EEXIST counts as success, so a folder that appears between the stat and this call is still
    // accepted.
    if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST) return std::strerror(errno);
    return {};
}

std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

} // namespace

ProgramFolderChoice chooseProgramFolder(const std::string& pelixHome, const std::string& xdgDataHome,
                                        const std::string& home)
{
    std::filesystem::path folder;
    if (!pelixHome.empty())
        folder = pelixHome;
    else if (!xdgDataHome.empty() && xdgDataHome.front() == '/')
        folder = std::filesystem::path(xdgDataHome) / "pelix";
    else
        folder = std::filesystem::path(home) / ".local/share/pelix";
    std::error_code ec;
    // The error_code form of absolute() does not throw. A relative path is taken against the
    // working directory, so an empty home gives "<cwd>/.local/share/pelix"; lexically_normal drops
    // "." and ".." without touching the disk.
    folder = std::filesystem::absolute(folder, ec).lexically_normal();
    ProgramFolderChoice c;
    c.folder = folder.string();
    while (c.folder.size() > 1 && c.folder.back() == '/') c.folder.pop_back();
    c.problem = makeFolder(c.folder);
    // access() also knows read-only mounts.
    if (c.problem.empty() && ::access(c.folder.c_str(), W_OK | X_OK) != 0) c.problem = std::strerror(errno);
    return c;
}

ProgramFolderChoice chooseProgramFolder()
{
    std::string home = environment("HOME");
    // When HOME is unset or empty the password database supplies the home; if that also fails,
    // home stays empty.
    if (home.empty())
        if (const passwd* user = ::getpwuid(::getuid()); user && user->pw_dir) home = user->pw_dir;
    return chooseProgramFolder(environment("PELIX_HOME"), environment("XDG_DATA_HOME"), home);
}

} // namespace pelix
