#pragma once

#include <QString>
#include <QTemporaryDir>

#include <memory>

class QProcess;

// An X server of one test's own: Xvfb (1920x1080x24, Composite and RandR) on a free display,
// optionally with openbox as window manager and xcompmgr as compositing manager. Tests that move
// the pointer, raise windows, change monitors or start a compositor use it, so that tests running
// in parallel on the shared display never see each other. Everything it started ends with it.
class PrivateXServer {
public:
    struct Options {
        bool windowManager = true;
    };

    PrivateXServer();
    explicit PrivateXServer(Options options);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Whether the server (and the window manager, when asked) came up.
    bool isRunning() const { return m_running; }
    // ":N", for xcb_connect and for DISPLAY.
    QString displayName() const { return m_display; }
    // What went wrong when isRunning() is false.
    QString failure() const { return m_failure; }

    // Starts xcompmgr and waits until it owns the compositing manager selection.
    bool startCompositor();
    // Stops it and waits until the selection is free again.
    bool stopCompositor();
    // Freezes the running compositor (SIGSTOP) or lets it go on (SIGCONT): while frozen it keeps
    // its selection and paints nothing, as a compositor on a busy machine that has not yet come round.
    bool freezeCompositor(bool frozen);
    // Kills the server under its clients, as when it crashes; the window manager goes with it.
    void killServer();

private:
    std::unique_ptr<QProcess> start(const QString& program, const QStringList& arguments);
    bool waitForRootProperty(const char* atomName, bool present, int timeoutMs) const;
    bool waitForSelectionOwner(bool owned, int timeoutMs) const;
    bool waitUntilManaging() const;

    QTemporaryDir m_home;
    std::unique_ptr<QProcess> m_server, m_windowManager, m_compositor;
    QString m_display;
    QString m_failure;
    bool m_running = false;
};
