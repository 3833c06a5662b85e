#pragma once
// The alarms and remote base editor: the five logic alarm inputs,
// the remote-base radio and prefix, and the remote-base memories (10, or
// 40 with the real-time-clock option).

#include "editors/ui/EditorWindow.h"

#include <array>

class QButtonGroup;
class QComboBox;

namespace pelix {

class Alarms_Remote : public EditorWindow {
    Q_OBJECT
public:
    explicit Alarms_Remote(QWidget* parent = nullptr);

    enum Code : std::int16_t { PrefixCode = 1, FrequencyCode = 2, CTCSSCode = 3 };

    int memoryCount() const { return count_; }

protected:
    void LoadWorkingCopy() override;
    void ShowWorkingCopy() override;
    void ResetChangeColors() override;
    bool recheck(std::int16_t code) override;
    bool beforeStore() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A set of option buttons, one of which stands for the value; all clear
    // stands for "NONE".
    struct OptionSet {
        QButtonGroup* group = nullptr;
        std::vector<Text> codes;
        std::function<Text&()> working;
        std::function<Text()> compared;
    };

    QWidget* buildAlarmFrame();
    QWidget* buildRemoteFrame();
    QWidget* buildMemoryFrame();
    OptionSet& optionSet(QWidget* frame, std::vector<std::pair<const char*, const char*>> options,
                         std::vector<Text> codes, std::function<Text&()> working, std::function<Text()> compared);
    void chooseOption(OptionSet& set, int k, bool byUser);
    void showOptionSet(OptionSet& set);
    void SetAlarmDisplay(int n);
    void SetMemoryDisplay(int n);
    void SetRemoteBaseDisplay();
    void enableYaesuType(const Text& radioType);
    int prefixCheck(const Text& value);
    int frequencyCheck(int n);
    int ctcssCheck(int n, const Text& value);
    std::string inconsistentMemories(std::string& example) const;

    int count_ = 10;
    int currentAlarm_ = 1;
    int currentMemory_ = 1;
    // Frequency digits and offset digit of each memory, split from FreqString.
    std::array<Text, 41> freq_{}, offset_{}, storedFreq_{}, storedOffset_{};
    std::string refusal_;

    QComboBox* AlarmNumSet = nullptr;
    QComboBox* OtherMemoryNum = nullptr;
    ListFamily* UseLowMacroSet = nullptr;
    ListFamily* UseHighMacroSet = nullptr;
    CheckFamily* LogicAlarmEnabled = nullptr;
    ListFamily* RadioType = nullptr;
    ListFamily* YaesuType = nullptr;
    TextFamily* RemoteBasePrefixSet = nullptr;
    TextFamily* OtherFreqStringSet = nullptr;
    TextFamily* OtherCTCSSSet = nullptr;
    std::vector<std::unique_ptr<OptionSet>> optionSets_;
};

} // namespace pelix
