// The camera bubble over the test's own cameras: its frame for a recorded area, where it lands on
// the displays, what it reports when no camera can be opened, and the picture going away and
// coming back as the camera is unplugged and plugged in again.

#include "Features/Recording/Overlays/RecordingCameraOverlayWindow.h"

#include "Features/Recording/Overlays/RecordingCameraCaptureSession.h"
#include "Features/Recording/Overlays/RecordingCameraPreviewView.h"
#include "support/SyntheticCameraSource.h"
#include "support/SyntheticTopologies.h"

#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <cerrno>

using namespace Qt::StringLiterals;

namespace {

const CameraDevice kDesk{u"usb-desk"_s, u"Desk Camera"_s};
const CameraDevice kSide{u"usb-side"_s, u"Side Camera"_s};

RecordingCameraOverlayWindow::Dependencies dependencies(std::shared_ptr<SyntheticCameraSource> cameras)
{
    return {.cameras = std::move(cameras), .screens = [] { return SyntheticTopologies::single(); }, .isCompositing = [] { return false; }};
}

// Opens the bubble's camera and waits for the answer.
std::expected<void, RecordingCameraOverlayError> opened(RecordingCameraOverlayWindow& window, const std::optional<QString>& deviceID)
{
    std::optional<std::expected<void, RecordingCameraOverlayError>> answer;
    window.openCamera(deviceID, [&](std::expected<void, RecordingCameraOverlayError> result) { answer = result; });
    EXPECT_FALSE(answer) << "the camera opens off the GUI thread";
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
    return answer.value_or(std::unexpected(RecordingCameraOverlayError::noDevice()));
}

void expectNear(const QRectF& actual, const QRectF& expected, const char* what)
{
    EXPECT_NEAR(actual.x(), expected.x(), 0.01) << what;
    EXPECT_NEAR(actual.y(), expected.y(), 0.01) << what;
    EXPECT_NEAR(actual.width(), expected.width(), 0.01) << what;
    EXPECT_NEAR(actual.height(), expected.height(), 0.01) << what;
}

}  // namespace

TEST(RecordingCameraOverlayWindow, BubbleFrames)
{
    const struct {
        const char* what;
        QRectF area;
        QRectF bubble;
    } cases[] = {
        {"1920 x 1080: 280 x 157.5, 24 inside the bottom-right corner", {0, 0, 1920, 1080}, {1616, 24, 280, 157.5}},
        {"elsewhere on the desktop", {-1280, 300, 1920, 1080}, {-1280 + 1616, 324, 280, 157.5}},
        {"the width's 28 % between 120 and 280", {0, 0, 800, 600}, {800 - 24 - 224, 24, 224, 126}},
        {"200 x 100: height limited by the room of 52", {100, 50, 200, 100}, {300 - 24 - 52 * 16.0 / 9, 74, 52 * 16.0 / 9, 52}},
        {"40 x 40: 1 x 0.5625, centred", {0, 0, 40, 40}, {19.5, 19.71875, 1, 0.5625}},
        {"smaller than the bubble: no negative insets", {0, 0, 0.5, 0.5}, {-0.5, 0, 1, 0.5625}},
    };
    for (const auto& c : cases) {
        const QRectF bubble = RecordingCameraOverlayWindow::overlayFrame(c.area);
        expectNear(bubble, c.bubble, c.what);
        EXPECT_NEAR(bubble.width() / bubble.height(), 16.0 / 9.0, 1e-9) << c.what;
    }
}

TEST(RecordingCameraOverlayWindow, QtGeometryOfABottomLeftFrame)
{
    const struct {
        const char* what;
        ScreenTopology screens;
        QRectF frame;
        QRect qt;
    } cases[] = {
        {"one display", SyntheticTopologies::single(), {1616, 24, 280, 157.5}, {1616, 899, 280, 158}},
        {"main display not at the root's origin", SyntheticTopologies::leftAndHigher(), {1616, 24, 280, 157.5}, {2896, 1099, 280, 158}},
        {"at scale 2 in points", SyntheticTopologies::single({3840, 2160}, 2.0), {1616, 24, 280, 157.5}, {1616, 899, 280, 158}},
        {"a bubble below one point stays a point", SyntheticTopologies::single(), {19.5, 19.7, 1, 0.5625}, {20, 1060, 1, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingCameraOverlayWindow::qtGeometry(c.frame, c.screens), c.qt) << c.what;
}

TEST(RecordingCameraOverlayWindow, ACameraThatCannotBeOpenedIsAnErrorValue)
{
    auto cameras = std::make_shared<SyntheticCameraSource>();
    cameras->plug(kDesk, Qt::green);
    cameras->plug(CameraDevice{u"usb-locked"_s, u"Locked"_s, false, true}, Qt::blue);
    cameras->plug(kSide, Qt::red);
    cameras->setOpenError(kSide.uniqueID, CameraError{CameraError::Kind::unsupportedFormat, EBUSY, u"Device or resource busy"_s});
    using K = RecordingCameraOverlayError::Kind;
    const struct {
        const char* what;
        std::optional<QString> choice;
        K kind;
        RecordingError reported;
    } cases[] = {
        {"an unplugged choice is not replaced", u"usb-gone"_s, K::noDevice, RecordingError::setupFailed(RecordingError::Subject::camera, QString())},
        {"a device that refuses this user", u"usb-locked"_s, K::permissionDenied, RecordingError::cameraPermissionDenied()},
        {"a device taken by another program", kSide.uniqueID, K::cannotAddInput, RecordingError::setupFailed(RecordingError::Subject::camera, QString())},
    };
    for (const auto& c : cases) {
        RecordingCameraOverlayWindow window(QRectF(0, 0, 1920, 1080), dependencies(cameras));
        const auto result = opened(window, c.choice);
        ASSERT_FALSE(result) << c.what;
        EXPECT_EQ(result.error().kind(), c.kind) << c.what;
        EXPECT_EQ(result.error().recordingError(), c.reported) << c.what;
        EXPECT_FALSE(window.isVisible()) << c.what;
        // The same through the waiting form.
        const auto made = RecordingCameraOverlayWindow::create(QRectF(0, 0, 1920, 1080), c.choice, dependencies(cameras));
        ASSERT_FALSE(made) << c.what;
        EXPECT_EQ(made.error().kind(), c.kind) << c.what;
    }
    EXPECT_EQ(RecordingError::setupFailed(RecordingError::Subject::camera, QString()).description(),
              u"The camera could not be started. Check that it is connected and not used by another program."_s);

    // No cameras at all, with the system default chosen.
    RecordingCameraOverlayWindow window(QRectF(0, 0, 1920, 1080), dependencies(std::make_shared<SyntheticCameraSource>()));
    const auto none = opened(window, u"system-default"_s);
    ASSERT_FALSE(none);
    EXPECT_EQ(none.error().kind(), K::noDevice);
}

TEST(RecordingCameraOverlayWindow, ThePictureGoesWhileTheCameraIsUnpluggedAndComesBack)
{
    auto cameras = std::make_shared<SyntheticCameraSource>();
    cameras->plug(kDesk, Qt::green);
    cameras->plug(kSide, Qt::red);
    RecordingCameraOverlayWindow window(QRectF(0, 0, 1920, 1080), dependencies(cameras));
    ASSERT_TRUE(opened(window, kDesk.uniqueID));
    EXPECT_EQ(window.cameraSession().deviceID(), kDesk.uniqueID);
    EXPECT_FALSE(window.isVisible()) << "shown only by startPreview";
    RecordingCameraPreviewView& preview = window.previewView();
    EXPECT_TRUE(preview.unavailableLabel().isHidden());

    window.startPreview();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(window.overlayWindowID(), uint32_t(window.winId()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.frameCount() > 2; }, 10000));
    EXPECT_TRUE(preview.isPictureVisible());
    EXPECT_EQ(cameras->openCount(), 1);

    // Unplugged: the black panel with the message, in the same window.
    const uint32_t windowID = window.overlayWindowID();
    cameras->unplug(kDesk.uniqueID);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !preview.isPictureVisible(); }, 10000));
    EXPECT_FALSE(preview.unavailableLabel().isHidden());
    EXPECT_EQ(preview.unavailableLabel().text(), u"Camera disconnected. Waiting to reconnect…"_s);
    EXPECT_TRUE(window.isVisible());

    // Another camera arriving does not take the lost one's place.
    cameras->plug(CameraDevice{u"usb-new"_s, u"New"_s}, Qt::blue);
    cameras->drainEvents();
    ASSERT_TRUE(window.cameraSession().waitUntilIdle(std::chrono::seconds(10)));
    QCoreApplication::processEvents();
    EXPECT_FALSE(preview.isPictureVisible());
    EXPECT_EQ(cameras->openCount(), 1);

    // The same camera again: opened anew and shown, in the same window.
    cameras->plug(kDesk, Qt::green);
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.isPictureVisible() && preview.unavailableLabel().isHidden(); }, 10000));
    const int framesBack = preview.frameCount();
    ASSERT_TRUE(QTest::qWaitFor([&] { return preview.frameCount() > framesBack + 2; }, 10000));
    EXPECT_EQ(cameras->openCount(), 2);
    EXPECT_EQ(window.overlayWindowID(), windowID);

    // Closed: the camera stops, and coming back once more starts nothing.
    window.close();
    EXPECT_FALSE(window.isVisible());
    ASSERT_TRUE(window.cameraSession().waitUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(cameras->runningStreams(), 0);
    cameras->unplug(kDesk.uniqueID);
    cameras->plug(kDesk, Qt::green);
    cameras->drainEvents();
    ASSERT_TRUE(window.cameraSession().waitUntilIdle(std::chrono::seconds(10)));
    EXPECT_EQ(cameras->runningStreams(), 0);
}

TEST(RecordingCameraOverlayWindow, TheSystemDefaultChoiceUsesTheOnlyCamera)
{
    auto cameras = std::make_shared<SyntheticCameraSource>();
    cameras->plug(kSide, Qt::red);
    RecordingCameraOverlayWindow window(QRectF(0, 0, 1920, 1080), dependencies(cameras));
    ASSERT_TRUE(opened(window, u"system-default"_s));
    EXPECT_EQ(window.cameraSession().deviceID(), kSide.uniqueID);

    const auto made = RecordingCameraOverlayWindow::create(QRectF(0, 0, 1920, 1080), std::nullopt, dependencies(cameras));
    ASSERT_TRUE(made);
    EXPECT_EQ((*made)->cameraSession().deviceID(), kSide.uniqueID);
    EXPECT_FALSE((*made)->isVisible());
    (*made)->startPreview();
    ASSERT_TRUE(QTest::qWaitFor([&] { return (*made)->previewView().frameCount() > 0; }, 10000));
}

TEST(RecordingCameraOverlayWindow, DestroyingTheBubbleEndsItsCameraAndItsAnswers)
{
    auto cameras = std::make_shared<SyntheticCameraSource>();
    cameras->plug(kDesk, Qt::green);
    bool answered = false;
    {
        auto window = std::make_unique<RecordingCameraOverlayWindow>(QRectF(0, 0, 1920, 1080), dependencies(cameras));
        window->openCamera(kDesk.uniqueID, [&](auto) { answered = true; });
        window->startPreview();
    }
    // The session stops on its own queue after the window is gone; wait for its camera and watch.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return cameras->startCount() == 1 && cameras->watchCount() == 0 && cameras->runningStreams() == 0; }, 10000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(answered);
    cameras->unplug(kDesk.uniqueID);
    cameras->drainEvents();
    QCoreApplication::processEvents();
}
