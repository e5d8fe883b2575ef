#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The test desktop's compositor (sway, through swaymsg on $SWAYSOCK). Its state outlives a test
// program: every program that moves the focus puts it back.

// Sends one sway command; true when sway ran it.
inline bool swayCommand(const QStringList& arguments)
{
    QProcess sway;
    sway.start(QStringLiteral("swaymsg"), arguments);
    return sway.waitForFinished(10000) && sway.exitStatus() == QProcess::NormalExit && sway.exitCode() == 0;
}

// New windows open on the focused output.
inline bool focusWaylandOutput(const QString& name)
{
    return swayCommand({QStringLiteral("focus"), QStringLiteral("output"), name});
}

// Focuses an output for the scope, then the first output again.
struct WaylandOutputFocus {
    explicit WaylandOutputFocus(const QString& name) { focused = focusWaylandOutput(name); }
    ~WaylandOutputFocus() { focusWaylandOutput(QStringLiteral("HEADLESS-1")); }
    WaylandOutputFocus(const WaylandOutputFocus&) = delete;
    WaylandOutputFocus& operator=(const WaylandOutputFocus&) = delete;
    bool focused = false;
};
