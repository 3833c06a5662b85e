// The text encoders of the identifiers and CW identifiers.

#include "link/UploadItems.h"

#include <gtest/gtest.h>

namespace pelix {
namespace {

TEST(Encoders, VoiceAndCWTexts)
{
    struct Case {
        const char* text;
        const char* voice;
        const char* cw;
    };
    const Case cases[] = {
        {"", "", ""},
        {"   ", "", ""},
        {"ZERO FORTY", "000022", ""},
        {"ZERO  FORTY ", "000022", ""},        // doubled and trailing blanks
        {"zero forty", "000022", ""},          // words are folded, CW characters are not
        {"ZERO NOWORD TWO", "000002", ""},     // unknown words vanish, order kept
        {"NONE STORED", "", ""},
        {"A B", "030031", "2122"},
        {"W 1 A W", "052030052", "91012191"},
        {"w 1 ? SK x", "052053", "012060"},       // lower case and non-characters vanish
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VoiceTextToCodes(c.text), c.voice) << '"' << c.text << '"';
        EXPECT_EQ(CWTextToCodes(c.text), c.cw) << '"' << c.text << '"';
    }
}

} // namespace
} // namespace pelix
