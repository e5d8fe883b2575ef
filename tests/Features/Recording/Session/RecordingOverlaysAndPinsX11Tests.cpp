// A locked pinned image among the recording's overlays on the test command's X server: the pins
// float above ordinary windows and the region overlay of the record panel, and under the area
// selection's overlay.

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowFactory.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"
#include "Features/Recording/Session/RecordingRegionOverlayDelegate.h"
#include "Features/Recording/Session/RecordingRegionOverlayWindow.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/PlatformServices.h"
#include "Platform/X11/XcbGlobalInputMonitor.h"
#include "Services/Capture/AreaSelection/AreaSelectionWindow.h"
#include "Services/Capture/AreaSelection/SelectionMode.h"
#include "support/CountingFileAccess.h"
#include "support/Session.h"
#include "support/TestLogger.h"
#include "support/X11WindowFixture.h"
#include "support/XTestInput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

const QRect kOverlayPinFrame(500, 300, 300, 200);

QImage overlayPinImage()
{
    QImage image(300, 200, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(200, 80, 40));
    return image;
}

// The coordinator's part for one overlay: it keeps the area a new-area gesture ends with.
struct OverlayAreaOwner final : RecordingRegionOverlayDelegate {
    std::optional<QRectF> reselected;
    void overlayDidMoveRegionTo(RecordingRegionOverlayWindow&, const QRectF&) override {}
    void overlayDidFinishMoving(RecordingRegionOverlayWindow&) override {}
    void overlayDidReselectWithRect(RecordingRegionOverlayWindow&, const QRectF& rect) override { reselected = rect; }
    void overlayDidResizeRegionTo(RecordingRegionOverlayWindow&, const QRectF&) override {}
    void overlayDidFinishResizing(RecordingRegionOverlayWindow&) override {}
};

bool overlayPinExposed(QWidget& w)
{
    return w.isVisible() && w.windowHandle() && w.windowHandle()->isExposed();
}

}  // namespace

// A locked pin over the area being chosen: the area selection's overlay comes over it (and dims
// it), the record panel's region overlay stays under it, and the area under the locked image can
// still be drawn anew there: the pointer goes through the image to the overlay, and the image fades
// while the pointer is over it.
TEST(RecordingOverlaysAndPinsX11, ALockedPinLiesUnderTheSelectionOverlayAndOverTheRegionOverlay)
{
    DZ_REQUIRE_X11();
    const QString display = qEnvironmentVariable("DISPLAY");
    X11WindowFixture x(display);
    XTestInput input(display);
    ASSERT_TRUE(input.isConnected());
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_TRUE(screen);
    input.move(QPoint(100, 100));

    TestLogger log;
    UserDefaults defaults{QString()};
    const auto monitor = std::make_shared<XcbGlobalInputMonitor>(QString());
    QTemporaryDir dir;
    CountingFileAccess access;
    QuickAccessPinWindowState state{QUuid::createUuid(), u"/tmp/Shot.png"_s, overlayPinImage(), overlayPinImage(), QSizeF(300, 200), QSizeF(1000, 800)};
    state.setLocked(true);
    const std::unique_ptr<QuickAccessPinWindow> pin =
        makeQuickAccessPinWindow(state, {.input = *monitor, .logger = log, .compositing = false}, {dir.path(), log, access});
    pin->setGeometry(kOverlayPinFrame);
    pin->showPinned();
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlayPinExposed(*pin); }, 5000));
    const uint32_t pinId = uint32_t(pin->winId());
    const auto stacksAbove = [&](uint32_t upper, uint32_t lower) {
        const QList<uint32_t> stacking = x.clientStacking();
        return stacking.contains(lower) && stacking.indexOf(upper) > stacking.indexOf(lower);
    };

    {
        AreaSelectionWindow selection(screen, true, AreaSelectionOverlayEnvironment{defaults, log});
        selection.updateSelectionMode(SelectionMode::recording);
        selection.orderFrontRegardless();
        ASSERT_TRUE(QTest::qWaitFor([&] { return overlayPinExposed(selection); }, 5000));
        EXPECT_TRUE(QTest::qWaitFor([&] { return stacksAbove(uint32_t(selection.winId()), pinId); }, 5000));
        selection.orderOut();
    }

    OverlayAreaOwner owner;
    RecordingRegionOverlayWindow overlay(screen, QRectF(kOverlayPinFrame.adjusted(20, 20, -20, -20)),
                                         RecordingRegionOverlayEnvironment::fromPlatform(PlatformServices::shared()));
    overlay.setInteractionDelegate(&owner);
    overlay.setInteractionEnabled(true);
    overlay.orderFrontRegardless();
    ASSERT_TRUE(QTest::qWaitFor([&] { return overlayPinExposed(overlay); }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return stacksAbove(pinId, uint32_t(overlay.winId())); }, 5000));

    // A new area drawn across the locked image, away from its lock button.
    const QPoint from = kOverlayPinFrame.topLeft() + QPoint(40, 80), to = kOverlayPinFrame.topLeft() + QPoint(200, 180);
    input.move(from);
    EXPECT_TRUE(QTest::qWaitFor([&] { return pin->isImageFaded(); }, 5000));
    input.button(1, true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(QGuiApplication::mouseButtons() & Qt::LeftButton); }, 5000));
    for (int step = 1; step <= 8; ++step)
        input.move(from + (to - from) * step / 8);
    input.button(1, false);
    EXPECT_TRUE(QTest::qWaitFor([&] { return owner.reselected.has_value(); }, 5000));
    EXPECT_TRUE(pin->isImageFaded());
    input.move(QPoint(100, 100));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !pin->isImageFaded(); }, 5000));
    overlay.close();
}
