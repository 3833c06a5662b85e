#pragma once
// The upload window "Send To Tarvok": the two kinds of upload, the
// progress of a complete upload, Interrupt, and the controller's reset
// after a complete upload. Its geometry lives in pelix.ini section Update.

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;

namespace pelix {

class UpdateDialog : public QDialog {
    Q_OBJECT
public:
    // Load: progress hidden, the three buttons enabled, the stored geometry.
    explicit UpdateDialog(QWidget* parent = nullptr);

    void Complete_Click();
    void Update_Click();
    void Interrupt_Click();
    void CloseUpdate_Click();
    // One progress step of a complete upload.
    void StepProgress();
    // Beside the bar of a complete upload: what is being sent, how many
    // commands the controller has acknowledged, the time gone by. Shown
    // anew after every step and every second.
    void showActivity();

    // True while a walk runs.
    bool walking() const { return walking_; }

protected:
    // Escape and the window manager's close: nothing while a walk runs;
    // otherwise as Cancel.
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    int runWalk(bool complete);
    void showUpdateError();
    void resetController();
    void enableButtons(bool on);

    QPushButton* update_ = nullptr;
    QPushButton* complete_ = nullptr;
    QPushButton* interrupt_ = nullptr;
    QPushButton* closeUpdate_ = nullptr;
    QProgressBar* progressBar_ = nullptr;
    QLabel* progressLabel_ = nullptr;
    QLabel* percentProgress_ = nullptr;
    QLabel* activity_ = nullptr;
    QTimer* activityTimer_ = nullptr;
    QLabel* reset1_ = nullptr;
    QLabel* reset2_ = nullptr;
    int percent_ = 0;
    bool walking_ = false;
};

} // namespace pelix
