// A capturing session's chrome on the test display, which runs openbox without a compositing
// manager: over regions with room around them, the X server shows none of the chrome over the
// region, the result bar's tooltip included, and the chrome does not report meeting the region,
// so the live frames are stitched as they are.

#include "Services/Capture/ScrollingCapture/ScrollingCaptureChrome.h"

#include "Platform/CompositorStatus.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureChromeViews.h"
#include "Services/Capture/ScrollingCapture/ScrollingCapturePreviewWindow.h"
#include "Services/Capture/ScrollingCapture/ScrollingCaptureSessionModel.h"
#include "Shared/Extensions/MainTask.h"
#include "support/Session.h"
#include "support/SyntheticTopologies.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

const QColor kRegionColor(200, 210, 220);
constexpr int kPanelPadding = int(ScrollingCaptureChromePanel::padding);

QString geometryText(const QRect& r)
{
    return u"%1,%2 %3x%4"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The first pixel of `area` (root pixels) that is not the page's colour, as text; empty when all are.
QString firstForeignPixel(const XTestInput& input, const QRect& area)
{
    const QImage pixels = input.rootImage(area);
    if (pixels.size() != area.size())
        return u"no pixels"_s;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if (pixels.pixelColor(x, y) != kRegionColor)
                return u"%1 at %2,%3"_s.arg(pixels.pixelColor(x, y).name()).arg(area.x() + x).arg(area.y() + y);
    return {};
}

// A point of `widget` in root pixels, from where the X server has its window.
QPoint onScreen(const X11WindowFixture& fixture, const QWidget& widget, QPoint local)
{
    return fixture.rootGeometry(uint32_t(widget.window()->winId())).topLeft() + widget.mapTo(widget.window(), local);
}

}  // namespace

TEST(ScrollingCaptureChromeX11, WithoutACompositorNoChromeShowsOverARegionWithRoomAround)
{
    DZ_REQUIRE_X11();
    const QString display = qEnvironmentVariable("DISPLAY");
    const std::unique_ptr<CompositorStatus> compositor = CompositorStatus::makeForApplication();
    ASSERT_FALSE(compositor && compositor->isCompositing()) << "the test display runs no compositing manager";
    ASSERT_EQ(QGuiApplication::primaryScreen()->geometry(), QRect(0, 0, 1920, 1080));
    X11WindowFixture fixture(display);
    XTestInput input(display);
    ASSERT_TRUE(fixture.isConnected());
    ASSERT_TRUE(input.isConnected());

    UserDefaults defaults{QString()};
    ManualMainTaskClock clock;
    const ScreenTopology topology = SyntheticTopologies::single();
    const ScrollingCaptureChrome::Dependencies dependencies{
        .defaults = defaults,
        .clock = clock,
        .topology = [&] { return topology; },
        .environment = [] { return ScrollingCaptureChromeEnvironment{.compositing = false, .appearance = ColorScheme::light, .framesLeaveOutOwnWindows = true}; },
        .makeRegionFrame = {},
    };
    QImage stitched(240, 200, QImage::Format_RGB32);
    stitched.fill(QColor(90, 60, 30));

    // 400 x 360 regions, root pixels, on the 1920 x 1080 display.
    const struct {
        const char* name;
        QPoint at;
    } cases[] = {
        {"middle", {760, 360}},          {"near the bottom", {760, 680}},  {"room for the bar's row alone below", {760, 650}},
        {"near the top", {760, 20}},     {"right edge", {1500, 360}},      {"top-right corner", {1500, 20}},
        {"bottom-left corner", {20, 680}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        input.move(QPoint(1, 1));
        const QRect region(c.at, QSize(400, 360));
        const uint32_t page = fixture.showManaged(region, kRegionColor, u"Page"_s);
        ASSERT_EQ(fixture.rootGeometry(page), region);
        const QImage before = input.rootImage(QRect(0, 0, 1920, 1080));
        ASSERT_EQ(before.size(), QSize(1920, 1080));
        const auto changed = [&](QPoint p) { return input.pixel(p) != before.pixelColor(p); };

        ScrollingCaptureSessionModel model(topology.bottomLeftFromRootPixels(QRectF(region)));
        model.setPhase(ScrollingCapturePhase::capturing);
        model.setAcceptedFrameCount(1);
        model.setMessage(ScrollingCaptureMessage::scrollOrAutoscrollHint);
        ScrollingCaptureChrome chrome(dependencies, model, {});
        chrome.layoutChrome();
        chrome.layoutPreview(model.selectedRect(), stitched);
        QCoreApplication::processEvents();  // the layout pass the preview asks for

        std::vector<ScrollingCaptureChromePanel*> panels;
        for (auto kind : {ScrollingCaptureChrome::PanelKind::pill, ScrollingCaptureChrome::PanelKind::resultBar,
                          ScrollingCaptureChrome::PanelKind::message})
            panels.push_back(chrome.panel(kind));
        // As the X server has them: mapped where Qt put them, what they paint on screen.
        for (ScrollingCaptureChromePanel* panel : panels) {
            ASSERT_TRUE(panel->isVisible());
            const uint32_t id = panel->windowNumber();
            ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.isViewable(id) && fixture.rootGeometry(id) == panel->geometry(); }, 10000))
                << geometryText(fixture.rootGeometry(id)).toStdString() << " != " << geometryText(panel->geometry()).toStdString();
            const QRect chromeOnScreen = fixture.rootGeometry(id).adjusted(kPanelPadding, kPanelPadding, -kPanelPadding, -kPanelPadding);
            EXPECT_FALSE(chromeOnScreen.intersects(region)) << geometryText(chromeOnScreen).toStdString();
            const QPoint painted = onScreen(fixture, *panel->rootView(), panel->rootView()->paintedShape().boundingRect().center());
            EXPECT_TRUE(QTest::qWaitFor([&] { return changed(painted); }, 10000))
                << "nothing drawn at " << painted.x() << "," << painted.y();
        }
        // Every region leaves the preview a side of the screen clear of it.
        ScrollingCapturePreviewWindow* preview = chrome.previewWindow();
        ASSERT_TRUE(preview->isVisible());
        const uint32_t previewId = preview->windowID();
        ASSERT_TRUE(QTest::qWaitFor([&] { return fixture.isViewable(previewId); }, 10000)) << "no preview";
        EXPECT_FALSE(fixture.rootGeometry(previewId).intersects(region)) << geometryText(fixture.rootGeometry(previewId)).toStdString();
        EXPECT_FALSE(chrome.ownWindowsMeetRegion());
        EXPECT_EQ(firstForeignPixel(input, region), QString());

        // The result bar's tooltip, shown over its band, stays off the region too.
        auto* bar = static_cast<ScrollingCaptureResultBar*>(chrome.panel(ScrollingCaptureChrome::PanelKind::resultBar)->rootView());
        ScrollingCaptureHoverButtonBody* edit = bar->button(ScrollingCaptureResultBar::Item::edit);
        input.move(onScreen(fixture, *edit, edit->rect().center()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return bar->hoveredItem() == ScrollingCaptureResultBar::Item::edit; }, 10000)) << "not hovered";
        const QPoint tooltip = onScreen(fixture, *bar, bar->tooltipRect().center().toPoint());
        EXPECT_TRUE(QTest::qWaitFor([&] { return changed(tooltip); }, 10000)) << "no tooltip at " << tooltip.x() << "," << tooltip.y();
        EXPECT_FALSE(chrome.ownWindowsMeetRegion());
        EXPECT_EQ(firstForeignPixel(input, region), QString());

        input.move(QPoint(1, 1));
        ASSERT_TRUE(QTest::qWaitFor([&] { return !bar->hoveredItem(); }, 10000)) << "still hovered";
        // Off the screen before the next case reads what the screen shows without chrome.
        const std::vector<uint32_t> ids = chrome.windowIds();
        chrome.close();
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::ranges::none_of(ids, [&](uint32_t id) { return fixture.isViewable(id); }); }, 10000));
        fixture.destroy(page);
        fixture.sync();
    }
}
