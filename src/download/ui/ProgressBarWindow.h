#pragma once
// The progress window `ProgressBar` of the download and the decoders, and
// the Qt side of the progress seam (download/Progress.h). The window has no
// close button; its Escape button only sets DownloadCancelled, which the
// transfer loops test while the message pump runs.

#include "download/Progress.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QProgressBar;
class QPushButton;

namespace pelix {

class ProgressBarWindow : public QWidget {
    Q_OBJECT
public:
    explicit ProgressBarWindow(QWidget* parent = nullptr);

    void showWith(const std::string& caption, ProgressLabel label, bool barVisible);
    QProgressBar* bar() const { return bar_; }

protected:
    // The window goes when its user hides it, not by a window manager's
    // close button.
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* labels_[4] = {};
    QProgressBar* bar_ = nullptr;
};

// The seam's Qt side: creates the window on its first show and keeps it.
class QtProgressWindow final : public ProgressWindow {
public:
    void show(const std::string& caption, ProgressLabel label, bool barVisible) override;
    void setMaximum(int maximum) override;
    void setValue(int value) override;
    void hide() override;
    // The window, or nullptr before the first show.
    ProgressBarWindow* window() const { return window_; }

private:
    // Lives to the end of the program (a top-level window, never parented).
    QPointer<ProgressBarWindow> window_;
};

} // namespace pelix
