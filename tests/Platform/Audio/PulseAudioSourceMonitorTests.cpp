// The source monitor against a PulseAudio daemon of the test's own: the first list, devices
// loaded and unloaded while it watches, a server that goes away and one that comes.

#include "Platform/Audio/PulseAudioSourceMonitor.h"

#include "support/PrivatePulseAudio.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

QStringList microphones(const AudioSourceMonitor& monitor)
{
    QStringList names;
    for (const AudioSource& source : monitor.snapshot().sources)
        if (!source.isMonitor)
            names.append(source.name);
    std::ranges::sort(names);
    return names;
}

bool hasMonitorSource(const AudioSourceMonitor& monitor)
{
    return std::ranges::any_of(monitor.snapshot().sources, &AudioSource::isMonitor);
}

} // namespace

TEST(PulseAudioSourceMonitor, FollowsSourcesAsTheyComeAndGo)
{
    DZ_REQUIRE_PULSEAUDIO();
    PrivatePulseAudio pulse({u"module-null-source source_name=desk_mic description='Desk Mic'"_s,
                             u"module-null-source source_name=usb_mic description=USB"_s, u"module-null-sink sink_name=speakers"_s});
    ASSERT_TRUE(pulse.isRunning());

    PulseAudioSourceMonitor monitor;
    EXPECT_FALSE(monitor.isConnected()) << "nothing happens before start()";
    QSignalSpy changed(&monitor, &AudioSourceMonitor::sourcesChanged);
    monitor.start();
    monitor.start();
    ASSERT_TRUE(QTest::qWaitFor([&] { return monitor.isConnected(); }, 10000));
    EXPECT_EQ(microphones(monitor), (QStringList{u"desk_mic"_s, u"usb_mic"_s}));
    EXPECT_TRUE(hasMonitorSource(monitor)) << "the sink's monitor is listed, flagged as one";
    const AudioSourceSnapshot first = monitor.snapshot();
    const auto desk = std::ranges::find(first.sources, u"desk_mic"_s, &AudioSource::name);
    ASSERT_NE(desk, first.sources.end());
    EXPECT_EQ(desk->description, u"Desk Mic"_s);
    EXPECT_FALSE(first.defaultSourceName.isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return changed.count() >= 1; }, 5000)) << "signalled on the GUI thread";

    const std::optional<int> added = pulse.loadModule(u"module-null-source source_name=added_mic"_s);
    ASSERT_TRUE(added);
    EXPECT_TRUE(QTest::qWaitFor([&] { return microphones(monitor).contains(u"added_mic"_s); }, 10000));
    ASSERT_TRUE(pulse.unloadModule(pulse.moduleIndex(u"module-null-source source_name=usb_mic"_s).value_or(-1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return microphones(monitor) == QStringList({u"added_mic"_s, u"desk_mic"_s}); }, 10000))
        << microphones(monitor).join(u',').toStdString();

    ASSERT_TRUE(pulse.pactl({u"set-default-source"_s, u"added_mic"_s}));
    EXPECT_TRUE(QTest::qWaitFor([&] { return monitor.snapshot().defaultSourceName == u"added_mic"_s; }, 10000));

    // A volume change is a source event too but leaves the list as it was: of it and the marker
    // source loaded after it, only the marker is signalled.
    QCoreApplication::processEvents();
    const qsizetype before = changed.count();
    ASSERT_TRUE(pulse.pactl({u"set-source-volume"_s, u"desk_mic"_s, u"50%"_s}));
    ASSERT_TRUE(pulse.loadModule(u"module-null-source source_name=marker_mic"_s));
    ASSERT_TRUE(QTest::qWaitFor([&] { return microphones(monitor).contains(u"marker_mic"_s); }, 10000));
    QCoreApplication::processEvents();
    EXPECT_EQ(changed.count(), before + 1);
}

TEST(PulseAudioSourceMonitor, EmptiesWhenTheServerGoesAndReconnectsWhenOneComes)
{
    DZ_REQUIRE_PULSEAUDIO();
    PulseAudioSourceMonitor monitor(50ms);
    {
        AbsentPulseAudio absent;
        monitor.start();
        EXPECT_FALSE(monitor.isConnected());
        EXPECT_TRUE(monitor.snapshot().sources.isEmpty());
    }
    {
        PrivatePulseAudio pulse({u"module-null-source source_name=first_mic"_s});
        ASSERT_TRUE(pulse.isRunning());
        ASSERT_TRUE(QTest::qWaitFor([&] { return microphones(monitor) == QStringList{u"first_mic"_s}; }, 10000));
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return !monitor.isConnected() && monitor.snapshot().sources.isEmpty(); }, 10000));
    PrivatePulseAudio again({u"module-null-source source_name=second_mic"_s});
    ASSERT_TRUE(again.isRunning());
    EXPECT_TRUE(QTest::qWaitFor([&] { return microphones(monitor) == QStringList{u"second_mic"_s}; }, 10000));
}
