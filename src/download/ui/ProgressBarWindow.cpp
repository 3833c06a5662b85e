/*
 * Builds the progress window: a fixed Please Wait label, four stage labels stacked in one place, a
 * progress bar without text, and an Escape button that sets DownloadCancelled in the store.
 * showWith retitles the window, shows only the requested stage label, shows or hides the bar,
 * centres the window over the active window only when it was hidden, and raises it.
 * QtProgressWindow creates the window on its first show; its other calls do nothing until then.
 * Close requests from the window frame are ignored, so only hide() takes the window off the
 * screen.
 */
#include "download/ui/ProgressBarWindow.h"

#include "database/Store.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <algorithm>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace pelix {

namespace {

// Maps each stage to its label text; the stage's value, cast to int, also indexes labels_, which
// has four slots, so the values must lie from 0 to 3.
struct LabelRow {
    ProgressLabel label;
    const char* text;
};
const LabelRow kLabels[] = {
    {ProgressLabel::Downloading, "Downloading Data"},
    {ProgressLabel::DecodeController, "Decoding Controller Data"},
    {ProgressLabel::DecodingRTC, "Decoding RTC Data"},
    {ProgressLabel::DecodeAP, "Decoding Autopatch Data"},
};

} // namespace

ProgressBarWindow::ProgressBarWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("ProgressBar");
    setWindowTitle("Download From Tarvok");
    auto* layout = new QVBoxLayout(this);
    auto* please = new QLabel("Please Wait", this);
    please->setObjectName("Label1");
    please->setAlignment(Qt::AlignCenter);
    layout->addWidget(please);

    // The four labels lie in one place; one of them shows.
    auto* stackHolder = new QWidget(this);
    auto* stack = new QStackedLayout(stackHolder);
    // StackAll keeps every label in the layout at once, so visibility alone decides which one
    // shows; showWith sets that visibility.
    stack->setStackingMode(QStackedLayout::StackAll);
    for (const LabelRow& row : kLabels) {
        auto* l = new QLabel(row.text, stackHolder);
        l->setObjectName(progressLabelName(row.label));
        l->setAlignment(Qt::AlignCenter);
        stack->addWidget(l);
        labels_[static_cast<int>(row.label)] = l;
    }
    layout->addWidget(stackHolder);

    bar_ = new QProgressBar(this);
    bar_->setObjectName("ProgressBar1");
    bar_->setTextVisible(false);
    layout->addWidget(bar_);

    auto* cancel = new QPushButton("&Escape", this);
    cancel->setObjectName("Cancel");
    // The button only raises the flag; the loop that polls it decides when to stop.
    connect(cancel, &QPushButton::clicked, this, [] { store().DownloadCancelled = true; });
    layout->addWidget(cancel, 0, Qt::AlignHCenter);
    setMinimumWidth(320);
}

void ProgressBarWindow::showWith(const std::string& caption, ProgressLabel label, bool barVisible)
{
    setWindowTitle(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
    // Exactly one label stays visible: the one whose pointer matches the requested stage.
    for (QLabel* l : labels_) l->setVisible(l == labels_[static_cast<int>(label)]);
    bar_->setVisible(barVisible);
    if (!isVisible()) {
        // Over the middle of the main window.
        adjustSize();
        // Centring happens only when the window was hidden, so a window the user has moved stays
        // where it is across stage changes; the active window is skipped when it is this window
        // itself.
        if (QWidget* main = QApplication::activeWindow(); main && main != this)
            move(main->frameGeometry().center() - rect().center());
    }
    show();
    raise();
}

void ProgressBarWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

void QtProgressWindow::show(const std::string& caption, ProgressLabel label, bool barVisible)
{
    if (!window_) window_ = new ProgressBarWindow;
    window_->showWith(caption, label, barVisible);
}

void QtProgressWindow::setMaximum(int maximum)
{
    if (window_) window_->bar()->setMaximum(maximum);
}

void QtProgressWindow::setValue(int value)
{
    if (!window_) return;
    QProgressBar* b = window_->bar();
    // Out-of-range values are clamped: with maximum 4546, a value of 5000 shows 4546, and a value
    // below the minimum shows the minimum.
    b->setValue(std::clamp(value, b->minimum(), b->maximum()));
}

void QtProgressWindow::hide()
{
    if (window_) window_->hide();
}

} // namespace pelix
