#include "support/RecordingProbe.h"

#include "support/RecordingRig.h"

#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QtEndian>

#include <cmath>
#include <cstring>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

std::expected<QByteArray, QString> probeRunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted())
        return std::unexpected(program + u" could not be started"_s);
    // Decoded output is read as it comes: a full pipe would stall the tool.
    QByteArray out;
    while (process.state() != QProcess::NotRunning) {
        if (!process.waitForReadyRead(120000) && process.state() == QProcess::Running) {
            process.kill();
            process.waitForFinished();
            return std::unexpected(program + u" gave no output for two minutes"_s);
        }
        out += process.readAllStandardOutput();
    }
    process.waitForFinished();
    out += process.readAllStandardOutput();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::unexpected(u"%1 failed: %2"_s.arg(program, QString::fromUtf8(process.readAllStandardError()).trimmed()));
    return out;
}

std::expected<QJsonObject, QString> probeJson(const QStringList& arguments)
{
    const auto out = probeRunTool(u"ffprobe"_s, QStringList{u"-v"_s, u"error"_s, u"-of"_s, u"json"_s} + arguments);
    if (!out)
        return std::unexpected(out.error());
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(*out, &error);
    if (!doc.isObject())
        return std::unexpected(u"ffprobe's answer is not JSON: "_s + error.errorString());
    return doc.object();
}

// ffprobe writes most numbers as strings ("2.000000", "48000") and some as numbers.
std::optional<double> probeNumber(const QJsonObject& object, const QString& key)
{
    const QJsonValue v = object.value(key);
    if (v.isDouble())
        return v.toDouble();
    bool ok = false;
    const double d = v.toString().toDouble(&ok);
    return ok ? std::optional<double>(d) : std::nullopt;
}

std::optional<double> probeFirstFrameTime(const QJsonObject& answer)
{
    const QJsonArray frames = answer.value(u"frames"_s).toArray();
    for (const QJsonValue& f : frames) {
        const QJsonObject frame = f.toObject();
        if (auto t = probeNumber(frame, u"best_effort_timestamp_time"_s))
            return t;
        if (auto t = probeNumber(frame, u"pts_time"_s))
            return t;
    }
    return std::nullopt;
}

}  // namespace

QList<RecordingProbe::Stream> RecordingProbe::Media::streamsOfType(QStringView codecType) const
{
    QList<Stream> found;
    for (const Stream& s : streams)
        if (s.codecType == codecType)
            found << s;
    return found;
}

std::expected<RecordingProbe::Media, QString> RecordingProbe::probe(const QString& path, bool countFrames)
{
    QStringList args{u"-show_streams"_s, u"-show_format"_s};
    if (countFrames)
        args << u"-count_frames"_s;
    const auto answer = probeJson(args << path);
    if (!answer)
        return std::unexpected(answer.error());
    Media media;
    const QJsonObject format = answer->value(u"format"_s).toObject();
    media.formatName = format.value(u"format_name"_s).toString();
    media.duration = probeNumber(format, u"duration"_s);
    for (const QJsonValue& value : answer->value(u"streams"_s).toArray()) {
        const QJsonObject o = value.toObject();
        Stream s;
        s.index = o.value(u"index"_s).toInt(-1);
        s.codecType = o.value(u"codec_type"_s).toString();
        s.codecName = o.value(u"codec_name"_s).toString();
        s.codecTagString = o.value(u"codec_tag_string"_s).toString();
        s.profile = o.value(u"profile"_s).toString();
        s.pixelFormat = o.value(u"pix_fmt"_s).toString();
        s.colorSpace = o.value(u"color_space"_s).toString();
        s.colorTransfer = o.value(u"color_transfer"_s).toString();
        s.colorPrimaries = o.value(u"color_primaries"_s).toString();
        s.width = o.value(u"width"_s).toInt();
        s.height = o.value(u"height"_s).toInt();
        s.sampleRate = int(probeNumber(o, u"sample_rate"_s).value_or(0));
        s.channels = o.value(u"channels"_s).toInt();
        s.duration = probeNumber(o, u"duration"_s);
        s.startTime = probeNumber(o, u"start_time"_s);
        if (auto n = probeNumber(o, u"nb_read_frames"_s))
            s.frameCount = (long long)(*n);
        media.streams << s;
    }
    return media;
}

std::expected<QList<RecordingProbe::Atom>, QString> RecordingProbe::topLevelAtoms(QIODevice& device)
{
    const qint64 total = device.size();
    QList<Atom> atoms;
    qint64 offset = 0;
    while (offset < total) {
        if (total - offset < 8 || !device.seek(offset))
            return std::unexpected(u"truncated atom header at offset %1"_s.arg(offset));
        const QByteArray header = device.read(8);
        if (header.size() != 8)
            return std::unexpected(u"truncated atom header at offset %1"_s.arg(offset));
        Atom atom{header.mid(4, 4), offset, qFromBigEndian<quint32>(header.constData())};
        qint64 headerSize = 8;
        if (atom.size == 1) {
            const QByteArray large = device.read(8);
            if (large.size() != 8)
                return std::unexpected(u"truncated 64-bit size of atom %1 at offset %2"_s.arg(QString::fromLatin1(atom.type)).arg(offset));
            const quint64 size = qFromBigEndian<quint64>(large.constData());
            if (size > quint64(total))
                return std::unexpected(u"atom %1 at offset %2 overruns the file"_s.arg(QString::fromLatin1(atom.type)).arg(offset));
            atom.size = qint64(size);
            headerSize = 16;
        } else if (atom.size == 0) {
            atom.size = total - offset;
        }
        if (atom.size < headerSize)
            return std::unexpected(u"atom %1 at offset %2 is smaller than its header (%3)"_s
                                       .arg(QString::fromLatin1(atom.type)).arg(offset).arg(atom.size));
        if (atom.size > total - offset)
            return std::unexpected(u"atom %1 at offset %2 overruns the file"_s.arg(QString::fromLatin1(atom.type)).arg(offset));
        atoms << atom;
        offset += atom.size;
    }
    return atoms;
}

std::expected<QList<RecordingProbe::Atom>, QString> RecordingProbe::topLevelAtoms(const QString& path)
{
    const QFileInfo info(path);
    if (!info.isFile())
        return std::unexpected(path + u" is not a regular file"_s);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(path + u": "_s + file.errorString());
    return topLevelAtoms(file);
}

std::expected<bool, QString> RecordingProbe::moovBeforeMdat(const QString& path)
{
    const auto atoms = topLevelAtoms(path);
    if (!atoms)
        return std::unexpected(atoms.error());
    for (const Atom& atom : *atoms) {
        if (atom.type == "moov")
            return true;
        if (atom.type == "mdat")
            return false;
    }
    return std::unexpected(path + u" has neither moov nor mdat"_s);
}

std::expected<QList<RecordingProbe::VideoFrame>, QString> RecordingProbe::decodeVideo(const QString& path, const QRect& crop)
{
    const auto media = probe(path, false);
    if (!media)
        return std::unexpected(media.error());
    const QList<Stream> video = media->streamsOfType(u"video");
    if (video.isEmpty())
        return std::unexpected(path + u" has no video stream"_s);
    const QRect whole(0, 0, video.first().width, video.first().height);
    const QRect area = crop.isEmpty() ? whole : crop.intersected(whole);
    if (area.isEmpty())
        return std::unexpected(u"the crop lies outside the %1 x %2 frame"_s.arg(whole.width()).arg(whole.height()));

    const auto times = probeJson({u"-select_streams"_s, u"v:0"_s, u"-show_entries"_s,
                                  u"frame=best_effort_timestamp_time,pts_time"_s, path});
    if (!times)
        return std::unexpected(times.error());
    QStringList args{u"-v"_s, u"error"_s, u"-nostdin"_s, u"-i"_s, path, u"-map"_s, u"0:v:0"_s, u"-fps_mode"_s, u"passthrough"_s};
    if (area != whole)
        args << u"-vf"_s << u"crop=%1:%2:%3:%4"_s.arg(area.width()).arg(area.height()).arg(area.x()).arg(area.y());
    args << u"-f"_s << u"rawvideo"_s << u"-pix_fmt"_s << u"bgr0"_s << u"-"_s;
    const auto raw = probeRunTool(u"ffmpeg"_s, args);
    if (!raw)
        return std::unexpected(raw.error());

    const QJsonArray frameTimes = times->value(u"frames"_s).toArray();
    const qsizetype frameBytes = qsizetype(area.width()) * area.height() * 4;
    if (raw->size() != frameBytes * frameTimes.size())
        return std::unexpected(u"decoded %1 bytes for %2 frames of %3 bytes"_s.arg(raw->size()).arg(frameTimes.size()).arg(frameBytes));
    QList<VideoFrame> frames;
    frames.reserve(frameTimes.size());
    for (qsizetype i = 0; i < frameTimes.size(); ++i) {
        const QJsonObject f = frameTimes[i].toObject();
        VideoFrame frame;
        frame.seconds = probeNumber(f, u"best_effort_timestamp_time"_s).value_or(probeNumber(f, u"pts_time"_s).value_or(NAN));
        frame.image = QImage(area.size(), QImage::Format_RGB32);
        for (int y = 0; y < area.height(); ++y)
            std::memcpy(frame.image.scanLine(y), raw->constData() + i * frameBytes + qsizetype(y) * area.width() * 4,
                        size_t(area.width()) * 4);
        frames << frame;
    }
    return frames;
}

std::expected<RecordingProbe::Audio, QString> RecordingProbe::decodeAudio(const QString& path, int audioIndex)
{
    const QString stream = u"a:%1"_s.arg(audioIndex);
    const auto first = probeJson({u"-select_streams"_s, stream, u"-read_intervals"_s, u"%+#1"_s, u"-show_entries"_s,
                                  u"stream=sample_rate,channels:frame=best_effort_timestamp_time,pts_time"_s, path});
    if (!first)
        return std::unexpected(first.error());
    const QJsonArray streams = first->value(u"streams"_s).toArray();
    if (streams.isEmpty())
        return std::unexpected(u"%1 has no audio stream %2"_s.arg(path).arg(audioIndex));
    Audio audio;
    audio.sampleRate = int(probeNumber(streams.first().toObject(), u"sample_rate"_s).value_or(0));
    audio.channels = streams.first().toObject().value(u"channels"_s).toInt();
    audio.startSeconds = probeFirstFrameTime(*first).value_or(0);
    if (audio.sampleRate <= 0 || audio.channels <= 0)
        return std::unexpected(u"audio stream %1 of %2 has no rate or channels"_s.arg(audioIndex).arg(path));
    const auto raw = probeRunTool(u"ffmpeg"_s, {u"-v"_s, u"error"_s, u"-nostdin"_s, u"-i"_s, path, u"-map"_s,
                                                u"0:"_s + stream, u"-f"_s, u"f32le"_s, u"-c:a"_s, u"pcm_f32le"_s, u"-"_s});
    if (!raw)
        return std::unexpected(raw.error());
    audio.samples.resize(size_t(raw->size()) / sizeof(float));
    std::memcpy(audio.samples.data(), raw->constData(), audio.samples.size() * sizeof(float));
    return audio;
}

std::optional<qsizetype> RecordingProbe::firstWhiteFrame(const QList<VideoFrame>& frames, const QRect& area)
{
    for (qsizetype i = 0; i < frames.size(); ++i)
        if (FrameCounterCode::isWhite(frames[i].image, area.isEmpty() ? frames[i].image.rect() : area))
            return i;
    return std::nullopt;
}

std::optional<double> RecordingProbe::firstLoudSample(const Audio& audio, float threshold)
{
    for (size_t i = 0; i < audio.samples.size(); ++i)
        if (std::abs(audio.samples[i]) >= threshold)
            return audio.startSeconds + double(i / size_t(audio.channels)) / audio.sampleRate;
    return std::nullopt;
}

QList<std::optional<int>> RecordingProbe::counterSequence(const QList<VideoFrame>& frames, const QRect& codeArea)
{
    QList<std::optional<int>> counters;
    counters.reserve(frames.size());
    for (const VideoFrame& frame : frames)
        counters << FrameCounterCode::read(frame.image, codeArea);
    return counters;
}

double RecordingProbe::toneAmplitude(const Audio& audio, double hz, double fromSeconds, double seconds)
{
    if (audio.sampleRate <= 0 || audio.channels <= 0)
        return 0;
    const long long first = std::max(0LL, (long long)std::llround((fromSeconds - audio.startSeconds) * audio.sampleRate));
    const long long count = std::min(audio.frames() - first, (long long)std::llround(seconds * audio.sampleRate));
    if (count <= 0)
        return 0;
    const double w = 2 * std::numbers::pi * hz / audio.sampleRate;
    const double coeff = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (long long n = 0; n < count; ++n) {
        double x = 0;
        for (int c = 0; c < audio.channels; ++c)
            x += audio.samples[size_t((first + n) * audio.channels + c)];
        const double s0 = x / audio.channels + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return 2 * std::sqrt(std::max(0.0, power)) / double(count);
}

std::optional<double> RecordingProbe::flashToBeepSeconds(const QList<VideoFrame>& frames, const Audio& audio, const QRect& area)
{
    const std::optional<qsizetype> white = firstWhiteFrame(frames, area);
    const std::optional<double> loud = firstLoudSample(audio);
    if (!white || !loud)
        return std::nullopt;
    return *loud - frames[*white].seconds;
}
