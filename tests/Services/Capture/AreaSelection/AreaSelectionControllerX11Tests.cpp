// Drags held by the selection controller across the overlay windows of two displays, on a real X
// server of the test's own. Qt talks to one display per process, so a child copy of this program
// runs the sessions on the private server and prints their outcomes; the test moves the pointer
// and presses the button there with XTest.

#include "Platform/ScreenTopology.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowBridge.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QProcess>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kChildVariable = "DZ_AREA_SELECTION_DRAG_SESSIONS";

bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

}  // namespace

// The child: "live" sessions, and "frozenMain" sessions whose only frozen image is the MAIN display's.
TEST(AreaSelectionControllerDragChild, RunsTheSessionsItIsGiven)
{
    const QString sessions = qEnvironmentVariable(kChildVariable);
    if (sessions.isEmpty())
        GTEST_SKIP() << "runs only as the child of the drag tests";
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();
    int index = 0;
    for (const QString& kind : sessions.split(u',')) {
        AreaSelectionSessionOptions options;
        if (kind == u"frozenMain") {
            QImage image(960, 1080, QImage::Format_RGB32);
            image.fill(QColor(90, 90, 90));
            const uint32_t main = displayIdForName(u"MAIN"_s);
            options.backdrops = {{main, AreaSelectionBackdrop{main, image, 1.0, true}}};
        }
        bool done = false;
        controller.startSelection(options, [&, index](const AreaSelectionOutcome& outcome) {
            QString text = u"none"_s;
            if (outcome) {
                const QRectF r = outcome->rect();
                QStringList displays;
                for (uint32_t id : outcome->displayIDs)
                    displays << QString::number(id);
                text = u"%1 %2 %3 %4 display %5 displays %6"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
                           .arg(outcome->displayID).arg(displays.join(u';'));
            }
            say(u"RESULT %1 %2"_s.arg(index).arg(text));
            done = true;
        });
        const bool presented = waitFor([&] {
            for (uint32_t id : controller.pooledDisplayIDs()) {
                auto* bridge = dynamic_cast<AreaSelectionWindowBridge*>(controller.pooledWindow(id));
                if (!bridge || !bridge->window().windowHandle() || !bridge->window().windowHandle()->isExposed())
                    return false;
            }
            return controller.pooledDisplayIDs().size() == 2;
        }, 10000);
        say(u"READY %1 %2"_s.arg(index).arg(presented ? u"presented"_s : u"late"_s));
        ASSERT_TRUE(waitFor([&] { return done; }, 20000)) << "session " << index << " never ended";
        waitFor([] { return QGuiApplication::mouseButtons() == Qt::NoButton && !QGuiApplication::focusWindow(); }, 3000);
        ++index;
    }
}

namespace {

class PointerInput {
public:
    explicit PointerInput(const QString& display)
    {
        m_c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_c)) {
            xcb_disconnect(m_c);
            m_c = nullptr;
            return;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~PointerInput()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }
    bool isConnected() const { return m_c != nullptr; }

    void drag(QPoint from, QPoint to)
    {
        fake(XCB_MOTION_NOTIFY, 0, from);
        fake(XCB_BUTTON_PRESS, 1);
        for (int i = 1; i <= 10; ++i)
            fake(XCB_MOTION_NOTIFY, 0, from + (to - from) * i / 10);
        fake(XCB_BUTTON_RELEASE, 1);
    }

private:
    void fake(uint8_t type, uint8_t detail, QPoint p = {})
    {
        xcb_test_fake_input(m_c, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? m_root : XCB_WINDOW_NONE,
                            int16_t(p.x()), int16_t(p.y()), 0);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
};

class DragChild {
public:
    DragChild(const PrivateXServer& server, const QStringList& sessions)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, server.displayName());
        env.insert(QString::fromLatin1(kChildVariable), sessions.join(u','));
        env.remove(u"DZ_REQUIRE_SESSION"_s);
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=AreaSelectionControllerDragChild.*"_s});
    }
    ~DragChild()
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString await(const QString& word, int index)
    {
        const QString prefix = u"%1 %2 "_s.arg(word).arg(index);
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                m_lines << line;
                if (line.startsWith(prefix))
                    return line.mid(prefix.size());
            }
            if (timer.elapsed() > 20000 || m_process.state() == QProcess::NotRunning)
                return u"(nothing; child said: %1)"_s.arg(m_lines.join(u" | "));
            m_process.waitForReadyRead(200);
        }
    }
    bool finishedCleanly()
    {
        return m_process.waitForFinished(20000) && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }

private:
    QProcess m_process;
    QStringList m_lines;
};

QString id(const char* name)
{
    return QString::number(displayIdForName(QString::fromLatin1(name)));
}

TEST(AreaSelectionControllerX11, DragsAcrossDisplaysAndOntoADisplayWithoutItsImage)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}, {u"SIDE"_s, QRect(960, 0, 960, 1080)}}));
    PointerInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());
    fixture.movePointer(QPoint(100, 100));

    const struct {
        const char* session;
        QPoint from, to;
        QString expected;  // bottom-left points, primary display, displays touched
    } drags[] = {
        // From the main display into the side one: one rectangle, mostly on the main display.
        {"live", {700, 300}, {1100, 500}, u"700 580 400 200 display %1 displays %2"_s.arg(id("MAIN"), QStringList{id("MAIN"), id("SIDE")}.join(u';'))},
        // Mostly on the side display, dragged up and left.
        {"live", {1300, 700}, {900, 400}, u"900 380 400 300 display %1 displays %2"_s.arg(id("SIDE"), QStringList{id("MAIN"), id("SIDE")}.join(u';'))},
        // The side display has no frozen image: the press there switches it to live selection
        // and the drag goes on from the press point.
        {"frozenMain", {1200, 300}, {1500, 600}, u"1200 480 300 300 display %1 displays %1"_s.arg(id("SIDE"))},
        // Begun on the frozen display and carried onto the other one.
        {"frozenMain", {800, 200}, {1000, 260}, u"800 820 200 60 display %1 displays %2"_s.arg(id("MAIN"), QStringList{id("MAIN"), id("SIDE")}.join(u';'))},
    };
    QStringList sessions;
    for (const auto& d : drags)
        sessions << QString::fromLatin1(d.session);
    // Display ids are sorted as numbers in the child's set.
    DragChild child(server, sessions);
    int index = 0;
    for (const auto& d : drags) {
        EXPECT_EQ(child.await(u"READY"_s, index), u"presented"_s) << index;
        input.drag(d.from, d.to);
        QString expected = d.expected;
        const QStringList both{id("MAIN"), id("SIDE")};
        if (both[0].toULongLong() > both[1].toULongLong())
            expected.replace(both.join(u';'), QStringList{both[1], both[0]}.join(u';'));
        EXPECT_EQ(child.await(u"RESULT"_s, index), expected) << "drag " << index;
        ++index;
    }
    EXPECT_TRUE(child.finishedCleanly());
}

}  // namespace
