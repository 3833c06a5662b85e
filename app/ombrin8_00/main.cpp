// The converter: the splash window, then the conversion dialogue, which
// ends the program.

#include "converter/ui/ConverterProgram.h"
#include "platform/PlatformQt.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    app.setApplicationName("Ombrin");
    // The program ends when the dialogue ends, not when a dialog closes.
    app.setQuitOnLastWindowClosed(false);
    pelix::installQtPlatform();

    pelix::converter::ConverterProgram program([] { QCoreApplication::quit(); });
    program.start();
    return app.exec();
}
