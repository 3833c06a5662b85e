/*
 * Builds the modal About dialog: a computer icon, the program title, the dotted version and an OK
 * button stacked in one vertical layout, with OK accepting the dialog.
 */
#include "shell/ui/About.h"

#include "platform/QtWindows.h"
#include "shell/Startup.h"

#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace pelix {

About::About(QWidget* parent) : QDialog(parent)
{
    setObjectName("About");
    // Qt deletes the dialog once it closes, so a pointer to it must not be kept past OK.
    setAttribute(Qt::WA_DeleteOnClose);
    setModal(true);
    setWindowTitle("About Pelix Programmer");

    auto* layout = new QVBoxLayout(this);
    auto* picture = new QLabel(this);
    picture->setObjectName("picIcon");
    picture->setPixmap(style()->standardIcon(QStyle::SP_ComputerIcon).pixmap(32, 32));
    auto* title = new QLabel(QString::fromLatin1(ProgramTitle) + " Tarvok Programmer", this);
    title->setObjectName("lblTitle");
    auto* version = new QLabel(QString::fromStdString("Version " + programVersionDotted()), this);
    version->setObjectName("lblVersion");
    auto* ok = new QPushButton("OK", this);
    ok->setObjectName("cmdOK");
    // The default button, so Enter also triggers OK.
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    layout->addWidget(picture);
    layout->addWidget(title);
    layout->addWidget(version);
    // Only the button is right-aligned; the labels keep the layout's default alignment.
    layout->addWidget(ok, 0, Qt::AlignRight);
    keepTitleReadable(*this);
}

} // namespace pelix
