#include "Platform/CapturePlatform.h"
#include "Platform/ScreenGrabber.h"
#include "Services/Capture/ScreenCaptureManager.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv)
{
    // A copy started by the permission probe answers before any other start-up work.
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (arguments.contains(kCheckScreenCaptureGrantedArgument))
        return *screenCaptureGrantedCheckExitCode(arguments, *ScreenCaptureServices::create().permission);

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dezavovuru V"));
    QApplication::setDesktopFileName(QStringLiteral("com.vuro.dadevoviza"));
    QApplication::setQuitOnLastWindowClosed(false);
    return app.exec();
}
