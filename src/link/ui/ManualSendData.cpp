/*
 * A modal window that takes one command typed from the DTMF key set and sends it to the
 * controller. The key filter on the text box lets in only characters FindDTMFDigit accepts, in
 * upper case, and each edit rebuilds command_ through ManualSendData_Change. SendManualData sends
 * the command over the serial port or, with ComPort 0, keys the transmitter and plays it as DTMF.
 * It then empties the box and the command and releases the port or the transmitter. Close_Click is
 * reached by the Close button, by Escape and by the window's own close, and does its work only
 * once.
 */
#include "link/ui/ManualSendData.h"

#include "database/Store.h"
#include "link/DTMF.h"
#include "link/SerialLink.h"
#include "link/ui/WindowGeometry.h"
#include "lookups/Init_DTMF.h"
#include "platform/Platform.h"
#include "platform/QtWindows.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelix {

namespace {

constexpr const char* GeometrySection = "Manualsend";
// Put before the typed text when store().ComPort is nonzero: typing 12* then gives the command
// 99912*.
constexpr const char* SerialPrefix = "999";

} // namespace

ManualSendData::ManualSendData(QWidget* parent) : QDialog(parent)
{
    setObjectName("ManualSendData");
    setWindowTitle("Manual Send Data To Tarvok");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel("Command to send (0-9, *, #, A-D):", this));
    text_ = new QLineEdit(this);
    text_->setObjectName("ManualSendData");
    // The dialog sees each key for the box before the box does; see eventFilter.
    text_->installEventFilter(this);
    layout->addWidget(text_);
    auto* buttons = new QHBoxLayout;
    send_ = new QPushButton("&Send", this);
    send_->setObjectName("Send");
    send_->setDefault(true);
    send_->setAutoDefault(true);
    close_ = new QPushButton("&Close", this);
    close_->setObjectName("Close");
    close_->setAutoDefault(false);
    buttons->addStretch();
    buttons->addWidget(send_);
    buttons->addWidget(close_);
    layout->addLayout(buttons);
    keepTitleReadable(*this);

    connect(text_, &QLineEdit::textChanged, this, [this] { ManualSendData_Change(); });
    connect(send_, &QPushButton::clicked, this, [this] { SendManualData(); });
    connect(close_, &QPushButton::clicked, this, [this] { Close_Click(); });

    applyWindowGeometry(*this, GeometrySection);
}

void ManualSendData::ManualSendData_Change()
{
    const std::string typed = text_->text().toLatin1().toStdString();
    // The mode is read at each edit, so the command follows ComPort as it stood at the last
    // change.
    command_ = store().ComPort != 0 ? SerialPrefix + typed : typed;
}

bool ManualSendData::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses on the text box are handled here; everything else goes on to QDialog's
    // filter.
    if (watched != text_ || event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    // Either Enter key sends, and the key is consumed so the box never sees it.
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        SendManualData();
        return true;
    }
    const QString typed = key->text();
    // Keys that type nothing (arrows, Delete, Home), Backspace, and the
    // window's own keys pass: Tab moves the focus, Escape closes.
    const int k = key->key();
    if (typed.size() != 1 || k == Qt::Key_Backspace || k == Qt::Key_Tab || k == Qt::Key_Backtab ||
        k == Qt::Key_Escape)
        return false;
    const QChar c = typed.at(0);
    // A non-ASCII character maps to a NUL and is never looked up, so it beeps. An ASCII letter is
    // looked up in upper case, so a typed d goes in as D when FindDTMFDigit accepts D.
    const std::string upper(1, c.unicode() < 128 ? static_cast<char>(c.toUpper().unicode()) : '\0');
    if (c.unicode() < 128 && FindDTMFDigit(upper) != -1)
        text_->insert(QString::fromLatin1(upper.c_str()));
    else
        prompts().beep();
    // Every single-character key that reaches this point is consumed: accepted ones are inserted
    // here, and insert() still fires textChanged, which rebuilds command_.
    return true;
}

void ManualSendData::SendManualData()
{
    Declarations& s = store();
    // The mode is read again at send time.
    const bool serial = s.ComPort != 0;
    // An empty command sends nothing, but the clean-up below still runs: the port is closed or, in
    // DTMF mode, the lock code is sent and the transmitter released.
    if (!command_.empty()) {
        if (serial) {
            // PortError is raised before the open and read after it. The command goes out only if
            // the flag was cleared in between, and the flag ends false either way.
            s.PortError = true;
            OpenSerialPort();
            if (s.PortError) {
                s.PortError = false;
            } else {
                clock().sleep(100);
                SendStr(command_ + "\r");
                // Only a command actually sent over serial is kept as LastCommand.
                s.LastCommand = command_;
            }
        } else {
            s.PortError = false;
            // In DTMF mode the flag starts false; if it is true after keying, the command is not
            // played.
            KeyTransmitter(true);
            if (s.PortError)
                s.PortError = false;
            else
                SendDTMFString(command_);
        }
    }
    // The box first: emptying it runs the change handler.
    text_->clear();
    command_.clear();
    if (serial) {
        closeSerialPort();
    } else {
        SendLockCode();
        KeyTransmitter(false);
    }
    // CommError is cleared after every send, whatever the outcome.
    s.CommError = false;
    text_->setFocus();
}

void ManualSendData::Close_Click()
{
    // The flag lets only the first of the Close button, Escape and the close event hide the
    // window, save the geometry and close the port.
    if (closed_) return;
    closed_ = true;
    hide();
    writeGeometry();
    closeSerialPort();
}

void ManualSendData::reject()
{
    Close_Click();
    QDialog::reject();
}

void ManualSendData::closeEvent(QCloseEvent* event)
{
    Close_Click();
    QDialog::closeEvent(event);
}

void ManualSendData::writeGeometry() { writeWindowGeometry(*this, GeometrySection); }

} // namespace pelix
