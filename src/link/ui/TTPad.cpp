/*
 * A modal sixteen-key DTMF pad. Each button sends its key code through SendDTMFDigit and appends
 * its caption to the read-only display. A printable key typed anywhere in the window is sent and
 * appended as typed. Tx waits store().TxTemp and keys the transmitter, recording in keyed_ whether
 * that worked so that the destructor can release it; Rx releases it. Clear empties the display and
 * Close hides the window.
 */
#include "link/ui/TTPad.h"

#include "database/Store.h"
#include "link/DTMF.h"
#include "platform/Platform.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace pelix {

namespace {

// The keypad: caption and index (the key code) of each button, row by row.
struct PadKey {
    const char* caption;
    int index;
};
// Row and column give each button's grid place; index is the key code cmdNum_Click sends, so the A
// button sends 13 and the * button sends 11.
constexpr PadKey Keypad[4][4] = {
    {{"1", 1}, {"2", 2}, {"3", 3}, {"A", 13}},
    {{"4", 4}, {"5", 5}, {"6", 6}, {"B", 14}},
    {{"7", 7}, {"8", 8}, {"9", 9}, {"C", 15}},
    {{"*", 11}, {"0", 0}, {"#", 12}, {"D", 16}},
};

QString captionOf(int index)
{
    // Linear search over the sixteen keys; an index not in the table gives an empty caption, so
    // nothing is appended.
    for (const auto& row : Keypad)
        for (const PadKey& k : row)
            if (k.index == index) return QString::fromLatin1(k.caption);
    return {};
}

} // namespace

TTPad::TTPad(QWidget* parent) : QDialog(parent)
{
    setObjectName("TTPad");
    setWindowTitle("DTMF Dialer");
    // A fixed-size dialog whose title bar has only a title and a close button.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    txtNum_ = new QLineEdit(this);
    txtNum_->setObjectName("txtNum");
    txtNum_->setAlignment(Qt::AlignRight);
    // The code fills the display; the user cannot type into it.
    txtNum_->setReadOnly(true);
    layout->addWidget(txtNum_);

    auto* grid = new QGridLayout;
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 4; ++c) {
            const PadKey& k = Keypad[r][c];
            auto* b = new QPushButton(QString::fromLatin1(k.caption), this);
            b->setObjectName(QString("cmdNum(%1)").arg(k.index));
            b->setAutoDefault(false);
            const int index = k.index;
            // The index is copied into the lambda, so each button keeps its own code.
            connect(b, &QPushButton::clicked, this, [this, index] { cmdNum_Click(index); });
            grid->addWidget(b, r, c);
        }
    }
    layout->addLayout(grid);

    auto* row = new QHBoxLayout;
    // Columns: object name, caption.
    const std::pair<const char*, const char*> buttons[] = {
        {"TxSet", "Tx"}, {"RxSet", "Rx"}, {"Clear", "&Clear"}, {"Exit", "C&lose"}};
    for (auto [name, caption] : buttons) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        b->setAutoDefault(false);
        row->addWidget(b);
        const std::string n = name;
        // The object name, copied into the lambda, picks the handler; any name not matched falls
        // to Exit.
        connect(b, &QPushButton::clicked, this, [this, n] {
            if (n == "TxSet") TxSet_Click();
            else if (n == "RxSet") RxSet_Click();
            else if (n == "Clear") Clear_Click();
            else Exit_Click();
        });
    }
    layout->addLayout(row);
    // The window is held at its layout's size.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Keys typed anywhere in the pad reach the pad first.
    installEventFilter(this);
    // Runs after every child has been made, so every child, the display and all buttons, passes
    // its keys through eventFilter.
    for (QWidget* w : findChildren<QWidget*>()) w->installEventFilter(this);
}

TTPad::~TTPad()
{
    // A transmitter keyed from the pad is not left on the air.
    if (keyed_) KeyTransmitter(false);
}

void TTPad::cmdNum_Click(int index)
{
    // Sends the key code as decimal text, for example 13 for A, while the display gets the caption
    // A.
    SendDTMFDigit(std::to_string(index));
    txtNum_->setText(txtNum_->text() + captionOf(index));
}

void TTPad::Form_KeyPress(char key)
{
    // Sends the character itself, so typing * sends "*" where the * button sends 11.
    SendDTMFDigit(std::string(1, key));
    txtNum_->setText(txtNum_->text() + QChar::fromLatin1(key));
}

bool TTPad::eventFilter(QObject* watched, QEvent* event)
{
    // A key the focused control leaves alone travels on to its parents: take
    // it once, where it arrived.
    QObject* target = focusWidget() ? static_cast<QObject*>(focusWidget()) : this;
    // With nothing focused, the key arrives at the dialog itself.
    if (event->type() == QEvent::KeyPress && watched == target) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // A character key; control keys (Enter, Backspace, Escape) are no key.
        if (typed.size() == 1 && typed.at(0).unicode() >= 0x20 && typed.at(0).unicode() < 0x7F)
            Form_KeyPress(static_cast<char>(typed.at(0).unicode()));
    }
    // The key is never consumed: after being played, it still reaches the focused control.
    return QDialog::eventFilter(watched, event);
}

void TTPad::TxSet_Click()
{
    clock().sleep(store().TxTemp);
    KeyTransmitter(true);
    // keyed_ is set only when PortError is false after keying, so the destructor does not release
    // a keying that failed.
    keyed_ = !store().PortError;
}

void TTPad::RxSet_Click()
{
    KeyTransmitter(false);
    // Releases the transmitter whether or not the pad keyed it.
    keyed_ = false;
}

void TTPad::Clear_Click() { txtNum_->clear(); }

// Only hides the window; the display text and keyed_ are kept.
void TTPad::Exit_Click() { hide(); }

} // namespace pelix
