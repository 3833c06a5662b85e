#pragma once
// The scheduler editor: the controller's 40 scheduler set points,
// its daylight-saving rule and its clock options, and the command that sets
// the controller's clock from the computer's.

#include "editors/ui/EditorWindow.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;

namespace pelix {

class Scheduler : public EditorWindow {
    Q_OBJECT
public:
    explicit Scheduler(QWidget* parent = nullptr);

    // Sets the controller's clock and calendar at once (the Set Clock button
    // and the main window's toolbar). Reads no control of this window.
    void ClockSet_Click();

    // The clock-correction box; the reply wait writes "0" into it when the
    // controller reports a real-time clock, which counts as an edit.
    QLineEdit* clockCorrectionBox() const;

    // Edit-state code of the clock-correction box.
    static constexpr std::int16_t ClockCorrectionCode = 1;

protected:
    void LoadWorkingCopy() override;
    void ShowWorkingCopy() override;
    void afterApply() override;

private:
    QWidget* buildSchedulerFrame();
    QWidget* buildDaylightFrame();
    QWidget* buildClockFrame();
    // The set-point and daylight-saving combos, then the set point's monthly mark.
    void SetSchedulerDisplay();
    // The clock check boxes and the clock-correction box.
    void SetClockDisplay();
    // A daylight-saving month whose stored value is "NONE" shows "NONE" and no selection.
    void showDSTMonth(ListFamily& family, const Text& stored);
    void enableWeekOfMonth(bool on);
    void enableDSTChain(bool on);
    int clockCorrectionCheck(const Text& value);

    QComboBox* SetPointNumSet = nullptr;
    ListFamily* HoursSet = nullptr;
    ListFamily* MinutesSet = nullptr;
    ListFamily* DOWSet = nullptr;
    ListFamily* MonthToRunSet = nullptr;
    ListFamily* WeekSet = nullptr;
    ListFamily* MacroSet = nullptr;
    ListFamily* DSTMonthStartSet = nullptr;
    ListFamily* DSTMonthStopSet = nullptr;
    ListFamily* DSTWeekStartSet = nullptr;
    ListFamily* DSTWeekStopSet = nullptr;
    ListFamily* DSTStartHourSet = nullptr;
    ListFamily* DSTEndHourSet = nullptr;
    CheckFamily* DOMEnable = nullptr;
    CheckFamily* SayYearSet = nullptr;
    CheckFamily* TwentyFourSet = nullptr;
    CheckFamily* HoursSelect = nullptr;
    TextFamily* ClockCorrectionSet = nullptr;

    QLabel* WOMLabel = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label13 = nullptr;
    QGroupBox* EndFrame = nullptr;
};

} // namespace pelix
