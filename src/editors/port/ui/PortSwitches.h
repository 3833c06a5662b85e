#pragma once
// The port switches editor: each port's switches, access mode,
// tone encoder, DTMF evaluation, ID timer start and signal-strength
// thresholds, and two switches of the whole controller.

#include "editors/ui/EditorWindow.h"

#include <map>
#include <string>
#include <vector>

class QBoxLayout;

namespace pelix {

namespace portswitches {
struct CheckRow;
struct PairRow;
} // namespace portswitches

class PortSwitches : public EditorWindow {
    Q_OBJECT
public:
    explicit PortSwitches(QWidget* parent = nullptr);

    // Writes port p's working thresholds into its two boxes.
    void SetRSSIThresholdDisplay(int p);

protected:
    void ShowWorkingCopy() override;
    void afterApply() override;

private:
    QWidget* buildPortFrame(int p);
    QWidget* buildRightColumn();
    void addPair(QBoxLayout* layout, const portswitches::PairRow& pair, int p);
    static std::vector<const portswitches::CheckRow*> checkRows();
    void LoadRSSIWorkingCopy();
    // Chooses the option of code "1" when the working value is "1", else
    // the option of code "0".
    void showPair(OptionFamily& family, int i);
    // The timers editor's unit captions follow the working unit at once.
    void showTxUnitOnTimers();

    std::map<std::string, CheckFamily*> checks_;
    std::map<std::string, OptionFamily*> pairs_;
    ListFamily* AccessMode = nullptr;
    CheckFamily* AllowTerminatorSpeechSet = nullptr;
    TextFamily* RSSILowSet = nullptr;
    TextFamily* RSSIHighSet = nullptr;
    OptionFamily* TxKeyUnits = nullptr;
};

} // namespace pelix
