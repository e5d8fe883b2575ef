#include "RecordingQuality.h"

#include "support/RecordingProbe.h"
#include "support/RecordingRig.h"

#include <QFileInfo>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

struct BlockSums {
    double x = 0, y = 0, xx = 0, yy = 0, xy = 0;
    BlockSums& operator+=(const BlockSums& o)
    {
        x += o.x, y += o.y, xx += o.xx, yy += o.yy, xy += o.xy;
        return *this;
    }
};

// The video packets' presentation times, in order.
std::expected<std::vector<double>, QString> qualityPacketTimes(const QString& path)
{
    QProcess probe;
    probe.start(u"ffprobe"_s, {u"-v"_s, u"error"_s, u"-select_streams"_s, u"v:0"_s, u"-show_entries"_s,
                               u"packet=pts_time"_s, u"-of"_s, u"csv=p=0"_s, path});
    if (!probe.waitForFinished(120000) || probe.exitStatus() != QProcess::NormalExit || probe.exitCode() != 0)
        return std::unexpected(u"ffprobe failed on "_s + path + u": "_s + QString::fromUtf8(probe.readAllStandardError()).trimmed());
    std::vector<double> times;
    for (const QByteArray& line : probe.readAllStandardOutput().split('\n')) {
        bool ok = false;
        const double t = line.trimmed().toDouble(&ok);
        if (ok)
            times.push_back(t);
    }
    std::sort(times.begin(), times.end());
    return times;
}

}  // namespace

std::vector<float> RecordingQuality::luma(const QImage& image)
{
    std::vector<float> plane(size_t(image.width()) * size_t(image.height()));
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        float* out = plane.data() + size_t(y) * size_t(image.width());
        for (int x = 0; x < image.width(); ++x)
            out[x] = 0.2126f * float(qRed(line[x])) + 0.7152f * float(qGreen(line[x])) + 0.0722f * float(qBlue(line[x]));
    }
    return plane;
}

double RecordingQuality::ssim(const std::vector<float>& a, const std::vector<float>& b, QSize size)
{
    const int bw = size.width() / 4, bh = size.height() / 4;
    if (bw < 2 || bh < 2)
        return 1;
    // Sums over 4x4 blocks; a window is 2x2 blocks.
    std::vector<BlockSums> blocks(size_t(bw) * size_t(bh));
    for (int by = 0; by < bh; ++by)
        for (int bx = 0; bx < bw; ++bx) {
            BlockSums s;
            for (int y = by * 4; y < by * 4 + 4; ++y)
                for (int x = bx * 4; x < bx * 4 + 4; ++x) {
                    const size_t i = size_t(y) * size_t(size.width()) + size_t(x);
                    const double p = a[i], q = b[i];
                    s.x += p, s.y += q, s.xx += p * p, s.yy += q * q, s.xy += p * q;
                }
            blocks[size_t(by) * size_t(bw) + size_t(bx)] = s;
        }
    constexpr double c1 = (0.01 * 255) * (0.01 * 255), c2 = (0.03 * 255) * (0.03 * 255), n = 64;
    double total = 0;
    for (int by = 0; by + 1 < bh; ++by)
        for (int bx = 0; bx + 1 < bw; ++bx) {
            BlockSums s = blocks[size_t(by) * size_t(bw) + size_t(bx)];
            s += blocks[size_t(by) * size_t(bw) + size_t(bx + 1)];
            s += blocks[size_t(by + 1) * size_t(bw) + size_t(bx)];
            s += blocks[size_t(by + 1) * size_t(bw) + size_t(bx + 1)];
            const double mx = s.x / n, my = s.y / n;
            const double vx = s.xx / n - mx * mx, vy = s.yy / n - my * my, cov = s.xy / n - mx * my;
            total += ((2 * mx * my + c1) * (2 * cov + c2)) / ((mx * mx + my * my + c1) * (vx + vy + c2));
        }
    return total / (double(bw - 1) * double(bh - 1));
}

std::expected<RecordingQuality::Report, QString> RecordingQuality::measure(const Request& request)
{
    Report report;
    report.sizeBytes = QFileInfo(request.path).size();
    const auto times = qualityPacketTimes(request.path);
    if (!times)
        return std::unexpected(times.error());
    report.frames = (long long)times->size();
    report.expectedFrames = std::llround(request.seconds * request.fps);
    report.lost = std::max(0LL, report.expectedFrames - report.frames);
    const double period = 1.0 / request.fps;
    for (size_t i = 1; i < times->size(); ++i) {
        const double gap = (*times)[i] - (*times)[i - 1];
        report.largestGapSeconds = std::max(report.largestGapSeconds, gap);
        if (gap > 1.5 * period)
            ++report.ptsGaps;
    }
    if (report.frames == 0)
        return report;

    const auto media = RecordingProbe::probe(request.path, false);
    if (!media)
        return std::unexpected(media.error());
    const auto video = media->streamsOfType(u"video");
    if (video.isEmpty())
        return std::unexpected(request.path + u" has no video stream"_s);
    if (QSize(video.first().width, video.first().height) != request.size)
        return std::unexpected(u"the video is %1x%2, the screen %3x%4"_s.arg(video.first().width).arg(video.first().height)
                                   .arg(request.size.width()).arg(request.size.height()));

    // Every k-th decoded frame, as RGB by the stream's tagged matrix and range.
    const long long every = std::max(1LL, report.frames / std::max(1, request.samples));
    QProcess decoder;
    decoder.setReadChannel(QProcess::StandardOutput);
    decoder.start(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-nostdin"_s, u"-i"_s, request.path, u"-map"_s, u"0:v:0"_s,
                                u"-vf"_s, u"select=not(mod(n\\,%1)),scale=in_color_matrix=auto:in_range=auto,format=bgr0"_s.arg(every),
                                u"-fps_mode"_s, u"passthrough"_s, u"-f"_s, u"rawvideo"_s, u"-"_s});
    if (!decoder.waitForStarted())
        return std::unexpected(u"ffmpeg could not be started"_s);

    const QImage pattern = FrameCounterWindow::backgroundPattern(request.size);
    const QRect codeArea(QPoint(0, 0), FrameCounterCode::kSize);
    const qint64 frameBytes = qint64(request.size.width()) * request.size.height() * 4;
    const int64_t base = std::max<int64_t>(0, request.ticksBefore - 60);
    QImage frame(request.size, QImage::Format_RGB32);
    double total = 0;
    report.minSsim = std::numeric_limits<double>::infinity();
    const auto compareNext = [&] {
        decoder.read(reinterpret_cast<char*>(frame.bits()), frameBytes);
        const std::optional<int> counter = FrameCounterCode::read(frame, codeArea);
        if (!counter) {
            ++report.unreadFrames;
            return;
        }
        const int64_t tick = base + ((int64_t(*counter) - base) % 65536 + 65536) % 65536;
        const double value = ssim(luma(frame), luma(FrameCounterWindow::picture(pattern, tick)), request.size);
        total += value;
        report.minSsim = std::min(report.minSsim, value);
        ++report.comparedFrames;
    };
    while (decoder.state() != QProcess::NotRunning) {
        if (!decoder.waitForReadyRead(120000) && decoder.state() == QProcess::Running) {
            decoder.kill();
            decoder.waitForFinished();
            return std::unexpected(u"ffmpeg gave no frame for two minutes"_s);
        }
        while (decoder.bytesAvailable() >= frameBytes)
            compareNext();
    }
    while (decoder.bytesAvailable() >= frameBytes)
        compareNext();
    if (decoder.exitStatus() != QProcess::NormalExit || decoder.exitCode() != 0)
        return std::unexpected(u"ffmpeg failed to decode: "_s + QString::fromUtf8(decoder.readAllStandardError()).trimmed());
    if (report.comparedFrames > 0)
        report.meanSsim = total / report.comparedFrames;
    else
        report.minSsim = 0;
    return report;
}
