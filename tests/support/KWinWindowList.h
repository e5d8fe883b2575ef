#pragma once

#include <QPoint>
#include <QRect>
#include <QString>

#include <optional>
#include <vector>

// What the JavaScript function body `body` returns (a string), run inside KWin by a script of the
// test's (loaded over KWin's scripting interface, answering over the session bus); none when KWin did
// not answer within `timeoutMs`. The GUI thread's loop turns while it waits.
std::optional<QString> kwinScriptAnswer(const QString& body, int timeoutMs = 10000);

// One window of a process as KWin has it.
struct KWinWindow {
    QString caption;
    QRect frame;  // KWin's frame geometry, in the desktop's logical layout
    int stackingOrder = 0;
    bool active = false;
};

// The windows of process `pid` that KWin shows, as a script of the test's reads them inside KWin
// (loaded over KWin's scripting interface, answering over the session bus); none when KWin did not
// answer within `timeoutMs`. The GUI thread's loop turns while it waits.
std::optional<std::vector<KWinWindow>> kwinWindowsOf(qint64 pid, int timeoutMs = 10000);

// Where KWin has the pointer, in the desktop's logical layout, as a script of the test's reads it.
std::optional<QPoint> kwinCursorPosition(int timeoutMs = 10000);
