#pragma once
// The macro editor: the controller's 105 command macros in three
// kinds (1-40, 41-90, 91-105 with the EEPROM option), their DTMF codes, the
// ports allowed to run each macro and each port's receiver macros; and the
// command that erases all macros in the controller.

#include "editors/ui/EditorWindow.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTabWidget;

namespace pelix {

class Macros : public EditorWindow {
    Q_OBJECT
public:
    explicit Macros(QWidget* parent = nullptr);

    // Edit-state codes of the six box families.
    enum Code : std::int16_t {
        MacroCode1 = 1, MacroCodeCode1 = 2, MacroCode2 = 3, MacroCodeCode2 = 4, MacroCode3 = 5, MacroCodeCode3 = 6
    };

    void SetPortToAllowDisplay(int macro);
    void SetRcvMacroDisplay(int port);
    // The Erase All Macros command.
    void Erase_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void ShowWorkingCopy() override;
    void ResetChangeColors() override;
    bool recheck(std::int16_t code) override;

private:
    // One kind of macro: its two box families and numbering.
    struct Kind {
        TextFamily* macros = nullptr;
        TextFamily* codes = nullptr;
        int offset = 0;  // macro number = index + offset
        int limit = 0;   // slots
        int count = 0;
        const char* invalidTitleEnd = "";
    };

    void addKind(int k, const char* macroName, const char* codeName, StoredAt macro, StoredAt code, int offset,
                 int limit, int count, const char* invalidTitleEnd);
    QWidget* buildMacroPage(int k, int first, int last);
    QWidget* buildLastPage();
    void macroGotFocus(int k, int n);
    void macroChanged(int k, int n);
    int macroCheck(int k, int n);
    int codeCheck(int k, int n);
    void FunctionList_DblClick();
    void SSTab1_Click();
    void warn(const std::string& title, const std::string& text);

    Kind kinds_[3];
    int currentKind_ = 0;
    int currentMacro_ = 1;
    int currentPort_ = 1;
    bool macro1NoticeShown_ = false;
    bool displaying_ = false;
    std::string refusal_;
    std::string refusalTitle_;

    QTabWidget* SSTab1 = nullptr;
    QListWidget* FunctionList = nullptr;
    QLineEdit* CharCounter = nullptr;
    QLabel* NumberFunctionsLabel = nullptr;
    QPushButton* EraseButton = nullptr;
    QComboBox* MacroNum = nullptr;
    QComboBox* RcvMacroPortSet = nullptr;
    ListFamily* PortToAllow = nullptr;
    ListFamily* RcvMacroActiveSet = nullptr;
    ListFamily* RcvMacroInactiveSet = nullptr;
};

} // namespace pelix
