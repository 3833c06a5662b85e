#pragma once
// The message macro editor: spoken messages of up to nine
// vocabulary words (40 messages, 70 with the real-time-clock option), and
// the frame that records a WAV file onto one of the controller's voice
// tracks.

#include "editors/ui/EditorWindow.h"

class QComboBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace pelix {

class MessageMacros : public EditorWindow {
    Q_OBJECT
public:
    explicit MessageMacros(QWidget* parent = nullptr);

    enum Code : std::int16_t { MessageCode = 1 };

    int messageCount() const { return count_; }
    // The voice track chosen (1-19) and the WAV file loaded ("" when none).
    int currentTrack() const { return track_; }
    const std::string& wavPath() const { return wavPath_; }

    void GetFile_Click();
    void SendToTarvok_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowWorkingCopy() override;

private:
    QWidget* buildPage(int first, int last);
    QWidget* buildRecorder();
    void showWordCount(int n);
    void MessageSet_GotFocus(int n);
    int messageCheck(int n);
    void VocabList_DblClick();

    int count_ = 40;
    int currentMessage_ = 1;
    int focusTab_ = 0;
    int track_ = 1;
    std::string wavPath_;
    // The name the open dialog offers again.
    std::string dialogName_;

    QTabWidget* SSTab1 = nullptr;
    QListWidget* VocabList = nullptr;
    QLineEdit* CharCounter = nullptr;
    QComboBox* DVRTrackSet = nullptr;
    TextFamily* MessageSet = nullptr;
};

} // namespace pelix
