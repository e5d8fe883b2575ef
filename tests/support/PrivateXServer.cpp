#include "support/PrivateXServer.h"

#include <xcb/xcb.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <sys/prctl.h>

using namespace Qt::StringLiterals;

namespace {

// Runs `check` on a fresh connection to `display` until it answers true or the time is up.
template <typename Check>
bool pollDisplay(const QString& display, int timeoutMs, Check check)
{
    QElapsedTimer timer;
    timer.start();
    const QByteArray name = display.toLocal8Bit();
    do {
        int screen = 0;
        xcb_connection_t* c = xcb_connect(name.constData(), &screen);
        if (!xcb_connection_has_error(c)) {
            const bool done = check(c, xcb_setup_roots_iterator(xcb_get_setup(c)).data);
            xcb_disconnect(c);
            if (done)
                return true;
        } else {
            xcb_disconnect(c);
        }
        QThread::msleep(20);
    } while (timer.elapsed() < timeoutMs);
    return false;
}

xcb_atom_t internAtom(xcb_connection_t* c, const char* name)
{
    xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(r);
    return atom;
}

} // namespace

PrivateXServer::PrivateXServer() : PrivateXServer(Options{}) {}

PrivateXServer::PrivateXServer(Options options)
{
    // -displayfd 1: Xvfb picks a free display and writes its number to standard output.
    // -noreset: without it the server resets whenever its last client leaves, refusing
    // connections for a moment.
    m_server = start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-screen"_s, u"0"_s, u"1920x1080x24"_s, u"-nolisten"_s, u"tcp"_s, u"-noreset"_s,
                                 u"+extension"_s, u"Composite"_s, u"+extension"_s, u"RANDR"_s});
    if (!m_server->waitForStarted(5000)) {
        m_failure = u"Xvfb did not start"_s;
        return;
    }
    QElapsedTimer timer;
    timer.start();
    QByteArray out;
    while (!out.contains('\n') && timer.elapsed() < 10000 && m_server->state() == QProcess::Running) {
        m_server->waitForReadyRead(100);
        out += m_server->readAllStandardOutput();
    }
    if (!out.contains('\n')) {
        m_failure = u"Xvfb reported no display: "_s + QString::fromLocal8Bit(m_server->readAllStandardError());
        return;
    }
    m_display = u":"_s + QString::fromLatin1(out.trimmed());
    if (!pollDisplay(m_display, 10000, [](xcb_connection_t*, xcb_screen_t*) { return true; })) {
        m_failure = u"Xvfb does not accept connections on "_s + m_display;
        return;
    }

    if (options.windowManager) {
        m_windowManager = start(u"openbox"_s, {});
        bool announced = false;
        QElapsedTimer wait;
        wait.start();
        while (!announced && wait.elapsed() < 10000 && !m_windowManager->waitForFinished(10))
            announced = waitForRootProperty("_NET_SUPPORTING_WM_CHECK", true, 0);
        if (!announced || !waitUntilManaging()) {
            m_windowManager->waitForFinished(100);
            m_failure = u"openbox did not take over %1 (%2, exit %3): %4"_s.arg(
                m_display, m_windowManager->state() == QProcess::Running ? u"running"_s : u"ended"_s,
                QString::number(m_windowManager->exitCode()),
                QString::fromLocal8Bit(m_windowManager->readAllStandardError() + m_windowManager->readAllStandardOutput()));
            return;
        }
    }
    m_running = true;
}

PrivateXServer::~PrivateXServer()
{
    // Clients first, so none of them sees the server vanish under it.
    for (auto* p : {&m_compositor, &m_windowManager, &m_server}) {
        if (*p && (*p)->state() != QProcess::NotRunning) {
            (*p)->terminate();
            if (!(*p)->waitForFinished(3000)) {
                (*p)->kill();
                (*p)->waitForFinished(3000);
            }
        }
        p->reset();
    }
}

void PrivateXServer::killServer()
{
    if (m_server && m_server->state() != QProcess::NotRunning) {
        m_server->kill();
        m_server->waitForFinished(3000);
    }
    m_running = false;
}

std::unique_ptr<QProcess> PrivateXServer::start(const QString& program, const QStringList& arguments)
{
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(u"HOME"_s, m_home.path());
    env.insert(u"XDG_CONFIG_HOME"_s, m_home.path() + u"/config"_s);
    if (!m_display.isEmpty())
        env.insert(u"DISPLAY"_s, m_display);
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::SeparateChannels);
    // Ends with the test process even when the test dies without running destructors.
    process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    process->start(program, arguments);
    return process;
}

bool PrivateXServer::waitForRootProperty(const char* atomName, bool present, int timeoutMs) const
{
    return pollDisplay(m_display, timeoutMs, [&](xcb_connection_t* c, xcb_screen_t* screen) {
        const xcb_atom_t atom = internAtom(c, atomName);
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, atom, XCB_GET_PROPERTY_TYPE_ANY, 0, 1), nullptr);
        const bool has = r && r->type != XCB_ATOM_NONE;
        std::free(r);
        return has == present;
    });
}

bool PrivateXServer::waitUntilManaging() const
{
    // The window manager announces itself before it handles map requests, and drops those that
    // come in between. It is ready once it manages a probe window (mapped again until it does).
    int screenNumber = 0;
    const QByteArray name = m_display.toLocal8Bit();
    xcb_connection_t* c = xcb_connect(name.constData(), &screenNumber);
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        return false;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t probe = xcb_generate_id(c);
    xcb_create_window(c, XCB_COPY_FROM_PARENT, probe, screen->root, 0, 0, 10, 10, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen->root_visual, 0, nullptr);
    const xcb_atom_t clients = internAtom(c, "_NET_CLIENT_LIST");
    auto listed = [&] {
        xcb_get_property_reply_t* r =
            xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, clients, XCB_ATOM_WINDOW, 0, 4096), nullptr);
        bool found = false;
        if (r) {
            const auto* ids = static_cast<const xcb_window_t*>(xcb_get_property_value(r));
            found = std::find(ids, ids + xcb_get_property_value_length(r) / 4, probe) != ids + xcb_get_property_value_length(r) / 4;
        }
        std::free(r);
        return found;
    };
    bool managed = false;
    QElapsedTimer timer;
    timer.start();
    while (!managed && timer.elapsed() < 10000) {
        xcb_unmap_window(c, probe);
        xcb_map_window(c, probe);
        xcb_flush(c);
        for (int i = 0; i < 20 && !managed; ++i) {
            QThread::msleep(10);
            managed = listed();
        }
    }
    xcb_destroy_window(c, probe);
    xcb_flush(c);
    for (int i = 0; i < 200 && listed(); ++i)
        QThread::msleep(10);
    xcb_disconnect(c);
    return managed;
}

bool PrivateXServer::waitForSelectionOwner(bool owned, int timeoutMs) const
{
    return pollDisplay(m_display, timeoutMs, [&](xcb_connection_t* c, xcb_screen_t*) {
        const xcb_atom_t atom = internAtom(c, "_NET_WM_CM_S0");
        xcb_get_selection_owner_reply_t* r = xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, atom), nullptr);
        const bool has = r && r->owner != XCB_NONE;
        std::free(r);
        return has == owned;
    });
}

bool PrivateXServer::startCompositor()
{
    if (!m_running)
        return false;
    m_compositor = start(u"xcompmgr"_s, {});
    return m_compositor->waitForStarted(5000) && waitForSelectionOwner(true, 10000);
}

bool PrivateXServer::freezeCompositor(bool frozen)
{
    return m_compositor && m_compositor->processId() > 0 && ::kill(pid_t(m_compositor->processId()), frozen ? SIGSTOP : SIGCONT) == 0;
}

bool PrivateXServer::stopCompositor()
{
    if (!m_compositor)
        return true;
    m_compositor->terminate();
    if (!m_compositor->waitForFinished(3000))
        m_compositor->kill();
    m_compositor->waitForFinished(3000);
    m_compositor.reset();
    return waitForSelectionOwner(false, 5000);
}
