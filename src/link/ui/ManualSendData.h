#pragma once
// "Manual Send Data To Tarvok": one typed command sent over the serial
// cable (with the "999" prefix) or played as DTMF keys through the radio.
// Its geometry is kept in pelix.ini section Manualsend.

#include <QDialog>

#include <string>

class QLineEdit;
class QPushButton;

namespace pelix {

class ManualSendData : public QDialog {
    Q_OBJECT
public:
    // Load: applies the stored geometry.
    explicit ManualSendData(QWidget* parent = nullptr);

    // The text box's change handler: the command becomes "999" and the
    // text in serial mode, the text alone in DTMF mode.
    void ManualSendData_Change();
    // Sends the command (Send button and Enter), then empties the box.
    void SendManualData();
    // Hides the window, writes its geometry, closes the port.
    void Close_Click();

    // The command the Send button would send.
    const std::string& command() const { return command_; }
    QLineEdit* textBox() const { return text_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // Escape closes the window as its Close button does.
    void reject() override;

private:
    void writeGeometry();

    QLineEdit* text_ = nullptr;
    QPushButton* send_ = nullptr;
    QPushButton* close_ = nullptr;
    std::string command_;
    bool closed_ = false;
};

} // namespace pelix
