#include "Features/VideoEditor/Services/VideoEditorExporter.h"

#include "Features/VideoEditor/Services/VideoEditorExportJournal.h"

#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Media/MovieWriter.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/FileAccess/ScopedAccess.h"
#include "Shared/Extensions/CNumberText.h"
#include "Shared/Localization/Texts/VideoExport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>

using namespace Qt::StringLiterals;

namespace {

// The exporter's console lines (standard output, beside the diagnostic log).
void printExporterLine(const QString& line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

QString exporterFlag(bool value)
{
    return value ? u"true"_s : u"false"_s;
}

QString exporterSeconds(double seconds, int decimals)
{
    return cFormattedNumber(seconds, std::chars_format::fixed, decimals) + u's';
}

QString exporterSizeText(QSizeF size)
{
    return QString::number(qint64(size.width())) + u'x' + QString::number(qint64(size.height()));
}

QString exporterPresetName(ExportPreset preset)
{
    switch (preset) {
    case ExportPreset::mediumQuality: return u"mediumQuality"_s;
    case ExportPreset::highestQuality: return u"highestQuality"_s;
    }
    return u"highestQuality"_s;
}

QString exporterTranscodeKindName(TranscodeError::Kind kind)
{
    using Kind = TranscodeError::Kind;
    switch (kind) {
    case Kind::invalidRequest: return u"invalidRequest"_s;
    case Kind::notInstalled: return u"notInstalled"_s;
    case Kind::openFailed: return u"openFailed"_s;
    case Kind::noVideoStream: return u"noVideoStream"_s;
    case Kind::missingAudioTrack: return u"missingAudioTrack"_s;
    case Kind::decodeFailed: return u"decodeFailed"_s;
    case Kind::stageFailed: return u"stageFailed"_s;
    case Kind::encodeFailed: return u"encodeFailed"_s;
    case Kind::writeFailed: return u"writeFailed"_s;
    case Kind::cancelled: return u"cancelled"_s;
    }
    return u"encodeFailed"_s;
}

// The run's end as the export's status number: 3 completed, 4 failed, 5 cancelled.
int exporterRunStatus(const std::expected<TranscodeResult, TranscodeError>& outcome)
{
    if (outcome)
        return 3;
    return outcome.error().kind == TranscodeError::Kind::cancelled ? 5 : 4;
}

// Exports wait on the disk and the pipeline's threads; they get a pool of their own.
QThreadPool& exporterPool()
{
    static QThreadPool* pool = [] {
        auto* created = new QThreadPool;
        created->setMaxThreadCount(2);
        return created;
    }();
    return *pool;
}

void removeExporterTemporary(const QString& path)
{
    QFile::remove(path);
}

// What each route writes to the log and the console.
struct ExportRouteTexts {
    QString consolePrefix;
    QString failed;     // logError message of a failed transcode
    QString completed;  // the completion entry
};

ExportRouteTexts exportRouteTexts(VideoEditorExportRoute route)
{
    switch (route) {
    case VideoEditorExportRoute::composition:
        return {u"🔍 [ZoomExport]"_s, u"Zoom export failed"_s, u"Zoom export completed"_s};
    case VideoEditorExportRoute::standard:
        return {u"📹 [Export]"_s, u"Standard export failed"_s, u"Standard video export completed"_s};
    case VideoEditorExportRoute::videoOnly:
        return {u"📹 [Export] Video-only:"_s, u"Video-only export failed"_s, u"Video-only export completed"_s};
    }
    return {};
}

// One export on the worker thread: plan, transcode into the temporary, mix the sound down,
// rename over the destination. Every way out but success removes the temporary.
class ExportRun {
public:
    ExportRun(const VideoEditorExporter::Dependencies& dependencies, const VideoEditorExportSnapshot& snapshot,
              QString temporary, QString destination, VideoEditorExporter::Progress progress)
        : m_deps(dependencies)
        , m_snapshot(snapshot)
        , m_temporary(std::move(temporary))
        , m_destination(std::move(destination))
        , m_output(QFileInfo(m_destination).fileName())
        , m_progress(std::move(progress))
    {
    }

    VideoEditorExporter::Outcome run()
    {
        if (!inputIsTheOpenedFile())
            return refuseChangedInput();
        const std::optional<MovieFileFacts> facts = m_deps.probe.probe(m_snapshot.assetPath);
        m_plan = planExport(m_snapshot, facts, m_temporary);
        m_texts = exportRouteTexts(m_plan.route);
        TranscodeRequest& request = m_plan.request;
        // Never more than the input holds: the pipeline would fill the rest with a still frame
        // and silence.
        if (facts && facts->durationSeconds) {
            auto fitted = fittedExportSpans(request.spans, *facts->durationSeconds, request.frameDuration);
            if (!fitted) {
                printExporterLine(u"❌ [Export] Kept range runs past the end of the source"_s);
                log(DiagnosticLogLevel::error, u"Video export refused; the kept range runs past the end of the source"_s,
                    {{u"trim"_s, exporterSeconds(m_snapshot.trimStart, 2) + u'-' + exporterSeconds(m_snapshot.trimEnd, 2)},
                     {u"sourceDuration"_s, exporterSeconds(*facts->durationSeconds, 2)},
                     {u"output"_s, m_output}});
                return fail(VideoEditorExporter::ExportError::rangePastEnd);
            }
            request.spans = std::move(*fitted);
        }

        std::unique_ptr<ZoomCompositor> compositor;
        switch (m_plan.route) {
        case VideoEditorExportRoute::composition:
            compositor = std::make_unique<ZoomCompositor>(*m_plan.compositor);
            logCompositionStart(*compositor);
            request.outputSize = QSize(int(std::lround(compositor->paddedRenderSize().width())),
                                       int(std::lround(compositor->paddedRenderSize().height())));
            request.videoStage = [this, raw = compositor.get(), frames = std::make_shared<std::atomic<qint64>>(0)](
                                     const QImage& source, double seconds) -> std::expected<QImage, QString> {
                const qint64 frameNumber = ++*frames;
                if (frameNumber == 1 || frameNumber % 30 == 0)
                    printExporterLine(u"🎥 [Compositor] Processing frame %1 at time %2s"_s.arg(frameNumber).arg(
                        cFormattedNumber(seconds, std::chars_format::fixed, 3)));
                ZoomCompositor::FrameResult frame = raw->renderFrame(source, seconds);
                if (!frame) {
                    const std::lock_guard lock(m_stageMutex);
                    if (!m_stageError)
                        m_stageError = frame.error();
                    return std::unexpected(frame.error().description());
                }
                return std::move(*frame);
            };
            request.stagePassesThrough = [raw = compositor.get()](double seconds) { return raw->passesThrough(seconds); };
            break;
        case VideoEditorExportRoute::standard:
            printExporterLine(u"📹 [Export] Standard export starting"_s);
            log(DiagnosticLogLevel::info, u"Standard export"_s,
                {{u"trim"_s, exporterSeconds(m_snapshot.trimStart, 2) + u'-' + exporterSeconds(m_snapshot.trimEnd, 2)},
                 {u"output"_s, m_output}});
            logResize();
            break;
        case VideoEditorExportRoute::videoOnly:
            log(DiagnosticLogLevel::info, u"Video-only export started"_s, {{u"output"_s, m_output}});
            logResize();
            break;
        }
        request.progress = progressForwarder();

        const auto transcoded = m_deps.pipeline.transcode(request);
        compositor.reset();
        if (m_plan.route == VideoEditorExportRoute::standard) {
            const QString status = QString::number(exporterRunStatus(transcoded));
            printExporterLine(u"📹 [Export] Export status: "_s + status);
            log(DiagnosticLogLevel::debug, u"Standard video export finished"_s, {{u"status"_s, status}});
        }
        if (!transcoded)
            return failTranscode(transcoded.error());
        // Replaced or rewritten while it was read: the output mixes two files.
        if (!inputIsTheOpenedFile())
            return refuseChangedInput();

        const bool fileExists = QFileInfo(m_temporary).isFile();
        printExporterLine(m_texts.consolePrefix + u" Exported file exists: "_s + exporterFlag(fileExists));
        if (!fileExists) {
            log(DiagnosticLogLevel::error, m_texts.completed, {{u"output"_s, m_output}, {u"fileExists"_s, u"false"_s}});
            return fail(VideoEditorExporter::ExportError::exportFailed);
        }
        if (m_plan.route == VideoEditorExportRoute::composition && m_snapshot.hasSpeedSegments) {
            const double expected = m_snapshot.speedTimeMap.scaledDuration;
            if (std::abs(transcoded->durationSeconds - expected) > 0.1) {
                printExporterLine(u"⚠️ [ZoomExport] Scaled duration mismatch: actual=%1 expected=%2"_s
                                      .arg(transcoded->durationSeconds)
                                      .arg(expected));
                log(DiagnosticLogLevel::warning, u"Speed-scaled composition duration mismatch"_s,
                    {{u"actual"_s, cFormattedNumber(transcoded->durationSeconds, std::chars_format::fixed, 3)},
                     {u"expected"_s, cFormattedNumber(expected, std::chars_format::fixed, 3)}});
            }
        }
        log(DiagnosticLogLevel::info, m_texts.completed, {{u"output"_s, m_output}, {u"fileExists"_s, u"true"_s}});
        if (m_plan.route == VideoEditorExportRoute::composition)
            printExporterLine(u"✅ [ZoomExport] Export completed successfully!"_s);

        if (m_plan.route != VideoEditorExportRoute::videoOnly) {
            if (auto normalized = normalizeAudio(); !normalized)
                return fail(std::move(normalized.error()));
        }

        if (std::rename(QFile::encodeName(m_temporary).constData(), QFile::encodeName(m_destination).constData()) != 0) {
            const std::error_code error(errno, std::generic_category());
            m_deps.logger.logError(DiagnosticLogCategory::export_, error, u"Video export could not replace the destination"_s,
                                   {{u"output"_s, m_output}});
            VideoEditorExportFailure failure(error);
            failure.setDestination(m_destination);
            return fail(std::move(failure));
        }
        return {};
    }

private:
    bool inputIsTheOpenedFile() const
    {
        if (!m_snapshot.checksAssetIdentity)
            return true;
        const std::optional<VideoEditorSourceIdentity> now = VideoEditorSourceIdentity::of(m_snapshot.assetPath);
        return now && m_snapshot.assetIdentity && *now == *m_snapshot.assetIdentity;
    }

    VideoEditorExporter::Outcome refuseChangedInput()
    {
        printExporterLine(u"❌ [Export] Source file changed since it was opened: "_s + m_snapshot.assetPath);
        log(DiagnosticLogLevel::error, u"Video export refused; the source file changed since it was opened"_s,
            {{u"file"_s, QFileInfo(m_snapshot.assetPath).fileName()}, {u"output"_s, m_output}});
        return fail(VideoEditorExporter::ExportError::sourceChanged);
    }

    void log(DiagnosticLogLevel level, const QString& message, const DiagnosticContext& context = {})
    {
        m_deps.logger.log(level, DiagnosticLogCategory::export_, message, context);
    }

    VideoEditorExporter::Outcome fail(VideoEditorExportFailure failure)
    {
        removeExporterTemporary(m_temporary);
        return std::unexpected(std::move(failure));
    }

    void logCompositionStart(const ZoomCompositor& compositor)
    {
        printExporterLine(u"🔍 [ZoomExport] Starting export with zooms"_s);
        log(DiagnosticLogLevel::info, u"Zoom export started"_s,
            {{u"zoomSegments"_s, QString::number(m_snapshot.zoomSegments.size())},
             {u"trim"_s, exporterSeconds(m_snapshot.trimStart, 1) + u'-' + exporterSeconds(m_snapshot.trimEnd, 1)},
             {u"size"_s, exporterSizeText(m_snapshot.naturalSize)}});
        const bool trimmed = m_snapshot.trimStart > 0.1 || m_snapshot.duration - m_snapshot.trimEnd > 0.1;
        printExporterLine(u"🔍 [ZoomExport] Has trim changes: "_s + exporterFlag(trimmed));
        printExporterLine(u"🔍 [ZoomExport] Adjusted zooms count: "_s + QString::number(m_plan.compositor->zooms.size()));
        printExporterLine(u"🔍 [ZoomExport] Render size: "_s + exporterSizeText(compositor.renderSize()) + u", output "_s
                          + exporterSizeText(compositor.paddedRenderSize()));
        const bool speedScaled = m_snapshot.hasSpeedSegments && !m_snapshot.speedTimeMap.spans.isEmpty();
        const double outputSeconds = speedScaled ? m_snapshot.speedTimeMap.scaledDuration
                                                 : std::max(0.0, m_snapshot.trimEnd - m_snapshot.trimStart);
        if (speedScaled)
            printExporterLine(u"🔍 [ZoomExport] video scaled → duration %1s"_s.arg(outputSeconds));
        printExporterLine(u"🎬 [ZoomCompositor] Creating video composition"_s);
        printExporterLine(u"🎬 [ZoomCompositor] Render size: "_s + exporterSizeText(compositor.renderSize()));
        printExporterLine(u"🎬 [ZoomCompositor] Time range: 0s - %1s"_s.arg(outputSeconds));
        printExporterLine(u"🎬 [ZoomCompositor] Zooms to apply: "_s + QString::number(compositor.zooms().size()));

        const std::vector<TranscodeAudioTrack>& tracks = m_plan.request.audioTracks;
        if (m_snapshot.exportSettings.audioMode == AudioExportMode::mute) {
            printExporterLine(u"🔍 [ZoomExport] Audio muted, skipping audio tracks"_s);
            return;
        }
        if (tracks.empty()) {
            printExporterLine(u"🔍 [ZoomExport] No audio tracks in source"_s);
            return;
        }
        if (speedScaled)
            for (size_t i = 0; i < tracks.size(); ++i)
                printExporterLine(u"🔍 [ZoomExport] audio scaled → duration %1s"_s.arg(outputSeconds));
        printExporterLine(u"🔍 [ZoomExport] Added %1 audio track(s)"_s.arg(tracks.size()));
        if (m_snapshot.exportSettings.audioMode == AudioExportMode::custom) {
            std::vector<VideoEditorAudioTrackRole> roles = m_snapshot.audioTrackRoles;
            if (roles.size() != tracks.size())
                roles = VideoEditorAudioTrackRole::rolesForAudioTrackCount(int(tracks.size()));
            for (size_t i = 0; i < tracks.size(); ++i)
                printExporterLine(u"🔍 [ZoomExport] Applied %1 volume: %2"_s.arg(roles[i].localizedLabel()).arg(tracks[i].volume));
        }
        if (m_snapshot.hasSpeedSegments && !m_snapshot.speedTimeMap.isIdentity())
            printExporterLine(u"🔍 [ZoomExport] Applied .spectral pitch preservation to %1 audio track(s)"_s.arg(tracks.size()));
    }

    void logResize()
    {
        if (!m_plan.request.outputSize)
            return;
        const QString size = exporterSizeText(QSizeF(*m_plan.request.outputSize));
        printExporterLine(m_texts.consolePrefix + u" Applied custom dimensions: "_s + size);
        if (m_plan.route == VideoEditorExportRoute::standard)
            log(DiagnosticLogLevel::debug, u"Applied custom dimensions"_s, {{u"size"_s, size}});
    }

    // The pipeline's fraction, handed to the GUI thread; the composed route also traces each tenth.
    std::function<void(float)> progressForwarder()
    {
        const bool traces = m_plan.route == VideoEditorExportRoute::composition;
        if (!m_progress && !traces)
            return {};
        auto lastTenth = std::make_shared<int>(-1);
        return [progress = m_progress, traces, lastTenth](float fraction) {
            if (traces && int(fraction * 10) > *lastTenth) {
                *lastTenth = int(fraction * 10);
                printExporterLine(u"🔍 [ZoomExport] Export progress: %1%"_s.arg(int(fraction * 100)));
            }
            if (progress)
                QMetaObject::invokeMethod(QCoreApplication::instance(), [progress, fraction] { progress(fraction); },
                                          Qt::QueuedConnection);
        };
    }

    VideoEditorExporter::Outcome failTranscode(const TranscodeError& error)
    {
        std::optional<ZoomCompositorError> stageError;
        {
            const std::lock_guard lock(m_stageMutex);
            stageError = m_stageError;
        }
        VideoEditorExportFailure failure = error.kind == TranscodeError::Kind::stageFailed && stageError
            ? VideoEditorExportFailure(*stageError)
            : VideoEditorExportFailure(error);
        failure.setDestination(m_destination);
        if (error.kind == TranscodeError::Kind::noVideoStream) {
            if (m_plan.route == VideoEditorExportRoute::composition)
                log(DiagnosticLogLevel::error, u"No video track in source asset"_s);
            else if (m_plan.route == VideoEditorExportRoute::videoOnly)
                log(DiagnosticLogLevel::error, u"Video-only export failed; source video track missing"_s);
        }
        if (m_plan.route == VideoEditorExportRoute::composition)
            printExporterLine(u"❌ [ZoomExport] Export failed: "_s + failure.description());
        else
            printExporterLine(u"📹 [Export] Export error: "_s + failure.description());
        m_deps.logger.logError(DiagnosticLogCategory::export_, failure, m_texts.failed, {{u"output"_s, m_output}});
        return fail(std::move(failure));
    }

    std::expected<void, VideoEditorExportFailure> normalizeAudio()
    {
        namespace Compatibility = RecordingAudioCompatibilityExporter;
        Compatibility::Request request;
        request.path = m_temporary;
        request.fileType = m_plan.request.container == MovieContainer::quickTimeMovie ? VideoFormat::mov : VideoFormat::mp4;
        request.preservesAudioSource = false;
        request.appliesMixdownHeadroom = false;
        const auto result = Compatibility::normalizeIfNeededBlocking(request);
        if (!result) {
            m_deps.logger.logError(DiagnosticLogCategory::export_, result.error(), u"Video export audio normalization failed"_s,
                                   {{u"output"_s, m_output}});
            return std::unexpected(VideoEditorExportFailure(result.error()));
        }
        if (result->didNormalize)
            log(DiagnosticLogLevel::info, u"Video export audio normalized for compatibility"_s,
                {{u"output"_s, m_output},
                 {u"sourceAudioTracks"_s, QString::number(result->audioTrackCount)},
                 {u"outputAudioTracks"_s, u"1"_s}});
        else
            log(DiagnosticLogLevel::debug, u"Video export audio normalization skipped"_s,
                {{u"output"_s, m_output}, {u"audioTracks"_s, QString::number(result->audioTrackCount)}});
        return {};
    }

    VideoEditorExporter::Dependencies m_deps;
    const VideoEditorExportSnapshot& m_snapshot;
    QString m_temporary;
    QString m_destination;
    QString m_output;  // the destination's file name, for the log
    VideoEditorExporter::Progress m_progress;
    VideoEditorExportPlan m_plan;
    ExportRouteTexts m_texts;
    std::mutex m_stageMutex;
    std::optional<ZoomCompositorError> m_stageError;
};

// The run's entry in the journal of partial exports; none (logged) when it could not be written.
std::shared_ptr<VideoEditorExportJournal::Entry> journalPartialFiles(const VideoEditorExporter::Dependencies& dependencies,
                                                                     const QStringList& partialFiles)
{
    std::shared_ptr<VideoEditorExportJournal::Entry> entry = dependencies.journal.begin(partialFiles);
    if (!entry)
        dependencies.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::export_,
                                u"Partial export not listed for clean-up after a crash"_s);
    return entry;
}

} // namespace

QString VideoEditorExportFailure::description() const
{
    if (m_destination) {
        std::optional<QString> reason;
        if (const auto* transcode = as<TranscodeError>(); transcode && transcode->kind == TranscodeError::Kind::writeFailed) {
            // FFmpeg's code of a system error is the negated errno.
            reason = transcode->code < 0 && transcode->code > -4096
                ? QString::fromStdString(std::generic_category().message(-transcode->code))
                : transcode->detail;
        } else if (const auto* system = as<std::error_code>()) {
            reason = QString::fromStdString(system->message());
        }
        if (reason) {
            const QFileInfo file(*m_destination);
            return L10n::VideoExport::writeFailed(file.fileName(), QDir::toNativeSeparators(file.absolutePath()), *reason);
        }
    }
    return std::visit(
        [](const auto& error) -> QString {
            using E = std::decay_t<decltype(error)>;
            if constexpr (std::is_same_v<E, VideoEditorExporter::ExportError>)
                return VideoEditorExporter::description(error);
            else if constexpr (std::is_same_v<E, std::error_code>)
                return QString::fromStdString(error.message());
            else
                return error.description();
        },
        m_value);
}

QString VideoEditorExportFailure::domain() const
{
    return std::visit(
        [](const auto& error) -> QString {
            using E = std::decay_t<decltype(error)>;
            if constexpr (std::is_same_v<E, VideoEditorExporter::ExportError>)
                return u"VideoEditorExporter::ExportError"_s;
            else if constexpr (std::is_same_v<E, TranscodeError>)
                return u"TranscodeError."_s + exporterTranscodeKindName(error.kind);
            else if constexpr (std::is_same_v<E, ZoomCompositorError>)
                return u"ZoomCompositorError"_s;
            else if constexpr (std::is_same_v<E, std::error_code>)
                return QString::fromLatin1(error.category().name());
            else
                return error.domain();
        },
        m_value);
}

qint64 VideoEditorExportFailure::code() const
{
    return std::visit(
        [](const auto& error) -> qint64 {
            using E = std::decay_t<decltype(error)>;
            if constexpr (std::is_same_v<E, VideoEditorExporter::ExportError>)
                return qint64(error);
            else if constexpr (std::is_same_v<E, TranscodeError>)
                return error.code;
            else if constexpr (std::is_same_v<E, ZoomCompositorError>)
                return qint64(error.kind);
            else if constexpr (std::is_same_v<E, std::error_code>)
                return error.value();
            else
                return error.code();
        },
        m_value);
}

std::optional<QString> VideoEditorExportFailure::underlying() const
{
    if (const auto* transcode = as<TranscodeError>(); transcode && !transcode->detail.isEmpty())
        return transcode->detail;
    if (const auto* compatibility = as<RecordingAudioCompatibilityExporter::Failure>())
        return compatibility->underlying();
    return std::nullopt;
}

namespace VideoEditorExporter {

VideoEditorExportSnapshot exportSnapshot(VideoEditorState& state)
{
    VideoEditorExportSnapshot snapshot;
    snapshot.sourcePath = state.sourceURL();
    snapshot.assetPath = state.assetURL();
    snapshot.checksAssetIdentity = true;
    snapshot.assetIdentity = state.assetIdentity();
    snapshot.duration = state.duration().seconds();
    snapshot.trimStart = state.timeline().trimStart().seconds();
    snapshot.trimEnd = state.timeline().trimEnd().seconds();
    snapshot.naturalSize = state.naturalSize();
    snapshot.zoomSegments = state.timeline().zoomSegments();
    for (const ZoomSegment& zoom : snapshot.zoomSegments)
        if (zoom.zoomType == ZoomType::auto_)
            snapshot.autoFocusPaths.insert(zoom.id(), state.autoFocusPath(zoom));
    snapshot.zoomTransitionDuration = state.zoomTransitionDuration();
    const VideoEditorBackground& background = state.background();
    snapshot.backgroundStyle = background.backgroundStyle();
    snapshot.backgroundPadding = background.backgroundPadding();
    snapshot.backgroundCornerRadius = background.backgroundCornerRadius();
    snapshot.backgroundShadowIntensity = background.backgroundShadowIntensity();
    snapshot.hasSpeedSegments = state.hasSpeedSegments();
    snapshot.speedTimeMap = state.speedTimeMap();
    snapshot.effectiveOutputDuration = state.effectiveOutputDuration().seconds();
    snapshot.exportSettings = state.exportSettings();
    snapshot.audioTrackRoles = state.audioTrackRoles();
    return snapshot;
}

QFuture<Outcome> exportTrimmed(const Dependencies& dependencies, VideoEditorState& state, const QString& destination,
                               Progress progress)
{
    return exportSnapshotTo(dependencies, exportSnapshot(state), destination, std::move(progress));
}

QFuture<Outcome> exportSnapshotTo(const Dependencies& dependencies, VideoEditorExportSnapshot snapshot,
                                  const QString& destination, Progress progress)
{
    const VideoEditorExportNeeds needs = exportNeeds(snapshot);
    dependencies.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::export_, u"Video export started"_s,
                            {{u"file"_s, QFileInfo(snapshot.sourcePath).fileName()},
                             {u"hasZooms"_s, exporterFlag(needs.hasZooms)},
                             {u"hasBackground"_s, exporterFlag(needs.hasBackground)},
                             {u"hasCustomAudio"_s, exporterFlag(needs.hasCustomAudio)},
                             {u"hasSpeed"_s, exporterFlag(needs.hasSpeed)},
                             {u"quality"_s, exporterPresetName(exportPreset(snapshot.exportSettings.quality))}});

    const QFileInfo target(destination);
    auto access = std::make_shared<ScopedAccess>(dependencies.fileAccess.beginAccessingURL(target.absolutePath()));
    const QString finalPath = QDir(access->url()).filePath(target.fileName());
    const QString temporary = exportTemporaryPath(finalPath);
    std::shared_ptr<VideoEditorExportJournal::Entry> listed = journalPartialFiles(dependencies, {temporary});

    return QtConcurrent::run(&exporterPool(),
                             [dependencies, snapshot = std::move(snapshot), temporary, finalPath,
                              progress = std::move(progress)]() -> Outcome {
                                 return ExportRun(dependencies, snapshot, temporary, finalPath, progress).run();
                             })
        .then(QCoreApplication::instance(), [access, listed](Outcome outcome) {
            access->stop();
            return outcome;
        });
}

QFuture<Outcome> replaceOriginal(const Dependencies& dependencies, VideoEditorState& state, Progress progress)
{
    auto replacement = std::make_shared<OriginalReplacement>(
        OriginalReplacement::Dependencies {dependencies.fileAccess, dependencies.logger, dependencies.metadataStore,
                                           dependencies.fileSystem},
        state.originalURL(), state.file().fileExtension());
    printExporterLine(u"📹 [ReplaceOriginal] Temp URL: "_s + replacement->temporaryPath());
    printExporterLine(u"📹 [ReplaceOriginal] Source URL: "_s + state.sourceURL());
    printExporterLine(u"📹 [ReplaceOriginal] Original URL (target): "_s + state.originalURL());

    std::shared_ptr<VideoEditorExportJournal::Entry> listed = journalPartialFiles(dependencies, {replacement->temporaryPath()});

    return exportTrimmed(dependencies, state, replacement->temporaryPath(), std::move(progress))
        .then(QCoreApplication::instance(), [replacement, listed, original = state.originalURL()](Outcome outcome) -> Outcome {
            if (!outcome) {
                // The file the user knows is the original, not its hidden stand-in.
                if (outcome.error().destination())
                    outcome.error().setDestination(original);
                printExporterLine(u"❌ [ReplaceOriginal] Export failed: "_s + outcome.error().description());
                replacement->abandon();
                return outcome;
            }
            if (auto committed = replacement->commit(); !committed) {
                printExporterLine(u"❌ [ReplaceOriginal] Error during replacement: "_s + committed.error().description());
                return std::unexpected(VideoEditorExportFailure(committed.error()));
            }
            printExporterLine(u"✅ [ReplaceOriginal] Replacement complete!"_s);
            return {};
        });
}

} // namespace VideoEditorExporter
