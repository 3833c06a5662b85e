#pragma once
// The special codes and autopatch editor: the DTMF regenerate rows,
// the autopatch board's prefixes, answer code, rings, time-out, ports and
// muting, its autodial memories and toll restrictions, the pad-test,
// pre-access and pre-command prefixes, the macro subset and the single-key
// options. Unlock, lock and terminator codes have their own window, opened
// from here.

#include "editors/ui/EditorWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace pelix {

class SpecialCodes : public EditorWindow {
    Q_OBJECT
public:
    explicit SpecialCodes(QWidget* parent = nullptr);

protected:
    void LoadWorkingCopy() override;
    void ShowWorkingCopy() override;
    bool recheck(std::int16_t code) override;
    bool beforeStore() override;
    void afterApply() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildRegenerateFrame();
    QWidget* buildAutopatchFrame();
    QWidget* buildAutodialFrame();
    QWidget* buildTollFrame();
    QWidget* buildSmallFrames();
    void cmdUnlock_Click();
    void macroSubsetClick(bool start);
    void showMacroSubset();
    void showOptionPair(OptionFamily& family, const Text& firstCode, bool first);
    void AutoDialSlotSet_Click();
    void TollAdd_Click();
    void TollDelete_Click();
    void rebuildTollList();
    void appendTollLine(int n, const Text& entry);
    void withoutAutopatchBoard();
    QLabel* autopatchLabel(const char* text, QWidget* parent);

    // Regenerate rows, autopatch and the other items (no area flag).
    bool noAreaFlag_ = false;
    int currentSlot_ = 1;
    Text subsetStart_, subsetEnd_;

    TextFamily* DTMFRegenPrefixSet = nullptr;
    std::vector<TextFamily*> autopatchBoxes_;
    TextFamily* AutoDialNumberSet = nullptr;
    ListFamily* DTMFPortSet = nullptr;
    ListFamily* DTMFSpeechSet = nullptr;
    ListFamily* EnablePatchSet = nullptr;
    CheckFamily* PatchMuteSet = nullptr;
    CheckFamily* MacroSubsetEnable = nullptr;
    CheckFamily* DR1ModeSelect = nullptr;
    CheckFamily* VoiceResponseSet = nullptr;
    OptionFamily* muteDigit_ = nullptr;
    OptionFamily* windDirection_ = nullptr;
    QComboBox* cboMacroSubsetStart = nullptr;
    QComboBox* cboMacroSubsetEnd = nullptr;
    QComboBox* AutoDialSlotSet = nullptr;
    QLineEdit* TollRestrictSet = nullptr;
    QListWidget* TollRestrictList = nullptr;
    QPushButton* TollAdd = nullptr;
    QPushButton* TollDelete = nullptr;
    QGroupBox* AutopatchFrame = nullptr;
    QGroupBox* autodialFrame_ = nullptr;
    QGroupBox* tollFrame_ = nullptr;
    std::vector<QLabel*> autopatchLabels_;
};

} // namespace pelix
