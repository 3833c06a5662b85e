#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QMainWindow w;
    w.setObjectName("PelixMain");
    w.setWindowTitle("Pelix");
    w.show();
    return app.exec();
}
