#include "Features/Shortcuts/ShortcutOverlayManager.h"

#include "Platform/CompositorStatus.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/XcbEscapeKeyGrab.h"
#include "support/BlackArea.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

uint8_t escapeKeycode()
{
    return *KeyCodeMapping::xKeycode(53);
}

struct Harness {
    bool recording = false;
    int settingsOpened = 0;
    ShortcutOverlayManager manager;

    Harness()
        : manager([this] {
              ShortcutOverlayManager::Dependencies deps;
              deps.isRecordingActive = [this] { return recording; };
              deps.settings = [] { return ShortcutOverlaySettings{}; };
              deps.activeScreen = [] { return QGuiApplication::primaryScreen(); };
              deps.escape = EscapeKeyGrab::create();
              deps.openShortcutSettings = [this] { ++settingsOpened; };
              deps.isCompositing = [] { return CompositorStatus::shared().isCompositing(); };
              return deps;
          }())
    {
    }
};

constexpr const char* kSheetVariable = "DZ_SHORTCUT_OVERLAY_SHEET";

}  // namespace

TEST(ShortcutOverlayManagerX11, OpensOnTheScreenAndClosesWithEscape)
{
    Harness h;
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());

    h.manager.toggle();
    ASSERT_TRUE(h.manager.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.manager.panel()));
    EXPECT_EQ(h.manager.panel()->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(h.manager.isEscapeGrabbed());
    EXPECT_FALSE(QGuiApplication::focusWindow() == h.manager.panel()->windowHandle());

    input.key(escapeKeycode());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !h.manager.isVisible(); }, 3000));
    EXPECT_FALSE(h.manager.isEscapeGrabbed());

    // Released: another client can grab the key now.
    XcbEscapeKeyGrab other{QString()};
    EXPECT_TRUE(other.grab());
    other.release();
}

TEST(ShortcutOverlayManagerX11, ToggleHidesAndARecordingKeepsItClosed)
{
    Harness h;
    h.manager.toggle();
    ASSERT_TRUE(h.manager.isVisible());
    h.manager.show();  // again: the same panel, new content
    EXPECT_TRUE(h.manager.isVisible());
    h.recording = true;
    h.manager.toggle();
    EXPECT_FALSE(h.manager.isVisible());
    EXPECT_FALSE(h.manager.isEscapeGrabbed());
    h.manager.toggle();
    EXPECT_FALSE(h.manager.isVisible());
}

TEST(ShortcutOverlayX11, AHeldEscapeIsRefusedWithoutKeepingAnyVariant)
{
    XcbEscapeKeyGrab holder{QString()};
    ASSERT_TRUE(holder.grab());
    XcbEscapeKeyGrab second{QString()};
    EXPECT_FALSE(second.grab());
    EXPECT_FALSE(second.isGrabbed());
    holder.release();
    EXPECT_TRUE(second.grab());
    second.release();
}

using namespace Qt::StringLiterals;

TEST(ShortcutOverlaySheetChild, ShowsTheSheetOverTheScreen)
{
    if (ChildTestSession::entries(kSheetVariable).isEmpty())
        GTEST_SKIP() << "runs only as the child of the sheet painting tests";
    const QString display = qEnvironmentVariable("DISPLAY");
    XTestInput input(display);
    ASSERT_TRUE(input.isConnected());
    input.move(QPoint(5, 5));
    Harness h;
    h.manager.show();
    QWidget* panel = h.manager.panel();
    ASSERT_TRUE(panel);
    // Every frame from the first one the server shows, for half a second.
    double worst = 0;
    int frames = 0;
    QElapsedTimer shown;
    QElapsedTimer limit;
    limit.start();
    while (limit.elapsed() < 10000 && (!shown.isValid() || shown.elapsed() < 500)) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!panel->windowHandle() || !panel->windowHandle()->isExposed())
            continue;
        if (!shown.isValid())
            shown.start();
        worst = std::max(worst, BlackArea::share(BlackArea::rootPixelsAfterPaints(display, panel->geometry())));
        ++frames;
    }
    ChildTestSession::say(u"RESULT 0 %1 %2"_s.arg(frames).arg(worst * 100, 0, 'f', 1));

    // The close button's tool tip shows although the sheet never takes the focus.
    auto* close = panel->findChild<QToolButton*>(u"shortcutOverlayCloseIcon"_s);
    QString tip = u"no button"_s;
    if (close) {
        const QPoint centre = close->mapToGlobal(close->rect().center());
        for (int i = 4; i >= 0; --i) {
            input.move(centre + QPoint(i * 3, i));
            ChildTestSession::waitFor([] { return false; }, 25);
        }
        const bool visible = ChildTestSession::waitFor([] { return QToolTip::isVisible(); }, 3000);
        tip = !visible ? u"none"_s : QToolTip::text() == close->toolTip() ? u"shown"_s : u"other text "_s + QToolTip::text();
    }
    ChildTestSession::say(u"RESULT 1 tooltip "_s + tip);
    h.manager.hide();
}

namespace {

// The sheet over a light desktop, with or without a compositing manager: it dims what is there and
// never shows a black area.
void sheetPaintsOverTheScreen(bool compositor)
{
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    if (compositor) {
        ASSERT_TRUE(server.startCompositor());
    }
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(QColor(200, 200, 200));
    fixture.showManaged(QRect(300, 200, 1200, 700), QColor(210, 190, 170), u"Desktop"_s);
    ChildTestSession child(server, {kSheetVariable, {u"sheet"_s}, u"ShortcutOverlaySheetChild.*"_s, true});
    const QStringList frames = child.await(u"RESULT"_s, 0).split(u' ');
    ASSERT_EQ(frames.size(), 2) << frames.join(u' ').toStdString();
    EXPECT_GT(frames[0].toInt(), 0);
    EXPECT_LT(frames[1].toDouble(), 1.0) << "% of the screen black at worst";
    EXPECT_EQ(child.await(u"RESULT"_s, 1), u"tooltip shown"_s);
    EXPECT_TRUE(child.finishedCleanly());
}

}  // namespace

TEST(ShortcutOverlaySheetX11, PaintsOverTheScreenWithoutACompositor)
{
    DZ_REQUIRE_X11();
    sheetPaintsOverTheScreen(false);
}

TEST(ShortcutOverlaySheetX11, PaintsOverTheScreenWithACompositor)
{
    DZ_REQUIRE_X11();
    sheetPaintsOverTheScreen(true);
}
