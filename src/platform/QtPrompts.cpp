/*
 * Implements the prompts with Qt widgets: message boxes, text input, open and save dialogs, a beep
 * and a modeless notice window. Each dialog is parented to the program's front window other than
 * the notice. When the application is not a QApplication, each prompt returns at once with its "no
 * answer" result (nullopt, or the default button), so work without widgets goes on. A message box
 * is built by buildMessageBox, run modally and read back by answerOf through an int property on
 * each button. convertFilter turns pipe-separated filters into Qt's form.
 */
#include "platform/QtPrompts.h"

#include "platform/QtWindows.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

namespace pelix {

namespace {

// Every box belongs to the program's window in front, also just after
// another dialog has closed and no window is active yet; never to the
// notice window, which goes away by itself.
QWidget* dialogParent(const QDialog* notice)
{
    return topmostWindow(notice);
}

// The return after the switch covers values outside the enum.
QMessageBox::StandardButton standardButton(Answer a)
{
    switch (a) {
    case Answer::OK: return QMessageBox::Ok;
    case Answer::Cancel: return QMessageBox::Cancel;
    case Answer::Yes: return QMessageBox::Yes;
    case Answer::No: return QMessageBox::No;
    case Answer::Retry: return QMessageBox::Retry;
    case Answer::Abort: return QMessageBox::Abort;
    case Answer::Ignore: return QMessageBox::Ignore;
    }
    return QMessageBox::Ok;
}

// Exclamation maps to Qt's Warning icon; values outside the enum get no icon.
QMessageBox::Icon qtIcon(Icon i)
{
    switch (i) {
    case Icon::None: return QMessageBox::NoIcon;
    case Icon::Critical: return QMessageBox::Critical;
    case Icon::Question: return QMessageBox::Question;
    case Icon::Exclamation: return QMessageBox::Warning;
    case Icon::Information: return QMessageBox::Information;
    }
    return QMessageBox::NoIcon;
}

// Swallows Escape and the close button of a box that has no escape answer.
class NoEscape final : public QObject {
public:
    using QObject::QObject;
    // Close events are ignored and consumed, so the window's close button does nothing. Escape
    // presses are consumed before the box sees them, and every other event passes through.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
            return true;
        return QObject::eventFilter(watched, event);
    }
};

// Property name under which each button stores its Answer as an int: buildMessageBox writes it and
// answerOf reads it.
const char* answerProperty = "pelixAnswer";

QString pathText(const std::string& path)
{
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

// A Qt file dialog returns an empty string when cancelled, which becomes nullopt; any other result
// goes back to file-name bytes.
std::optional<std::string> pathResult(const QString& chosen)
{
    if (chosen.isEmpty()) return std::nullopt;
    QByteArray bytes = QFile::encodeName(chosen);
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

// Example: initialDir "/data" and fileName "a.dat" give "/data/a.dat". When one is empty the other
// is used alone, and when both are empty the dialog picks its own start.
QString startPath(const FileDialogSpec& dialog)
{
    QString dir = pathText(dialog.initialDir);
    QString name = pathText(dialog.fileName);
    if (dir.isEmpty()) return name;
    if (name.isEmpty()) return dir;
    return QDir(dir).filePath(name);
}

} // namespace

QtPrompts::~QtPrompts()
{
    // The notice has no parent, so nothing else deletes it; through the QPointer this deletes
    // nothing when the notice is already gone.
    delete notice_.data();
}

QString QtPrompts::displayText(const std::string& text)
{
    // Latin-1 maps each byte to one character, so any bytes decode. Example: "a\r\nb\rc" becomes
    // "a\nb\nc". CR LF must be replaced first; otherwise its CR would become a second "\n" and add
    // an empty line.
    QString s = QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QMessageBox* QtPrompts::buildMessageBox(const MessageBoxSpec& request, QWidget* parent)
{
    auto* box = new QMessageBox(parent);
    box->setWindowTitle(QString::fromLatin1(request.title.data(), static_cast<qsizetype>(request.title.size())));
    box->setTextFormat(Qt::PlainText);
    box->setText(displayText(request.text));
    box->setIcon(qtIcon(request.icon));

    const auto& answers = buttonAnswers(request.buttons);
    QPushButton* escape = nullptr;
    for (size_t i = 0; i < answers.size(); ++i) {
        QPushButton* b = box->addButton(standardButton(answers[i]));
        b->setProperty(answerProperty, static_cast<int>(answers[i]));
        // defaultButton is an index into the answers in button order.
        if (static_cast<int>(i) == request.defaultButton) box->setDefaultButton(b);
        // The escape answer is a Cancel button, or the only button of a one-button box; Yes/No and
        // Abort/Retry/Ignore get none.
        if (answers[i] == Answer::Cancel || answers.size() == 1) escape = b;
    }
    // A default outside the answers, such as -1, falls back to the first button.
    if (request.defaultButton < 0 || request.defaultButton >= static_cast<int>(answers.size()))
        box->setDefaultButton(qobject_cast<QPushButton*>(box->buttons().value(0)));
    if (escape)
        box->setEscapeButton(escape);
    else
        box->installEventFilter(new NoEscape(box));
    // A box sizes itself to its text and buttons: a short text under a long
    // title ("Selective Update" over "Update Complete") would cut the title.
    // A strut across the box's grid keeps it as wide as the title needs.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        const QMargins m = grid->contentsMargins();
        // The strut is the title's width less the grid's side margins, so margins plus strut span
        // the title. Example: a title needing 300 with margins of 11 and 11 gives a strut of 278.
        const int strut = titleBarWidth(*box) - m.left() - m.right();
        // A zero-height spacer in a new row below all others, spanning every column, widens the
        // grid without adding height.
        grid->addItem(new QSpacerItem(strut, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    return box;
}

Answer QtPrompts::answerOf(QMessageBox* box)
{
    // clickedButton() is null when the box was closed by Escape or by the window's close button.
    QAbstractButton* clicked = box->clickedButton();
    if (clicked) {
        bool ok = false;
        int a = clicked->property(answerProperty).toInt(&ok);
        if (ok) return static_cast<Answer>(a);
    }
    // Closed without a button (only possible where an escape answer exists).
    QAbstractButton* escape = box->escapeButton();
    // Escape answers with the escape button's own answer: Cancel for OK/Cancel, or OK for a lone
    // OK box.
    if (escape) return static_cast<Answer>(escape->property(answerProperty).toInt());
    return Answer::Cancel;
}

Answer QtPrompts::messageBox(const MessageBoxSpec& request)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        // No widgets without an application: answer with the default button.
        const auto& answers = buttonAnswers(request.buttons);
        // A negative default converts to a huge size_t and so falls back to index 0; for example,
        // -1 gives answers[0].
        size_t d = static_cast<size_t>(request.defaultButton);
        return answers[d < answers.size() ? d : 0];
    }
    // The unique_ptr deletes the box, its buttons and its event filter once the answer has been
    // read.
    std::unique_ptr<QMessageBox> box(buildMessageBox(request, dialogParent(notice_)));
    box->exec();
    return answerOf(box.get());
}

std::optional<std::string> QtPrompts::inputBox(const std::string& title, const std::string& prompt,
                                               const std::string& defaultText)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
    QInputDialog dialog(dialogParent(notice_));
    dialog.setWindowTitle(QString::fromLatin1(title.data(), static_cast<qsizetype>(title.size())));
    dialog.setLabelText(displayText(prompt));
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setTextValue(QString::fromLatin1(defaultText.data(), static_cast<qsizetype>(defaultText.size())));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    // toLatin1 turns characters outside Latin-1 into '?', so the bytes returned match the Latin-1
    // texts the prompts read.
    QByteArray bytes = dialog.textValue().toLatin1();
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

QString QtPrompts::convertFilter(const std::string& filter)
{
    if (filter.empty()) return {};
    // Example: "Dat Files (*.dat)|*.dat|All Files (*.*)|*.*" splits into four parts, taken in
    // pairs (0,1) and (2,3).
    QStringList parts = QString::fromLatin1(filter.data(), static_cast<qsizetype>(filter.size())).split(QLatin1Char('|'));
    QStringList out;
    for (qsizetype i = 0; i < parts.size(); i += 2) {
        QString description = parts[i].trimmed();
        // A final description with no patterns after it gets "*".
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (patterns.isEmpty()) patterns = QStringLiteral("*");
        // The description often shows its patterns already; the list that
        // counts is the second half of the pair.
        qsizetype open = description.lastIndexOf(QLatin1Char('('));
        // "Dat Files (*.dat)" becomes "Dat Files". Because open must be greater than 0, a
        // description that is only "(...)" is kept whole.
        if (open > 0 && description.endsWith(QLatin1Char(')'))) description = description.left(open).trimmed();
        if (description.isEmpty()) description = patterns;
        QStringList globs;
        for (QString glob : patterns.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            glob = glob.trimmed();
            if (glob == QLatin1String("*.*")) glob = QStringLiteral("*");  // also names without a dot
            if (!glob.isEmpty()) globs << glob;
        }
        // Patterns "*.dat; *.bak" under "Dat Files" give "Dat Files (*.dat *.bak)"; Qt separates
        // entries with ";;".
        out << description + QLatin1String(" (") + globs.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return out.join(QLatin1String(";;"));
}

std::optional<std::string> QtPrompts::openFile(const FileDialogSpec& dialog)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
    return pathResult(QFileDialog::getOpenFileName(dialogParent(notice_), QString::fromLatin1(dialog.title.c_str()),
                                                   startPath(dialog), convertFilter(dialog.filter)));
}

std::optional<std::string> QtPrompts::saveFile(const FileDialogSpec& dialog)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return std::nullopt;
    // The callers ask about an existing file themselves, in their own words.
    return pathResult(QFileDialog::getSaveFileName(dialogParent(notice_), QString::fromLatin1(dialog.title.c_str()),
                                                   startPath(dialog), convertFilter(dialog.filter), nullptr,
                                                   QFileDialog::DontConfirmOverwrite));
}

void QtPrompts::beep()
{
    QApplication::beep();
}

void QtPrompts::showNotice(const std::string& caption, const std::string& text)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    // Built once and reused for later notices. CustomizeWindowHint with only WindowTitleHint asks
    // for a title bar without close or other buttons.
    if (!notice_) {
        notice_ = new QDialog(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        // The object names let tests, and the findChild call below, find the window and its label.
        notice_->setObjectName(QStringLiteral("PelixNotice"));
        notice_->setModal(false);
        auto* layout = new QVBoxLayout(notice_);
        auto* label = new QLabel(notice_);
        label->setObjectName(QStringLiteral("NoticeText"));
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignCenter);
        label->setMargin(16);
        layout->addWidget(label);
        // Never outlive the application's widgets.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, notice_.data(), &QObject::deleteLater);
    }
    notice_->setWindowTitle(QString::fromLatin1(caption.data(), static_cast<qsizetype>(caption.size())));
    notice_->findChild<QLabel*>(QStringLiteral("NoticeText"))->setText(displayText(text));
    // Refits the window to the new text, which may be shorter or longer than the last one.
    notice_->adjustSize();
    notice_->show();
    notice_->raise();
    // The caller goes on with work that does not run the event loop: paint now.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // Running events may have deleted the notice, for example through the aboutToQuit connection,
    // so the QPointer is checked again.
    if (notice_) notice_->repaint();
}

void QtPrompts::hideNotice()
{
    if (notice_) {
        notice_->hide();
        // Deleted rather than kept hidden: notice() then reads null, and the next showNotice
        // builds a fresh window.
        delete notice_.data();
    }
}

} // namespace pelix
