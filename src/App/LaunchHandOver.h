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
    // Arguments written as links that do not parse, as given: handed on to be refused, never
    // taken as file paths.
    QStringList unparsableLinks;
    std::optional<QString> action;

    // From the arguments after the program's name: "--action=NAME" (or "--action NAME") names a
    // desktop action; other options are ignored; an argument that begins with a URL scheme (a
    // letter, then letters, digits, "+", "-" or ".", then ":"; one letter alone would be a drive)
    // is a link, one that does not parse an unparsable link; any other argument is a file path,
    // taken relative to `workingDirectory`.
    static LaunchRequest fromArguments(const QStringList& arguments, const QString& workingDirectory);

    // What is handed over as opened: the URLs fully encoded, then the unparsable links.
    QStringList uris() const;
};

// What a copy of the program is to the launch policy.
struct LaunchIdentity {
    bool production = false;  // an installed production build (BuildInfo::isProductionInstall)
    bool spared = false;      // run under a debugger or started by the test programs

    // This process: its executable, its tracer and its ancestors.
    static LaunchIdentity current();
};

// The hand-over of a second start to the running instance over org.freedesktop.Application.
// Qt Core and Qt DBus only: the launcher links this alone, so a start that hands over loads
// nothing else.
namespace LaunchHandOver {

inline constexpr QLatin1StringView serviceName{"com.vuro.dadevoviza"};
inline constexpr QLatin1StringView objectPath{"/com/vuro/dadevoviza"};
inline constexpr QLatin1StringView interfaceName{"org.freedesktop.Application"};

// The action a production start asks the instance for when it is to make way.
inline constexpr QLatin1StringView yieldActionName{"yield-to-production"};

// What a start does about the instance it finds.
enum class LaunchStep { becomeInstance, handOver };

// Whether a process owns the instance's name now; false without a bus.
bool hasInstance(QDBusConnection connection);

// Hands `request` to the instance that owns the name; false when the call failed.
bool forward(QDBusConnection connection, const LaunchRequest& request, int timeoutMs = 10000);

// The launch policy between copies, before this start claims the name. No instance: become it.
// A production start asks an instance to make way (ActivateAction `yieldActionName`) and
// becomes the instance once the name is released; any other start, and a production start
// whose instance declines (a production or spared copy) or keeps the name past `timeoutMs`,
// hands over. Blocks; the instance answers from its own event loop.
LaunchStep arbitrate(QDBusConnection connection, LaunchIdentity self, int timeoutMs = 5000);

// A start hands its request to the running instance before any display, service or language is
// loaded: under a core application, on a bus connection of its own that is closed again before
// a first start builds its GUI application, as the launch policy (`arbitrate`) says. The exit
// status when it handed over (1 when the call failed); nothing when no process owns the name, no
// session bus answers, or the instance made way for this production start.
std::optional<int> handOverToRunningInstance(int argc, char** argv);

} // namespace LaunchHandOver
