#include "support/TestVideos.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

bool runFFmpeg(const QStringList& arguments)
{
    QProcess process;
    process.start(u"ffmpeg"_s, QStringList{u"-hide_banner"_s, u"-loglevel"_s, u"error"_s, u"-nostdin"_s, u"-y"_s} + arguments);
    return process.waitForFinished(60000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

}  // namespace

bool TestVideos::available()
{
    return !QStandardPaths::findExecutable(u"ffmpeg"_s).isEmpty();
}

bool TestVideos::writeSplitColourVideo(const QString& path, int width, int height, int frames,
                                       std::optional<int> rotationDegrees)
{
    const QString source = u"color=red:s=%1x%2:r=25,pad=%3:%2:0:0:blue"_s.arg(width / 2).arg(height).arg(width);
    const QString encoded = rotationDegrees ? path + u".plain.mp4"_s : path;
    if (!runFFmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, source, u"-frames:v"_s, QString::number(frames), u"-c:v"_s, u"mpeg4"_s,
                    u"-q:v"_s, u"2"_s, encoded}))
        return false;
    if (!rotationDegrees)
        return true;
    // A stream copy turns the metadata into the container's display matrix.
    const bool ok = runFFmpeg({u"-i"_s, encoded, u"-c"_s, u"copy"_s, u"-metadata:s:v:0"_s,
                               u"rotate=%1"_s.arg(*rotationDegrees), path});
    QFile::remove(encoded);
    return ok;
}

bool TestVideos::writeColourChangeVideo(const QString& path, double changeSeconds, int frames, QSize size)
{
    const QString source = u"color=red:s=%1x%2:r=25,drawbox=c=blue:t=fill:enable='gte(t\\,%3)'"_s.arg(size.width())
                               .arg(size.height())
                               .arg(changeSeconds);
    QStringList arguments{u"-f"_s, u"lavfi"_s, u"-i"_s, source, u"-frames:v"_s, QString::number(frames)};
    if (!path.endsWith(u".gif"_s))
        arguments << u"-c:v"_s << u"mpeg4"_s << u"-q:v"_s << u"2"_s;
    return runFFmpeg(arguments << path);
}

bool TestVideos::writeFrameCounterVideo(const QString& path, int frames, int fps, bool withTone)
{
    const double seconds = double(frames) / fps;
    QStringList arguments{u"-f"_s, u"lavfi"_s, u"-i"_s,
                          u"color=black:s=64x48:r=%1:d=%2,format=yuv420p,geq=lum='16+10*N':cb=128:cr=128"_s.arg(fps).arg(seconds)};
    if (withTone)
        arguments << u"-f"_s << u"lavfi"_s << u"-i"_s << u"sine=frequency=440:sample_rate=48000:duration=%1"_s.arg(seconds);
    arguments << u"-c:v"_s << u"libx264"_s << u"-preset"_s << u"veryfast"_s << u"-bf"_s << u"2"_s << u"-g"_s << u"5"_s
              << u"-keyint_min"_s << u"5"_s << u"-sc_threshold"_s << u"0"_s << u"-crf"_s << u"10"_s;
    if (withTone)
        arguments << u"-c:a"_s << u"aac"_s;
    return runFFmpeg(arguments << path);
}

int TestVideos::frameCounterIndex(QRgb pixel)
{
    // Limited-range luma: grey g shows luma 16 + g × 219 / 255.
    return int(std::lround(qGray(pixel) * 219.0 / 255.0 / 10.0));
}

bool TestVideos::writeBinaryCounterVideo(const QString& path, int frames, int fps, QSize size,
                                         std::vector<int> toneFrequencies, std::optional<int> rotationDegrees)
{
    const double seconds = double(frames) / fps;
    const int block = size.width() / 10;
    const QString encoded = rotationDegrees ? path + u".plain.mp4"_s : path;
    QStringList arguments;
    arguments << u"-f"_s << u"lavfi"_s << u"-i"_s
              << u"color=black:s=%1x%2:r=%3:d=%4,format=yuv420p,geq=lum='if(mod(floor(N/pow(2,floor(X/%5))),2),235,16)':cb=128:cr=128"_s
                     .arg(size.width())
                     .arg(size.height())
                     .arg(fps)
                     .arg(seconds)
                     .arg(block);
    for (int frequency : toneFrequencies)
        arguments << u"-f"_s << u"lavfi"_s << u"-i"_s
                  << u"sine=frequency=%1:sample_rate=48000:duration=%2"_s.arg(frequency).arg(seconds);
    arguments << u"-map"_s << u"0:v"_s;
    for (size_t i = 0; i < toneFrequencies.size(); ++i)
        arguments << u"-map"_s << u"%1:a"_s.arg(i + 1);
    arguments << u"-c:v"_s << u"libx264"_s << u"-preset"_s << u"veryfast"_s << u"-g"_s << u"30"_s << u"-crf"_s << u"18"_s;
    if (!toneFrequencies.empty())
        arguments << u"-c:a"_s << u"aac"_s;
    if (!runFFmpeg(arguments << encoded))
        return false;
    if (!rotationDegrees)
        return true;
    const bool ok = runFFmpeg({u"-i"_s, encoded, u"-map"_s, u"0"_s, u"-c"_s, u"copy"_s, u"-metadata:s:v:0"_s,
                               u"rotate=%1"_s.arg(*rotationDegrees), path});
    QFile::remove(encoded);
    return ok;
}

bool TestVideos::writeMovingSquareVideo(const QString& path, int frames, int fps, QSize size)
{
    const QString graph =
        u"color=black:s=%1x%2:r=%3,format=rgb24,geq=r='X*255/W':g='Y*255/H':b='128+100*sin(X/5)*cos(Y/4)'[background];"
        "color=white:s=12x12:r=%3[square];[background][square]overlay=x='8+2*%3*t':y=8,format=yuv420p"_s
            .arg(size.width())
            .arg(size.height())
            .arg(fps);
    return runFFmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, graph, u"-frames:v"_s, QString::number(frames), u"-c:v"_s,
                      u"libx264"_s, u"-qp"_s, u"0"_s, path});
}

int TestVideos::binaryCounterIndex(const QImage& frame)
{
    return binaryCounterIndex(frame, frame.height() > frame.width(), false);
}

int TestVideos::binaryCounterIndex(const QImage& frame, bool column, bool reversed)
{
    if (frame.isNull())
        return -1;
    const int length = column ? frame.height() : frame.width();
    int index = 0;
    for (int bit = 0; bit < 10; ++bit) {
        int at = (2 * bit + 1) * length / 20;
        if (reversed)
            at = length - 1 - at;
        const QRgb pixel = column ? frame.pixel(frame.width() / 2, at) : frame.pixel(at, frame.height() / 2);
        if (qGray(pixel) > 128)
            index |= 1 << bit;
    }
    return index;
}

bool TestVideos::writeAudioOnly(const QString& path, double seconds)
{
    return runFFmpeg({u"-f"_s, u"lavfi"_s, u"-i"_s, u"sine=frequency=440:duration=%1"_s.arg(seconds), u"-c:a"_s, u"aac"_s, path});
}

QString TestVideos::probe(const QString& path, const QString& entries)
{
    QStringList arguments{u"-v"_s, u"error"_s, u"-show_entries"_s, entries, u"-of"_s, u"default=noprint_wrappers=1:nokey=1"_s};
    if (entries.contains(u"nb_read_frames"_s))
        arguments << u"-count_frames"_s << u"-select_streams"_s << u"v:0"_s;
    QProcess process;
    process.start(u"ffprobe"_s, arguments << path);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

std::optional<double> TestVideos::meanVolumeDb(const QString& path, int audioStream, const QString& filter)
{
    const QString chain = filter.isEmpty() ? u"volumedetect"_s : filter + u",volumedetect"_s;
    QProcess process;
    process.start(u"ffmpeg"_s, {u"-hide_banner"_s, u"-nostdin"_s, u"-i"_s, path, u"-map"_s, u"0:a:%1"_s.arg(audioStream), u"-af"_s, chain,
                                u"-f"_s, u"null"_s, u"-"_s});
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    static const QRegularExpression mean(u"mean_volume: (-?[0-9.]+|-inf) dB"_s);
    const QRegularExpressionMatch match = mean.match(QString::fromUtf8(process.readAllStandardError()));
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1) == u"-inf"_s ? -200.0 : match.captured(1).toDouble();
}
