#pragma once
// The identifier editor: each port's voice, pending and CW
// identifiers composed from the vocabulary and CW lists, the CW speed and
// tones, the identifier extras and two switches.

#include "editors/ui/EditorWindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QListWidget;
class QTabWidget;

namespace pelix {

namespace idfields {
struct IDBox;
} // namespace idfields

class ID : public EditorWindow {
    Q_OBJECT
public:
    explicit ID(QWidget* parent = nullptr);

    // Edit-state codes of the boxes (Apply re-runs the check they name).
    enum Code : std::int16_t {
        InitialID1Code = 1, InitialID2Code = 2, InitialID3Code = 3, CWID1Code = 4, CWID2Code = 5,
        CWSpeedCode = 6, CWTone1Code = 7, CwTone2Code = 8,
        PendingID1Code = 9, PendingID2Code = 10, PendingID3Code = 11,
    };

    // The box a double-click in a list inserts into: voice IDs 1-3,
    // pending IDs 4-6 (vocabulary list), CW IDs 1-2 (CW list); 0 for none.
    int listTarget() const { return ListTarget; }

protected:
    void ShowWorkingCopy() override;
    void afterApply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    using IDBox = idfields::IDBox;
    QWidget* buildPage(int p);
    QWidget* buildSidePanel();
    // Writes the working values of port p into the controls of page p.
    void SetIDDisplay(int p);
    // The list, labels and counter for an ID box that got the focus.
    void idBoxFocused(const IDBox& row, int p);
    void showListFor(bool voice);
    // The box check of an ID box: normalise, count, test.
    int checkIDBox(const IDBox& row, TextFamily& family, int p);
    void setCounter(const Text& value);
    void VocabList_DblClick();
    void CwList_DblClick();
    void insertWord(TextFamily* family, QListWidget* list);

    QTabWidget* SSTab1 = nullptr;
    int& CurrentTab = CurrentIndex;
    int ListTarget = 0;
    QListWidget* VocabList = nullptr;
    QListWidget* CwList = nullptr;
    QLabel* VocabLabel = nullptr;
    QLabel* CwLabel = nullptr;
    QLineEdit* CharCounter = nullptr;
    QLabel* WordCharLabel = nullptr;
    QLabel* CWCharLabel = nullptr;
    // The ID box families in the order of their table rows.
    std::array<TextFamily*, 8> idFamilies_{};
    CheckFamily* SpeechEnabled = nullptr;
    CheckFamily* ConstantIDSet = nullptr;
    bool noAreaFlag_ = false;  // items Apply flags without an area flag
};

} // namespace pelix
