#include "support/RecordingProbe.h"
#include "support/RecordingRig.h"
#include "support/Session.h"

#include <gtest/gtest.h>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <ctime>

using namespace Qt::StringLiterals;

namespace {

// One second of `source` through ffmpeg's own PulseAudio input.
std::expected<RecordingProbe::Audio, QString> rigRecordSource(const QString& source, const QString& path)
{
    QProcess ffmpeg;
    ffmpeg.start(u"ffmpeg"_s, {u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s, u"-f"_s, u"pulse"_s,
                               u"-i"_s, source, u"-t"_s, u"1"_s, u"-c:a"_s, u"pcm_f32le"_s, path});
    if (!ffmpeg.waitForFinished(30000) || ffmpeg.exitCode() != 0) {
        ffmpeg.kill();
        ffmpeg.waitForFinished();
        return std::unexpected(QString::fromUtf8(ffmpeg.readAllStandardError()));
    }
    return RecordingProbe::decodeAudio(path);
}

}  // namespace

TEST(RecordingAudioRig, SpeakerAndMicrophoneCarryTheirTonesUntilTheMicrophoneIsUnplugged)
{
    DZ_REQUIRE_PULSEAUDIO();
    DZ_REQUIRE_FFMPEG();
    RecordingAudioRig rig;
    ASSERT_TRUE(rig.isReady());
    const auto info = rig.pulse().pactl({u"get-default-sink"_s});
    ASSERT_TRUE(info.has_value());
    EXPECT_EQ(info->trimmed(), "speaker");

    QTemporaryDir dir;
    const struct {
        QString source;
        double hz, otherHz;
    } cases[] = {
        {u"@DEFAULT_MONITOR@"_s, RecordingAudioRig::kSpeakerHz, RecordingAudioRig::kMicrophoneHz},
        {u"microphone"_s, RecordingAudioRig::kMicrophoneHz, RecordingAudioRig::kSpeakerHz},
    };
    for (const auto& c : cases) {
        const auto audio = rigRecordSource(c.source, dir.filePath(c.source.mid(1, 5) + u".wav"_s));
        ASSERT_TRUE(audio.has_value()) << c.source.toStdString() << ": " << audio.error().toStdString();
        EXPECT_NEAR(RecordingProbe::toneAmplitude(*audio, c.hz, 0.3, 0.5), RecordingAudioRig::kToneAmplitude, 0.01)
            << c.source.toStdString();
        EXPECT_LT(RecordingProbe::toneAmplitude(*audio, c.otherHz, 0.3, 0.5), 0.005) << c.source.toStdString();
    }

    ASSERT_TRUE(rig.unloadMicrophone());
    EXPECT_FALSE(rig.pulse().lists(u"sources"_s, u"microphone"_s));
    EXPECT_TRUE(rig.pulse().lists(u"sources"_s, u"speaker.monitor"_s));
}

TEST(RecordingAudioRig, BeepIsDeliveredByTheSpeakerMonitorAtTheMomentItNotes)
{
    DZ_REQUIRE_PULSEAUDIO();
    RecordingAudioRig rig;
    ASSERT_TRUE(rig.isReady());
    // A recorder reading 5 ms blocks of the monitor, each stamped when it arrives.
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, 48000, 2};
    pa_buffer_attr attr{uint32_t(-1), uint32_t(-1), uint32_t(-1), uint32_t(-1), 240 * 2 * sizeof(float)};
    int error = 0;
    const QByteArray server = rig.pulse().server().toUtf8();
    pa_simple* recorder = pa_simple_new(server.constData(), "rig-test", PA_STREAM_RECORD, "speaker.monitor", "check",
                                        &spec, nullptr, &attr, &error);
    ASSERT_NE(recorder, nullptr) << pa_strerror(error);
    std::vector<float> block(240 * 2);
    std::optional<int64_t> due, heard;
    for (int n = 0; n < 48000 / 240 * 5 && !heard; ++n) {
        ASSERT_GE(pa_simple_read(recorder, block.data(), block.size() * sizeof(float), &error), 0) << pa_strerror(error);
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const int64_t arrived = int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
        if (n == 48000 / 240 / 2)  // half a second in, the monitor runs steadily
            due = rig.beep();
        for (int i = 0; i < 240 && due && !heard; ++i)
            if (std::abs(block[size_t(i) * 2]) >= 0.4f)
                heard = arrived - int64_t(240 - i) * 1'000'000'000 / 48000;
    }
    pa_simple_free(recorder);
    ASSERT_TRUE(due.has_value());
    ASSERT_TRUE(heard.has_value());
    EXPECT_NEAR(double(*heard - *due) / 1e9, 0.0, 0.03);
}
