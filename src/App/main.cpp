#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dezavovuru V"));
    QApplication::setDesktopFileName(QStringLiteral("com.vuro.dadevoviza"));
    QApplication::setQuitOnLastWindowClosed(false);
    return app.exec();
}
