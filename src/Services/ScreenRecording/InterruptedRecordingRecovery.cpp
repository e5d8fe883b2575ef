#include "Services/ScreenRecording/InterruptedRecordingRecovery.h"

#include "Platform/Media/MovieWriter.h"
#include "Platform/Media/PlayableMovieRewrite.h"
#include "Services/ScreenRecording/RecordingOutputFinalizer.h"
#include "Services/ScreenRecording/RecordingProcessingLock.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Recording/VideoFormat.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace Qt::StringLiterals;

namespace {

// The writer's files in a processing folder: visible regular files of a recording's container
// (the hidden ones are copies a step in progress was making).
QFileInfoList interruptedMovies(const QString& folder)
{
    QFileInfoList movies;
    for (const QFileInfo& file : QDir(folder).entryInfoList(QDir::Files | QDir::NoSymLinks, QDir::Name)) {
        const std::optional<VideoFormat> format = videoFormatFromRaw(file.suffix().toLower());
        if (format && !file.fileName().startsWith(u'.'))
            movies << file;
    }
    return movies;
}

}  // namespace

bool InterruptedRecordingRecovery::hasInterruptedRecordings() const
{
    const QString root = m_tempCaptures.recordingProcessingDirectory();
    for (const QFileInfo& folder : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks))
        if (!interruptedMovies(folder.filePath()).isEmpty())
            return true;
    return false;
}

QStringList InterruptedRecordingRecovery::recover(const QString& saveDirectory) const
{
    QStringList finished;
    const QString root = m_tempCaptures.recordingProcessingDirectory();
    for (const QFileInfo& folder : QDir(root).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Name)) {
        const QFileInfoList movies = interruptedMovies(folder.filePath());
        if (movies.isEmpty())
            continue;
        const auto lock = RecordingProcessingLock::take(folder.filePath(), RecordingProcessingLock::Mode::exclusive);
        if (!lock) {
            m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording,
                         u"Interrupted recording left alone; a running recording holds its folder"_s,
                         {{u"directory"_s, folder.fileName()}});
            continue;
        }
        const RecordingOutputFinalizer finalizer(m_tempCaptures, m_logger);
        bool left = false;
        for (const QFileInfo& movie : movies) {
            const QString path = movie.filePath();
            const VideoFormat format = videoFormatFromRaw(movie.suffix().toLower()).value_or(VideoFormat::mp4);
            if (auto done = finishInterruptedMovie(path, format == VideoFormat::mp4 ? MovieContainer::mpeg4 : MovieContainer::quickTimeMovie);
                !done)
                m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::recording,
                             u"Interrupted recording kept fragmented"_s, {{u"file"_s, movie.fileName()}, {u"reason"_s, done.error().description}});
            const bool indexed = movieFileHasIndex(path);
            const std::optional<MovieFileFacts> facts = indexed ? m_probe.probe(path) : std::nullopt;
            if (!indexed || (facts && (!facts->durationSeconds || *facts->durationSeconds <= 0))) {
                m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording,
                             u"Interrupted recording held no picture; removed"_s, {{u"file"_s, movie.fileName()}});
                if (!QFile::remove(path))
                    left = true;
                continue;
            }
            const RecordingOutputFinalizer::Outcome outcome = finalizer.finalizeRecordingOutput(
                {path, QDir(saveDirectory).filePath(movie.fileName()), saveDirectory, std::nullopt});
            if (!outcome.finalURL || outcome.shouldPreserveProcessingOutputOnCleanup) {
                left = true;
                continue;
            }
            m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::recording, u"Interrupted recording finished"_s,
                         {{u"file"_s, QFileInfo(*outcome.finalURL).fileName()},
                          {u"processingDirectory"_s, folder.fileName()},
                          {u"finalDirectory"_s, QFileInfo(QFileInfo(*outcome.finalURL).absolutePath()).fileName()}});
            finished << *outcome.finalURL;
        }
        if (!left)
            m_tempCaptures.deleteRecordingProcessingDirectory(folder.filePath());
    }
    return finished;
}
