#pragma once
// The analog channels editor: the meter type and calibration of
// the eight analog inputs, the reference voltage and the eight meter
// alarms. The window stores values only; it does no scaling.

#include "editors/ui/EditorWindow.h"

class QComboBox;
class QTabWidget;

namespace pelix {

class Analog : public EditorWindow {
    Q_OBJECT
public:
    explicit Analog(QWidget* parent = nullptr);

    enum Code : std::int16_t {
        RealLowCode = 1, MeterLowCode = 2, RealHighCode = 3, MeterHighCode = 4, VrefCode = 5, TripValueCode = 6
    };

protected:
    void ShowWorkingCopy() override;
    bool recheck(std::int16_t code) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildChannelPage(int n);
    QWidget* buildReferencePage();
    void SetChannelDisplay(int n);
    void SetMeterAlarmDisplay(int n);

    int currentAlarm_ = 1;
    QTabWidget* SSTab1 = nullptr;
    QComboBox* MeterAlarmNumSet = nullptr;
    ListFamily* MeterType = nullptr;
    std::vector<TextFamily*> calibration_;  // actual low, meter low, actual high, meter high
    TextFamily* VrefSetting = nullptr;
    TextFamily* MeterSetPointSet = nullptr;
    std::vector<ListFamily*> alarmLists_;
};

} // namespace pelix
