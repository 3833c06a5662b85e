/*
 * The upload window. Update_Click runs a selective upload and Complete_Click a complete one, both
 * through runWalk, which disables the buttons, sets walking_ and gives StepProgress to fSendUpdate
 * as its per-step callback. A complete upload shows the progress bar, the percentage and an
 * activity line. That line is refreshed by StepProgress and by a one-second timer, and reads the
 * uploadActivity() record. While walking_ is set, Escape and the window's close are ignored.
 * Interrupt, which enableButtons never touches, sets store().UploadInterrupted. After a successful
 * complete upload the controller is reset over serial or by DTMF, and the window hides after
 * either kind of upload.
 */
#include "link/ui/UpdateDialog.h"

#include "database/Settings.h"
#include "database/Store.h"
#include "link/DTMF.h"
#include "link/DirectCommands.h"
#include "link/SerialLink.h"
#include "link/UploadEngine.h"
#include "link/ui/WindowGeometry.h"
#include "platform/Platform.h"
#include "shell/ui/ScreenPlacement.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QTimer>

#include <algorithm>

namespace pelix {

namespace {

constexpr const char* GeometrySection = "Update";
constexpr const char* CRLF = "\r\n";

QPushButton* button(QWidget* parent, const char* name, const char* caption)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    b->setAutoDefault(false);
    // As wide as its caption, not as the window.
    b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return b;
}

// The activity line: it asks for room for its longest usual text from the
// start, whatever it shows, and a text longer than its width is cut short
// with an ellipsis; so a new text never widens the window. text() keeps the
// whole text.
class ActivityLine final : public QLabel {
public:
    // room_ is the width of a sample text built from the longest name in uploadSections(), with a
    // four-digit count and a 99:99 time, plus the left and right margins. It is set once here.
    explicit ActivityLine(QWidget* parent) : QLabel(parent)
    {
        setObjectName("ActivityLabel");
        QString longest;
        for (const UploadSection& row : uploadSections())
            if (QString::fromLatin1(row.name).size() > longest.size()) longest = QString::fromLatin1(row.name);
        room_ = fontMetrics().horizontalAdvance("Sending " + longest + ": 9999 commands acknowledged, 99:99") +
                contentsMargins().left() + contentsMargins().right();
    }
    // Only the width is replaced; the height follows QLabel's own minimum.
    QSize sizeHint() const override { return {room_, QLabel::minimumSizeHint().height()}; }
    QSize minimumSizeHint() const override { return {0, QLabel::minimumSizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect r = contentsRect();
        // The elided copy is drawn left-aligned and vertically centred in the contents rectangle,
        // using the label's palette and enabled state.
        style()->drawItemText(&painter, r, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                              fontMetrics().elidedText(text(), Qt::ElideRight, r.width()), foregroundRole());
    }

private:
    int room_ = 0;
};

QLabel* label(QWidget* parent, const char* name, const char* caption)
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    return l;
}

} // namespace

UpdateDialog::UpdateDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName("Update");
    setWindowTitle("Send To Tarvok");
    update_ = button(this, "Update", "&Update Changes Only");
    complete_ = button(this, "Complete", "&Send Complete Config");
    interrupt_ = button(this, "Interrupt", "&Interrupt Upload");
    closeUpdate_ = button(this, "CloseUpdate", "&Cancel");
    progressBar_ = new QProgressBar(this);
    progressBar_->setObjectName("ProgressBar1");
    progressBar_->setMinimum(0);
    progressBar_->setTextVisible(false);
    progressLabel_ = label(this, "ProgressLabel", "Upload Progress");
    percentProgress_ = label(this, "PercentProgress", "0% Complete");
    activity_ = new ActivityLine(this);
    activityTimer_ = new QTimer(this);
    // The line is refreshed every second, so its clock moves even between steps.
    activityTimer_->setInterval(1000);
    connect(activityTimer_, &QTimer::timeout, this, [this] { showActivity(); });
    reset1_ = label(this, "lblReset1", "Controller Resetting");
    reset2_ = label(this, "lblReset2", "Please Wait");

    // The buttons at their own widths in two columns, the bar and the line
    // below them across the window.
    auto* layout = new QGridLayout(this);
    layout->addWidget(update_, 0, 0, Qt::AlignLeft);
    layout->addWidget(complete_, 0, 1, Qt::AlignLeft);
    layout->addWidget(interrupt_, 1, 0, Qt::AlignLeft);
    layout->addWidget(closeUpdate_, 1, 1, Qt::AlignLeft);
    // The empty third column takes the spare width, which keeps the buttons at their own sizes on
    // the left.
    layout->setColumnStretch(2, 1);
    layout->addWidget(progressLabel_, 2, 0, 1, 3);
    layout->addWidget(progressBar_, 3, 0, 1, 3);
    auto* status = new QHBoxLayout;
    status->addWidget(percentProgress_);
    status->addWidget(activity_, 1);
    layout->addLayout(status, 4, 0, 1, 3);
    layout->addWidget(reset1_, 5, 0, 1, 3);
    layout->addWidget(reset2_, 6, 0, 1, 3);

    connect(update_, &QPushButton::clicked, this, [this] { Update_Click(); });
    connect(complete_, &QPushButton::clicked, this, [this] { Complete_Click(); });
    connect(interrupt_, &QPushButton::clicked, this, [this] { Interrupt_Click(); });
    connect(closeUpdate_, &QPushButton::clicked, this, [this] { CloseUpdate_Click(); });

    // All progress parts and both reset labels start hidden.
    for (QWidget* w : {static_cast<QWidget*>(progressBar_), static_cast<QWidget*>(progressLabel_),
                       static_cast<QWidget*>(percentProgress_), static_cast<QWidget*>(activity_),
                       static_cast<QWidget*>(reset1_),
                       static_cast<QWidget*>(reset2_)})
        w->hide();
    // The progress and the activity line keep their room while hidden: the
    // window has its final size before it is first shown and keeps it
    // through the upload.
    for (QWidget* w : {static_cast<QWidget*>(progressBar_), static_cast<QWidget*>(progressLabel_),
                       static_cast<QWidget*>(percentProgress_), static_cast<QWidget*>(activity_)}) {
        // The two reset labels are left out of this list, so they take no room while hidden.
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }
    enableButtons(true);
    // The size is settled before the stored geometry is applied over it.
    adjustSize();
    applyWindowGeometry(*this, GeometrySection);
    // The frame is kept on screen only when the window has been explicitly moved (WA_Moved).
    if (testAttribute(Qt::WA_Moved)) keepFrameOnScreen(*this);
}

// Interrupt is not touched, so it stays enabled while the other three are off during a walk.
void UpdateDialog::enableButtons(bool on)
{
    complete_->setEnabled(on);
    update_->setEnabled(on);
    closeUpdate_->setEnabled(on);
}

int UpdateDialog::runWalk(bool complete)
{
    enableButtons(false);
    walking_ = true;
    // A complete upload shows what it is sending: its bar moves slowly.
    activity_->setText(QString());
    activity_->setVisible(complete);
    if (complete) activityTimer_->start();
    // fSendUpdate calls StepProgress after each step; its result, which the callers treat as an
    // error when nonzero, is passed back.
    const int result = fSendUpdate(complete, [this] { StepProgress(); });
    // If fSendUpdate throws, these lines are skipped, so both callers' catch blocks reset walking_
    // themselves.
    activityTimer_->stop();
    activity_->hide();
    walking_ = false;
    return result;
}

void UpdateDialog::showUpdateError()
{
    prompts().messageBox({"Update Error",
                          std::string("An error occurred during the update.") + CRLF + CRLF +
                              "The controller was not fully updated or was not updated at all." + CRLF + CRLF +
                              "Please save your file, after which you might want to try another update or you might "
                              "want to download from the controller (if possible) to determine which updates were "
                              "received.",
                          Buttons::OK, Icon::Exclamation, 0});
}

void UpdateDialog::Complete_Click()
{
    Declarations& s = store();
    std::string step;
    try {
        s.UploadInterrupted = false;
        // Computed from store().HasRTC and HasNalto.
        s.UploadTotalSteps = static_cast<std::int16_t>(uploadTotalSteps(s.HasRTC, s.HasNalto));
        progressLabel_->show();
        progressBar_->show();
        percentProgress_->show();
        reset1_->hide();
        reset2_->hide();
        percent_ = 0;
        percentProgress_->setText("0% Complete");
        // The bar goes one past the step count: with 200 steps its maximum is 201, and
        // StepProgress stops adding once the value reaches the maximum.
        progressBar_->setMaximum(s.UploadTotalSteps + 1);
        progressBar_->setValue(progressBar_->minimum());

        // The bar is shown before the question; answering No skips to hide() with nothing sent.
        if (prompts().messageBox({"Send Complete Configuration",
                                  "Are you sure you want to update your complete configuration? It could take some "
                                  "time",
                                  Buttons::YesNo, Icon::Question, 0}) == Answer::Yes) {
            // A nonzero result shows the error box, and no reset follows.
            if (runWalk(true) != 0) {
                showUpdateError();
            } else {
                prompts().messageBox({"Complete Upload",
                                      std::string("Complete Upload Is Done. The Tarvok will now reset.") + CRLF +
                                          CRLF + "PLEASE WAIT UNTIL THE RESET IS COMPLETE",
                                      Buttons::OK, Icon::Information, 0});
                progressBar_->setValue(0);
                progressBar_->hide();
                progressLabel_->hide();
                percentProgress_->hide();
                percentProgress_->setText("0% Complete");
                // With the total zeroed, StepProgress does nothing until the next complete upload
                // sets the total again.
                s.UploadTotalSteps = 0;
                // step names the phase for the error report; it stays empty during the walk
                // itself.
                step = "Controller Reset";
                resetController();
                step = "Port Close";
                if (s.ComPort != 0) {
                    if (serialPortOpen()) closeSerialPort();
                } else {
                    // In DTMF mode, this releases the transmitter that resetController keyed.
                    KeyTransmitter(false);
                }
            }
        }
    } catch (...) {
        walking_ = false;
        // For any exception, walking_ is reset, because runWalk's own reset was skipped, and the
        // buttons are enabled again.
        ShowSystemError("Update", "Complete_Click", step, "");
        enableButtons(true);
    }
    // The window hides whatever the outcome, including after a No answer.
    hide();
}

void UpdateDialog::resetController()
{
    Declarations& s = store();
    if (s.ComPort != 0) {
        if (!serialPortOpen()) OpenSerialPort();
        // Over serial, two commands go out with a sleep(100) pause between them, and the port is
        // opened first if it is closed.
        SendStr(std::string("1*2*195055") + "\r");
        clock().sleep(100);
        SendStr(std::string(ResetCommand) + "\r");
    } else {
        // In DTMF mode the transmitter is keyed, store().TxTemp is waited out, and then the unlock
        // and reset sequences are played; the transmitter stays keyed for the caller to release.
        KeyTransmitter(true);
        clock().sleep(s.TxTemp);
        SendUnlockDTMF("1");
        SendControllerReset();
    }
}

void UpdateDialog::Update_Click()
{
    Declarations& s = store();
    try {
        enableButtons(false);
        s.UploadInterrupted = false;
        progressLabel_->hide();
        progressBar_->hide();
        percentProgress_->hide();
        // A selective upload keeps the progress hidden, and runWalk(false) keeps the activity line
        // hidden too.
        progressBar_->setValue(progressBar_->minimum());
        if (runWalk(false) != 0) {
            showUpdateError();
        } else {
            prompts().messageBox({"Selective Update", "Update Complete", Buttons::OK, Icon::Information, 0});
        }
    } catch (...) {
        walking_ = false;
        ShowSystemError("Update", "Update_Click", "", "");
        enableButtons(true);
    }
    hide();
}

void UpdateDialog::Interrupt_Click()
{
    // Any answer but Yes leaves the upload running and the window open.
    if (prompts().messageBox({"Interrupt Update", "Are you sure you want to interrupt the update?", Buttons::YesNo,
                              Icon::None, 0}) != Answer::Yes)
        return;
    prompts().messageBox({"Wait", "Please wait while I finish the current operation", Buttons::OK, Icon::None, 0});
    // The flag is set only after the wait box is dismissed; the window then hides, and its bar and
    // percentage are reset for the next showing.
    store().UploadInterrupted = true;
    hide();
    progressBar_->setValue(progressBar_->minimum());
    percentProgress_->setText("0% Complete");
}

void UpdateDialog::CloseUpdate_Click()
{
    hide();
    store().UploadInterrupted = false;
    // Geometry is written only while store().PortError is false.
    if (!store().PortError) writeWindowGeometry(*this, GeometrySection);
    if (serialPortOpen()) closeSerialPort();
}

void UpdateDialog::StepProgress()
{
    const Declarations& s = store();
    // With a total of 0, which a successful complete upload leaves behind, nothing moves.
    if (s.UploadTotalSteps == 0) return;
    if (progressBar_->maximum() > progressBar_->value()) progressBar_->setValue(progressBar_->value() + 1);
    // The percentage is worked out from the bar's value and the step count, after every step.
    percent_ = progressPercent(progressBar_->value(), s.UploadTotalSteps);
    percentProgress_->setText(QString::number(percent_) + "% Complete");
    // The activity line is refreshed with each step as well as on the timer.
    showActivity();
}

void UpdateDialog::showActivity()
{
    // Outside a walk, the line is left as it is.
    if (!walking_) return;
    const UploadActivity& a = uploadActivity();
    // Before the first section (the transmitter keyed for the DTMF opening,
    // the port being opened) nothing is being sent yet.
    if (*a.section == '\0') {
        if (!activity_->text().isEmpty()) activity_->clear();
        return;
    }
    const bool serial = a.serial;
    const int done = a.sent;
    // Seconds since startedMs, never below 0. The text shows minutes and two-digit seconds, so 125
    // seconds reads 2:05.
    const std::int64_t seconds = std::max<std::int64_t>(0, (clock().nowMs() - a.startedMs) / 1000);
    const QString text = QString("Sending %1: %2 %3, %4:%5")
                             .arg(QString::fromLatin1(a.section))
                             .arg(done)
                             .arg(serial ? (done == 1 ? "command acknowledged" : "commands acknowledged")
                                         : (done == 1 ? "item played" : "items played"))
                             .arg(seconds / 60)
                             .arg(seconds % 60, 2, 10, QLatin1Char('0'));
    if (activity_->text() != text) activity_->setText(text);
}

void UpdateDialog::reject()
{
    // Escape is ignored during a walk; otherwise it acts as Cancel, which hides the window itself.
    if (walking_) return;
    CloseUpdate_Click();
}

void UpdateDialog::closeEvent(QCloseEvent* event)
{
    if (walking_) {
        // The close is refused while a walk runs.
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

} // namespace pelix
