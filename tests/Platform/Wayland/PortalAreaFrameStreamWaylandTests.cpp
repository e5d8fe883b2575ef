#include "Platform/Wayland/PortalAreaFrameStream.h"
#include "Platform/Wayland/WaylandScreenCapture.h"

#include "support/MemoryKeychain.h"
#include "support/Session.h"
#include "support/ShadingColourWindow.h"
#include "support/WaylandDesktop.h"

#include <QCoreApplication>
#include <QPainter>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <cmath>
#include <memory>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;

// The session's cast shares HEADLESS-1 (1280x720 at scale 1; root pixels 0,0 1280x720, its own).

namespace {

constexpr std::array<QRgb, 8> kCastCounterColours{0xffd02020, 0xff20c040, 0xff2040e0, 0xffe0d020,
                                                  0xffd020d0, 0xff20d0d0, 0xfff08010, 0xfff0f0f0};

// A window that paints a new colour of the table every 100 ms; sway tiles it over its output.
class CastCounterWindow : public QWidget {
public:
    CastCounterWindow()
    {
        setWindowTitle(u"cast counter"_s);
        m_timer.setInterval(100);
        QObject::connect(&m_timer, &QTimer::timeout, this, [this] {
            ++m_count;
            update();
        });
        m_timer.start();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor::fromRgb(kCastCounterColours[size_t(m_count) % kCastCounterColours.size()]));
    }

private:
    QTimer m_timer;
    int m_count = 0;
};

// The table's colour nearest to `pixel`, or -1 when none is near.
int castCounterIndex(QRgb pixel)
{
    for (size_t i = 0; i < kCastCounterColours.size(); ++i) {
        const QRgb c = kCastCounterColours[i];
        if (std::abs(qRed(pixel) - qRed(c)) + std::abs(qGreen(pixel) - qGreen(c)) + std::abs(qBlue(pixel) - qBlue(c)) < 60)
            return int(i);
    }
    return -1;
}

struct CastFrameRecord {
    int64_t stamp = 0;
    QSize size;
    int counter = -1;
};

} // namespace

// Three seconds of a window whose colour changes every 100 ms, through the real portal and
// PipeWire: frames at the configured rate and size, in order, showing the counter advance.
TEST(PortalAreaFrameStream, RecordsTheSharedOutputAtTheConfiguredRate)
{
    DZ_REQUIRE_WAYLAND();
    auto topology = std::make_shared<WaylandScreenCapture>();
    const auto screens = topology->currentTopology();
    ASSERT_TRUE(screens.has_value());
    const DisplayInfo* shared = nullptr;
    for (const DisplayInfo& d : screens->displays())
        if (d.name == u"HEADLESS-1"_s)
            shared = &d;
    ASSERT_NE(shared, nullptr) << "the session has no HEADLESS-1";

    // On the output the portal shares.
    ASSERT_TRUE(focusWaylandOutput(u"HEADLESS-1"_s));
    CastCounterWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window.screen() && window.screen()->name() == u"HEADLESS-1"_s; }, 5000));

    MemoryKeychain keychain;
    PortalAreaFrameStreamFactory factory(QDBusConnection::sessionBus(), topology, topology, keychain);
    AreaFrameStreamConfiguration configuration;
    // The middle of the output, away from any edge the compositor draws.
    configuration.sourcePixels = QRect(shared->pixelGeometry.center() - QPoint(480, 270), QSize(960, 540));
    configuration.outputSize = QSize(640, 360);
    configuration.framesPerSecond = 30;
    configuration.queueDepth = areaFrameQueueDepth(30);
    configuration.showCursor = false;
    auto stream = factory.open(configuration);
    ASSERT_TRUE(stream.has_value()) << stream.error().description.toStdString();

    std::mutex mutex;
    std::vector<CastFrameRecord> frames;
    std::optional<MediaDeviceError> ended;
    std::atomic<bool> stopped{false}, calledAfterStop{false};
    auto started = (*stream)->start(
        [&](ScreenFrame&& frame) {
            if (stopped)
                calledAfterStop = true;
            const QImage& image = frame.image;
            CastFrameRecord record{frame.monotonicNs, image.size(), image.isNull() ? -1 : castCounterIndex(image.pixel(image.rect().center()))};
            std::lock_guard lock(mutex);
            frames.push_back(record);
        },
        [&](const MediaDeviceError& error) {
            std::lock_guard lock(mutex);
            ended = error;
        });
    ASSERT_TRUE(started.has_value()) << started.error().description.toStdString();

    const auto first = [&] {
        std::lock_guard lock(mutex);
        return !frames.empty() || ended.has_value();
    };
    ASSERT_TRUE(QTest::qWaitFor(first, 20000)) << "no frame came";
    {
        std::lock_guard lock(mutex);
        ASSERT_FALSE(ended.has_value()) << ended->description.toStdString();
        frames.clear();
    }
    const int64_t from = MediaClock::nowNanoseconds();
    QTest::qWait(3000);
    const int64_t to = MediaClock::nowNanoseconds();
    (*stream)->stop();
    stopped = true;
    QTest::qWait(100);
    EXPECT_FALSE(calledAfterStop.load());

    std::vector<CastFrameRecord> recorded;
    {
        std::lock_guard lock(mutex);
        EXPECT_FALSE(ended.has_value()) << ended->description.toStdString();
        for (const CastFrameRecord& f : frames)
            if (f.stamp >= from && f.stamp <= to)
                recorded.push_back(f);
    }
    const double expected = double(to - from) / 1e9 * configuration.framesPerSecond;
    EXPECT_GE(double(recorded.size()), 0.8 * expected);
    EXPECT_LE(double(recorded.size()), expected + 2);
    int advances = 0;
    for (size_t i = 0; i < recorded.size(); ++i) {
        EXPECT_EQ(recorded[i].size, configuration.outputSize);
        EXPECT_NE(recorded[i].counter, -1) << "frame " << i << " shows no counter colour";
        if (i == 0)
            continue;
        EXPECT_GT(recorded[i].stamp, recorded[i - 1].stamp);
        if (recorded[i].counter < 0 || recorded[i - 1].counter < 0 || recorded[i].counter == recorded[i - 1].counter)
            continue;
        const int step = (recorded[i].counter - recorded[i - 1].counter + int(kCastCounterColours.size())) % int(kCastCounterColours.size());
        EXPECT_LE(step, 3) << "the counter went back at frame " << i;
        ++advances;
    }
    // The window changes 30 times in the three seconds.
    EXPECT_GE(advances, 20);
}

// The grant the portal hands back is kept, and a second cast made with it streams again.
TEST(PortalAreaFrameStream, CastsAgainWithTheKeptGrant)
{
    DZ_REQUIRE_WAYLAND();
    auto topology = std::make_shared<WaylandScreenCapture>();
    ASSERT_TRUE(focusWaylandOutput(u"HEADLESS-1"_s));
    CastCounterWindow window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    MemoryKeychain keychain;
    PortalAreaFrameStreamFactory factory(QDBusConnection::sessionBus(), topology, topology, keychain);
    AreaFrameStreamConfiguration configuration;
    configuration.sourcePixels = QRect(0, 0, 640, 360);
    configuration.outputSize = QSize(320, 180);
    const QPair<QString, QString> grant{QString(PortalScreenCastSession::keychainService), QString(PortalScreenCastSession::keychainAccount)};
    for (int cast = 0; cast < 2; ++cast) {
        SCOPED_TRACE(cast);
        auto stream = factory.open(configuration);
        ASSERT_TRUE(stream.has_value());
        std::atomic<int> frames{0};
        std::mutex mutex;
        std::optional<MediaDeviceError> ended;
        ASSERT_TRUE((*stream)
                        ->start([&](ScreenFrame&&) { ++frames; },
                                [&](const MediaDeviceError& error) {
                                    std::lock_guard lock(mutex);
                                    ended = error;
                                })
                        .has_value());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                std::lock_guard lock(mutex);
                return frames.load() >= 5 || ended.has_value();
            },
            20000));
        (*stream)->stop();
        std::lock_guard lock(mutex);
        EXPECT_FALSE(ended.has_value()) << ended->description.toStdString();
        EXPECT_TRUE(keychain.items.contains(grant));
    }
}

// A grant that shares an output which does not hold the area is dropped, so that the next cast
// asks which output to share: the cast of HEADLESS-1 keeps its grant, the next one, restored
// with it for an area on HEADLESS-2, ends naming both outputs and leaves no grant.
TEST(PortalAreaFrameStream, DropsAGrantWhoseOutputDoesNotHoldTheArea)
{
    DZ_REQUIRE_WAYLAND();
    auto topology = std::make_shared<WaylandScreenCapture>();
    const auto screens = topology->currentTopology();
    ASSERT_TRUE(screens.has_value());
    const DisplayInfo* other = nullptr;
    for (const DisplayInfo& d : screens->displays())
        if (d.name == u"HEADLESS-2"_s)
            other = &d;
    ASSERT_NE(other, nullptr) << "the session has no HEADLESS-2";
    // Pictures that tell the outputs apart.
    std::vector<std::unique_ptr<ShadingColourWindow>> windows;
    for (const auto& [output, colour] : {std::pair{u"HEADLESS-2"_s, QColor(30, 60, 200)}, std::pair{u"HEADLESS-1"_s, QColor(200, 40, 30)}}) {
        ASSERT_TRUE(focusWaylandOutput(output));
        auto& window = windows.emplace_back(std::make_unique<ShadingColourWindow>(colour, u"solid"_s));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->screen() && window->screen()->name() == output; }, 5000));
    }

    MemoryKeychain keychain;
    PortalAreaFrameStreamFactory factory(QDBusConnection::sessionBus(), topology, topology, keychain);
    const QPair<QString, QString> grant{QString(PortalScreenCastSession::keychainService), QString(PortalScreenCastSession::keychainAccount)};
    const QRect areas[] = {QRect(100, 100, 640, 360), QRect(other->pixelGeometry.center() - QPoint(320, 180), QSize(640, 360))};
    for (const QRect& area : areas) {
        const bool held = area == areas[0];
        SCOPED_TRACE(held ? "on the shared output" : "on the other output");
        AreaFrameStreamConfiguration configuration;
        configuration.sourcePixels = area;
        configuration.outputSize = QSize(320, 180);
        configuration.showCursor = false;
        auto stream = factory.open(configuration);
        ASSERT_TRUE(stream.has_value());
        std::atomic<int> frames{0};
        std::mutex mutex;
        std::optional<MediaDeviceError> ended;
        ASSERT_TRUE((*stream)
                        ->start([&](ScreenFrame&&) { ++frames; },
                                [&](const MediaDeviceError& error) {
                                    std::lock_guard lock(mutex);
                                    ended = error;
                                })
                        .has_value());
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                std::lock_guard lock(mutex);
                return (held && frames.load() >= 5) || ended.has_value();
            },
            20000));
        (*stream)->stop();
        QCoreApplication::processEvents();
        std::lock_guard lock(mutex);
        if (held) {
            EXPECT_FALSE(ended.has_value()) << ended->description.toStdString();
            EXPECT_TRUE(keychain.items.contains(grant)) << "the grant of the first cast is kept";
            continue;
        }
        ASSERT_TRUE(ended.has_value());
        EXPECT_EQ(ended->unsharedArea, (ScreenCastUnsharedArea{u"HEADLESS-1"_s, u"HEADLESS-2"_s})) << ended->description.toStdString();
        EXPECT_FALSE(keychain.items.contains(grant)) << "the grant that restores HEADLESS-1 is kept";
    }
}
