#pragma once
// "DTMF Dialer": a sixteen-key pad that plays each key as a DTMF tone,
// with buttons to key and release the transmitter by hand.

#include <QDialog>

class QLineEdit;
class QPushButton;

namespace pelix {

class TTPad : public QDialog {
    Q_OBJECT
public:
    explicit TTPad(QWidget* parent = nullptr);
    // Releases the transmitter if the pad keyed it and it was not released.
    ~TTPad() override;

    // cmdNum(index): index 1 to 9 and 0 for the digits, 11 to 16 for "*",
    // "#", "A", "B", "C", "D".
    void cmdNum_Click(int index);
    void TxSet_Click();
    void RxSet_Click();
    void Clear_Click();
    void Exit_Click();
    // A key typed while the pad has the focus: played as typed, appended.
    void Form_KeyPress(char key);

    QLineEdit* display() const { return txtNum_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* txtNum_ = nullptr;
    bool keyed_ = false;
};

} // namespace pelix
