// The toolbar window on a real X server with openbox and two monitors: a child copy of this test
// program shows the record panel for an area on the second monitor, then the recording bar; the
// test, from its own X client, checks where the window stands and what it shows, drags the bar
// with XTest, and watches the next window come back to the remembered place, kept on screen, and
// the setting that hides it.

#include "Features/Recording/Components/OvetRecordPanelView.h"
#include "Features/Recording/Components/OvetRecordingBarView.h"
#include "Platform/Audio/AudioSourceMonitor.h"
#include "Features/Recording/RecordingBarTestEngine.h"
#include "Features/Recording/RecordingToolbarPlacement.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Platform/CompositorStatus.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "support/ColorNear.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QCursor>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;
namespace Placement = RecordingToolbarPlacement;

namespace {

constexpr const char* kModeVariable = "DZ_RECORDING_TOOLBAR_MODE";
// The parent moves the pointer to these to let the child go on.
// Where the window manager is asked to put the bar (root pixels, its window's top-left corner).
const QPoint kManagerMove(1200, 200);
const QPoint kShowBar(3, 3), kMovedByManager(11, 11), kNextWindow(5, 5), kHide(7, 7), kShow(9, 9), kDone(1, 1);
// Two monitors side by side on the 1920 x 1080 root; bottom-left points are root pixels flipped.
const QRect kMain(0, 0, 960, 1080), kSide(960, 0, 960, 1080);
// On the second monitor, close to its left edge: a panel placed on the first would end further left.
const QRectF kAnchor(970, 500, 100, 50);
const QRectF kSecondAnchor(1200, 300, 400, 200);
const QColor kRoot(60, 200, 120);  // the root's own colour, shown where no compositing manager paints

QString rectText(const QRect& r)
{
    return u"%1 %2 %3 %4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QRect rectFrom(const QStringList& words, int at)
{
    return {words.value(at).toInt(), words.value(at + 1).toInt(), words.value(at + 2).toInt(), words.value(at + 3).toInt()};
}

bool waitFor(const QPoint& step)
{
    return ChildTestSession::waitFor([&] { return QCursor::pos() == step; }, 30000);
}

}  // namespace

TEST(RecordingToolbarWindowChild, ShowsThePanelAndTheBarAndRemembersWhereItWasDragged)
{
    const QStringList mode = ChildTestSession::entries(kModeVariable);
    if (mode.isEmpty())
        GTEST_SKIP() << "runs only as the child of the toolbar window tests";
    UserDefaults defaults{QString()};
    RunningRecorder recorder;
    ASSERT_TRUE(recorder.start());
    const std::unique_ptr<CompositorStatus> compositor = CompositorStatus::makeForApplication();
    UnavailableAudioSourceMonitor sources;
    const RecordingToolbarWindow::Dependencies d = RecordingToolbarWindow::qtDependencies(
        defaults, RecordingAnnotationState::defaultDependencies(), [&] { return compositor->isCompositing(); },
        [] { return ColorScheme::light; }, RecordingToolbarWindow::recordPanelFactory(OvetRecordPanelDependencies(sources)));
    int originWrites = 0;
    QObject::connect(&defaults, &UserDefaults::changed, [&](const QString& key) {
        originWrites += key == RecordingSettingKeys::hoverBarFrameOrigin.name();
    });

    auto window = std::make_unique<RecordingToolbarWindow>(d, kAnchor);
    ChildTestSession::say(u"PANEL 0 %1 %2 %3"_s.arg(window->windowNumber()).arg(window->width()).arg(window->height()));

    ASSERT_TRUE(waitFor(kShowBar));
    window->orderOut();
    window->showRecordingBar(*recorder.engine, true);
    auto* bar = qobject_cast<OvetRecordingBarView*>(window->content());
    ASSERT_TRUE(bar);
    const QPoint grip = bar->grip()->mapToGlobal(bar->grip()->rect().center());
    ChildTestSession::say(u"BAR 0 %1 %2 %3 %4 %5"_s.arg(window->windowNumber()).arg(window->width()).arg(window->height())
                              .arg(grip.x()).arg(grip.y()));
    // The parent moves the bar through the window manager: no place is written or waits to be.
    ASSERT_TRUE(waitFor(kMovedByManager));
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return window->pos() == kManagerMove; }, 30000));
    QCoreApplication::processEvents();
    const QList<QTimer*> saves = defaults.findChildren<QTimer*>();
    const bool scheduled = std::any_of(saves.begin(), saves.end(), [](const QTimer* save) { return save->isActive(); });
    ChildTestSession::say(u"MOVED 0 %1 %2"_s.arg(originWrites).arg(scheduled ? u"scheduled"_s : u"none"_s));
    // The parent drags the bar; the place is written once, a fifth of a second after the last move.
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return originWrites > 0; }, 30000));
    ChildTestSession::say(u"SAVED 0 %1 %2"_s.arg(rectText(window->geometry()), defaults.get(RecordingSettingKeys::hoverBarFrameOrigin)));

    ASSERT_TRUE(waitFor(kNextWindow));
    window.reset();
    window = std::make_unique<RecordingToolbarWindow>(d, kSecondAnchor);
    window->orderOut();
    window->showRecordingBar(*recorder.engine, true);
    ChildTestSession::say(u"BAR 1 %1 %2"_s.arg(window->windowNumber()).arg(originWrites));

    ASSERT_TRUE(waitFor(kHide));
    defaults.set(RecordingSettingKeys::hoverBarVisible, false);
    ChildTestSession::say(u"HIDDEN 0 %1"_s.arg(window->isVisible() ? u"shown"_s : u"hidden"_s));
    ASSERT_TRUE(waitFor(kShow));
    defaults.set(RecordingSettingKeys::hoverBarVisible, true);
    ChildTestSession::say(u"SHOWN 0 %1"_s.arg(originWrites));
    ASSERT_TRUE(waitFor(kDone));
}

namespace {

class RecordingToolbarWindowX11 : public ::testing::TestWithParam<bool> {};

// The window's place in root pixels for a bottom-left frame origin.
QRect rootRect(const QPointF& origin, QSize size)
{
    return {int(std::lround(origin.x())), int(std::lround(1080 - origin.y() - size.height())), size.width(), size.height()};
}

}  // namespace

TEST_P(RecordingToolbarWindowX11, PanelBesideTheAreaBarDraggedRememberedAndHidden)
{
    DZ_REQUIRE_X11();
    const bool composited = GetParam();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    if (composited)
        ASSERT_TRUE(server.startCompositor());
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(fixture.setMonitors({{u"MAIN"_s, kMain}, {u"SIDE"_s, kSide}}));
    fixture.setRootBackground(kRoot);
    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());
    input.move(QPoint(1500, 900));
    const ScreenTopology screens = ScreenTopology::fromMonitors({{u"MAIN"_s, kMain, {}, true}, {u"SIDE"_s, kSide, {}, false}}, 1);
    const QRectF sideFrame(960, 0, 960, 1080);

    ChildTestSession child(server, {kModeVariable, {composited ? u"composited"_s : u"plain"_s},
                                    u"RecordingToolbarWindowChild.ShowsThePanelAndTheBarAndRemembersWhereItWasDragged"_s, true});

    // The record panel on the second monitor, kept 10 points from its left edge.
    const QStringList panel = child.await(u"PANEL"_s, 0).split(u' ');
    ASSERT_EQ(panel.size(), 3) << panel.join(u' ').toStdString();
    const uint32_t panelWindow = panel[0].toUInt();
    const QSize panelSize(panel[1].toInt(), panel[2].toInt());
    const QPointF panelOrigin =
        Placement::recordPanelOrigin(QSizeF(panelSize) - QSizeF(32, 32), kAnchor, sideFrame) - QPointF(16, 16);
    EXPECT_EQ(panelOrigin.x() + 16, 970);
    const QRect panelRect = rootRect(panelOrigin, panelSize);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.rootGeometry(panelWindow) == panelRect; }))
        << rectText(fixture.rootGeometry(panelWindow)).toStdString() << " != " << rectText(panelRect).toStdString();
    // The bar follows at once, while the window manager may still be busy with the panel.

    // The bar below the area; its margin shows what lies beneath, never black.
    input.move(kShowBar);
    const QStringList bar = child.await(u"BAR"_s, 0).split(u' ');
    ASSERT_EQ(bar.size(), 5) << bar.join(u' ').toStdString();
    const uint32_t barWindow = bar[0].toUInt();
    const QSize barSize(bar[1].toInt(), bar[2].toInt());
    const QPoint barGrip(bar[3].toInt(), bar[4].toInt());
    const QRect barRect = rootRect(Placement::frameOrigin(QSizeF(barSize) - QSizeF(32, 32), kAnchor, sideFrame) - QPointF(16, 16), barSize);
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.isViewable(barWindow) && fixture.rootGeometry(barWindow) == barRect; }))
        << rectText(fixture.rootGeometry(barWindow)).toStdString() << " != " << rectText(barRect).toStdString();
    const QRect chrome = barRect.adjusted(16, 16, -16, -16);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return colorNear(input.pixel(chrome.topLeft() + QPoint(4, 22)), QColor(252, 252, 252), 6); }))
        << input.pixel(chrome.topLeft() + QPoint(4, 22)).name().toStdString();
    // What the screen shows away from the window (a compositing manager paints its own root).
    const QColor beneath = input.pixel(QPoint(1700, 100));
    EXPECT_TRUE(colorNear(input.pixel(barRect.topLeft() + QPoint(1, 1)), beneath, 8)) << input.pixel(barRect.topLeft()).name().toStdString();
    const QColor corner = input.pixel(chrome.topLeft());
    EXPECT_GE(corner.green(), beneath.green() * 3 / 4) << corner.name().toStdString();
    // The margin lets the pointer through to the root.
    EXPECT_EQ(fixture.topLevelAt(barRect.topLeft() + QPoint(2, 2)), 0u);

    // Moved by the window manager, not by the user: not remembered.
    const QPoint managerMove = kManagerMove;
    input.move(kMovedByManager);
    fixture.requestMove(barWindow, managerMove);
    ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.rootGeometry(barWindow).topLeft() == managerMove; }))
        << rectText(fixture.rootGeometry(barWindow)).toStdString();
    EXPECT_EQ(child.await(u"MOVED"_s, 0), u"0 none"_s);
    const QPoint grip = barGrip + managerMove - barRect.topLeft();
    const QRect movedRect(managerMove, barSize);

    // Dragged by its grip into the bottom-right corner, partly off the screen.
    input.move(grip);
    input.button(1, true);
    QPoint at = grip;
    const bool moving = X11WindowFixture::waitUntil([&] {
        at += QPoint(6, 6);
        input.move(at);
        return fixture.rootGeometry(barWindow).topLeft() != movedRect.topLeft();
    });
    ASSERT_TRUE(moving) << "the window manager never moved the bar";
    const QPoint target(1915, 1075);
    for (int step = 1; step <= 10; ++step)
        input.move(at + (target - at) * step / 10);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.rootGeometry(barWindow).right() > 1919; }));
    input.button(1, false);
    const QStringList saved = child.await(u"SAVED"_s, 0).split(u' ');
    ASSERT_EQ(saved.size(), 6) << saved.join(u' ').toStdString();
    const QRect dragged = rectFrom(saved, 0);
    EXPECT_EQ(dragged, fixture.rootGeometry(barWindow));
    const std::optional<QPointF> remembered = Placement::originFromText(saved[4] + u' ' + saved[5]);
    ASSERT_TRUE(remembered) << saved.join(u' ').toStdString();
    EXPECT_EQ(rootRect(*remembered, barSize), dragged);

    // The next window comes back there, kept inside the second monitor.
    input.move(kNextWindow);
    const QStringList next = child.await(u"BAR"_s, 1).split(u' ');
    ASSERT_EQ(next.size(), 2) << next.join(u' ').toStdString();
    const uint32_t nextWindow = next[0].toUInt();
    EXPECT_EQ(next[1], u"1"_s);  // one write for the whole drag
    const QRect kept = rootRect(Placement::clampOriginToVisibleScreens(*remembered, QSizeF(barSize), screens), barSize);
    EXPECT_EQ(kept.right(), 1919);
    EXPECT_EQ(kept.bottom(), 1079);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.isViewable(nextWindow) && fixture.rootGeometry(nextWindow) == kept; }))
        << rectText(fixture.rootGeometry(nextWindow)).toStdString() << " != " << rectText(kept).toStdString();

    // The setting hides it and shows it again in the same place.
    input.move(kHide);
    EXPECT_EQ(child.await(u"HIDDEN"_s, 0), u"hidden"_s);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return !fixture.isViewable(nextWindow); }));
    input.move(kShow);
    EXPECT_EQ(child.await(u"SHOWN"_s, 0), u"1"_s);
    EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.isViewable(nextWindow) && fixture.rootGeometry(nextWindow) == kept; }));

    input.move(kDone);
    EXPECT_TRUE(child.finishedCleanly());
}

INSTANTIATE_TEST_SUITE_P(Compositing, RecordingToolbarWindowX11, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithCompositor" : "WithoutCompositor"; });
