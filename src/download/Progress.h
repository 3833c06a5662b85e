#pragma once
// The progress window of the download: the memory transfers and the image
// decoders report through this seam and never touch a widget. The Qt side
// is the `ProgressBar` window (caption set by each user, the static label
// `Label1` "Please Wait", four labels stacked in one place of which
// exactly one is shown, the bar `ProgressBar1` and the button `Cancel`
// "&Escape"); the tests install a recording fake.
//
// Escape: the window's button sets store().DownloadCancelled and does
// nothing else; the transfer loops test that flag once per pass, while the
// message pump (clock().pump()) lets the click through.

#include <string>

namespace pelix {

// The four stacked labels of the window.
enum class ProgressLabel {
    Downloading,        // lblDownloading       "Downloading Data"
    DecodeController,   // lblDecodeController  "Decoding Controller Data"
    DecodingRTC,        // lblDecodingRTC       "Decoding RTC Data"
    DecodeAP,           // lblDecodeAP          "Decoding Autopatch Data"
};

// The control name of a label ("lblDownloading", ...).
const char* progressLabelName(ProgressLabel label);

class ProgressWindow {
public:
    virtual ~ProgressWindow() = default;
    // Shows the window modeless (no close button) with this caption and
    // this label, the other three labels hidden; the bar is shown or hidden.
    virtual void show(const std::string& caption, ProgressLabel label, bool barVisible) = 0;
    // The bar's maximum and value; the value is kept within 0..maximum.
    virtual void setMaximum(int maximum) = 0;
    virtual void setValue(int value) = 0;
    virtual void hide() = 0;
};

// The window in force. Until a program or a test installs one, a headless
// stand-in that shows nothing answers.
ProgressWindow& progressWindow();
// Installs a window (nullptr: the headless stand-in again) and gives the
// one that was in force, so that a scope can put it back.
ProgressWindow* setProgressWindow(ProgressWindow* window);

} // namespace pelix
