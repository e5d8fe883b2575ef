#include "App/Wiring/RecordingWiring.h"

#include "Features/Preferences/PreferencesManager.h"
#include "Features/Recording/Session/RecordingCountdownWindow.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/PlatformServices.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "support/QuietRecordingSettings.h"
#include "support/RecordingProbe.h"
#include "support/RecordingRig.h"
#include "support/RecordingSessionFakes.h"
#include "support/Session.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The countdown's own window at a quarter of its pace: the same window, sooner over.
class QuickerDelays final : public DelayScheduler {
public:
    std::shared_ptr<ScheduledCall> after(std::chrono::milliseconds delay, std::function<void()> call, QObject* context) override
    {
        return m_timers.after(delay / 4, std::move(call), context);
    }

private:
    TimerDelayScheduler m_timers;
};

class QuickCountdown final : public RecordingSessionUI::CountdownWindow {
public:
    QuickCountdown(const QRectF& rect, DelayScheduler& delays)
    {
        const RecordingCountdownEnvironment platform = RecordingCountdownEnvironment::fromPlatform(PlatformServices::shared());
        m_window = new RecordingCountdownWindow(rect, {delays, platform.isCompositing, platform.screenPicture});
    }
    ~QuickCountdown() override { delete m_window.data(); }
    void run(int from, std::function<void(bool)> done) override { m_window->run(from, std::move(done)); }
    void setOnNumberShown(std::function<void(int)> shown) override
    {
        QObject::connect(&m_window->model(), &CountdownModel::valueChanged, m_window.data(), std::move(shown));
    }
    void cancel() override { m_window->cancel(); }
    void close() override
    {
        if (m_window)
            m_window->close();
    }
    uint32_t windowNumber() const override { return m_window ? m_window->windowNumber() : 0; }

private:
    QPointer<RecordingCountdownWindow> m_window;
};

// Pixels of `frame` (cropped at `origin` of the counter window's picture) inside the countdown's
// disc that the window beneath cannot show: the counter's stripes are black or grey 160, the rest
// of the window black. The countdown's disc darkens them (grey 64) and its number is white.
int countdownPixels(const QImage& frame, QPoint origin, QPointF discCentre, double discRadius)
{
    constexpr int kStripe = FrameCounterCode::kSize.width() / FrameCounterCode::kBits;
    constexpr int kRow = FrameCounterCode::kSize.height() / 2;
    int found = 0;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const QPoint p = QPoint(x, y) + origin;
            if (QLineF(p, discCentre).length() > discRadius - 4)
                continue;
            const int grey = qGray(frame.pixel(x, y));
            if (p.y() < FrameCounterCode::kSize.height()) {
                // Inside a stripe, clear of the edges the encoder blurs.
                if (p.x() % kStripe < 3 || p.x() % kStripe >= kStripe - 3 || std::abs(p.y() % kRow - kRow / 2) > kRow / 2 - 4)
                    continue;
                found += !(grey < 45 || (grey > 125 && grey < 195));
            } else if (p.y() >= FrameCounterCode::kSize.height() + 4) {
                found += grey >= 45;
            }
        }
    return found;
}

}  // namespace

// Recordings started through the countdown over a window that repaints itself whole 20 times a second
// and has no background for the server to clear it with, with no compositing manager: the first frame (the file's picture in the result card and the history)
// and every other frame show that window where the countdown was, never the countdown.
TEST(RecordingWiring, NoFrameShowsTheCountdown)
{
    DZ_REQUIRE_X11();
    DZ_REQUIRE_FFMPEG();
    installRecordingWiring();
    UserDefaults& defaults = UserDefaults::shared();
    const QuietRecordingSettings quiet(defaults, /*showCursor=*/false);  // the pointer may rest over the area

    // The counter's code at the window's top, black below; the area is the whole window.
    FrameCounterWindow::Options options;
    options.rect = QRect(40, 40, FrameCounterCode::kSize.width(), 200);
    options.repaintsWhole = true;  // as a playing video: nothing of ours is wiped but by its next frame
    options.period = std::chrono::milliseconds(50);  // a video of 20 frames a second
    FrameCounterWindow counter(options);
    ASSERT_TRUE(counter.isRunning());
    const int screenHeight = QGuiApplication::primaryScreen()->geometry().height();
    const QRectF area(options.rect.x(), screenHeight - options.rect.bottom() - 1, options.rect.width(), options.rect.height());
    // The countdown's disc (120 across) in the middle of the area, in the frames' pixels.
    const QPointF discCentre(options.rect.width() / 2.0, options.rect.height() / 2.0);
    const QRect discBounds = QRectF(discCentre - QPointF(60, 60), QSizeF(120, 120)).toRect();

    SessionFakes::Windows windows(defaults);
    QuickerDelays delays;
    RecordingSessionUI::Factories factories = windows.factories();
    factories.countdownWindow = [&delays](const QRectF& rect) { return std::make_unique<QuickCountdown>(rect, delays); };
    RecordingCoordinator::Dependencies dependencies = recordingCoordinatorDependencies(std::move(factories));
    QStringList alerts;  // a modal alert would wait for a click
    dependencies.runModalAlert = [&](const RecordingSessionUI::Alert& alert) {
        alerts << alert.title + u": "_s + alert.text;
        return -1;
    };
    RecordingCoordinator coordinator(std::move(dependencies));

    for (int take = 0; take < 5; ++take) {
        SCOPED_TRACE(take);
        int ended = 0;
        coordinator.showToolbar(area, RecordingCaptureMode::area, std::nullopt, [&] { ++ended; });
        ASSERT_TRUE(coordinator.isActive());
        const int resultsBefore = windows.resultsMade;
        windows.toolbar()->pressRecord();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return !alerts.isEmpty() || (windows.toolbar() && windows.toolbar()->mode == SessionFakes::Toolbar::Mode::bar); },
            15000));
        ASSERT_TRUE(alerts.isEmpty()) << alerts.join(u"; "_s).toStdString();
        QTest::qWait(300);  // a short recording
        windows.toolbar()->pressStop();
        ASSERT_TRUE(QTest::qWaitFor([&] { return ended == 1 && windows.resultsMade > resultsBefore; }, 30000));
        const QString path = windows.results.back()->path;
        windows.results.back()->close();

        const auto frames = RecordingProbe::decodeVideo(path, discBounds);
        ASSERT_TRUE(frames) << frames.error().toStdString();
        ASSERT_FALSE(frames->isEmpty());
        // A few stray pixels are the encoder's; the countdown's disc and number are thousands.
        for (qsizetype i = 0; i < frames->size(); ++i)
            EXPECT_LE(countdownPixels(frames->at(i).image, discBounds.topLeft(), discCentre, 60), 20) << "frame " << i << " of " << path.toStdString();
    }
}
