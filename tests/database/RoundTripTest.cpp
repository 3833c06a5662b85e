// A whole database with every section, every option on and every key
// valid: it loads without a report entry or a dialog, a save keeps every
// value, and save - load - save gives the same bytes.
#include "DatFixture.h"

#include "database/Settings.h"
#include "platform/IniDocument.h"
#include "platform/ProfileFiles.h"

#include <gtest/gtest.h>

#include <string_view>

namespace pelix::test {
namespace {

struct KeyLine {
    std::string section, key, value;
};

// Every key of a file, in file order.
std::vector<KeyLine> keysOf(const std::string& bytes)
{
    std::vector<KeyLine> keys;
    std::string section;
    size_t start = 0;
    while (start < bytes.size()) {
        size_t end = bytes.find("\r\n", start);
        if (end == std::string::npos) end = bytes.size();
        std::string line = bytes.substr(start, end - start);
        start = end + 2;
        if (line.empty()) continue;
        if (line[0] == '[') {
            section = line.substr(1, line.find(']') - 1);
            continue;
        }
        size_t eq = line.find('=');
        keys.push_back({section, line.substr(0, eq), line.substr(eq + 1)});
    }
    return keys;
}

class RoundTrip : public ::testing::Test {
protected:
    void SetUp() override
    {
        fixture = readFile(kFullDat);
        ASSERT_FALSE(fixture.empty()) << kFullDat;
        f.tp.desktop.folder.write("test.dat", fixture);
    }

    // Loads test.dat with the prompts strict: any box fails the test.
    std::vector<std::string> strictLoad()
    {
        f.tp.prompts.clearLog();
        FileLoad();
        f.tp.prompts.verify();
        EXPECT_TRUE(f.tp.prompts.log().empty());
        EXPECT_TRUE(store().FileLoaded);
        return DatFixture::parseEntries(readFile(f.tp.desktop.folder.file("error.log")), nullptr);
    }

    DatFixture f;
    std::string fixture;
};

TEST_F(RoundTrip, FullDatabaseLoadsWithoutEntryOrDialog)
{
    EXPECT_EQ(strictLoad(), std::vector<std::string>{});
    const Declarations& s = store();
    EXPECT_TRUE(s.HasRTC && s.HasEEPROM && s.HasNalto && s.DVRWrite);
    EXPECT_EQ(s.ISDSelect, "1");
    EXPECT_FALSE(s.TimersDirty || s.MacrosDirty || s.IDDirty || s.IDExtrasDirty || s.MessageMacrosDirty);
    // The option ranges were read: the last entry of each holds the file's value.
    EXPECT_EQ(s.InitialID3(3), "WELCOME PORT THREE");
    EXPECT_EQ(s.ExtendedMacroCode(15), "C15");
    EXPECT_EQ(s.PortToAllow(105), "1");
    EXPECT_EQ(s.MessageMacro(69), "WEATHER ALERT");
    EXPECT_EQ(s.DTMFMemory(49), "4 9 * # B");
    EXPECT_EQ(s.FreqString(40), "1445202");
    EXPECT_EQ(s.DVRSeconds(128), "8");
    EXPECT_EQ(s.AutoDial(198), "5551198");
}

TEST_F(RoundTrip, SaveKeepsEveryValueOfTheFile)
{
    strictLoad();
    const std::string saved = f.save();
    const IniDocument doc = IniDocument::parse(saved);
    for (const KeyLine& k : keysOf(fixture)) {
        EXPECT_EQ(doc.get(k.section, k.key).value_or("<missing>"), k.value) << k.section << "/" << k.key;
        // The load moved each initial identifier to its current key, which
        // stays in the file beside the writer's older key.
        if (k.key.rfind("VoiceID", 0) == 0) {
            EXPECT_EQ(doc.get("ID", "InitialID" + k.key.substr(7)).value_or("<missing>"), k.value) << k.key;
        }
    }
    EXPECT_EQ(keysOf(saved).size(), keysOf(fixture).size() + 9);
}

TEST_F(RoundTrip, SaveLoadSaveGivesTheSameBytes)
{
    strictLoad();
    const std::string first = f.save();
    EXPECT_EQ(strictLoad(), std::vector<std::string>{});
    const std::string second = f.save();
    EXPECT_EQ(first, second);
    // Once more, for a file that this program wrote from the start.
    EXPECT_EQ(strictLoad(), std::vector<std::string>{});
    EXPECT_EQ(f.save(), second);
}

// A value in a matching pair of quotes would lose them at every load (the
// reader takes one pair off): the save and a single-key write put it in
// one more pair. Every other value is written as it stands.
TEST_F(RoundTrip, QuotedValuesReadBackAsSaved)
{
    struct Case {
        std::string value, onDisk;
    };
    const Case cases[] = {
        {"\"x\"", "\"\"x\"\""},
        {"'x'", "\"'x'\""},
        {"\"\"", "\"\"\"\""},
        {"''", "\"''\""},
        {"\"5551234\"", "\"\"5551234\"\""},
        {"\"", "\""},
        {"\"x'", "\"x'"},
        {"'x\"", "'x\""},
        {"a\"b\"c", "a\"b\"c"},
        {"\"b\"c", "\"b\"c"},
    };
    strictLoad();
    for (const Case& c : cases) {
        // The whole save, then a load.
        store().AutoDial(2) = c.value;
        const std::string saved = f.save();
        EXPECT_NE(saved.find("\r\nAutoDial(2)=" + c.onDisk + "\r\n"), std::string::npos) << c.value;
        EXPECT_EQ(strictLoad(), std::vector<std::string>{}) << c.value;
        EXPECT_EQ(store().AutoDial(2), c.value);
        // Saved again, unchanged.
        EXPECT_EQ(f.save(), saved) << c.value;

        // One key written on its own.
        ASSERT_TRUE(WriteSetting("Autopatch", "AutoDial(3)", c.value, f.path));
        EXPECT_NE(readFile(f.path).find("\r\nAutoDial(3)=" + c.onDisk + "\r\n"), std::string::npos) << c.value;
        EXPECT_EQ(ReadSetting("Autopatch", "AutoDial(3)", f.path), c.value);
    }
}

} // namespace
} // namespace pelix::test
