#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowManager.h"

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowBase.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"

#include "support/CountingFileAccess.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <qpa/qwindowsysteminterface.h>

using namespace Qt::StringLiterals;

namespace {

QImage filled(int width, int height, QColor color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

struct Fixture {
    QTemporaryDir dir;
    CountingFileAccess files;
    std::vector<std::pair<QUuid, bool>> windowOpen;
    QuickAccessPinWindowManager manager {{
        .fileAccess = files,
        .makeWindow = [](QuickAccessPinWindowState& state) { return std::make_unique<QuickAccessPinWindowBase>(state, false); },
        .activeScreen = [] { return QGuiApplication::primaryScreen(); },
        .setWindowOpen = [this](const QUuid& id, bool open) { windowOpen.emplace_back(id, open); },
    }};

    QuickAccessItem card(int width, int height, const QString& name = u"card.png"_s)
    {
        const QString path = dir.filePath(name);
        filled(width, height, Qt::red).save(path, "PNG");
        return QuickAccessItem::dadevoviza(path, filled(20, 10, Qt::blue));
    }
};

QRectF visible()
{
    return QuickAccessPinWindowGeometry::visibleFrame(*QGuiApplication::primaryScreen());
}

// Ticks until the animation stops; the count of ticks.
int settle(QuickAccessPinWindowController& controller)
{
    int ticks = 0;
    while (controller.isZoomAnimating() && ticks < 1000) {
        controller.tickZoomAnimation();
        ++ticks;
    }
    return ticks;
}

}  // namespace

TEST(QuickAccessPinWindowManager, VideosAreNotPinned)
{
    Fixture f;
    const auto video = QuickAccessItem::video(f.dir.filePath(u"clip.mp4"_s), filled(20, 10, Qt::blue), 3.0);
    bool called = false;
    EXPECT_FALSE(f.manager.show(video, [&](const QUuid&) { called = true; }));
    EXPECT_EQ(f.manager.count(), 0);
    EXPECT_EQ(f.files.begun, 0);
}

TEST(QuickAccessPinWindowManager, OpensCentredAtTheBaseSizeWithTheFileImage)
{
    Fixture f;
    const auto item = f.card(800, 600);
    ASSERT_TRUE(f.manager.show(item, {}));
    auto* controller = f.manager.controller(item.id);
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->state().image().size(), QSize(800, 600));
    EXPECT_EQ(f.files.begun, 1);
    EXPECT_EQ(f.files.stopped, 1);
    const auto sizes = QuickAccessPinWindowSizing::sizes(QSizeF(800, 600), visible().size());
    EXPECT_EQ(controller->state().baseSize(), sizes.base);
    const QRect frame = controller->window().geometry();
    EXPECT_EQ(QSizeF(frame.size()), sizes.base);
    EXPECT_LE((QRectF(frame).center() - QRectF(QGuiApplication::primaryScreen()->availableGeometry()).center()).manhattanLength(), 1);
    EXPECT_TRUE(controller->window().isVisible());

    // an unreadable file pins the card's thumbnail
    auto broken = QuickAccessItem::dadevoviza(f.dir.filePath(u"missing.png"_s), filled(20, 10, Qt::blue));
    ASSERT_TRUE(f.manager.show(broken, {}));
    EXPECT_EQ(f.manager.controller(broken.id)->state().image().size(), QSize(20, 10));
}

TEST(QuickAccessPinWindowManager, PinningAgainRefreshesTheOpenWindow)
{
    Fixture f;
    auto item = f.card(100, 50);
    int firstCalls = 0, secondCalls = 0;
    ASSERT_TRUE(f.manager.show(item, [&](const QUuid&) { ++firstCalls; }));
    auto* controller = f.manager.controller(item.id);
    controller->state().setZoomPercent(200);
    filled(300, 300, Qt::green).save(item.url, "PNG");
    ASSERT_TRUE(f.manager.show(item, [&](const QUuid&) { ++secondCalls; }));
    EXPECT_EQ(f.manager.count(), 1);
    EXPECT_EQ(f.manager.controller(item.id), controller);
    EXPECT_EQ(controller->state().image().size(), QSize(300, 300));
    EXPECT_LE(controller->state().zoomFactor(), controller->state().maximumZoomFactor());
    EXPECT_EQ(controller->window().geometry().size(), controller->state().displaySize().toSize());
    controller->window().onEscapeRequested();
    EXPECT_EQ(firstCalls, 1);
    EXPECT_EQ(secondCalls, 0);
}

TEST(QuickAccessPinWindowManager, ZoomStepsEaseToTheirAccumulatedTarget)
{
    Fixture f;
    const auto item = f.card(100, 50);   // base 360 × 180, zoom 1 to 2
    ASSERT_TRUE(f.manager.show(item, {}));
    auto& c = *f.manager.controller(item.id);
    const struct {
        std::vector<double> steps;
        double target;
        int ticks;
    } cases[] = {
        {{0.02}, 1.02, 15},
        {{0.02, 0.02, 0.02}, 1.06, 20},
        {{1.0}, 2.0, 32},
        {{5.0}, 2.0, 32},   // clamped to the maximum
    };
    for (const auto& t : cases) {
        c.state().resetZoom();
        c.resizeForCurrentZoom(false);
        const QPointF centre = QRectF(c.window().geometry()).center();
        for (double step : t.steps)
            c.handleZoomStep(step);
        EXPECT_NEAR(c.targetZoomFactor(), t.target, 1e-9);
        EXPECT_TRUE(c.isZoomAnimating());
        c.tickZoomAnimation();
        EXPECT_NEAR(c.state().zoomFactor(), 1 + (t.target - 1) * 0.2, 1e-9);   // a fifth of the way
        EXPECT_EQ(settle(c) + 1, t.ticks) << t.target;
        EXPECT_DOUBLE_EQ(c.state().zoomFactor(), t.target);
        EXPECT_EQ(c.window().geometry().size(), (QSizeF(360, 180) * t.target).toSize());
        EXPECT_LE((QRectF(c.window().geometry()).center() - centre).manhattanLength(), 1.5) << t.target;
    }
}

TEST(QuickAccessPinWindowManager, ZoomNearAnEdgeStaysInsideTheScreen)
{
    Fixture f;
    const auto item = f.card(100, 50);
    ASSERT_TRUE(f.manager.show(item, {}));
    auto& c = *f.manager.controller(item.id);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    c.window().setGeometry(QRect(available.left() + 30, available.top() + 30, 360, 180));
    c.handleZoomStep(1.0);
    settle(c);
    const QRect frame = c.window().geometry();
    EXPECT_EQ(frame.size(), QSize(720, 360));
    EXPECT_EQ(frame.topLeft(), available.topLeft() + QPoint(24, 24));
}

TEST(QuickAccessPinWindowManager, UserCloseTellsTheCallersAndManagerCloseDoesNot)
{
    const struct {
        const char* how;
        bool byUser;
    } cases[] = {{"escape", true}, {"close button", true}, {"window manager", true}, {"manager", false}};
    for (const auto& t : cases) {
        Fixture f;
        const auto item = f.card(100, 50);
        int calls = 0;
        ASSERT_TRUE(f.manager.show(item, [&](const QUuid& id) {
            EXPECT_EQ(id, item.id);
            ++calls;
        }));
        const QPointer<QWidget> window(&f.manager.controller(item.id)->window());
        if (std::string(t.how) == "escape")
            static_cast<QuickAccessPinWindowBase*>(window.data())->onEscapeRequested();
        else if (std::string(t.how) == "close button")
            static_cast<QuickAccessPinWindowBase*>(window.data())->onCloseRequested();
        else if (std::string(t.how) == "window manager")
            QWindowSystemInterface::handleCloseEvent<QWindowSystemInterface::SynchronousDelivery>(window->windowHandle());
        else
            f.manager.close(item.id);
        EXPECT_EQ(calls, t.byUser ? 1 : 0) << t.how;
        std::vector<std::pair<QUuid, bool>> expected;
        if (t.byUser)
            expected.emplace_back(item.id, false);
        EXPECT_EQ(f.windowOpen, expected) << t.how;
        EXPECT_EQ(f.manager.count(), 0) << t.how;
        ASSERT_TRUE(QTest::qWaitFor([&] { return window.isNull(); }, 5000)) << t.how;
    }
}

TEST(QuickAccessPinWindowManager, CloseAllStopsEveryAnimation)
{
    Fixture f;
    std::vector<QPointer<QuickAccessPinWindowController>> controllers;
    for (int i = 0; i < 3; ++i) {
        const auto item = f.card(100, 50, u"card%1.png"_s.arg(i));
        ASSERT_TRUE(f.manager.show(item, {}));
        auto* c = f.manager.controller(item.id);
        c->handleZoomStep(0.5);
        ASSERT_TRUE(c->isZoomAnimating());
        controllers.emplace_back(c);
    }
    f.manager.closeAll();
    EXPECT_EQ(f.manager.count(), 0);
    for (const auto& c : controllers)
        EXPECT_TRUE(c.isNull());   // released with their timers
    f.manager.update(f.card(10, 10), std::nullopt);   // no window: nothing
    f.manager.close(QUuid::createUuid());
}
