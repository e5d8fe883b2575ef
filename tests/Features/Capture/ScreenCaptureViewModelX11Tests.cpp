// Area captures through the view model and the real overlay on a private X server: a child copy
// of this test program runs the captures there (Qt connects to one display per process), the
// test drags with XTest from its own X client and reads the files the child saved.

#include "Features/Capture/ScreenCaptureViewModel.h"
#include "Platform/UserDefaults.h"
#include "Platform/WindowList.h"
#include "Services/Capture/AreaSelection/AreaSelectionController.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindowBridge.h"
#include "Services/Capture/ScreenCaptureManager.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/SharedLog.h"
#include "support/X11WindowFixture.h"
#include "ViewModelFixture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QPalette>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kChildVariable = "DZ_VIEW_MODEL_AREA_CAPTURES";

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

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

bool overlaysPresented(AreaSelectionController& controller)
{
    if (!controller.isPresenting() || controller.pooledDisplayIDs().empty())
        return false;
    for (uint32_t id : controller.pooledDisplayIDs()) {
        auto* bridge = dynamic_cast<AreaSelectionWindowBridge*>(controller.pooledWindow(id));
        if (!bridge || !bridge->window().windowHandle() || !bridge->window().windowHandle()->isExposed())
            return false;
        if (controller.keyboardOwnerDisplayID() == id && QGuiApplication::focusWindow() != bridge->window().windowHandle())
            return false;
    }
    return true;
}

}  // namespace

// The child: one area capture per entry of its list ("live" or "frozen"), one after the other.
TEST(ScreenCaptureViewModelAreaChild, RunsTheCapturesItIsGiven)
{
    const QString captures = qEnvironmentVariable(kChildVariable);
    if (captures.isEmpty())
        GTEST_SKIP() << "runs only as the child of the view model's X11 tests";
    ScreenCaptureManager::Options engineOptions;
    engineOptions.isTestHost = true;
    ScreenCaptureManager engine(engineOptions);
    AreaSelectionController& controller = AreaSelectionController::shared();
    controller.prepareWindowPool();

    ScreenCaptureViewModel::Dependencies d;
    d.captureManager = &engine;
    d.isTestHost = true;
    d.handleCapturedFile = [](const QString&) {};
    d.playCaptureSound = [] {};
    ScreenCaptureViewModel model(d);

    // A window of our own over the area the test drags: hidden for every capture, shown after it.
    QWidget own;
    own.setWindowTitle(u"Own window"_s);
    own.setAutoFillBackground(true);
    QPalette palette = own.palette();
    palette.setColor(QPalette::Window, QColor(255, 0, 255));
    own.setPalette(palette);
    own.setGeometry(600, 350, 600, 500);
    own.show();
    const std::shared_ptr<WindowList> windows = engine.services().windows;
    auto onScreen = [&] {
        const uint32_t id = uint32_t(own.winId());
        for (const WindowInfo& w : windows->windows(WindowListOptions{}))
            if (w.windowId == id && w.isOnScreen)
                return true;
        return false;
    };
    ASSERT_TRUE(waitFor([&] { return onScreen() && own.windowHandle()->isExposed(); }, 10000));
    const QRect frame = own.frameGeometry();
    say(u"OWN %1 %2 %3 %4"_s.arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height()));

    int index = 0;
    for (const QString& kind : captures.split(u',')) {
        UserDefaults::shared().set(u"dadevoviza.freezeArea"_s, kind == u"frozen");
        int results = 0;
        auto connection = QObject::connect(&model, &ScreenCaptureViewModel::lastCaptureResultChanged, [&] { ++results; });
        model.startAreaCapture(AreaSelectionInteractionMode::manualRegion);
        const bool presented = waitFor([&] { return overlaysPresented(controller); }, 10000);
        say(u"READY %1 %2"_s.arg(index).arg(presented ? u"presented"_s : u"late"_s));
        ASSERT_TRUE(waitFor([&] { return results > 0 && !model.isCapturing(); }, 20000))
            << "capture " << index << " never ended; log: " << sharedLogLines().join(u" | "_s).right(6000).toStdString();
        QObject::disconnect(connection);
        const std::optional<CaptureResult>& result = model.lastCaptureResult();
        if (result && result->filePath())
            say(u"RESULT %1 file %2"_s.arg(index).arg(*result->filePath()));
        else
            say(u"RESULT %1 error %2"_s.arg(index).arg(result && result->error() ? result->error()->description() : u"none"_s));
        EXPECT_FALSE(model.isAreaSelectionActive());
        say(u"RESTORED %1 %2"_s.arg(index).arg(waitFor([&] { return own.isVisible() && onScreen(); }, 10000) ? u"yes"_s : u"no"_s));
        waitFor([&] { return !controller.isPresenting() && QGuiApplication::mouseButtons() == Qt::NoButton; }, 3000);
        ++index;
    }
}

namespace {

// The pointer and its first button through XTest, and root pixels, on one server.
class Pointer {
public:
    explicit Pointer(const QString& display)
    {
        m_c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        if (xcb_connection_has_error(m_c)) {
            xcb_disconnect(m_c);
            m_c = nullptr;
            return;
        }
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~Pointer()
    {
        if (m_c)
            xcb_disconnect(m_c);
    }

    void move(QPoint p) { fake(XCB_MOTION_NOTIFY, 0, p); }
    void drag(QPoint from, QPoint to)
    {
        move(from);
        fake(XCB_BUTTON_PRESS, 1);
        for (int i = 1; i <= 8; ++i)
            move(from + (to - from) * i / 8);
        fake(XCB_BUTTON_RELEASE, 1);
    }
    QImage rootImage(const QRect& r) const
    {
        xcb_get_image_reply_t* reply = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                               uint16_t(r.height()), ~0u),
            nullptr);
        if (!reply)
            return {};
        const QImage image(xcb_get_image_data(reply), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32);
        QImage copy = image.copy();
        std::free(reply);
        return copy;
    }

private:
    void fake(uint8_t type, uint8_t detail, QPoint p = {})
    {
        xcb_test_fake_input(m_c, type, detail, XCB_CURRENT_TIME, type == XCB_MOTION_NOTIFY ? m_root : xcb_window_t(XCB_WINDOW_NONE),
                            int16_t(p.x()), int16_t(p.y()), 0);
        std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
};

class CaptureChild {
public:
    CaptureChild(const PrivateXServer& server, const QStringList& captures)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"DISPLAY"_s, server.displayName());
        env.insert(QString::fromLatin1(kChildVariable), captures.join(u','));
        env.remove(u"DZ_REQUIRE_SESSION"_s);
        m_process.setProcessEnvironment(env);
        m_process.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=ScreenCaptureViewModelAreaChild.*"_s});
    }
    ~CaptureChild()
    {
        if (m_process.state() != QProcess::NotRunning && !m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished();
        }
    }

    QString await(const QString& word, int index, int timeoutMs = 30000)
    {
        const QString prefix = index < 0 ? word + u' ' : u"%1 %2 "_s.arg(word).arg(index);
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            while (m_process.canReadLine()) {
                const QString line = QString::fromUtf8(m_process.readLine()).trimmed();
                m_lines << line;
                if (line.startsWith(prefix))
                    return line.mid(prefix.size());
            }
            if (timer.elapsed() > timeoutMs || m_process.state() == QProcess::NotRunning)
                return u"(nothing; child said: %1 / %2)"_s.arg(m_lines.join(u" | "),
                                                              QString::fromUtf8(m_process.readAllStandardError().right(2000)));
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

}  // namespace

TEST(ScreenCaptureViewModelX11, ADragSavesExactlyThePixelsUnderItLiveAndFrozen)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    // Two windows side by side over a plain root, without frames, so every pixel is known.
    const QColor background(200, 200, 200), left(30, 160, 90), right(200, 60, 40);
    fixture.setRootBackground(background);
    fixture.showOverrideRedirect(QRect(500, 300, 300, 400), left, u"Left"_s);
    fixture.showOverrideRedirect(QRect(800, 300, 300, 400), right, u"Right"_s);
    Pointer pointer(server.displayName());
    pointer.move(QPoint(100, 100));

    // The drag covers both windows and a corner of the root.
    const QRect dragged(QPoint(650, 400), QPoint(1149, 719));
    QImage expected(dragged.size(), QImage::Format_RGB32);
    expected.fill(background);
    {
        QPainter p(&expected);
        p.fillRect(QRect(500, 300, 300, 400).translated(-dragged.topLeft()), left);
        p.fillRect(QRect(800, 300, 300, 400).translated(-dragged.topLeft()), right);
    }
    ASSERT_TRUE(samePixels(pointer.rootImage(dragged), expected)) << "the screen as drawn";

    CaptureChild child(server, {u"live"_s, u"frozen"_s});
    const QStringList own = child.await(u"OWN"_s, -1).split(u' ');
    ASSERT_EQ(own.size(), 4) << own.join(u' ').toStdString();
    EXPECT_TRUE(QRect(own[0].toInt(), own[1].toInt(), own[2].toInt(), own[3].toInt()).intersects(dragged))
        << "the program's own window lies over the dragged area";
    for (int index = 0; index < 2; ++index) {
        SCOPED_TRACE(index == 0 ? "live" : "frozen");
        ASSERT_EQ(child.await(u"READY"_s, index), u"presented"_s);
        // Pressed on the root corner: the windows without frames may stay above the overlay.
        pointer.drag(dragged.bottomRight() + QPoint(1, 1), dragged.topLeft());
        const QString result = child.await(u"RESULT"_s, index);
        ASSERT_TRUE(result.startsWith(u"file "_s)) << result.toStdString();
        const QImage saved(result.mid(5));
        EXPECT_TRUE(samePixels(saved, expected)) << result.toStdString();
        EXPECT_EQ(child.await(u"RESTORED"_s, index), u"yes"_s);
    }
    EXPECT_TRUE(child.finishedCleanly());
}
