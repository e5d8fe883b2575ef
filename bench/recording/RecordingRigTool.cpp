// The recording bench's helper: `show WxH` fills a display with the frame counter over moving
// content and plays the rig's tones until its standard input closes (printing PULSE_SERVER=…
// once ready, "flash <beep-after-flash seconds>" for each "flash" line it reads and "tick <last
// counter shown>" for each "tick" line); `measure FILE` prints what the probe finds in a
// recording, one "key=value" a line; `quality FILE WxH FPS SECONDS [SAMPLES [TICK]]` compares a
// recording of `show WxH` with the picture shown (RecordingQuality), TICK being a "tick" answer
// from before the recording began.
#include "RecordingQuality.h"
#include "support/RecordingProbe.h"
#include "support/RecordingRig.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>
#include <iostream>
#include <string>

using namespace Qt::StringLiterals;

static int showContent(const QString& size)
{
    const QStringList wh = size.split(u'x');
    FrameCounterWindow::Options options;
    options.rect = QRect(0, 0, wh.value(0).toInt(), wh.value(1).toInt());
    options.movingBackground = true;
    RecordingRig rig(options);
    if (!rig.isReady()) {
        std::fprintf(stderr, "the rig did not start\n");
        return 1;
    }
    std::printf("PULSE_SERVER=%s\n", qPrintable(rig.audio.pulse().server()));
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
        if (line == "flash") {
            const auto moments = rig.flash();
            std::printf("flash %.6f\n", moments ? moments->beepAfterFlashSeconds() : -1.0);
            std::fflush(stdout);
        } else if (line == "tick") {
            std::printf("tick %d\n", rig.window.lastCounter());
            std::fflush(stdout);
        }
    }
    return 0;
}

static int quality(const QStringList& args)
{
    RecordingQuality::Request request;
    request.path = args.value(0);
    const QStringList wh = args.value(1).split(u'x');
    request.size = QSize(wh.value(0).toInt(), wh.value(1).toInt());
    request.fps = args.value(2).toDouble();
    request.seconds = args.value(3).toDouble();
    request.samples = args.size() > 4 ? args[4].toInt() : 30;
    request.ticksBefore = args.size() > 5 ? args[5].toLongLong() : 0;
    if (request.size.width() < FrameCounterCode::kSize.width() || request.size.height() < FrameCounterCode::kSize.height()
        || request.fps <= 0 || request.seconds <= 0 || request.samples < 1) {
        std::fprintf(stderr, "quality needs FILE WxH FPS SECONDS [SAMPLES [TICK]]\n");
        return 2;
    }
    const auto report = RecordingQuality::measure(request);
    if (!report) {
        std::fprintf(stderr, "%s\n", qPrintable(report.error()));
        return 1;
    }
    std::printf("size_bytes=%lld\nframes=%lld\nexpected_frames=%lld\nlost=%lld\n", report->sizeBytes, report->frames,
                report->expectedFrames, report->lost);
    std::printf("pts_gaps=%lld\nlargest_gap=%.4f\n", report->ptsGaps, report->largestGapSeconds);
    std::printf("ssim=%.5f\nssim_min=%.5f\nssim_frames=%d\nunread_frames=%d\n", report->meanSsim, report->minSsim,
                report->comparedFrames, report->unreadFrames);
    return 0;
}

static int measure(const QString& path, double noted)
{
    const auto media = RecordingProbe::probe(path);
    if (!media) {
        std::fprintf(stderr, "%s\n", qPrintable(media.error()));
        return 1;
    }
    const auto video = media->streamsOfType(u"video");
    std::printf("size_bytes=%lld\n", QFileInfo(path).size());
    std::printf("duration=%.3f\n", media->duration.value_or(-1));
    std::printf("frames=%lld\n", video.isEmpty() ? 0LL : video.first().frameCount.value_or(0));
    const auto frames = RecordingProbe::decodeVideo(path, QRect(0, 0, FrameCounterCode::kSize.width(), FrameCounterCode::kSize.height()));
    const auto audio = RecordingProbe::decodeAudio(path);
    if (frames) {
        double gap = 0;
        for (qsizetype i = 1; i < frames->size(); ++i)
            gap = std::max(gap, (*frames)[i].seconds - (*frames)[i - 1].seconds);
        std::printf("largest_frame_gap=%.4f\n", gap);
        if (!frames->isEmpty())
            std::printf("first_frame=%.4f\nlast_frame=%.4f\n", frames->first().seconds, frames->last().seconds);
        if (audio)
            if (const auto offset = RecordingProbe::flashToBeepSeconds(*frames, *audio))
                std::printf("av_offset=%.4f\n", *offset - noted);
    }
    return 0;
}

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() >= 3 && args[1] == u"show"_s)
        return showContent(args[2]);
    if (args.size() >= 3 && args[1] == u"measure"_s)
        return measure(args[2], args.size() >= 4 ? args[3].toDouble() : 0.0);
    if (args.size() >= 6 && args[1] == u"quality"_s)
        return quality(args.mid(2));
    std::fprintf(stderr, "usage: %s show WxH | measure FILE [beep-after-flash seconds] | quality FILE WxH FPS SECONDS "
                 "[SAMPLES [TICK]]\n", argv[0]);
    return 2;
}
