#pragma once
// The fixture of the decoder tests: test seams, the recording progress
// window, an empty configuration and no earlier handshake.

#include "ImageBuilder.h"

#include "database/Store.h"
#include "download/LoadEram.h"
#include "support/RecordingProgress.h"
#include "support/TestPlatform.h"

#include <gtest/gtest.h>

#include <functional>

namespace pelix::test {

class DecoderTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ClearAllData();
        store().AccessReply.clear();
        store().HasEEPROM = false;
    }

    std::string writeImage(const std::string& text, const std::string& name = "download.mem")
    {
        return tp.desktop.folder.write(name, text);
    }
    int decode(const ImageBuilder& image, ExtendedRegion rule = ExtendedRegion::FromAccessReply)
    {
        return LoadEram(writeImage(image.str()), rule);
    }
    // Decodes an image built by `put` on a cleared configuration; the decode
    // must succeed.
    const Declarations& decodeWith(const std::function<void(ImageBuilder&)>& put, int lines = 4054, int fill = 0)
    {
        ClearAllData();
        ImageBuilder image(lines, fill);
        put(image);
        EXPECT_EQ(decode(image), 0);
        return store();
    }
    // A decode of `put`'s image that fails at `step`.
    void expectFailure(const std::function<void(ImageBuilder&)>& put, const std::string& step, int lines = 4054)
    {
        ClearAllData();
        ImageBuilder image(lines);
        put(image);
        expectDecodeError("LoadEram", step);
        EXPECT_EQ(decode(image), 8) << step;
        tp.prompts.verify();
    }
    // The system error box of a failed decode, naming the step reached.
    ExpectedBox& expectDecodeError(const std::string& procedure, const std::string& step)
    {
        std::string location = "Location = LoadEram: " + procedure;
        if (!step.empty()) location += ": " + step;
        return tp.prompts.expect("***** Pelix SYSTEM ERROR *****").containing(location + "\r\n");
    }

    TestPlatform tp;
    RecordingProgress progress;
};

} // namespace pelix::test
