#pragma once

#include "Platform/Desktop/InstanceHandOver.h"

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
    // The request as handed over: those links and files, and the action.
    InstanceRequest handOver() const { return {uris(), action}; }
};

// The hand-over of a second start to the running instance (InstanceHandOver). The hand-over
// program (dezavovuru-handover) links this alone with the few Platform files it needs, so a start
// that hands over loads Qt Core and Qt DBus only.
namespace LaunchHandOver {

// A start hands its request to the running instance before any display, service or language is
// loaded: under a core application, as the launch policy says (InstanceHandOver::
// handOverBeforeStart); not at all when DZ_PLATFORM forces the unavailable backend. The exit
// status when it handed over (1 when the call failed); nothing when no process owns the name, no
// session bus answers, or the instance made way for this production start.
std::optional<int> handOverToRunningInstance(int argc, char** argv);

// The request of a start's arguments (`argv` as main has it), Qt's options left out. Under a core
// application.
InstanceRequest requestOf(int argc, char** argv);

} // namespace LaunchHandOver
