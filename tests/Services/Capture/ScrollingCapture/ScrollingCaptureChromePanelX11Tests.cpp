// The six chrome panels on a real X server with openbox, with and without a compositing manager:
// a child copy of this test program shows them over a focused window; the test, from its own X
// client, reads what the screen shows at their corners, clicks and hovers their buttons with XTest
// and checks the focus never moves and the mouse-ignoring panels let the pointer through.

#include "Platform/CompositorStatus.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromePanel.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromeViews.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"
#include "support/ChildTestSession.h"
#include "support/ColorNear.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QCursor>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kModeVariable = "DZ_SCROLLING_CHROME_MODE";
const QColor kPage(200, 210, 220);
const QColor kRoot(60, 200, 120);
const QRect kPageFrame(200, 150, 1300, 800);
// Where each chrome's top-left corner goes, root pixels: start, help, help card, pill, result
// bar, message.
const QPoint kChromeAt[] = {{300, 300}, {600, 300}, {300, 420}, {850, 300}, {1100, 300}, {850, 500}};
const bool kIgnoresMouse[] = {false, false, true, false, false, true};
// The parent moves the pointer here when it is done.
const QPoint kDone(1, 1);

QString rectText(const QRect& r)
{
    return u"%1 %2 %3 %4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

}  // namespace

TEST(ScrollingCaptureChromePanelChild, ShowsTheSixPanelsAndCountsTheirClicks)
{
    const QStringList mode = ChildTestSession::entries(kModeVariable);
    if (mode.isEmpty())
        GTEST_SKIP() << "runs only as the child of the chrome panel tests";
    const std::unique_ptr<CompositorStatus> compositor = CompositorStatus::makeForApplication();
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return compositor->isCompositing() == (mode[0] == u"composited"); }, 20000));
    const ScrollingCaptureChromeEnvironment environment{compositor->isCompositing(), ColorScheme::light};

    ScrollingCaptureSessionModel model(QRectF(250, 130, 1200, 700));
    model.setPhase(ScrollingCapturePhase::capturing);
    model.setAcceptedFrameCount(2);
    model.setMessage(ScrollingCaptureMessage::scrollOrAutoscrollHint);
    model.setHelpVisible(true);
    int starts = 0, toggles = 0, downloads = 0;
    auto* bar = new ScrollingCaptureResultBar(model, [] {}, [&] { ++downloads; }, [] {}, [] {}, [] {});
    ScrollingCaptureChromeView* views[] = {
        new ScrollingCaptureStartButton([&] { ++starts; }),
        new ScrollingCaptureHelpButton(model),
        new ScrollingCaptureHelpCard,
        new ScrollingCaptureAutoscrollPill(model, [&] { ++toggles; }),
        bar,
        new ScrollingCaptureMessageBubble(model),
    };
    std::vector<std::unique_ptr<ScrollingCaptureChromePanel>> panels;
    QStringList shown;
    for (int i = 0; i < 6; ++i) {
        panels.push_back(std::make_unique<ScrollingCaptureChromePanel>(views[i], kIgnoresMouse[i], environment));
        ScrollingCaptureChromePanel& panel = *panels.back();
        const QSizeF size = panel.chromeSize();
        panel.place(QPointF(kChromeAt[i].x(), 1080 - kChromeAt[i].y() - size.height()), size);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(panel.windowHandle()));
        shown << QString::number(panel.windowNumber()) << rectText(panel.geometry());
    }
    const QPoint download = bar->button(ScrollingCaptureResultBar::Item::download)->mapToGlobal(QPoint(16, 16));
    ChildTestSession::say(u"PANELS 0 %1 %2 %3"_s.arg(shown.join(u' ')).arg(download.x()).arg(download.y()));

    ChildTestSession::waitFor([&] { return starts > 0; }, 20000);
    ChildTestSession::say(u"START 0 %1"_s.arg(starts));
    ChildTestSession::waitFor([&] { return toggles > 0; }, 20000);
    ChildTestSession::say(u"PILL 0 %1"_s.arg(toggles));
    ChildTestSession::waitFor([&] { return bar->hoveredItem().has_value(); }, 20000);
    ChildTestSession::say(u"HOVER 0 %1"_s.arg(bar->hoveredItem() ? ScrollingCaptureResultBar::title(*bar->hoveredItem()) : u"none"_s));
    ChildTestSession::waitFor([&] { return downloads > 0; }, 20000);
    ChildTestSession::say(u"DOWNLOAD 0 %1 %2"_s.arg(downloads).arg(bar->hoveredItem() ? u"tooltip"_s : u"none"_s));
    ASSERT_TRUE(ChildTestSession::waitFor([&] { return QCursor::pos() == kDone; }, 30000));
    for (auto& panel : panels)
        panel->close();
}

namespace {

class ScrollingCaptureChromePanelX11 : public ::testing::TestWithParam<bool> {};

struct ShownPanel {
    uint32_t window = 0;
    QRect frame;  // the window, root pixels
    QRect chrome() const { return frame.adjusted(14, 14, -14, -14); }
    // A point on the drawn chrome: the result bar's tooltip band above its buttons is empty.
    QPoint body(int index) const { return chrome().center() + QPoint(0, index == 4 ? 20 : 0); }
};

}  // namespace

TEST_P(ScrollingCaptureChromePanelX11, PanelsFloatUnfocusedActOnTheFirstClickAndNeverShowBlackCorners)
{
    DZ_REQUIRE_X11();
    const bool composited = GetParam();
    PrivateXServer server;
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    if (composited)
        ASSERT_TRUE(server.startCompositor());
    X11WindowFixture fixture(server.displayName());
    ASSERT_TRUE(fixture.isConnected());
    fixture.setRootBackground(kRoot);
    const uint32_t page = fixture.showManaged(kPageFrame, kPage, u"Page"_s);
    ASSERT_TRUE(fixture.activate(page));
    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());
    input.move(QPoint(1700, 1000));

    ChildTestSession child(server, {kModeVariable, {composited ? u"composited"_s : u"plain"_s},
                                    u"ScrollingCaptureChromePanelChild.ShowsTheSixPanelsAndCountsTheirClicks"_s, true});
    const QStringList words = child.await(u"PANELS"_s, 0).split(u' ');
    ASSERT_EQ(words.size(), 6 * 5 + 2) << words.join(u' ').toStdString();
    std::vector<ShownPanel> panels;
    for (int i = 0; i < 6; ++i) {
        const int at = i * 5;
        panels.push_back({words[at].toUInt(), QRect(words[at + 1].toInt(), words[at + 2].toInt(), words[at + 3].toInt(), words[at + 4].toInt())});
    }
    const QPoint download(words[30].toInt(), words[31].toInt());

    for (int i = 0; i < 6; ++i) {
        const ShownPanel& p = panels[i];
        EXPECT_EQ(p.chrome().topLeft(), kChromeAt[i]) << i;
        ASSERT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.isViewable(p.window) && fixture.rootGeometry(p.window) == p.frame; }))
            << i << ": " << rectText(fixture.rootGeometry(p.window)).toStdString() << " != " << rectText(p.frame).toStdString();
        const QStringList states = fixture.windowStates(p.window);
        EXPECT_TRUE(states.contains(u"_NET_WM_STATE_ABOVE"_s)) << i << ": " << states.join(u' ').toStdString();
    }

    // What lies beneath shows at the padding and at the cards' rounded corners: never a black block.
    for (int i = 0; i < 6; ++i) {
        const QRect chrome = panels[i].chrome();
        const QPoint inside = panels[i].body(i);
        EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return input.pixel(inside) != kPage; })) << i << ": nothing drawn";
        EXPECT_TRUE(colorNear(input.pixel(panels[i].frame.topLeft() + QPoint(1, 1)), kPage, 12))
            << i << ": padding " << input.pixel(panels[i].frame.topLeft()).name().toStdString();
        for (const QPoint corner : {chrome.topLeft(), chrome.topRight(), chrome.bottomLeft(), chrome.bottomRight()}) {
            const QColor c = input.pixel(corner);
            // With a compositing manager the shadow darkens the corner a little; without one it is the page.
            EXPECT_TRUE(composited ? c.lightness() > kPage.lightness() * 2 / 3 : colorNear(c, kPage, 12))
                << i << " corner " << corner.x() << "," << corner.y() << ": " << c.name().toStdString();
        }
    }

    // The mouse-ignoring panels let the pointer through to the page; the others take it on their chrome only.
    const uint32_t pageFrame = fixture.topLevelAt(kPageFrame.topLeft() + QPoint(30, 30));
    ASSERT_NE(pageFrame, 0u);
    for (int i = 0; i < 6; ++i) {
        const QPoint centre = panels[i].body(i);
        if (kIgnoresMouse[i])
            EXPECT_TRUE(X11WindowFixture::waitUntil([&] { return fixture.topLevelAt(centre) == pageFrame; })) << i;
        else
            EXPECT_NE(fixture.topLevelAt(centre), pageFrame) << i;
        EXPECT_EQ(fixture.topLevelAt(panels[i].frame.topLeft() + QPoint(2, 2)), pageFrame) << i << ": padding";
    }

    // One click each acts, and the page keeps the focus.
    const auto clickAt = [&](QPoint p) {
        input.move(p);
        input.button(1, true);
        input.button(1, false);
    };
    clickAt(panels[0].chrome().center());
    EXPECT_EQ(child.await(u"START"_s, 0), u"1"_s);
    EXPECT_EQ(fixture.inputFocus(), page);
    clickAt(panels[3].chrome().center());
    EXPECT_EQ(child.await(u"PILL"_s, 0), u"1"_s);
    EXPECT_EQ(fixture.inputFocus(), page);
    // The bar's tooltip follows the pointer; a click hides it before the action runs.
    input.move(download);
    EXPECT_EQ(child.await(u"HOVER"_s, 0), u"Download"_s);
    clickAt(download);
    EXPECT_EQ(child.await(u"DOWNLOAD"_s, 0), u"1 none"_s);
    EXPECT_EQ(fixture.inputFocus(), page);

    input.move(kDone);
    EXPECT_TRUE(child.finishedCleanly());
}

INSTANTIATE_TEST_SUITE_P(Compositing, ScrollingCaptureChromePanelX11, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "WithCompositor" : "WithoutCompositor"; });
