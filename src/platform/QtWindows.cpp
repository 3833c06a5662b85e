#include "platform/QtWindows.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWidget>

namespace pelix {

namespace {

// How far a window stands in front of the others when none is active:
// modal dialogs first, then windows owned by another window (dialogs,
// viewers), then the main window, then anything else.
int frontRank(const QWidget* w)
{
    if (w->isModal()) return 3;
    if (w->parentWidget()) return 2;
    if (w->inherits("QMainWindow")) return 1;
    return 0;
}

int ownerDepth(const QWidget* w)
{
    int depth = 0;
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) ++depth;
    return depth;
}

bool candidate(const QWidget* w, const QWidget* except)
{
    if (!w || w == except || !w->isWindow() || !w->isVisible() || w->isMinimized()) return false;
    const Qt::WindowType type = w->windowType();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Desktop;
}

QString readForDisplay(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("This file cannot be read: %1\n\n%2").arg(file.errorString(), path);
    const QByteArray bytes = file.readAll();
    return QString::fromLatin1(bytes.constData(), bytes.size());
}

} // namespace

QWidget* topmostWindow(const QWidget* except)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    if (QWidget* modal = QApplication::activeModalWidget(); candidate(modal, except)) return modal;
    if (QWidget* active = QApplication::activeWindow(); candidate(active, except)) return active;
    QWidget* best = nullptr;
    int bestRank = -1, bestDepth = -1;
    // Later windows were created later and stand in front of earlier ones
    // of the same rank.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!candidate(w, except)) continue;
        const int rank = frontRank(w), depth = ownerDepth(w);
        if (rank > bestRank || (rank == bestRank && depth >= bestDepth)) {
            best = w;
            bestRank = rank;
            bestDepth = depth;
        }
    }
    return best;
}

QWidget* showTextWindow(const QString& path)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
    const QString file = QFileInfo(path).absoluteFilePath();
    QPlainTextEdit* view = nullptr;
    QWidget* window = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String("PelixTextWindow") && w->windowTitle() == file) {
            window = w;
            view = w->findChild<QPlainTextEdit*>(QStringLiteral("TextView"));
            break;
        }
    }
    if (!window) {
        // Owned by the main window, so that it stays with the program and
        // closes with it, but a window of its own; never by a dialog that
        // may go away before the reader is done.
        QWidget* owner = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->inherits("QMainWindow") && w->isVisible()) owner = w;
        window = new QWidget(owner, Qt::Window);
        window->setObjectName(QStringLiteral("PelixTextWindow"));
        window->setAttribute(Qt::WA_DeleteOnClose);
        window->setWindowTitle(file);
        auto* layout = new QVBoxLayout(window);
        view = new QPlainTextEdit(window);
        view->setObjectName(QStringLiteral("TextView"));
        view->setReadOnly(true);
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        fixed.setStyleHint(QFont::TypeWriter);
        fixed.setFixedPitch(true);
        view->setFont(fixed);
        layout->addWidget(view);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, window);
        buttons->setObjectName(QStringLiteral("TextWindowButtons"));
        QObject::connect(buttons, &QDialogButtonBox::rejected, window, &QWidget::close);
        auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), window);
        escape->setContext(Qt::WindowShortcut);
        QObject::connect(escape, &QShortcut::activated, window, &QWidget::close);
        layout->addWidget(buttons);
        const QFontMetrics metrics(view->font());
        window->resize(metrics.horizontalAdvance(QLatin1Char('M')) * 90, metrics.lineSpacing() * 32);
        // First shown over the middle of the main window.
        if (owner) window->move(owner->frameGeometry().center() - window->rect().center());
    }
    view->setPlainText(readForDisplay(file));
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

int titleBarWidth(const QWidget& window)
{
    // The frame's icon and its three buttons, with some air.
    constexpr int TitleBarExtras = 120;
    QFont bold = window.font();
    bold.setBold(true);
    return QFontMetrics(bold).horizontalAdvance(window.windowTitle()) + TitleBarExtras;
}

void keepTitleReadable(QWidget& window)
{
    const int need = titleBarWidth(window);
    if (window.minimumWidth() < need) window.setMinimumWidth(need);
}

} // namespace pelix
