#include "database/ui/NumericOnlyQt.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QObject>

namespace pelix {

namespace {

constexpr const char* kInstalled = "pelixNumericOnly";

// Swallows key presses whose text holds a printable character other than
// a digit. Keys that produce no text or only control characters
// (Backspace, Delete, arrows, Enter, Ctrl+V and the other shortcuts) pass.
class NumericOnlyFilter final : public QObject {
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const QString text = static_cast<QKeyEvent*>(event)->text();
            for (QChar c : text) {
                if (c.isPrint() && !(c >= QLatin1Char('0') && c <= QLatin1Char('9')))
                    return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

void SetNumericOnly(QLineEdit* box)
{
    if (!box || box->property(kInstalled).toBool()) return;
    box->installEventFilter(new NumericOnlyFilter(box));
    box->setProperty(kInstalled, true);
}

} // namespace pelix
