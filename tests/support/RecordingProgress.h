#pragma once
// The progress window for tests: keeps what the window would show and a log
// of every call, and presses Escape on request. Installing it is scoped:
//
//     pelix::test::RecordingProgress progress;   // installed
//     ... run a transfer or a decoder ...
//     EXPECT_EQ(progress.caption, "Decoding ERAM");

#include "download/Progress.h"

#include <functional>
#include <string>
#include <vector>

namespace pelix::test {

class RecordingProgress final : public ProgressWindow {
public:
    RecordingProgress();
    ~RecordingProgress() override;
    RecordingProgress(const RecordingProgress&) = delete;
    RecordingProgress& operator=(const RecordingProgress&) = delete;

    void show(const std::string& caption, ProgressLabel label, bool barVisible) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void hide() override;

    // What the Escape button does: sets store().DownloadCancelled.
    void pressEscape();

    bool visible = false;
    std::string caption;
    std::string label;      // control name of the label shown
    bool barVisible = false;
    int maximum = 100;
    int value = 0;
    int shows = 0;
    int hides = 0;
    // "show <caption>|<label>|bar 0/1", "max n", "value n", "hide", in order.
    std::vector<std::string> calls;
    // Called after every setValue, e.g. to press Escape at a given value.
    std::function<void(int value)> onValue;

private:
    ProgressWindow* saved_;
};

} // namespace pelix::test
