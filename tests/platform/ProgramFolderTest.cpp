// The per-user folder where the program keeps what it writes.

#include "platform/ProgramFolder.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace pelix::test {
namespace {

namespace fs = std::filesystem;

// Each case passes a PELIX_HOME value, an XDG_DATA_HOME value and the home folder; the table shows
// PELIX_HOME winning over XDG_DATA_HOME, a relative XDG_DATA_HOME being treated as unset, and a
// trailing slash or ".." being folded out of the chosen path.
TEST(ProgramFolder, PerUserFolderFromTheEnvironment)
{
    TempDir home;
    const std::string h = home.path();
    struct Case {
        const char* what;
        std::string pelixHome, xdgDataHome, folder;
    };
    const Case cases[] = {
        {"XDG_DATA_HOME unset", "", "", h + "/.local/share/pelix"},
        {"XDG_DATA_HOME set", "", h + "/data", h + "/data/pelix"},
        {"a relative XDG_DATA_HOME is ignored", "", "data", h + "/.local/share/pelix"},
        {"PELIX_HOME wins", h + "/portable/", h + "/data", h + "/portable"},
        {"PELIX_HOME with dots", h + "/a/../b", "", h + "/b"},
    };
    for (const Case& c : cases) {
        ProgramFolderChoice choice = chooseProgramFolder(c.pelixHome, c.xdgDataHome, h);
        EXPECT_EQ(choice.folder, c.folder) << c.what;
        EXPECT_EQ(choice.problem, "") << c.what;
        // The folder is created as well as chosen, so it must exist once the call returns.
        EXPECT_TRUE(fs::is_directory(c.folder)) << c.what;
    }
}

TEST(ProgramFolder, CreatedWithTheUsersDefaultPermissions)
{
    TempDir home;
    // With umask 022 a folder asked for with 0777 ends up 0755 (0777 & ~022); the old mask is put
    // back at once so later tests see the usual one.
    const mode_t old = ::umask(022);
    chooseProgramFolder("", "", home.path());
    ::umask(old);
    struct stat st {};
    ASSERT_EQ(::stat((home.path() + "/.local/share/pelix").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

// When a regular file sits in the path, the chosen folder is still reported as asked for and the
// problem is the system text for ENOTDIR, whether the file is a parent or the folder itself.
TEST(ProgramFolder, AFileInThePathGivesTheSystemsReason)
{
    TempDir home;
    home.write("file", "x");
    ProgramFolderChoice underFile = chooseProgramFolder(home.file("file") + "/pelix", "", home.path());
    EXPECT_EQ(underFile.folder, home.file("file") + "/pelix");
    EXPECT_EQ(underFile.problem, std::strerror(ENOTDIR));
    EXPECT_EQ(chooseProgramFolder(home.file("file"), "", home.path()).problem, std::strerror(ENOTDIR));
}

TEST(ProgramFolder, AFolderWithoutTheRightToWriteGivesTheSystemsReason)
{
    // Root bypasses permission checks, so EACCES could not occur.
    if (::geteuid() == 0) GTEST_SKIP() << "root writes everywhere";
    TempDir home;
    const std::string locked = home.file("locked");
    fs::create_directory(locked);
    // Read and search but no write, so creating "pelix" inside fails, and the folder itself is
    // rejected too.
    fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(chooseProgramFolder(locked + "/pelix", "", home.path()).problem, std::strerror(EACCES));
    EXPECT_EQ(chooseProgramFolder(locked, "", home.path()).problem, std::strerror(EACCES));
    // Write permission is given back so TempDir can remove the folder.
    fs::permissions(locked, fs::perms::owner_all);
}

} // namespace
} // namespace pelix::test
