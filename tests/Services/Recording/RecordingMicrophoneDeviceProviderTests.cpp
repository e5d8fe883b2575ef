// The microphone choices: the assembly of the rows from the sound server's sources, and the live
// listing against a PulseAudio daemon of the test's own.

#include "Services/Recording/RecordingMicrophoneDeviceProvider.h"

#include "Platform/Audio/PulseAudioSourceMonitor.h"

#include "support/PrivatePulseAudio.h"

#include <gtest/gtest.h>

#include <QTest>

#include <algorithm>

using namespace Qt::StringLiterals;
using Device = RecordingMicrophoneDevice;

void PrintTo(const RecordingMicrophoneDevice& d, std::ostream* os)
{
    *os << '{' << d.id.toStdString() << ", " << d.name.toStdString() << (d.isSystemDefault ? ", default" : "")
        << (d.isUnavailable ? ", unavailable" : "") << '}';
}

namespace {

const Device systemDefault{u"system-default"_s, u"System Default Microphone"_s, true, false};

Device unavailable(const QString& id)
{
    return Device{id, u"Unavailable"_s, false, true};
}

QList<Device> listed(const QString& selected)
{
    std::optional<QList<Device>> answer;
    RecordingMicrophoneDeviceProvider::liveListing()(selected, [&](QList<Device> devices) { answer = std::move(devices); });
    EXPECT_FALSE(answer) << "the listing answers on a later turn";
    EXPECT_TRUE(QTest::qWaitFor([&] { return answer.has_value(); }, 10000));
    return answer.value_or(QList<Device>());
}

} // namespace

TEST(RecordingMicrophoneDeviceProvider, AssemblesTheRowsFromTheSources)
{
    const AudioSource usb{u"alsa_input.usb"_s, u"USB Mic"_s, false};
    const AudioSource builtIn{u"alsa_input.pci"_s, u"built-in microphone"_s, false};
    const AudioSource monitor{u"alsa_output.pci.monitor"_s, u"Monitor of Speakers"_s, true};
    const AudioSource unnamed{u"bare_source"_s, u""_s, false};
    const struct {
        const char* what;
        QString selected;
        QList<AudioSource> sources;
        QList<Device> rows;
    } cases[] = {
        {"no sources", u""_s, {}, {systemDefault}},
        {"no sources, default chosen", u"system-default"_s, {}, {systemDefault}},
        {"no sources, a device chosen", u"alsa_input.usb"_s, {}, {systemDefault, unavailable(u"alsa_input.usb"_s)}},
        {"by name ignoring case, monitor left out", u"alsa_input.usb"_s, {usb, monitor, builtIn},
         {systemDefault, {u"alsa_input.pci"_s, u"built-in microphone"_s}, {u"alsa_input.usb"_s, u"USB Mic"_s}}},
        {"a source without a description shows its name", u""_s, {unnamed}, {systemDefault, {u"bare_source"_s, u"bare_source"_s}}},
        {"a repeated id is listed once", u""_s, {usb, AudioSource{u"alsa_input.usb"_s, u"Another"_s, false}},
         {systemDefault, {u"alsa_input.usb"_s, u"Another"_s}}},
        {"a source named like the default row is skipped", u""_s, {AudioSource{u"system-default"_s, u"Fake"_s, false}},
         {systemDefault}},
        {"a chosen monitor is unavailable", u"alsa_output.pci.monitor"_s, {monitor},
         {systemDefault, unavailable(u"alsa_output.pci.monitor"_s)}},
        {"names equal but for case keep the server's order", u""_s,
         {AudioSource{u"b"_s, u"mic"_s}, AudioSource{u"a"_s, u"MIC"_s}, AudioSource{u"c"_s, u"Mic"_s}},
         {systemDefault, {u"b"_s, u"mic"_s}, {u"a"_s, u"MIC"_s}, {u"c"_s, u"Mic"_s}}},
        {"Built-in before External", u""_s,
         {AudioSource{u"ext"_s, u"External Mic"_s}, AudioSource{u"int"_s, u"Built-in Microphone"_s}},
         {systemDefault, {u"int"_s, u"Built-in Microphone"_s}, {u"ext"_s, u"External Mic"_s}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingMicrophoneDeviceProvider::availableDevices(c.selected, c.sources), c.rows) << c.what;
}

TEST(RecordingMicrophoneDeviceProvider, ListsTheServersMicrophonesWithoutItsMonitors)
{
    DZ_REQUIRE_PULSEAUDIO();
    PrivatePulseAudio pulse({u"module-null-source source_name=zeta_mic description=zeta"_s,
                             u"module-null-source source_name=alpha_mic description='Alpha Desk'"_s,
                             u"module-null-sink sink_name=speakers"_s});
    ASSERT_TRUE(pulse.isRunning());
    const Device alpha{u"alpha_mic"_s, u"Alpha Desk"_s}, zeta{u"zeta_mic"_s, u"zeta"_s};
    EXPECT_EQ(listed(u"zeta_mic"_s), (QList<Device>{systemDefault, alpha, zeta}));
    EXPECT_EQ(listed(u"unplugged_mic"_s), (QList<Device>{systemDefault, alpha, zeta, unavailable(u"unplugged_mic"_s)}));

    const std::optional<QList<AudioSource>> sources = AudioSourceList::pulseAudioSources(std::chrono::seconds(5));
    ASSERT_TRUE(sources);
    EXPECT_TRUE(std::ranges::any_of(*sources, [](const AudioSource& s) { return s.isMonitor && s.name == u"speakers.monitor"_s; }));
}

TEST(RecordingMicrophoneDeviceProvider, RowsFollowTheSourceMonitor)
{
    DZ_REQUIRE_PULSEAUDIO();
    PrivatePulseAudio pulse({u"module-null-source source_name=desk_mic description='desk mic'"_s,
                             u"module-null-source source_name=usb_mic description='USB Mic'"_s,
                             u"module-null-sink sink_name=speakers"_s});
    ASSERT_TRUE(pulse.isRunning());
    PulseAudioSourceMonitor monitor;
    monitor.start();
    const Device desk{u"desk_mic"_s, u"desk mic"_s}, usb{u"usb_mic"_s, u"USB Mic"_s};
    const auto rows = [&](const QString& selected) { return RecordingMicrophoneDeviceProvider::availableDevices(selected, monitor); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return rows(u"usb_mic"_s) == QList<Device>{systemDefault, desk, usb}; }, 10000))
        << ::testing::PrintToString(rows(u"usb_mic"_s)) << " (the sink's monitor is no microphone)";

    ASSERT_TRUE(pulse.unloadModule(pulse.moduleIndex(u"module-null-source source_name=usb_mic"_s).value_or(-1)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return rows(u"usb_mic"_s) == QList<Device>{systemDefault, desk, unavailable(u"usb_mic"_s)}; },
                                10000))
        << ::testing::PrintToString(rows(u"usb_mic"_s));
    EXPECT_EQ(rows(u"usb_mic"_s).last().displayName(), u"Unavailable"_s);
    EXPECT_EQ(rows(u"system-default"_s), (QList<Device>{systemDefault, desk}));
    EXPECT_EQ(rows(u"system-default"_s).first().displayName(), u"System Default Microphone"_s);
}

TEST(RecordingMicrophoneDeviceProvider, WithoutAServerOnlyTheDefaultRowAndTheChosenDevice)
{
    AbsentPulseAudio absent;
    EXPECT_FALSE(AudioSourceList::pulseAudioSources(std::chrono::seconds(5)));
    EXPECT_EQ(listed(u""_s), (QList<Device>{systemDefault}));
    EXPECT_EQ(listed(u"usb_mic"_s), (QList<Device>{systemDefault, unavailable(u"usb_mic"_s)}));
}

TEST(RecordingMicrophoneDeviceProvider, NormalisesTheStoredDeviceID)
{
    const struct {
        std::optional<QString> stored;
        std::optional<QString> normalized;
    } cases[] = {
        {std::nullopt, std::nullopt}, {u""_s, std::nullopt}, {u"system-default"_s, std::nullopt},
        {u"System-Default"_s, u"System-Default"_s}, {u"alsa_input.usb"_s, u"alsa_input.usb"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RecordingMicrophoneDeviceProvider::normalizedCaptureDeviceID(c.stored), c.normalized)
            << c.stored.value_or(u"(none)"_s).toStdString();
}

TEST(RecordingMicrophoneDeviceProvider, NamesTheSourceToRecord)
{
    const AudioSource usb{u"alsa_input.usb"_s, u"USB Mic"_s, false};
    const AudioSource builtIn{u"alsa_input.pci"_s, u"built-in microphone"_s, false};
    const AudioSource monitor{u"speaker.monitor"_s, u"Monitor of Speaker"_s, true};
    const struct {
        const char* what;
        std::optional<QString> stored;
        AudioSourceSnapshot server;
        std::optional<QString> recorded;
    } cases[] = {
        {"the chosen one", u"alsa_input.usb"_s, {{builtIn, usb}, u"alsa_input.pci"_s}, u"alsa_input.usb"_s},
        {"system default: the server's default", u"system-default"_s, {{builtIn, usb}, u"alsa_input.usb"_s}, u"alsa_input.usb"_s},
        {"nothing stored: the server's default", std::nullopt, {{builtIn, usb}, u"alsa_input.usb"_s}, u"alsa_input.usb"_s},
        {"unplugged: the server's default", u"alsa_input.gone"_s, {{builtIn, usb}, u"alsa_input.usb"_s}, u"alsa_input.usb"_s},
        {"the default is a monitor: the first by description", std::nullopt, {{usb, monitor, builtIn}, u"speaker.monitor"_s},
         u"alsa_input.pci"_s},
        {"no default named: the first by description", std::nullopt, {{usb, builtIn}, u""_s}, u"alsa_input.pci"_s},
        {"a chosen monitor is not recorded", u"speaker.monitor"_s, {{monitor, usb}, u"speaker.monitor"_s}, u"alsa_input.usb"_s},
        {"monitors alone: none", std::nullopt, {{monitor}, u"speaker.monitor"_s}, std::nullopt},
        {"no sources: none", u"alsa_input.usb"_s, {{}, u""_s}, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<AudioSource> device = RecordingMicrophoneDeviceProvider::captureDevice(c.stored, c.server);
        EXPECT_EQ(device ? std::optional<QString>(device->name) : std::nullopt, c.recorded) << c.what;
    }
}
