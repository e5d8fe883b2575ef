#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// The platform plugin Qt starts with before it reads the command line: QT_QPA_PLATFORM (a list
// "a;b" names its first choice first), else "wayland" in a Wayland session, else "xcb".
QString initialToolkitPlatform(const QProcessEnvironment& environment);

// The arguments (after the program's name) that QApplication leaves to the program: Qt's own
// options taken out in the passes and order Qt reads them (core application, platform
// integration, the xcb plugin's, GUI application, widget application), with the same rules for
// values ("-style" at the end stays, "-platformtheme" at the end goes). "--name" counts as
// "-name".
// `initialPlatform` is as initialToolkitPlatform() answers; a "-platform" argument overrides it.
QStringList withoutToolkitOptions(const QStringList& arguments, const QString& initialPlatform);
