#pragma once
// The unlock-code window: new unlock codes of the three ports, a new lock
// code and a new terminator, sent to the controller at once, saved for the
// next complete upload, or recorded as already in force. A modal dialog:
// each opener shows it, waits until it is hidden and destroys it.

#include "database/Store.h"

#include <QDialog>

#include <array>
#include <cstdint>

class QLineEdit;
class QPushButton;

namespace pelix {

class ValidationGuard;

class frmUnlock : public QDialog {
    Q_OBJECT
public:
    explicit frmUnlock(QWidget* parent = nullptr);
    ~frmUnlock() override;

    // -1 nothing pending; 1 an unlock code, 2 the lock code, 3 the terminator edited.
    std::int16_t UnlockEditState = -1;

    // Shows a new window modally over the main window and destroys it after.
    static void showModal(QWidget* parent = nullptr);

    void cmdSend_Click();
    void cmdSave_Click();
    void cmdRecord_Click();
    void cmdCancel_Click();
    void cmdClose_Click();

protected:
    // Escape does not close this window; the title-bar close does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // The five codes: 0-2 the port unlock codes, 3 the lock code, 4 the terminator.
    static constexpr int Codes = 5;
    static constexpr int LockRow = 3;
    static constexpr int TerminatorRow = 4;

    void LoadWorkingCopy();
    void ShowWorkingCopy();
    void onChange(int k);
    // The Validate handler; true when the box is empty or its code passes.
    bool validate(int k);
    // The fields table's check of a non-empty code, with the refusal box.
    bool checkCode(int k, const Text& code);
    // The terminator conflict test of port row k (0-2) or of the lock (3).
    bool conflictFree(int k);
    // Save LATER and Send NOW walk the codes alike; false when stopped.
    bool takeCodes(bool sendNow);
    void refuse(int k, const std::string& title, const std::string& text);

    std::array<Text, Codes> workingNew_{};
    std::array<Text, Codes> effective_{};
    std::array<QLineEdit*, Codes> current_{};
    std::array<QLineEdit*, Codes> new_{};
    ValidationGuard* guard_ = nullptr;
};

} // namespace pelix
