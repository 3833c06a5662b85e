// Reading and writing single keys of INI files on disk, through the cache.

#include "platform/IniDocument.h"
#include "platform/ProfileFiles.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <random>
#include <stdexcept>
#include <vector>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace pelix;
using pelix::test::FolderEvents;
using pelix::test::TempDir;
using pelix::test::readFile;
using pelix::test::rewriteKeepingTime;

namespace {

// Tests the profile routines that read, write and remove single keys of INI files on disk. A table
// of cases drives one parameterised test through the parsing and editing rules. Later tests cover
// bad bytes and the cache that read keeps, including when it looks at the disk again. They also
// cover Batch, which holds changes in memory until commit, update, which edits the parsed
// IniDocument and replaces the file once, and the replacement through a temporary file beside the
// target. The cache is shared across the process, so each test clears it first.
enum class Op { Read, Write, Remove };

// One table row gives the file before, the operation and its arguments, and what must result; when
// the file is nullopt, the test writes no file at all.
struct Case {
    const char* name;
    std::optional<std::string> file;  // nullopt: no file at all
    Op op;
    std::string section, key, value;  // value: written (Write)
    std::optional<std::string> expected;  // Read: value (nullopt = missing); Write/Remove: file bytes
    bool succeeds = true;                  // Write/Remove result
};

// A 1000-byte value that must be read and written whole.
const std::string longValue(1000, 'x');

// For reading, CR, LF and CRLF all end lines, and a section name runs to the last ']' on its line.
// Names and values are trimmed of blanks and tabs, and names match without regard to case. One
// matching pair of quotes is stripped from a value longer than one character. The first section
// and the first key of a name win, and a matching line without '=' hides later ones. A write
// rewrites the matched line as key=value, keeping the key's spelling and its line end, puts new
// keys after the section's last key, and appends new sections with CRLF.
const Case cases[] = {
    // Line ends and names
    {"crlf", "[S]\r\nk=v\r\n", Op::Read, "S", "k", "", "v"},
    {"lf", "[S]\nk=v\n", Op::Read, "S", "k", "", "v"},
    {"cr", "[S]\rk=v\rj=w\r", Op::Read, "S", "j", "", "w"},
    {"mixed line ends", "[A]\r\na=1\n[B]\rb=2\r\n", Op::Read, "B", "b", "", "2"},
    {"no final line end", "[S]\r\nk=last", Op::Read, "S", "k", "", "last"},
    {"section name to the last bracket", "[ My]Sec ] tail\r\nk=v\r\n", Op::Read, "My]Sec", "k", "", "v"},
    {"section name trimmed", "  [\t Timers \t]\r\nk=v\r\n", Op::Read, " Timers", "k", "", "v"},
    {"names ignore case", "[TiMeRs]\r\nHangTime1=5\r\n", Op::Read, "timers", "HANGTIME1", "", "5"},
    {"name and value trimmed", "[S]\r\n \tKey \t=  \t value x \t \r\n", Op::Read, "S", "key", "", "value x"},
    {"value holds =", "[S]\r\nk=a=b\r\n", Op::Read, "S", "k", "", "a=b"},
    {"empty value", "[S]\r\nk=\r\n", Op::Read, "S", "k", "", ""},
    {"bytes above 127", "[S]\r\nk=\xE9t\xE9\xFF\r\n", Op::Read, "S", "k", "", "\xE9t\xE9\xFF"},
    {"long value", "[S]\r\nk=" + longValue + "\r\n", Op::Read, "S", "k", "", longValue},
    // Quotes: one matching pair around a value longer than one character
    {"double quotes", "[S]\r\nk=\"abc\"\r\n", Op::Read, "S", "k", "", "abc"},
    {"single quotes", "[S]\r\nk='abc'\r\n", Op::Read, "S", "k", "", "abc"},
    {"quotes not matching", "[S]\r\nk=\"abc'\r\n", Op::Read, "S", "k", "", "\"abc'"},
    {"a lone quote", "[S]\r\nk=\"\r\n", Op::Read, "S", "k", "", "\""},
    {"empty quotes", "[S]\r\nk=\"\"\r\n", Op::Read, "S", "k", "", ""},
    {"blanks inside quotes kept", "[S]\r\nk=\" a \"\r\n", Op::Read, "S", "k", "", " a "},
    {"only the outer pair", "[S]\r\nk=\"a\"b\"\r\n", Op::Read, "S", "k", "", "a\"b"},
    // What is missing
    {"line without =", "[S]\r\nk\r\n", Op::Read, "S", "k", "", std::nullopt},
    {"line without = is the first match", "[S]\r\nk\r\nk=1\r\n", Op::Read, "S", "k", "", std::nullopt},
    {"missing file", std::nullopt, Op::Read, "S", "k", "", std::nullopt},
    {"missing section", "[S]\r\nk=v\r\n", Op::Read, "T", "k", "", std::nullopt},
    {"missing key", "[S]\r\nk=v\r\n", Op::Read, "S", "j", "", std::nullopt},
    {"key before any section", "k=1\r\n[S]\r\n", Op::Read, "S", "k", "", std::nullopt},
    {"empty file", "", Op::Read, "S", "k", "", std::nullopt},
    // The first section and the first key win
    {"first key wins", "[S]\r\nk=1\r\nK=2\r\n", Op::Read, "S", "k", "", "1"},
    {"first section wins", "[S]\r\nk=1\r\n[s]\r\nk=2\r\n", Op::Read, "S", "k", "", "1"},
    {"later section of the name unseen", "[S]\r\nk=1\r\n[s]\r\nj=3\r\n", Op::Read, "S", "j", "", std::nullopt},

    // Writes
    {"replace in place", "; c\r\n[Timers]\nHangTime1 = 5\nOther=x\r\n[B]\rq=1\r", Op::Write, "TIMERS", "hangtime1", "7",
     "; c\r\n[Timers]\nHangTime1=7\nOther=x\r\n[B]\rq=1\r"},
    {"replace the first key only", "[S]\r\nk=1\r\nk=2\r\n", Op::Write, "S", "K", "9", "[S]\r\nk=9\r\nk=2\r\n"},
    {"replace in the first section only", "[S]\r\nk=1\r\n[S]\r\nj=2\r\n", Op::Write, "S", "j", "9",
     "[S]\r\nk=1\r\nj=9\r\n[S]\r\nj=2\r\n"},
    {"new key after the last key", "[A]\r\na=1\r\n\r\n[B]\r\nb=1\r\n", Op::Write, "a", "x", "2",
     "[A]\r\na=1\r\nx=2\r\n\r\n[B]\r\nb=1\r\n"},
    {"new key in a section without keys", "[A]\r\n[B]\r\nb=1\r\n", Op::Write, "A", "a", "1",
     "[A]\r\na=1\r\n[B]\r\nb=1\r\n"},
    {"new key after a last line without line end", "[A]\r\na=1", Op::Write, "A", "b", "2", "[A]\r\na=1\r\nb=2\r\n"},
    {"new section at the end", "[A]\n\na=1\n", Op::Write, " B ", "k", "v", "[A]\n\na=1\n[B]\r\nk=v\r\n"},
    {"new section after a last line without line end", "[A]\r\na=1", Op::Write, "B", "k", "v",
     "[A]\r\na=1\r\n[B]\r\nk=v\r\n"},
    {"missing file created", std::nullopt, Op::Write, "S", "k", "v", "[S]\r\nk=v\r\n"},
    {"empty value written", "[S]\r\nk=1\r\n", Op::Write, "S", "k", "", "[S]\r\nk=\r\n"},
    {"key without value filled", "[S]\r\nk\r\nk=1\r\n", Op::Write, "S", "k", "2", "[S]\r\nk=2\r\nk=1\r\n"},
    {"long value kept whole", "[S]\r\n", Op::Write, "S", "k", longValue, "[S]\r\nk=" + longValue + "\r\n"},
    {"value with LF refused", "[S]\r\nk=1\r\n", Op::Write, "S", "k", "a\nb", "[S]\r\nk=1\r\n", false},
    {"value with CR refused", "[S]\r\nk=1\r\n", Op::Write, "S", "k", "a\rb", "[S]\r\nk=1\r\n", false},
    {"value with CR refused, no file made", std::nullopt, Op::Write, "S", "k", "a\r", std::nullopt, false},
    // A value that reading would take out of its quotes gets one more pair
    {"quoted value wrapped", "[S]\r\n", Op::Write, "S", "k", "\"abc\"", "[S]\r\nk=\"\"abc\"\"\r\n"},
    {"single-quoted value wrapped", "[S]\r\n", Op::Write, "S", "k", "'abc'", "[S]\r\nk=\"'abc'\"\r\n"},
    {"empty quotes wrapped", "[S]\r\n", Op::Write, "S", "k", "\"\"", "[S]\r\nk=\"\"\"\"\r\n"},
    {"lone quote as it stands", "[S]\r\n", Op::Write, "S", "k", "\"", "[S]\r\nk=\"\r\n"},
    {"unmatched quotes as they stand", "[S]\r\n", Op::Write, "S", "k", "\"abc'", "[S]\r\nk=\"abc'\r\n"},
    {"inner quotes as they stand", "[S]\r\n", Op::Write, "S", "k", "a\"b\"c", "[S]\r\nk=a\"b\"c\r\n"},
    {"wrapped value already on disk kept", "[S]\r\nk=\"\"abc\"\"\r\n", Op::Write, "S", "k", "\"abc\"",
     "[S]\r\nk=\"\"abc\"\"\r\n"},
    {"key name with = refused", "[S]\r\n", Op::Write, "S", "a=b", "1", "[S]\r\n", false},
    {"empty section name refused", "[S]\r\n", Op::Write, " ", "k", "1", "[S]\r\n", false},
    // Deleting
    {"delete key", "[S]\r\na=1\r\nb=2\r\n", Op::Remove, "s", "A", "", "[S]\r\nb=2\r\n"},
    {"delete the first of two", "[S]\r\na=1\r\na=2\r\n", Op::Remove, "S", "a", "", "[S]\r\na=2\r\n"},
    {"delete a missing key", "[S]\r\na=1\n", Op::Remove, "S", "z", "", "[S]\r\na=1\n"},
    {"delete from a missing file", std::nullopt, Op::Remove, "S", "z", "", std::nullopt},
};

// gtest prints a parameter through this overload when a case fails; only the name is printed,
// never the file bytes.
void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

// A fresh fixture, with its own TempDir, is made for each case, and SetUp clears the cache so that
// no parse from an earlier case is reused.
class IniCase : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override { profile::clearCache(); }
    TempDir dir;
};

TEST_P(IniCase, Behaves)
{
    const Case& c = GetParam();
    // dir.file only builds the path; the file is written only for cases that have contents.
    std::string path = dir.file("t.ini");
    if (c.file) dir.write("t.ini", *c.file);

    switch (c.op) {
    case Op::Read:
        EXPECT_EQ(profile::read(path, c.section, c.key), c.expected);
        // Reading a missing file must leave it missing.
        EXPECT_EQ(fs::exists(path), c.file.has_value()) << "reading must not create a file";
        break;
    case Op::Write:
    case Op::Remove: {
        std::string error;
        // When either call returns false it fills error with a reason.
        bool ok = c.op == Op::Write ? profile::write(path, c.section, c.key, c.value, &error)
                                    : profile::remove(path, c.section, c.key, &error);
        EXPECT_EQ(ok, c.succeeds) << error;
        if (!c.succeeds) {
            EXPECT_FALSE(error.empty());
        }
        // A nullopt here means that no file may exist afterwards, as when a refused write or a
        // removal meets a missing file.
        if (c.expected) {
            EXPECT_EQ(readFile(path), *c.expected);
            // A written value must read back as written. For example the value "abc", quotes
            // included, is stored as ""abc"", and reading strips only the outer pair.
            if (c.op == Op::Write && c.succeeds) {
                // What was written reads back, through the cache and from a fresh parse.
                EXPECT_EQ(profile::read(path, c.section, c.key), c.value);
                // Once the cache is dropped, the second read parses the bytes on disk.
                profile::clearCache();
                EXPECT_EQ(profile::read(path, c.section, c.key), c.value);
            }
        } else {
            EXPECT_FALSE(fs::exists(path));
        }
        // No temporary file is left beside it.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()),
                  fs::exists(path) ? 1 : 0);
        break;
    }
    }
}

// Test names may hold only letters, digits and underscores, so every other byte becomes '_'; e.g.
// "value holds =" gives "value_holds__". The mapped names must stay distinct.
INSTANTIATE_TEST_SUITE_P(Semantics, IniCase, ::testing::ValuesIn(cases), [](const auto& info) {
    std::string n;
    for (char ch : std::string(info.param.name)) n += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return n;
});

// ---- Bad input: nothing crashes or hangs, and a write still works -------

struct BadFile {
    const char* name;
    std::string bytes;
};

// Fills n bytes from a Mersenne Twister seeded with salt, keeping the low 8 bits of each draw; the
// same salt always gives the same bytes, so a failure can be repeated.
std::string garbage(size_t n, unsigned salt)
{
    std::mt19937 rng(salt);
    std::string s(n, '\0');
    for (char& ch : s) ch = static_cast<char>(rng());
    return s;
}

TEST(IniBadInput, ReadsAndWritesSurvive)
{
    using namespace std::string_literals;
    // The s suffix makes a std::string of the whole literal, embedded NUL bytes included, where a
    // plain C string would end at the first NUL.
    std::string nuls = "[S]\r\nk=a\0b\r\n\0\0[\0]=\0\r\n"s;
    const BadFile files[] = {
        {"binary garbage", garbage(64 * 1024, 7)},
        {"garbage with line breaks and brackets", [] {
             std::string g = garbage(32 * 1024, 11);
             // Every 37th byte becomes one of the five structural bytes, chosen by i % 5; index 0
             // gets '[' and index 37 gets '='.
             for (size_t i = 0; i < g.size(); i += 37) g[i] = "[]=\r\n"[i % 5];
             return g;
         }()},
        {"NUL bytes", nuls},
        {"a 1 MB line", "[S]\r\nk=" + std::string(1 << 20, 'v') + "\r\n"},
        {"a 1 MB line without section", std::string(1 << 20, '[')},
        {"no sections", "a=1\r\nb=2\r\n"},
        {"duplicate sections", "[S]\r\na=1\r\n[S]\r\na=2\r\n[s]\r\nb=3\r\n"},
    };
    TempDir dir;
    for (const BadFile& f : files) {
        SCOPED_TRACE(f.name);
        // Each file is parsed fresh rather than taken from the cache of the previous file at the
        // same path.
        profile::clearCache();
        std::string path = dir.write("bad.ini", f.bytes);
        (void)profile::read(path, "S", "k");
        (void)profile::read(path, std::string("\0", 1), "k");
        // Whatever the old bytes, a write of a new section must work and read back.
        ASSERT_TRUE(profile::write(path, "Zz_new", "key", "value"));
        EXPECT_EQ(profile::read(path, "Zz_new", "key"), "value");
        std::string after = readFile(path);
        // Every byte of the old file is still there, in front of the new section.
        EXPECT_EQ(after.compare(0, f.bytes.size(), f.bytes), 0);
        // The new section goes at the end with CRLF. A line end may be added between it and old
        // bytes that lack one, which is why only the start and the end are compared.
        const std::string added = "[Zz_new]\r\nkey=value\r\n";
        ASSERT_GE(after.size(), added.size());
        EXPECT_EQ(after.substr(after.size() - added.size()), added);
    }
}

TEST(IniBadInput, DuplicateSectionsUseTheFirst)
{
    TempDir dir;
    std::string path = dir.write("d.ini", "[S]\r\na=1\r\n[S]\r\na=2\r\n[s]\r\nb=3\r\n");
    // Only the first [S] is searched: a=1 is found, and b, which sits in a later section of the
    // same name, is not.
    EXPECT_EQ(profile::read(path, "S", "a"), "1");
    EXPECT_EQ(profile::read(path, "S", "b"), std::nullopt);
}

// ---- The cache ---------------------------------------------------------

TEST(IniCache, FileChangedOnDiskIsReadAnew)
{
    TempDir dir;
    profile::clearCache();
    std::string path = dir.write("c.ini", "[S]\r\nk=1\r\n");
    // This read fills the cache from the first contents.
    EXPECT_EQ(profile::read(path, "S", "k"), "1");
    // Same size, rewritten in place within one tick of a coarse file clock
    // (or on a file system with 2-second times): the file's time does not move.
    auto stamp = fs::last_write_time(path);
    // The new contents have the same length, so only the bytes differ.
    dir.write("c.ini", "[S]\r\nk=2\r\n");
    // Putting the old time back leaves both size and time as the cache recorded them.
    fs::last_write_time(path, stamp);
    // Reads within a tenth of a second of a check trust it (a whole load is
    // one burst of reads); the next read after that compares the bytes.
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    // Size and time match the cache, so only the byte comparison can find the 2.
    EXPECT_EQ(profile::read(path, "S", "k"), "2");
    // After our own write, another program changes it again.
    ASSERT_TRUE(profile::write(path, "S", "k", "3"));
    dir.write("c.ini", "[S]\r\nk=4\r\n");
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    EXPECT_EQ(profile::read(path, "S", "k"), "4");
    // Grown, then gone.
    dir.write("c.ini", "[S]\r\nk=five\r\n");
    // A new size is noticed at once, without waiting.
    EXPECT_EQ(profile::read(path, "S", "k"), "five");
    fs::remove(path);
    // A removed file reads as missing, not as its cached contents.
    EXPECT_EQ(profile::read(path, "S", "k"), std::nullopt);
}

TEST(IniBatch, TheFileIsCheckedOncePerBatchAndAfreshByTheNext)
{
    TempDir dir;
    profile::clearCache();
    std::string path = dir.write("c.ini", "[S]\r\nk=1\r\n");
    // The file's time is set an hour back before the batch starts.
    fs::last_write_time(path, fs::last_write_time(path) - std::chrono::hours(1));
    // FolderEvents counts the opens and replacements of each file in the folder.
    FolderEvents events(dir.path());
    {
        // Within the batch's scope the file is checked once, at the first read.
        profile::Batch batch(path);
        EXPECT_EQ(profile::read(path, "S", "k"), "1");
        rewriteKeepingTime(path, "[S]\r\nk=2\r\n");
        // The rewrite keeps size and time, and the batch does not look at the file again.
        EXPECT_EQ(profile::read(path, "S", "k"), "1") << "one check per batch";
        // A missing key is answered from the same parse.
        EXPECT_EQ(profile::read(path, "S", "j"), std::nullopt);
    }
    EXPECT_EQ(events.opened("c.ini"), 2) << "one read by the batch, one by the rewrite";
    // Same size, same time, same file: the change time still tells.
    EXPECT_EQ(profile::read(path, "S", "k"), "2");
}

TEST(IniBatch, ChangesReachTheDiskInOneReplacementAtCommit)
{
    TempDir dir;
    profile::clearCache();
    std::string path = dir.write("b.ini", "[ID]\r\nVoiceID1(1)=A B\r\nCWID1(1)=C\r\n");
    FolderEvents events(dir.path());
    // This batch is committed explicitly rather than ended by scope.
    profile::Batch batch(path);
    // Writes and removals inside the batch change only the document in memory.
    ASSERT_TRUE(profile::write(path, "ID", "InitialID1(1)", "A B"));
    ASSERT_TRUE(profile::remove(path, "ID", "VoiceID1(1)"));
    ASSERT_TRUE(profile::write(path, "Version", "HasRTC", "1"));
    EXPECT_EQ(readFile(path), "[ID]\r\nVoiceID1(1)=A B\r\nCWID1(1)=C\r\n") << "nothing written before commit";
    // Reads inside the batch see its own pending changes.
    EXPECT_EQ(profile::read(path, "ID", "InitialID1(1)"), "A B");
    EXPECT_EQ(profile::read(path, "ID", "VoiceID1(1)"), std::nullopt);
    // Commit writes all three changes together.
    ASSERT_TRUE(batch.commit());
    ASSERT_TRUE(batch.commit()) << "nothing left to write";
    // VoiceID1(1) is gone, InitialID1(1) follows the section's last key, and the new Version
    // section is appended with CRLF.
    EXPECT_EQ(readFile(path), "[ID]\r\nCWID1(1)=C\r\nInitialID1(1)=A B\r\n[Version]\r\nHasRTC=1\r\n");
    // All three changes cost one replacement of the file.
    EXPECT_EQ(events.replaced("b.ini"), 1);
}

TEST(IniBatch, AFailedCommitLeavesTheFileAndUncommittedChangesAreForgotten)
{
    TempDir dir;
    profile::clearCache();
    const std::string before = "[S]\r\nk=1\r\n";
    std::string path = dir.write("r.ini", before);
    // The file is read-only for its owner, so the commit's replacement must fail.
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    {
        profile::Batch batch(path);
        ASSERT_TRUE(profile::write(path, "S", "k", "2"));
        std::string error;
        EXPECT_FALSE(batch.commit(&error));
        // The reason carries the system's message for the failed permission check.
        EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
        EXPECT_EQ(readFile(path), before);
        EXPECT_EQ(profile::read(path, "S", "k"), "1") << "after a failed commit the disk is read";
    }
    // The file is writable again, so only the missing commit stops the next change.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    {
        profile::Batch batch(path);
        ASSERT_TRUE(profile::write(path, "S", "k", "3"));
    }
    // Neither the disk nor the cache holds 3.
    EXPECT_EQ(profile::read(path, "S", "k"), "1");
    EXPECT_EQ(readFile(path), before);
}

TEST(IniAtomicWrite, FailedWritesReportFalseAndLeaveNoTrace)
{
    TempDir dir;
    profile::clearCache();
    std::string error;
    // Under a folder that does not exist: nothing is created.
    EXPECT_FALSE(profile::write(dir.file("no/such/t.ini"), "S", "k", "v", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(dir.file("no")));
    // The target is a folder.
    fs::create_directory(dir.file("folder.ini"));
    error.clear();
    EXPECT_FALSE(profile::write(dir.file("folder.ini"), "S", "k", "v", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(dir.file("folder.ini")));
    // A parent that is a file.
    dir.write("plain", "x");
    // A path under a plain file cannot be written, and that file stays as it was.
    EXPECT_FALSE(profile::write(dir.file("plain/t.ini"), "S", "k", "v"));
    EXPECT_EQ(readFile(dir.file("plain")), "x");
    // Only "folder.ini" and "plain" remain, so no temporary files are left.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 2);
}

// The temporary file of a save without a name (where the file system allows
// it) and with one.
class IniTemporaryFiles : public ::testing::TestWithParam<bool> {
protected:
    // GetParam selects whether the save's temporary file has a name.
    void SetUp() override
    {
        profile::clearCache();
        profile::setUnnamedTemporaryFiles(GetParam());
    }
    // The setting holds for the whole process, so it goes back to true for the tests that follow.
    void TearDown() override { profile::setUnnamedTemporaryFiles(true); }
    TempDir dir;
};

// The two runs are named Unnamed (true) and Named (false).
INSTANTIATE_TEST_SUITE_P(Both, IniTemporaryFiles, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Unnamed" : "Named"; });

TEST_P(IniTemporaryFiles, FullDiskLeavesTheOldFileByteForByte)
{
    const std::string before = "; kept\n[S]\r\nk=1\r\n";
    std::string path = dir.write("full.ini", before);
    // The cache now holds k=1.
    EXPECT_EQ(profile::read(path, "S", "k"), "1");

    // A file size limit makes write() fail part way, as a full disk does.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Going past the file size limit raises SIGXFSZ, which ends the process by default; with the
    // signal ignored, the write fails with an error instead.
    auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Writes past 512 bytes fail. The new contents, over 4000 bytes, pass that size, while the old
    // file is far below it.
    small.rlim_cur = 512;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    std::string error;
    bool ok = profile::write(path, "S", "k", std::string(4000, 'z'), &error);
    // The limit and the handler are put back before any check, so that later writes of the test
    // run are not limited.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(readFile(path), before);
    // The cache still gives the old value.
    EXPECT_EQ(profile::read(path, "S", "k"), "1");
    // No temporary file is left beside the target.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
}

TEST_P(IniTemporaryFiles, KeepPermissionsAndWorkUnderSpacesAndNonAsciiNames)
{
    // The folder name has a blank and bytes above 127, and so does the file name below.
    const std::string folder = dir.file("my folder \xC3\xA9");
    fs::create_directory(folder);
    const std::string path = folder + "/d\xC3\xA9 x.ini";
    std::ofstream(path, std::ios::binary) << "[S]\r\nk=1\r\n";
    // The original file is rw-r----- (0640).
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(profile::write(path, "S", "k", "2"));
    EXPECT_EQ(readFile(path), "[S]\r\nk=2\r\n");
    // The replacement takes the original's permissions, not a default mode.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A read-only file is not replaced behind the user's back (root may write anything).
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    // Root's writes pass permission checks, so the refusal is checked only for other users.
    if (::geteuid() != 0) {
        std::string error;
        EXPECT_FALSE(profile::write(path, "S", "k", "3", &error));
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(readFile(path), "[S]\r\nk=2\r\n");
    }
}

TEST(IniAtomicWrite, SpecialFilesAreNeitherReadNorReplaced)
{
    TempDir dir;
    profile::clearCache();
    // Opening a FIFO for reading would wait for a writer for ever.
    const std::string fifo = dir.file("pipe.ini");
    // mkfifo makes a named pipe with mode 0644.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
    // Both return at once, with no value, rather than waiting on the pipe.
    EXPECT_EQ(profile::readFileBytes(fifo), std::nullopt);
    EXPECT_EQ(profile::read(fifo, "S", "k"), std::nullopt);
    // The write is refused and the pipe stays a pipe.
    EXPECT_FALSE(profile::write(fifo, "S", "k", "v"));
    EXPECT_TRUE(fs::is_fifo(fifo));
    // A device that never ends.
    EXPECT_EQ(profile::readFileBytes("/dev/zero"), std::nullopt);
}

TEST(IniAtomicWrite, LinksStayLinks)
{
    TempDir dir;
    profile::clearCache();
    std::string real = dir.write("real.ini", "[S]\r\nk=1\r\n");
    // link.ini points at real.ini by its full path.
    fs::create_symlink(real, dir.file("link.ini"));
    // The write goes to the file the link names, and the link itself is not replaced by a regular
    // file.
    ASSERT_TRUE(profile::write(dir.file("link.ini"), "S", "k", "2"));
    EXPECT_TRUE(fs::is_symlink(dir.file("link.ini")));
    EXPECT_EQ(readFile(real), "[S]\r\nk=2\r\n");

    // A dangling link (relative, through a second link): the file it names is made.
    fs::create_directory(dir.file("sub"));
    // Relative targets resolve against the link's folder: dangling.ini points to hop.ini, which
    // points to sub/new.ini, a file that does not exist yet.
    fs::create_symlink("sub/new.ini", dir.file("hop.ini"));
    fs::create_symlink("hop.ini", dir.file("dangling.ini"));
    // The write creates the missing target, and both links stay links.
    ASSERT_TRUE(profile::write(dir.file("dangling.ini"), "S", "k", "v"));
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling.ini")));
    EXPECT_TRUE(fs::is_symlink(dir.file("hop.ini")));
    EXPECT_EQ(readFile(dir.file("sub/new.ini")), "[S]\r\nk=v\r\n");
    // Reads follow the same chain.
    EXPECT_EQ(profile::read(dir.file("dangling.ini"), "S", "k"), "v");

    // A loop: refused, and nothing is touched.
    fs::create_directory(dir.file("loop"));
    // a.ini and b.ini point at each other, so resolving them never ends.
    fs::create_symlink("b.ini", dir.file("loop/a.ini"));
    fs::create_symlink("a.ini", dir.file("loop/b.ini"));
    std::string error;
    EXPECT_FALSE(profile::write(dir.file("loop/a.ini"), "S", "k", "v", &error));
    // The reason names the loop of symbolic links.
    EXPECT_NE(error.find("symbolic links"), std::string::npos) << error;
    EXPECT_EQ(fs::read_symlink(dir.file("loop/a.ini")), "b.ini");
    // The folder holds only the two links, so nothing was created.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("loop")), fs::directory_iterator()), 2);
}

TEST(IniAtomicWrite, TemporaryFilesLeftByAnInterruptedSaveAreRemoved)
{
    TempDir dir;
    profile::clearCache();
    std::string path = dir.write("t.ini", "[S]\r\nk=1\r\n");
    // An hour before now on the file clock.
    const auto hourAgo = fs::file_time_type::clock::now() - std::chrono::hours(1);
    // Writes a leftover file and, when old is set, backdates it by an hour.
    auto leftover = [&](const std::string& name, bool old) {
        dir.write(name, "partial");
        if (old) fs::last_write_time(dir.file(name), hourAgo);
    };
    leftover(".t.ini.Ab12Cd", true);   // ours, from a save that was killed
    leftover(".t.ini.Xy34Zw", false);  // ours, but as new as a save running now
    leftover(".t.ini.Ab12C", true);    // not our pattern
    leftover(".t.ini.Ab12C-", true);
    leftover(".u.ini.Ab12Cd", true);   // another file's
    // The save removes only old leftovers named "." + the target's name + "." + six letters and
    // digits. Fresh ones, other patterns and other files' leftovers are kept.
    ASSERT_TRUE(profile::write(path, "S", "k", "2"));
    EXPECT_FALSE(fs::exists(dir.file(".t.ini.Ab12Cd")));
    for (const char* kept : {".t.ini.Xy34Zw", ".t.ini.Ab12C", ".t.ini.Ab12C-", ".u.ini.Ab12Cd"})
        EXPECT_TRUE(fs::exists(dir.file(kept))) << kept;
}

TEST(IniWholeFile, TheChangesOfAnUpdateAreWrittenTogether)
{
    TempDir dir;
    profile::clearCache();
    std::string path = dir.write("w.ini", "[A]\na=1\n");
    // update hands the parsed document to the callback and writes once after it returns; a failing
    // ASSERT inside returns only from the callback.
    ASSERT_TRUE(profile::update(path, [&](IniDocument& doc) {
        ASSERT_TRUE(doc.set("A", "a", "2"));
        ASSERT_TRUE(doc.set("B", "b", "3"));
        ASSERT_TRUE(doc.remove("A", "a"));
        ASSERT_TRUE(doc.set("A", "c", "4"));
        EXPECT_EQ(readFile(path), "[A]\na=1\n") << "nothing is written before the changes are made";
    }));
    // a=1 is removed, c=4 is added to [A] with CRLF although the file used LF, and [B] is
    // appended.
    EXPECT_EQ(readFile(path), "[A]\nc=4\r\n[B]\r\nb=3\r\n");
    // The section and the key swap their case here, and the lookup ignores it.
    EXPECT_EQ(profile::read(path, "b", "B"), "3");
}

TEST(IniWholeFile, UpdateChangesTheFileAsItIsOnDiskAndReplacesItOnce)
{
    TempDir dir;
    profile::clearCache();
    std::string path = dir.write("u.ini", "[S]\r\nk=1\r\n");
    // Fills the cache with the first contents.
    EXPECT_EQ(profile::read(path, "S", "k"), "1");
    // Another program adds a key that the cache has not seen.
    dir.write("u.ini", "[S]\r\nk=1\r\nmine=x\r\n");  // another program adds a key
    FolderEvents events(dir.path());
    // Builds a callback that sets S.k to value and T.j to 3.
    auto setK = [](const std::string& value) {
        return [value](IniDocument& d) {
            ASSERT_TRUE(d.set("S", "k", value));
            ASSERT_TRUE(d.set("T", "j", "3"));
        };
    };
    // The update starts from the bytes on disk, so mine=x survives.
    ASSERT_TRUE(profile::update(path, setK("2")));
    EXPECT_EQ(readFile(path), "[S]\r\nk=2\r\nmine=x\r\n[T]\r\nj=3\r\n");
    // Both sets cost one replacement.
    EXPECT_EQ(events.replaced("u.ini"), 1);
    // Straight after its own write, and after another change of the file.
    ASSERT_TRUE(profile::update(path, setK("4")));
    EXPECT_EQ(readFile(path), "[S]\r\nk=4\r\nmine=x\r\n[T]\r\nj=3\r\n");
    // An outside change that the next update must start from.
    dir.write("u.ini", "[S]\r\nk=4\r\nmine=yy\r\n[T]\r\nj=3\r\n");
    ASSERT_TRUE(profile::update(path, setK("5")));
    EXPECT_EQ(readFile(path), "[S]\r\nk=5\r\nmine=yy\r\n[T]\r\nj=3\r\n");
    EXPECT_EQ(profile::read(path, "s", "MINE"), "yy");

    // What the change throws goes on; nothing is written and nothing of it is kept.
    EXPECT_THROW(profile::update(path,
                                 [](IniDocument& d) {
                                     d.set("S", "k", "half");
                                     throw std::runtime_error("stop");
                                 }),
                 std::runtime_error);
    EXPECT_EQ(readFile(path), "[S]\r\nk=5\r\nmine=yy\r\n[T]\r\nj=3\r\n");
    EXPECT_EQ(profile::read(path, "S", "k"), "5");

    // A file that may not be written: false with the reason, the file as it
    // was, and what was changed is not kept.
    fs::permissions(path, fs::perms::owner_read);
    std::string error;
    EXPECT_FALSE(profile::update(path, setK("6"), &error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
    // The cache keeps 5, not the 6 of the failed update.
    EXPECT_EQ(profile::read(path, "S", "k"), "5");
    // The file is writable again for the last step.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);

    // No file yet: it is made.
    ASSERT_TRUE(profile::update(dir.file("new.ini"), setK("1")));
    EXPECT_EQ(readFile(dir.file("new.ini")), "[S]\r\nk=1\r\n[T]\r\nj=3\r\n");
}

// ---- Lookups and changes of a document -------------------------------------

TEST(IniDocumentLookups, AnyOrderFindsTheFirstKeyOfEachNameInItsSection)
{
    // [A] has k1 twice and a K2; a later [a] holds k4, which lookups of A must not reach.
    const std::string text = "[A]\r\nk1=a1\r\nK2=a2\r\nk1=dup\r\nk3=a3\r\n[B]\r\nk1=b1\r\nk2=b2\r\n[a]\r\nk4=later\r\n";
    struct Name {
        const char* section;
        const char* key;
        std::optional<std::string> value;
    };
    const std::vector<Name> names = {{"A", "k1", "a1"}, {"A", "k2", "a2"}, {"a", "K3", "a3"},
                                     {"B", "k1", "b1"}, {"B", "k2", "b2"}, {"A", "k4", std::nullopt}};
    // Forward, reverse and mixed orders: results must not depend on which name is looked up first.
    const std::vector<std::vector<size_t>> orders = {{0, 1, 2, 3, 4, 5}, {5, 4, 3, 2, 1, 0}, {3, 0, 4, 1, 5, 2}};
    for (const auto& order : orders) {
        // Each order gets a fresh parse.
        IniDocument d = IniDocument::parse(text);
        for (size_t i : order) EXPECT_EQ(d.get(names[i].section, names[i].key), names[i].value) << names[i].key;
        // Each name i gets the value "v" + i, and k4, missing from the first [A], is added there.
        for (size_t i : order) ASSERT_TRUE(d.set(names[i].section, names[i].key, "v" + std::to_string(i)));
        for (size_t i : order) EXPECT_EQ(d.get(names[i].section, names[i].key), "v" + std::to_string(i));
        // K2 keeps its spelling, the second k1 stays "dup", k4=v5 follows k3 in the first [A], and
        // [a] is untouched.
        EXPECT_EQ(d.serialize(),
                  "[A]\r\nk1=v0\r\nK2=v1\r\nk1=dup\r\nk3=v2\r\nk4=v5\r\n[B]\r\nk1=v3\r\nk2=v4\r\n[a]\r\nk4=later\r\n");
    }
}

TEST(IniDocumentLookups, ALineIsLeftAsItIsOnlyWhenItSaysExactlyTheValue)
{
    struct Case {
        std::string text, value, after;
    };
    // set rewrites the line as k=value, keeping its line end, unless it already reads exactly
    // that. For example "k = 1" becomes "k=1", and the value "j=1" gives "k=j=1".
    const Case cases[] = {
        {"[S]\r\nk=1\r\n", "1", "[S]\r\nk=1\r\n"},
        {"[S]\r\nk=1", "1", "[S]\r\nk=1"},  // the last line, without a line end
        {"[S]\nk=1\n", "1", "[S]\nk=1\n"},
        {"[S]\r\nk=12\r\n", "1", "[S]\r\nk=1\r\n"},
        {"[S]\r\nk=1 \r\n", "1", "[S]\r\nk=1\r\n"},
        {"[S]\r\nk = 1\r\n", "1", "[S]\r\nk=1\r\n"},
        {"[S]\r\nk=\r\n", "", "[S]\r\nk=\r\n"},
        {"[S]\r\nk=\r\nj=1\r\n", "j=1", "[S]\r\nk=j=1\r\nj=1\r\n"},
        {"[S]\r\nk=1", "12", "[S]\r\nk=12"},
    };
    for (const Case& c : cases) {
        IniDocument d = IniDocument::parse(c.text);
        ASSERT_TRUE(d.set("S", "k", c.value));
        EXPECT_EQ(d.serialize(), c.after) << c.text;
        // In these cases changed() is true exactly when the serialised text differs from the
        // input.
        EXPECT_EQ(d.changed(), c.after != c.text) << c.text;
    }
}

// ---- Text helpers ----------------------------------------------------------

TEST(TextHelpers, TrimBlanksOnlyAndUpperCaseAsciiOnly)
{
    // Only spaces count as blanks: tab, CR and LF stay, so "\t a \r\n" is returned unchanged.
    EXPECT_EQ(trimBlanks("  a b  "), "a b");
    EXPECT_EQ(trimBlanks("\t a \r\n"), "\t a \r\n");
    EXPECT_EQ(trimBlanks("    "), "");
    // Only the letters a to z and A to Z change case; the byte 0xE9 and the braces stay.
    EXPECT_EQ(toUpperAscii("abz\xE9{}"), "ABZ\xE9{}");
    EXPECT_EQ(toLowerAscii("ABZ\xC9"), "abz\xC9");
}

} // namespace
