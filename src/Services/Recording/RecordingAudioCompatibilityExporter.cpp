#include "Services/Recording/RecordingAudioCompatibilityExporter.h"

#include "Platform/Core/FileNameLimit.h"
#include "Platform/Media/MovieAudioMixdown.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentRun>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include <unistd.h>

using namespace Qt::StringLiterals;

namespace RecordingAudioCompatibilityExporter {

namespace {

// The mixed track's settings: stereo AAC at 48 kHz and 192 kbit/s.
constexpr int kMixedSampleRate = 48000;
constexpr int kMixedChannels = 2;
constexpr int kMixedBitRate = 192000;

QString orUnknown(const QString& text)
{
    return text.isEmpty() ? u"unknown"_s : text;
}

Failure failureOf(const MovieMixdownError& error)
{
    using Stage = MovieMixdownStage;
    using Kind = ExportError::Kind;
    const std::optional<QString> words = error.detail.isEmpty() ? std::nullopt : std::optional(error.detail);
    switch (error.stage) {
    case Stage::notInstalled:
        return RecordingSystemError(RecordingSystemError::Domain::ffmpeg, error.code,
                                    u"Video support is not installed: %1"_s.arg(error.detail));
    case Stage::openInput: return ExportError(Kind::readerStartFailed, orUnknown(error.detail));
    case Stage::missingVideoTrack: return ExportError(Kind::missingVideoTrack);
    case Stage::videoOutput: return ExportError(Kind::cannotAddReaderOutput, u"video"_s, words);
    case Stage::audioOutput: return ExportError(Kind::cannotAddReaderOutput, u"audio"_s, words);
    case Stage::writerStart: return ExportError(Kind::writerStartFailed, orUnknown(error.detail));
    case Stage::videoInput: return ExportError(Kind::cannotAddWriterInput, u"video"_s, words);
    case Stage::audioInput: return ExportError(Kind::cannotAddWriterInput, u"audio"_s, words);
    case Stage::appendVideo: return ExportError(Kind::appendFailed, u"video"_s, words);
    case Stage::appendAudio: return ExportError(Kind::appendFailed, u"audio"_s, words);
    case Stage::readFailed: return ExportError(Kind::readerFailed, orUnknown(error.detail));
    case Stage::cancelled: return ExportError(Kind::readerFailed, u"cancelled"_s);
    case Stage::finishFailed: return ExportError(Kind::writerFailed, orUnknown(error.detail));
    }
    return ExportError(Kind::readerFailed, u"unknown"_s);
}

// A failure to read the file's tracks before any writing: the library's error itself.
Failure trackLoadFailure(const MovieMixdownError& error)
{
    if (error.stage == MovieMixdownStage::notInstalled)
        return failureOf(error);
    return RecordingSystemError(RecordingSystemError::Domain::ffmpeg, error.code, orUnknown(error.detail));
}

QString hiddenSibling(const QString& path, QStringView infix)
{
    const QFileInfo info(path);
    QString tail = infix.toString() + QUuid::createUuid().toString(QUuid::WithoutBraces);
    if (!info.suffix().isEmpty())
        tail += u'.' + info.suffix();
    return FileNameLimit::fittedPath(info.absolutePath(), u".", info.completeBaseName(), tail);
}

void removeQuietly(const QString& path)
{
    std::error_code ignored;
    std::filesystem::remove(QFile::encodeName(path).toStdString(), ignored);
}

// The copy of the multi-track file: a second name of the same data when the file system allows
// it (the rewrite then replaces only the given name), else a byte copy.
std::error_code keepMultiTrackCopy(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    if (::link(source.constData(), target.constData()) == 0)
        return {};
    std::error_code ec;
    std::filesystem::copy_file(source.toStdString(), target.toStdString(), ec);
    return ec;
}

std::error_code renameOver(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return {};
    return std::error_code(errno, std::generic_category());
}

RecordingSystemError fileError(std::error_code ec)
{
    return RecordingSystemError::fromErrno(ec.value());
}

QThreadPool& exporterPool()
{
    static QThreadPool* pool = [] {
        auto* created = new QThreadPool;  // outlives every pass; never destroyed
        created->setMaxThreadCount(2);
        created->setObjectName(u"audio-compatibility"_s);
        return created;
    }();
    return *pool;
}

} // namespace

QString ExportError::description() const
{
    switch (m_kind) {
    case Kind::cannotAddReaderOutput: return u"Cannot add "_s + m_payload + u" reader output."_s;
    case Kind::cannotAddWriterInput: return u"Cannot add "_s + m_payload + u" writer input."_s;
    case Kind::readerStartFailed: return u"Audio normalization reader failed to start: "_s + m_payload;
    case Kind::writerStartFailed: return u"Audio normalization writer failed to start: "_s + m_payload;
    case Kind::appendFailed: return u"Audio normalization failed while appending "_s + m_payload + u" samples."_s;
    case Kind::readerFailed: return u"Audio normalization reader failed: "_s + m_payload;
    case Kind::writerFailed: return u"Audio normalization writer failed: "_s + m_payload;
    case Kind::missingVideoTrack: return u"Recording audio normalization requires a video track."_s;
    }
    return {};
}

QString Failure::domain() const
{
    return systemError() ? systemError()->domain() : u"RecordingAudioCompatibilityExporter.ExportError"_s;
}

qint64 Failure::code() const
{
    return systemError() ? qint64(systemError()->code()) : qint64(exportError()->kind());
}

bool requiresMixDown(int audioTrackCount)
{
    return audioTrackCount >= 2;
}

float mixdownInputVolume(int audioTrackCount)
{
    return 1.0f / float(std::max(1, audioTrackCount));
}

QString normalizedTemporaryURL(const QString& path)
{
    return hiddenSibling(path, u"-audio-compatible-");
}

QString preservedAudioSourceTemporaryURL(const QString& path)
{
    return hiddenSibling(path, u"-audio-sources-");
}

std::expected<Result, Failure> normalizeIfNeededBlocking(const Request& request)
{
    const auto tracks = MovieAudioMixdown::tracks(request.path);
    if (!tracks)
        return std::unexpected(trackLoadFailure(tracks.error()));
    const int n = int(tracks->audioTrackIDs.size());
    if (!requiresMixDown(n))
        return Result{request.path, n, false, std::nullopt};
    if (tracks->videoTracks == 0)
        return std::unexpected(Failure(ExportError(ExportError::Kind::missingVideoTrack)));

    const QString normalized = normalizedTemporaryURL(request.path);
    std::optional<QString> copy;
    const auto failWith = [&](Failure failure) -> std::expected<Result, Failure> {
        removeQuietly(normalized);
        if (copy)
            removeQuietly(*copy);
        return std::unexpected(std::move(failure));
    };

    removeQuietly(normalized);
    MovieMixdownRequest mix;
    mix.inputPath = request.path;
    mix.outputPath = normalized;
    mix.container = request.fileType == VideoFormat::mp4 ? MovieContainer::mpeg4 : MovieContainer::quickTimeMovie;
    mix.audioInputVolume = request.appliesMixdownHeadroom ? mixdownInputVolume(n) : 1.0f;
    mix.sampleRate = kMixedSampleRate;
    mix.channels = kMixedChannels;
    mix.bitRate = kMixedBitRate;
    mix.cancelled = request.cancelled.get();
    mix.progress = request.progress;
    if (auto written = MovieAudioMixdown::write(mix); !written)
        return failWith(failureOf(written.error()));

    if (request.preservesAudioSource) {
        copy = preservedAudioSourceTemporaryURL(request.path);
        removeQuietly(*copy);
        if (const std::error_code ec = keepMultiTrackCopy(request.path, *copy))
            return failWith(fileError(ec));
    }
    const std::error_code replaced = request.replaceItem ? request.replaceItem(normalized, request.path)
                                                         : renameOver(normalized, request.path);
    if (replaced)
        return failWith(fileError(replaced));
    return Result{request.path, n, true, copy};
}

QFuture<std::expected<Result, Failure>> normalizeIfNeeded(Request request)
{
    return QtConcurrent::run(&exporterPool(), [request = std::move(request)] { return normalizeIfNeededBlocking(request); });
}

} // namespace RecordingAudioCompatibilityExporter

QFuture<RecordingAudioNormalizationResult>
normalizeRecordingAudioForCompatibilityIfNeeded(const std::optional<QString>& writerURL, VideoFormat videoFormat,
                                                DiagnosticLogger& logger)
{
    namespace Exporter = RecordingAudioCompatibilityExporter;
    if (!writerURL)
        return QtFuture::makeReadyFuture(RecordingAudioNormalizationResult{});
    Exporter::Request request;
    request.path = *writerURL;
    request.fileType = videoFormat;
    request.preservesAudioSource = true;
    request.appliesMixdownHeadroom = true;
    const QString file = QFileInfo(*writerURL).fileName();
    return Exporter::normalizeIfNeeded(std::move(request))
        .then([&logger, writer = *writerURL, file](const std::expected<Exporter::Result, Exporter::Failure>& outcome) {
            if (!outcome) {
                logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                           u"Recording audio normalization failed; preserving original file"_s,
                           {{u"file"_s, file}, {u"error"_s, outcome.error().description()}});
                return RecordingAudioNormalizationResult{writer, std::nullopt};
            }
            if (!outcome->didNormalize) {
                logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::recording,
                           u"Recording audio normalization skipped"_s,
                           {{u"file"_s, file}, {u"audioTracks"_s, QString::number(outcome->audioTrackCount)}});
                return RecordingAudioNormalizationResult{outcome->outputURL, std::nullopt};
            }
            const int n = outcome->audioTrackCount;
            logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording,
                       u"Recording audio normalized for compatibility"_s,
                       {{u"file"_s, file},
                        {u"sourceAudioTracks"_s, QString::number(n)},
                        {u"outputAudioTracks"_s, u"1"_s},
                        {u"audioCodec"_s, u"aac-lc"_s},
                        {u"sampleRate"_s, u"48000"_s},
                        {u"channels"_s, u"2"_s},
                        {u"mixdownInputVolume"_s, QString::asprintf("%.3f", double(Exporter::mixdownInputVolume(n)))},
                        {u"editorAudioSource"_s,
                         outcome->audioSourceURL ? QFileInfo(*outcome->audioSourceURL).fileName() : u"nil"_s}});
            return RecordingAudioNormalizationResult{outcome->outputURL, outcome->audioSourceURL};
        });
}
