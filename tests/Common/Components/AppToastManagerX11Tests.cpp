#include "Common/Components/AppToastManager.h"

#include "Platform/CompositorStatus.h"
#include "Shared/Extensions/ScreenUtility.h"
#include "support/BlackArea.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QCoreApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

TEST(AppToastManagerX11, ShowingAToastLeavesTheFocusWhereItWas)
{
    DZ_REQUIRE_X11();
    QWidget editor;
    editor.setWindowTitle(u"Editor"_s);
    editor.setGeometry(200, 200, 400, 300);
    editor.show();
    editor.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&editor));

    AppToastManager manager({[] { return ScreenUtility::currentScreens(); }, [] { return QPoint(400, 400); }, [] { return false; }});
    ASSERT_TRUE(manager.show(u"Copied to clipboard"_s, AppToastStyle::success, AppToastPosition::bottomCenter, 2.5,
                             AppToastVariant::compact, AppToastIconMode::symbol));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(manager.panel()));
    QTest::qWait(300);
    EXPECT_EQ(QGuiApplication::focusWindow(), editor.windowHandle());
    EXPECT_TRUE(editor.isActiveWindow());
    // Placed on the real screen's visible frame, 36 points above its bottom.
    const QRect v = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(manager.panel()->geometry().bottom() + 1, v.bottom() + 1 - 36);
}

namespace {

// A window that counts the presses it gets.
class PressCounter : public QWidget {
public:
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent*) override { ++presses; }
};

}  // namespace

// A plain toast lets clicks through to the window below; one with controls takes them, and the
// panel it leaves behind lets them through again.
TEST(AppToastManagerX11, OnlyAToastWithControlsTakesClicks)
{
    DZ_REQUIRE_X11();
    const QRect v = QGuiApplication::primaryScreen()->availableGeometry();
    PressCounter below;
    below.setGeometry(v.x(), v.bottom() - 300, v.width(), 300);
    below.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&below));
    AppToastManager manager({[] { return ScreenUtility::currentScreens(); }, [] { return QPoint(400, 400); }, [] { return false; }},
                            AppToastTiming{.fade = 1, .move = 1, .contentChange = 1});
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());
    // Clicks `target` (a global point, read once the toast stands at its frame) when the server
    // sends a click there to the toast (`taken`) or past it: the toast's window, its place and its
    // input region reach the server after the show returns.
    const auto clickToast = [&](const std::function<QPoint()>& target, bool taken) {
        QWidget* panel = manager.panel();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel));
        ASSERT_TRUE(QTest::qWaitFor([&] { return panel->geometry() == manager.panelFrame(); }, 10000));
        const QPoint at = target();
        const auto window = uint32_t(panel->winId());
        ASSERT_TRUE(QTest::qWaitFor([&] {
            // Moved there again: the server finds the window under the pointer as it moves.
            input.move(at + QPoint(1, 0));
            input.move(at);
            return (input.windowUnderPointer() == window) == taken;
        }, 10000)) << (taken ? "the toast does not take clicks" : "the toast takes clicks");
        input.button(1, true);
        input.button(1, false);
    };
    const auto middle = [&] { return manager.panel()->geometry().center(); };

    ASSERT_TRUE(manager.show(u"Copied to clipboard"_s, AppToastStyle::success, AppToastPosition::bottomCenter, std::nullopt,
                             AppToastVariant::regular, AppToastIconMode::symbol));
    clickToast(middle, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return below.presses == 1; }, 10000)) << "a plain toast lets the click through";

    int actions = 0;
    // Larger than the plain toast it replaces on screen: its controls lie outside that one's frame.
    const auto handle = manager.show(u"Failed to save screenshot: Failed to write the image to disk: No space left on device\n"
                                     "It was kept as the temporary file /tmp/Captures/shot.png and copied to the clipboard."_s, AppToastStyle::error, AppToastPosition::bottomCenter, std::nullopt,
                                     AppToastVariant::regular, AppToastIconMode::symbol,
                                     {.actionTitle = u"Show in Folder"_s, .action = [&] { ++actions; }, .closable = true});
    ASSERT_TRUE(handle);
    auto* panel = manager.panel();
    QWidget* close = panel->findChild<QWidget*>(u"AppToastClose"_s);
    ASSERT_TRUE(close && close->isVisible());
    clickToast([&] { return close->mapToGlobal(close->rect().center()); }, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !panel->isVisible(); }, 10000)) << "the close control closes it";
    EXPECT_EQ(below.presses, 1) << "the toast took the click";
    EXPECT_EQ(actions, 0);

    ASSERT_TRUE(manager.show(u"Copied to clipboard"_s, AppToastStyle::success, AppToastPosition::bottomCenter, std::nullopt,
                             AppToastVariant::regular, AppToastIconMode::symbol));
    EXPECT_FALSE(panel->findChild<QWidget*>(u"AppToastClose"_s)->isVisible());
    clickToast(middle, false);
    ASSERT_TRUE(QTest::qWaitFor([&] { return below.presses == 2; }, 10000)) << "clicks go through again";
}

TEST(ScreenUtilityX11, DisplayIDsAreTheOutputNames)
{
    DZ_REQUIRE_X11();
    QScreen* primary = QGuiApplication::primaryScreen();
    ASSERT_NE(primary, nullptr);
    const DisplayID id = ScreenUtility::displayID(primary);
    EXPECT_FALSE(id.isEmpty());
    EXPECT_EQ(ScreenUtility::screen(id), primary);
    EXPECT_EQ(ScreenUtility::activeScreen(), primary);
}

namespace {

constexpr const char* kToastVariable = "DZ_APP_TOAST_SHOWS";
// Where the parent puts the pointer to say: show the next toast.
const QPoint kNextPoint(960, 500);

}  // namespace

TEST(AppToastChild, ShowsAToastEachTimeThePointerSaysSo)
{
    const QStringList shows = ChildTestSession::entries(kToastVariable);
    if (shows.isEmpty())
        GTEST_SKIP() << "runs only as the child of the toast painting tests";
    const QString display = qEnvironmentVariable("DISPLAY");
    AppToastManager manager({[] { return ScreenUtility::currentScreens(); }, [] { return QPoint(960, 500); },
                             [] { return CompositorStatus::shared().isCompositing(); }});
    for (int i = 0; i < shows.size(); ++i) {
        ChildTestSession::say(u"READY %1 waiting"_s.arg(i));
        ASSERT_TRUE(ChildTestSession::waitFor([] { return QCursor::pos() == kNextPoint; }, 20000));
        const auto handle = manager.show(u"Saved"_s, AppToastStyle::success, AppToastPosition::bottomCenter, std::nullopt,
                                         AppToastVariant::compact, AppToastIconMode::symbol);
        ASSERT_TRUE(handle);
        // Every frame from the first one the server shows, through the appearance.
        double worst = 0;
        int frames = 0;
        QElapsedTimer shown;
        QElapsedTimer limit;
        limit.start();
        while (limit.elapsed() < 10000 && (!shown.isValid() || shown.elapsed() < 500)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QWidget* panel = manager.panel();
            if (!panel || !panel->windowHandle() || !panel->windowHandle()->isExposed())
                continue;
            if (!shown.isValid())
                shown.start();
            worst = std::max(worst, BlackArea::share(BlackArea::rootPixelsAfterPaints(display, panel->geometry())));
            ++frames;
        }
        ChildTestSession::say(u"RESULT %1 %2 %3"_s.arg(i).arg(frames).arg(worst * 100, 0, 'f', 1));
        manager.dismiss(*handle);
        ASSERT_TRUE(ChildTestSession::waitFor([&] { return !manager.panel()->isVisible(); }, 5000));
        // The pointer leaves the signal point before the next show.
        ASSERT_TRUE(ChildTestSession::waitFor([] { return QCursor::pos() != kNextPoint; }, 20000));
    }
}

// A toast over a light desktop with a compositing manager, and again once it has gone (and back):
// no frame shows a black area.
TEST(AppToastManagerX11, AToastShowsNoBlackAreaAsACompositingManagerComesAndGoes)
{
    DZ_REQUIRE_X11();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(QColor(200, 200, 200));
    fixture.showManaged(QRect(300, 500, 1300, 540), QColor(210, 190, 170), u"Desktop"_s);
    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());
    input.move(QPoint(5, 5));
    const bool compositor[] = {true, false, true};
    QStringList shows;
    for (bool c : compositor)
        shows << (c ? u"composited"_s : u"plain"_s);
    ChildTestSession child(server, {kToastVariable, shows, u"AppToastChild.*"_s, true});
    for (int i = 0; i < shows.size(); ++i) {
        ASSERT_EQ(child.await(u"READY"_s, i), u"waiting"_s) << shows[i].toStdString();
        if (compositor[i]) {
            ASSERT_TRUE(server.startCompositor());
        } else {
            ASSERT_TRUE(server.stopCompositor());
        }
        input.move(kNextPoint);
        const QStringList frames = child.await(u"RESULT"_s, i).split(u' ');
        ASSERT_EQ(frames.size(), 2) << frames.join(u' ').toStdString();
        EXPECT_GT(frames[0].toInt(), 0) << shows[i].toStdString();
        EXPECT_LT(frames[1].toDouble(), 1.0) << shows[i].toStdString() << ": % of the toast black at worst";
        input.move(QPoint(5, 5));
    }
    EXPECT_TRUE(child.finishedCleanly());
}
