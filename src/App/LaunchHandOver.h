#pragma once

#include <QDBusConnection>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// What one start of the program asks for: links and files to open, or a desktop action.
struct LaunchRequest {
    QList<QUrl> urls;  // links of any scheme and files (made absolute), in argument order
    std::optional<QString> action;

    // From the arguments after the program's name: "--action=NAME" (or "--action NAME") names a
    // desktop action; other options are ignored; an argument with a URL scheme is a link; any
    // other argument is a file path, taken relative to `workingDirectory`.
    static LaunchRequest fromArguments(const QStringList& arguments, const QString& workingDirectory);
};

// The hand-over of a second start to the running instance over org.freedesktop.Application.
// Qt Core and Qt DBus only: the launcher links this alone, so a start that hands over loads
// nothing else.
namespace LaunchHandOver {

inline constexpr QLatin1StringView serviceName{"com.vuro.dadevoviza"};
inline constexpr QLatin1StringView objectPath{"/com/vuro/dadevoviza"};
inline constexpr QLatin1StringView interfaceName{"org.freedesktop.Application"};

// Whether a process owns the instance's name now; false without a bus.
bool hasInstance(QDBusConnection connection);

// Hands `request` to the instance that owns the name; false when the call failed.
bool forward(QDBusConnection connection, const LaunchRequest& request, int timeoutMs = 10000);

// A start hands its request to the running instance before any display, service or language is
// loaded: under a core application, on a bus connection of its own that is closed again before
// a first start builds its GUI application. The exit status when it handed over (1 when the call
// failed); nothing when no process owns the name or no session bus answers.
std::optional<int> handOverToRunningInstance(int argc, char** argv);

} // namespace LaunchHandOver
