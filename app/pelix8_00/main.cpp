// The programmer: the splash window first, the main window two seconds later.

#include "link/ui/LinkCommands.h"
#include "link/ui/UploadCommandQt.h"
#include "platform/PlatformQt.h"
#include "shell/ui/PelixMain.h"
#include "shell/ui/Splash.h"

#include <QApplication>

#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName("Pelix");
    pelix::installQtPlatform();
    // The link and upload commands are registered before the event loop starts, so they are in
    // place before the splash's callback builds the main window.
    pelix::registerLinkCommands();
    pelix::registerUploadCommand();

    // The splash's callback fills this pointer when it runs; the callback captures it by
    // reference, which holds because it lives in main's scope through app.exec().
    std::unique_ptr<pelix::PelixMain> mainWindow;
    auto* splash = new pelix::Splash([&mainWindow] {
        mainWindow = std::make_unique<pelix::PelixMain>();
        mainWindow->show();
    });
    splash->show();
    int code = app.exec();
    // The main window is destroyed explicitly after the event loop ends, while the QApplication
    // still exists.
    mainWindow.reset();
    return code;
}
