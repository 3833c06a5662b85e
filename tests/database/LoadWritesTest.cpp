// What a load writes into the open file, and what the writer starts from:
// one atomic replacement per load step, one box when the file cannot take
// the changes, the file on disk (not a kept copy) as the base of a save,
// and files that fail or point elsewhere.

#include "DatFixture.h"

#include "platform/ProfileFiles.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include <sys/resource.h>

namespace fs = std::filesystem;

namespace pelix::test {
namespace {

const std::string kFixtures = PELIX_FIXTURES;

std::string fullDatabase()
{
    return readFile(kFixtures + "/full.dat");
}

std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

void loadStrictly(DatFixture& f)
{
    store().DatFilePath = f.path;
    FileLoad();
    f.tp.prompts.verify();
}

TEST(LoadWrites, FileAsSavedIsReplacedOnceAndHoldsTheMovedIdentifiers)
{
    DatFixture f;
    f.tp.desktop.folder.write("test.dat", fullDatabase());
    FolderEvents events(f.tp.desktop.folder.path());
    loadStrictly(f);
    ASSERT_TRUE(store().FileLoaded);
    EXPECT_EQ(events.replaced("test.dat"), 1);
    // The bytes that the move has always left: nine current keys after the
    // section's last key, the older ones gone, every other byte kept.
    EXPECT_EQ(readFile(f.path), readFile(kFixtures + "/full-moved.dat"));
    EXPECT_EQ(store().InitialID3(3), "WELCOME PORT THREE");

    // A file whose keys were moved already is not written at all.
    loadStrictly(f);
    EXPECT_EQ(events.replaced("test.dat"), 1);
    EXPECT_EQ(readFile(f.path), readFile(kFixtures + "/full-moved.dat"));
}

TEST(LoadWrites, ReadOnlyFileGivesOneBoxPerLoadAndPerSaveAndStaysAsItWas)
{
    DatFixture f;
    // Two steps that write: the RTC question (its key is missing) and the identifier move.
    const std::string before = replaced(fullDatabase(), "HasRTC=1\r\n", "");
    f.tp.desktop.folder.write("test.dat", before);
    fs::permissions(f.path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);

    for (int load = 1; load <= 2; ++load) {
        SCOPED_TRACE(load);
        f.tp.prompts.expect("RTC Installed?", Answer::Yes);
        f.tp.prompts.expect("DAT File Not Updated")
            .withText("Pelix could not store the changes made while loading in the dat file:\r\n\r\n" + f.path +
                      "\r\n\r\nReason: cannot write " + f.path +
                      ": Permission denied\r\n\r\nThe file on disk is unchanged. The changes are kept in memory "
                      "only; use File|Save As to store them in another file.")
            .withIcon(Icon::Exclamation);
        loadStrictly(f);
        EXPECT_TRUE(store().FileLoaded);
        EXPECT_TRUE(store().HasRTC);
        EXPECT_EQ(store().InitialID1(2), "THIS IS THE(SHORT) REPEATER");
        EXPECT_EQ(readFile(f.path), before);
    }

    store().DataSaved = false;
    f.tp.prompts.expect("***** Pelix SYSTEM ERROR *****")
        .containing("Reason: cannot write " + f.path + ": Permission denied")
        .containing("The dat file on disk is unchanged");
    FileWrite();
    f.tp.prompts.verify();
    EXPECT_FALSE(store().DataSaved);
    EXPECT_EQ(readFile(f.path), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(f.tp.desktop.folder.path()), fs::directory_iterator()), 2)
        << "test.dat and error.log, no temporary file";
}

TEST(LoadWrites, FileChangedOnDiskBetweenTwoLoadsIsReadAfresh)
{
    DatFixture f;
    f.load("[DTMF]\r\nDTMFDur=20\r\n");
    ASSERT_EQ(store().DTMFDur, "20");
    // Same size, same time, same file.
    rewriteKeepingTime(f.path, replaced(readFile(f.path), "DTMFDur=20", "DTMFDur=30"));
    f.loadFile();
    EXPECT_EQ(store().DTMFDur, "30");
}

TEST(LoadWrites, ASaveKeepsWhatAnotherProgramWroteSinceTheLoadOrTheLastSave)
{
    DatFixture f;
    f.load("[DTMF]\r\nDTMFDur=20\r\n");
    for (const char* note : {"first", "second"}) {
        // Straight after the load, then straight after a save.
        std::ofstream(f.path, std::ios::binary | std::ios::app) << "[Mine]\r\nNote=" << note << "\r\n";
        store().DTMFDur = "30";
        f.save();
        EXPECT_EQ(profile::read(f.path, "Mine", "Note"), "first");
        EXPECT_EQ(profile::read(f.path, "DTMF", "DTMFDur"), "30");
    }
    EXPECT_NE(readFile(f.path).find("Note=second"), std::string::npos) << "a later section of the name stays";
}

// Lets the process grow by a few megabytes at most.
class MemoryLimit {
public:
    explicit MemoryLimit(long extraKb)
    {
        getrlimit(RLIMIT_AS, &saved_);
        long vmKb = 0;
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmSize:", 0) == 0) vmKb = std::atol(line.c_str() + 7);
        rlimit small = saved_;
        small.rlim_cur = static_cast<rlim_t>(vmKb + extraKb) * 1024;
        setrlimit(RLIMIT_AS, &small);
    }
    ~MemoryLimit() { setrlimit(RLIMIT_AS, &saved_); }

private:
    rlimit saved_{};
};

TEST(LoadWrites, AReadThatFailsEndsTheLoadOnceWithoutReadingAgain)
{
    DatFixture f;
    // A gigabyte (sparse on disk) that the program may not hold.
    f.tp.desktop.folder.write("test.dat", versionSection());
    fs::resize_file(f.path, 1u << 30);
    FolderEvents events(f.tp.desktop.folder.path());
    f.tp.prompts.expect("***** Pelix SYSTEM ERROR *****")
        .containing("Error Number = 7\r\nError = Out of memory\r\nLocation = Declarations: FileLoad: Firmware Version");
    f.tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("THE DATA FROM THE dat FILE IS INCOMPLETE");
    {
        MemoryLimit limit(64 * 1024);
        store().DatFilePath = f.path;
        EXPECT_THROW(FileLoad(), TerminateCalled);
    }
    f.tp.prompts.verify();
    EXPECT_FALSE(store().FileLoaded);
    EXPECT_EQ(events.opened("test.dat"), 1);
}

TEST(Writer, SaveStartsFromTheFileOnDiskAndKeepsAnotherProgramsChange)
{
    DatFixture f;
    f.load("[Mine]\r\nNote=aaaa\r\n");
    rewriteKeepingTime(f.path, replaced(readFile(f.path), "Note=aaaa", "Note=bbbb"));
    f.save();
    ASSERT_TRUE(store().DataSaved);
    EXPECT_EQ(profile::read(f.path, "Mine", "Note"), "bbbb");
}

TEST(Writer, SaveWritesThroughALinkAndRefusesALoop)
{
    DatFixture f;
    f.load("");
    const TempDir& dir = f.tp.desktop.folder;
    // A link to a file that does not exist yet: the save makes it.
    fs::create_directory(dir.file("real"));
    fs::remove(f.path);
    fs::create_symlink("real/db.dat", f.path);
    f.save();
    EXPECT_TRUE(store().DataSaved);
    EXPECT_TRUE(fs::is_symlink(f.path));
    EXPECT_EQ(profile::read(dir.file("real/db.dat"), "Version", "Converted"), "800");

    // A loop of links: one box, nothing touched.
    fs::create_symlink("b.dat", dir.file("a.dat"));
    fs::create_symlink("a.dat", dir.file("b.dat"));
    store().DatFilePath = dir.file("a.dat");
    store().DataSaved = false;
    f.tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("Too many levels of symbolic links");
    FileWrite();
    f.tp.prompts.verify();
    EXPECT_FALSE(store().DataSaved);
    EXPECT_EQ(fs::read_symlink(dir.file("a.dat")), "b.dat");
    EXPECT_EQ(fs::read_symlink(dir.file("b.dat")), "a.dat");
}

} // namespace
} // namespace pelix::test
