#pragma once
// The prompts seam on Qt Widgets: QMessageBox, QInputDialog, QFileDialog.
// Texts are bytes as the files hold them and reach the widgets through
// fromLatin1; paths go through QFile::encodeName/decodeName.

#include "platform/Platform.h"

#include <QPointer>
#include <QString>

#include <QDialog>
class QMessageBox;
class QWidget;

namespace pelix {

class QtPrompts final : public Prompts {
public:
    ~QtPrompts() override;

    Answer messageBox(const MessageBoxSpec& box) override;
    std::optional<std::string> inputBox(const std::string& title, const std::string& prompt,
                                        const std::string& defaultText) override;
    std::optional<std::string> openFile(const FileDialogSpec& dialog) override;
    std::optional<std::string> saveFile(const FileDialogSpec& dialog) override;
    void beep() override;
    void showNotice(const std::string& caption, const std::string& text) override;
    void hideNotice() override;

    // The box messageBox() shows, not yet shown. Each button carries its
    // Answer in the property "pelixAnswer" (an int). A box whose buttons
    // offer no way out (Yes/No, Abort/Retry/Ignore) ignores Escape and the
    // window's close button, so that Escape never answers "No" by accident.
    static QMessageBox* buildMessageBox(const MessageBoxSpec& box, QWidget* parent);
    static Answer answerOf(QMessageBox* box);
    // "Dat Files (*.dat)|*.dat|All Files (*.*)|*.*" -> "Dat Files (*.dat);;All Files (*)"
    static QString convertFilter(const std::string& filter);
    // CR LF, LF and CR line ends as "\n".
    static QString displayText(const std::string& text);

    // The notice window while it is shown (null otherwise), for tests.
    QDialog* notice() const { return notice_; }

private:
    QPointer<QDialog> notice_;
};

} // namespace pelix
