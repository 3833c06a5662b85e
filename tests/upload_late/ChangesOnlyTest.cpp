// An upload of the changes only sends exactly the item that was changed,
// in both transports, clears its flag, and leaves nothing behind for the
// next one. One row per section, and per item form of S29 to S67 with the
// edge cases of each section.

#include "ChangeTable.h"
#include "UploadFixture.h"

#include "link/UploadEngine.h"

#include <functional>

namespace pelix::test {
namespace {

// Progress of a changes-only upload of full.dat: the complete total less
// the 70 message macros, which make a step only when sent.
int changesOnlySteps(const std::vector<std::string>& serial, const std::string& name)
{
    const bool messageMacro = name.find("message macro") != std::string::npos;
    return 1100 - 70 + (messageMacro && !serial.empty() ? 1 : 0);
}

class ChangesOnly : public UploadTest {};

TEST_F(ChangesOnly, ExactlyTheChangedItemInBothTransports)
{
    for (const Change& c : changes()) {
        for (bool serial : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (serial ? " (serial)" : " (DTMF)"));
            loadFullDat();
            serial ? serialMode() : dtmfMode();
            c.apply(store());
            ASSERT_EQ(upload(false), 0);
            if (serial) {
                EXPECT_EQ(commands(), c.serial);
            } else {
                std::string expected = c.unlockPort ? unlockOf(c.unlockPort) + c.keys : "";
                for (int i = 0; i < (c.unlockPort ? c.locks : 1); ++i) expected += LockSeq;
                EXPECT_EQ(tones.keys(), expected);
                EXPECT_TRUE(commands().empty());
            }
            EXPECT_EQ(c.flag(store()), c.flagKept);
            EXPECT_EQ(steps, changesOnlySteps(c.serial, c.name));
            EXPECT_TRUE(store().DataSaved);

            // Nothing is left for the next upload of the changes.
            if (!c.flagKept) {
                ASSERT_EQ(upload(false), 0);
                EXPECT_TRUE(commands().empty());
                if (!serial) EXPECT_EQ(tones.keys(), LockSeq);
            }
        }
    }
}

} // namespace
} // namespace pelix::test
