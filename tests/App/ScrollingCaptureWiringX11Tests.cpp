// Scrolling capture as App wires it, on the test display with openbox: the real coordinator over
// the platform's input monitor, XTEST pointer, screens, frame streams and capture engine, driven
// over a real scrolling window whose content is known.
#include "App/Wiring/ScrollingCaptureWiring.h"
#include "Platform/PlatformServices.h"
#include "support/ScrollTargetWindow.h"
#include "support/Session.h"
#include "support/StitchedImageComparison.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Phase = ScrollingCapturePhase;

// The capture engine captures only as the program itself: its launch identity for the test.
class ProgramIdentity {
public:
    ProgramIdentity() : m_before(QGuiApplication::desktopFileName()) { QGuiApplication::setDesktopFileName(u"com.vuro.dadevoviza"_s); }
    ~ProgramIdentity() { QGuiApplication::setDesktopFileName(m_before); }

private:
    QString m_before;
};

const QStringList kScrollArea{u"--scroll-area"_s, u"--rows"_s, u"2400"_s, u"--width"_s, u"640"_s, u"--geometry"_s, u"700x520+60+60"_s};

struct WiredSession {
    explicit WiredSession(const QStringList& arguments = kScrollArea) : target(qEnvironmentVariable("DISPLAY"), arguments) {}

    ProgramIdentity identity;
    ScrollTargetWindow target;
    ScrollingCaptureCoordinator coordinator{scrollingCaptureDependencies(PlatformServices::shared())};
    XTestInput input{qEnvironmentVariable("DISPLAY")};
    QRect region;  // root pixels: the viewport less 10 pixels around

    bool open()
    {
        if (!target.waitUntilShown())
            return false;
        region = target.viewport().adjusted(10, 10, -10, -10);
        const ScreenTopology topology = PlatformServices::shared().capture.topology->currentTopology().value_or(ScreenTopology());
        coordinator.beginSession(topology.bottomLeftFromRootPixels(QRectF(region)), ImageFormat::png(), {}, nullptr, {});
        return coordinator.isActive();
    }
    bool startAndTakeTheFirstFrame()
    {
        coordinator.startCapture();
        return QTest::qWaitFor([&] { return coordinator.sessionModel()->acceptedFrameCount() == 1; }, 20000);
    }
    // Copies and answers the clipboard's PNG.
    QImage copy()
    {
        coordinator.complete(ScrollingCaptureCompletionAction::copyToClipboard);
        if (!QTest::qWaitFor([&] { return !coordinator.isActive(); }, 30000))
            return {};
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        return data ? QImage::fromData(data->data(u"image/png"_s)) : QImage();
    }
    // Our windows on screen: none once a session is over.
    static int shownOwnWindows()
    {
        int shown = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            shown += w->isVisible();
        return shown;
    }
};

}  // namespace

// Auto-scroll over the window that `arguments` start, to the bottom, then Copy: the clipboard's
// PNG is the window's content row for row. Up to `fixedBandRows` at the region's bottom may be
// taken for a fixed band (the generated page repeats there at the first click's shift).
static void autoscrollAndCopy(const QStringList& arguments, int fixedBandRows)
{
    WiredSession s(arguments);
    ASSERT_TRUE(s.open()) << s.target.failure().toStdString();
    ASSERT_TRUE(s.startAndTakeTheFirstFrame());
    s.coordinator.toggleAutoScrolling();
    ASSERT_TRUE(QTest::qWaitFor([&] { return s.coordinator.sessionModel()->phase() == Phase::stopped; }, 60000));
    EXPECT_EQ(s.coordinator.sessionModel()->message(), ScrollingCaptureMessage::reachedBottom);
    const QImage copied = s.copy();
    ASSERT_FALSE(copied.isNull());
    const StitchComparison compared = compareStitched(copied, s.target.truth(), 10, 0);
    EXPECT_EQ(compared.misplacedRows, 0) << compared.describe().toStdString();
    EXPECT_EQ(compared.missingRows, 0) << compared.describe().toStdString();
    EXPECT_EQ(compared.extraRows, 0) << compared.describe().toStdString();
    // Every row the region showed, the page's last ones included: all but the 10 cut off at the top
    // and at the bottom.
    EXPECT_EQ(compared.firstOffset, 10);
    EXPECT_GE(compared.matchedRows, s.target.truth().height() - 20 - fixedBandRows) << compared.describe().toStdString();
    EXPECT_EQ(WiredSession::shownOwnWindows(), 0);
    EXPECT_FALSE(PlatformServices::shared().input->isRunning());
}

TEST(ScrollingCaptureWiring, AutoscrollToTheBottomThenCopyGivesThePageRowForRow)
{
    DZ_REQUIRE_X11();
    autoscrollAndCopy(kScrollArea, 10);
}

// A text document's page height is no multiple of the click: the last click moves only the rest.
TEST(ScrollingCaptureWiring, AutoscrollOverATextDocumentKeepsItsLastRows)
{
    DZ_REQUIRE_X11();
    autoscrollAndCopy({u"--text-edit"_s, u"--lines"_s, u"60"_s, u"--geometry"_s, u"700x520+60+60"_s}, 0);
}

TEST(ScrollingCaptureWiring, TheUsersWheelIsStitchedRowForRow)
{
    DZ_REQUIRE_X11();
    WiredSession s;
    ASSERT_TRUE(s.open()) << s.target.failure().toStdString();
    ASSERT_TRUE(s.startAndTakeTheFirstFrame());
    s.input.move(s.region.center());
    for (int click = 0; click < 12; ++click) {
        const int before = s.coordinator.sessionModel()->acceptedFrameCount();
        s.input.button(5, true);
        s.input.button(5, false);
        ASSERT_TRUE(QTest::qWaitFor([&] { return s.coordinator.sessionModel()->acceptedFrameCount() > before; }, 10000)) << click;
    }
    const QImage copied = s.copy();
    ASSERT_FALSE(copied.isNull());
    const StitchComparison compared = compareStitched(copied, s.target.truth(), 10, 0);
    EXPECT_EQ(compared.misplacedRows, 0) << compared.describe().toStdString();
    EXPECT_EQ(compared.missingRows, 0) << compared.describe().toStdString();
    // The region's first rows and last rows may stay out as fixed bands; nothing else.
    EXPECT_GE(compared.firstOffset, 10);
    EXPECT_LE(compared.firstOffset, 40);
    EXPECT_GE(compared.matchedRows, s.region.height() + 12 * ScrollTargetWindow::kWheelStep - 60) << compared.describe().toStdString();
}

TEST(ScrollingCaptureWiring, EscapeInEveryPhaseLeavesNoWindowAndNoMonitor)
{
    DZ_REQUIRE_X11();
    constexpr uint8_t escapeKeycode = 9;
    for (const Phase phase : {Phase::ready, Phase::capturing, Phase::stopped}) {
        SCOPED_TRACE(int(phase));
        WiredSession s;
        ASSERT_TRUE(s.open()) << s.target.failure().toStdString();
        if (phase != Phase::ready)
            ASSERT_TRUE(s.startAndTakeTheFirstFrame());
        if (phase == Phase::stopped)
            s.coordinator.haltCapture(ScrollingCaptureMessage::reachedBottom);
        ASSERT_EQ(s.coordinator.sessionModel()->phase(), phase);
        ASSERT_TRUE(QTest::qWaitFor([] { return PlatformServices::shared().input->isRunning(); }, 5000));
        s.input.key(escapeKeycode);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !s.coordinator.isActive(); }, 10000));
        EXPECT_EQ(WiredSession::shownOwnWindows(), 0);
        EXPECT_FALSE(PlatformServices::shared().input->isRunning());
    }
}
