#pragma once
// The timers editor: the timers and tail-message programs of the
// three ports, the global timers, and each port's transmit statistics.

#include "editors/ui/EditorWindow.h"

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace pelix {

class Timers : public EditorWindow {
    Q_OBJECT
public:
    explicit Timers(QWidget* parent = nullptr);

    // The unit caption of port p's total transmit time ("Hours" or
    // "Minutes"); the port-switch editor sets it when the unit changes.
    void setMinHours(int p, const std::string& caption);

    // Edit-state codes of the boxes (Apply re-runs the check they name).
    enum Code : std::int16_t {
        TimeOutCode = 2, IIDCode = 3, PIDCode = 4, InactiveCode = 5, DTMFCode = 6, CTCSSCode = 7,
        KerchunkCode = 8, KerchunkTimeoutCode = 9, IDSpeakCode = 10, AnnounceCode = 11, AuxCode = 12,
        FanCode = 13, XmtDelayCode = 14, GeneralTimerCode = 15, TailCounterCode = 16,
        TOTResetTimerCode = 17, HangTimer1Code = 100, HangTimer2Code = 200, HangTimer3Code = 300,
    };

protected:
    void LoadWorkingCopy() override;
    void ShowWorkingCopy() override;

private:
    void describePortFields();
    QWidget* buildPortPage(int p);
    QWidget* buildGlobalPage();
    void showEnabling(int p);
    // The six statistics boxes from the store, and nothing else.
    void showStatistics();
    // The statistics boxes take no edits: a change puts the stored values back.
    void putBackStatistics(bool totals);
    // The statistics commands of port page p.
    void RefreshCommand_Click();
    void Reset_Click(int p);

    QTabWidget* SSTab1 = nullptr;
    // Window-level names of the system: CurrentTab is the pattern's index.
    int& CurrentTab = CurrentIndex;

    TextFamily* InactiveTimer = nullptr;
    TextFamily* TailCounterSet = nullptr;
    TextFamily* GeneralTimerSet = nullptr;
    TextFamily* AuxTimer = nullptr;
    ListFamily* InActivityMacroSet = nullptr;
    ListFamily* TailMessageNumSet = nullptr;
    ListFamily* TOTResetSet = nullptr;
    ListFamily* MessageNumSet = nullptr;

    std::array<QLabel*, 4> TailCounterLabel{};
    std::array<QLabel*, 4> Label77{};
    std::array<QLabel*, 4> MinHours{};
    std::array<QLineEdit*, 4> TotalTimeText{};
    std::array<QLineEdit*, 4> TotalKeyupText{};
    std::array<QPushButton*, 4> RefreshCommand{};
    std::array<QPushButton*, 4> Reset{};
};

} // namespace pelix
