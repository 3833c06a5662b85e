/*
 * Keeps one installed window pointer, which it does not own: progressWindow answers with it, or
 * with a static headless window whose methods do nothing. setProgressWindow swaps the pointer and
 * returns the previous one, so an installed window must outlive its installation.
 */
#include "download/Progress.h"

namespace pelix {

namespace {

class HeadlessProgress final : public ProgressWindow {
public:
    void show(const std::string&, ProgressLabel, bool) override {}
    void setMaximum(int) override {}
    void setValue(int) override {}
    void hide() override {}
};

ProgressWindow* installed = nullptr;

} // namespace

const char* progressLabelName(ProgressLabel label)
{
    switch (label) {
    case ProgressLabel::Downloading: return "lblDownloading";
    case ProgressLabel::DecodeController: return "lblDecodeController";
    case ProgressLabel::DecodingRTC: return "lblDecodingRTC";
    case ProgressLabel::DecodeAP: return "lblDecodeAP";
    }
    // Reached only by a value outside the four labels.
    return "";
}

ProgressWindow& progressWindow()
{
    static HeadlessProgress headless;
    return installed ? *installed : headless;
}

ProgressWindow* setProgressWindow(ProgressWindow* window)
{
    ProgressWindow* previous = installed;
    installed = window;
    return previous;
}

} // namespace pelix
