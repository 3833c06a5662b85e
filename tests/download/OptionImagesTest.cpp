// The autopatch and RTC image decoders and the conversion of a Linux
// host's option image.

#include "DecoderFixture.h"

#include "lookups/Init_IDs.h"

#include <filesystem>

namespace pelix::test {
namespace {

class OptionImagesTest : public DecoderTest {
protected:
    // The option decoders report with an empty location, so only the message text is checked.
    void expectOptionError(const char* procedure, const char* extra)
    {
        expectDecodeError(procedure, "").containing(extra);
    }
};

TEST_F(OptionImagesTest, AutopatchRecordsAndTheirErrors)
{
    struct Case {
        const char* image;
        int result;
        std::vector<std::pair<std::string, std::string>> items;  // item, value
    };
    // RA carries a three-digit dial slot, RT a three-digit toll entry, RS the answer code and RR
    // the ring number. In case four, RT0012 comes before the bad RA201, yet TollRestrict(1) stays
    // empty. So all RA records are taken before any RT record.
    const Case cases[] = {
        {"Complete\r\n", 0, {{"AutoDial(1)", ""}, {"AnswerCode", ""}}},
        {"RA0015551234\r\nRT002911\r\nRS12#\r\nRR4\r\nRIx\r\nComplete", 0,
         {{"AutoDial(1)", "5551234"}, {"TollRestrict(2)", "911"}, {"AnswerCode", "12#"}, {"RingNumber", "4"}}},
        // A later record wins; line ends of every kind.
        {"RS1\nRS2\rRA005\r\nRA200 9", 0, {{"AnswerCode", "2"}, {"AutoDial(5)", ""}, {"AutoDial(200)", " 9"}}},
        // A slot out of range stops before the later kinds are read.
        {"RA0011\r\nRT0012\r\nRA201x\r\nRS9", 8, {{"AutoDial(1)", "1"}, {"TollRestrict(1)", ""}, {"AnswerCode", ""}}},
        {"RA000x", 8, {}},
        {"RT101x", 8, {}},
        {"RTabc", 8, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.image);
        ClearAllData();
        if (c.result == 8) expectOptionError("LoadAPEram", "Error in Autopatch download");
        EXPECT_EQ(LoadAPEram(writeImage(c.image, "ap.mem")), c.result);
        const Declarations& d = store();
        for (const auto& [item, value] : c.items) {
            // substr(9) and substr(13) skip "AutoDial(" and "TollRestrict(", and stoi stops at the
            // closing parenthesis, so "AutoDial(200)" gives slot 200.
            const std::string got = item == "AnswerCode"   ? d.AnswerCode
                                    : item == "RingNumber" ? d.RingNumber
                                    : item.rfind("AutoDial", 0) == 0
                                        ? d.AutoDial(std::stoi(item.substr(9)))
                                        : d.TollRestrict(std::stoi(item.substr(13)));
            EXPECT_EQ(got, value) << item;
        }
        tp.prompts.verify();
    }
    EXPECT_EQ(progress.calls.front(), "show Decode AP|lblDecodeAP|bar 0");
    EXPECT_EQ(progress.calls.back(), "hide");
}

TEST_F(OptionImagesTest, AFullAutopatchImageDecodes)
{
    std::string image;
    // Pads each slot to three digits and uses slot·7 as the number, so slot 200 gives "RA2001400".
    for (int slot = 1; slot <= 200; ++slot) image += "RA" + std::string(slot < 10 ? "00" : slot < 100 ? "0" : "") + std::to_string(slot) + std::to_string(slot * 7) + "\r\n";
    for (int entry = 1; entry <= 100; ++entry) image += "RT" + std::string(entry < 10 ? "00" : entry < 100 ? "0" : "") + std::to_string(entry) + "555\r\n";
    image += "RS1\r\nRR3\r\nRI0\r\nComplete";
    EXPECT_EQ(LoadAPEram(writeImage(image)), 0);
    EXPECT_EQ(store().AutoDial(200), "1400");
    EXPECT_EQ(store().TollRestrict(100), "555");
    EXPECT_EQ(store().RingNumber, "3");
}

TEST_F(OptionImagesTest, RTCRecords)
{
    // Looks up the words from the vocabulary so the expected values follow the table.
    const std::string w12 = VocabCodeToWord("12"), w45 = VocabCodeToWord("45");
    ASSERT_FALSE(w12.empty());
    ClearAllData();
    // Macro 45 is preset so the test shows that the T205 records overwrite it.
    store().MessageMacro(45) = "KEPT";
    const std::string image =
        "T1011465202123AB\r\n"   // memory 11
        "T130146O520X\r\n"       // memory 40: letter repaired, a short line
        "T201*12*45*2\n"         // message macro 41
        "T205*12*999*12*3\r"     // a code without a word leaves an empty word
        "T205x0\r\n"             // count 0 on another macro: not written
        "T2050\r\n"
        "T301123#\r\n"            // DTMF memory 21
        "T305D05\r\n"             // the repeated index is dropped
        "T306\r\n"
        "T3301205\r\n"            // index 30: the last two keys stay
        "Complete";
    EXPECT_EQ(LoadRTCEram(writeImage(image, "rtc.mem")), 0);
    const Declarations& d = store();
    EXPECT_EQ(d.FreqString(11), "1465202");
    EXPECT_EQ(d.CTCSS(11), "12");
    EXPECT_EQ(d.CTCSSMode(11), "3");
    EXPECT_EQ(d.RadioMode(11), "A");
    EXPECT_EQ(d.FreqString(40), "1461520");
    EXPECT_EQ(d.CTCSS(40), "X");
    EXPECT_EQ(d.CTCSSMode(40), "");
    EXPECT_EQ(d.MessageMacro(41), w12 + " " + w45 + " ");
    EXPECT_EQ(d.MessageMacro(45), w12 + "  " + w12 + " ");
    EXPECT_EQ(d.DTMFMemory(21), "1 2 3 # ");
    EXPECT_EQ(d.DTMFMemory(25), "D ");
    EXPECT_EQ(d.DTMFMemory(26), "");
    EXPECT_EQ(d.DTMFMemory(50), "1 2 0 5 ");
    EXPECT_EQ(d.FreqString(10), "");
    EXPECT_EQ(progress.calls.front(), "show Decode RTC|lblDecodingRTC|bar 0");
}

TEST_F(OptionImagesTest, NoRecordStoresAByteTheDatabaseFileCannotHold)
{
    using namespace std::string_literals;
    // NUL bytes in the records of a noisy line: dropped from what is stored.
    ClearAllData();
    // Adjacent literals such as "\0" "55" keep the NUL apart from the following digits, which
    // would otherwise join it in an octal escape. The s suffix keeps the embedded NULs in the
    // string.
    EXPECT_EQ(LoadAPEram(writeImage("RA0015\0" "55\r\nRT0019\0" "1\r\nRS1\0#\r\nRR\0" "4\r\n"s, "ap.mem")), 0);
    const Declarations& d = store();
    EXPECT_EQ(d.AutoDial(1), "555");
    EXPECT_EQ(d.TollRestrict(1), "91");
    EXPECT_EQ(d.AnswerCode, "1#");
    EXPECT_EQ(d.RingNumber, "4");
    EXPECT_EQ(LoadRTCEram(writeImage("T10114652008\0A1\r\nT3011\0" "2#\r\n"s, "rtc.mem")), 0);
    EXPECT_EQ(d.FreqString(11), "1465200");
    EXPECT_EQ(d.CTCSS(11), "8");
    EXPECT_EQ(d.CTCSSMode(11), "A");
    EXPECT_EQ(d.RadioMode(11), "1");
    EXPECT_EQ(d.DTMFMemory(21), "1 2 # ");
}

TEST_F(OptionImagesTest, RTCIndexesOutsideTheOptionsItemsAndBadMessageRecordsStop)
{
    // T100 and T300 fall on main-image items, T131 and T231 and T331 fall past the option items,
    // and the last three are malformed message records.
    for (const char* bad : {"T1001465202123A", "T1311465202123A", "T200*1*1", "T231*1*1", "T300", "T33112",
                            "T201", "T201*12*x", "T201*12*3"}) {
        SCOPED_TRACE(bad);
        ClearAllData();
        store().FreqString(10) = "main";
        expectOptionError("LoadRTCEram", "Error in RTC download");
        // The good T1 record stored before the bad line stays stored, and the main item
        // FreqString(10) is never touched.
        EXPECT_EQ(LoadRTCEram(writeImage(std::string("T1051465202\r\n") + bad + "\r\n", "rtc.mem")), 8);
        EXPECT_EQ(store().FreqString(10), "main");
        EXPECT_EQ(store().FreqString(15), "1465202");
        tp.prompts.verify();
    }
}

TEST_F(OptionImagesTest, ConvertLinuxCopiesEveryLineWithCRLF)
{
    // LF, CRLF and CR inputs all give the same copy. The empty line is kept, and a final line
    // without an ending gets CRLF.
    for (const char* input : {"a\nb\n\nc", "a\r\nb\r\n\r\nc\r\n", "a\rb\r\rc"}) {
        const std::string path = writeImage(input, "rtc.mem");
        EXPECT_EQ(convert_Linux(path), path + ".win");
        EXPECT_EQ(readFile(path + ".win"), "a\r\nb\r\n\r\nc\r\n");
    }
}

TEST_F(OptionImagesTest, ConvertLinuxReportsACopyItCannotWriteAndLeavesNoneBehind)
{
    // The copy's place is taken by a folder, so it cannot be created.
    const std::string path = writeImage("RS1\n", "ap.mem");
    // A folder named like the copy blocks the file from being created.
    std::filesystem::create_directory(path + ".win");
    tp.prompts.expect("***** Pelix SYSTEM ERROR *****")
        .containing("Location = PelixMain: convert_Linux\r\n")
        .containing("Error while converting file " + path + " from Linux to Windows");
    EXPECT_EQ(convert_Linux(path), "");
    // The folder is left in place, and the empty return tells the caller that no copy was made.
    EXPECT_TRUE(std::filesystem::is_directory(path + ".win"));

    tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing("Error while converting file");
    EXPECT_EQ(convert_Linux(tp.desktop.folder.file("missing.mem")), "");
    // A missing source gives the same error and creates no copy.
    EXPECT_FALSE(std::filesystem::exists(tp.desktop.folder.file("missing.mem.win")));
}

} // namespace
} // namespace pelix::test
