#pragma once

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>

#include <optional>

class XTestInput;

// An xterm of the test's own on a display, 80 columns by 24 rows, that has printed `lines`
// numbered lines ("line 1" …) and waits. Its window is found by its title.
class TerminalWindow {
public:
    TerminalWindow(const QString& display, int lines);
    ~TerminalWindow();
    TerminalWindow(const TerminalWindow&) = delete;
    TerminalWindow& operator=(const TerminalWindow&) = delete;

    static bool isInstalled();
    // Waits until the window is mapped and shows the last line; false with failure() set if not.
    bool waitUntilShown(int timeoutMs = 20000);
    QString failure() const { return m_failure; }
    // The text area in root pixels (the window's inside less xterm's border of 2 pixels).
    QRect viewport() const { return m_viewport; }

    // Wheel clicks on the viewport until `area` stops changing: the scrollback's top (button 4) or
    // its end (button 5). The pictures of `area` after each click that moved it, in order, the
    // first one before any click.
    QList<QImage> scrollToTheEnd(XTestInput& input, uint8_t button, const QRect& area);

private:
    QProcess m_process;
    QString m_title;
    QString m_display;
    QRect m_viewport;
    QString m_failure;
};
