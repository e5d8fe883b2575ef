#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

#include <functional>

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

// Whether the platform plugin Qt is about to load finds its display, so that a start without one
// can decline instead of Qt ending the process. Named plugins (QT_QPA_PLATFORM, or a "-platform"
// argument, a list "a;b" tried in turn): an xcb entry needs the X server of a "-display" argument
// or $DISPLAY, a wayland entry the compositor, and any other plugin (offscreen, minimal, vnc …)
// needs neither. With none named, either server will do (Qt falls back from one to the other).
struct ToolkitDisplayServers {
    std::function<bool(const QString& xDisplay)> xServerAnswers;
    std::function<bool()> waylandCompositorAnswers;
};
bool toolkitFindsItsDisplay(const QStringList& arguments, const QProcessEnvironment& environment,
                            const ToolkitDisplayServers& servers);
