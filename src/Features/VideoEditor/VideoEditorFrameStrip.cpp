#include "Features/VideoEditor/VideoEditorFrameStrip.h"

#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QtConcurrentRun>

using namespace Qt::StringLiterals;

FrameExtractionProfile FrameExtractionProfile::choose(bool hasVideoTrack, QSizeF naturalSize, std::optional<qint64> videoBitRate)
{
    if (!hasVideoTrack)
        return {25, 0, u"default-no-track"_s};
    const double area = naturalSize.width() * naturalSize.height();
    const double rate = videoBitRate ? double(*videoBitRate) : -1;
    if (area >= 7'000'000 || rate >= 80'000'000)
        return {12, 1.0 / 20, u"very-heavy"_s};
    if (area >= 3'700'000 || rate >= 45'000'000)
        return {16, 1.0 / 30, u"heavy"_s};
    return {25, 0, u"default"_s};
}

std::vector<double> FrameExtractionProfile::requestTimes(int count, double totalSeconds)
{
    const int n = std::max(count, 1);
    std::vector<double> times;
    times.reserve(size_t(n));
    for (int i = 0; i < n; ++i)
        times.push_back(n == 1 ? 0.0 : totalSeconds * i / (n - 1));
    return times;
}

VideoEditorFrameStrip::VideoEditorFrameStrip(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

VideoEditorFrameStrip::~VideoEditorFrameStrip()
{
    if (m_cancelled)
        *m_cancelled = true;
    if (m_watcher) {
        m_watcher->disconnect(this);
        // The read ends at its next frame; waiting for it keeps the reader's inputs alive.
        m_watcher->waitForFinished();
    }
}

void VideoEditorFrameStrip::setExtracting(bool extracting)
{
    m_isExtractingFrames = extracting;
    emit isExtractingFramesChanged();
}

void VideoEditorFrameStrip::extractFrames(const QString& path, double durationSeconds, bool hasVideoTrack,
                                          QSizeF naturalSize, std::optional<qint64> videoBitRate)
{
    if (QFileInfo(path).suffix().toLower() == u"gif"_s)
        return;
    if (!(durationSeconds > 0))
        return;
    if (m_cancelled)
        *m_cancelled = true;
    if (m_watcher)
        m_watcher->disconnect(this);

    setExtracting(true);
    const FrameExtractionProfile profile = FrameExtractionProfile::choose(hasVideoTrack, naturalSize, videoBitRate);
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    m_cancelled = cancelled;
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    const std::vector<double> times = FrameExtractionProfile::requestTimes(profile.frameCount, durationSeconds);

    auto watcher = std::make_unique<QFutureWatcher<std::vector<std::optional<QImage>>>>();
    auto* raw = watcher.get();
    connect(raw, &QFutureWatcherBase::finished, this, [this, raw, profile, elapsed] {
        if (m_watcher.get() != raw)
            return;
        QList<QImage> images;
        if (!raw->future().isCanceled() && raw->future().resultCount() > 0)
            for (const std::optional<QImage>& frame : raw->result())
                if (frame && !frame->isNull())
                    images.append(frame->scaled(thumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        m_frameThumbnails = std::move(images);
        emit frameThumbnailsChanged();
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Frame strip extracted"_s,
                          {{u"strategy"_s, profile.strategy},
                           {u"requestedFrames"_s, QString::number(profile.frameCount)},
                           {u"generatedFrames"_s, QString::number(m_frameThumbnails.size())},
                           {u"elapsedMs"_s, QString::number(elapsed->elapsed())}});
        setExtracting(false);
        emit extractionFinished();
    });
    // Without a video stream nothing can be read: the strip stays empty.
    ReadFrames read = hasVideoTrack ? m_deps.readFrames : ReadFrames {};
    watcher->setFuture(QtConcurrent::run([read, path, times, tolerance = profile.toleranceSeconds, cancelled] {
        if (!read)
            return std::vector<std::optional<QImage>> {};
        return read(path, times, tolerance, thumbnailSize, [cancelled] { return cancelled->load(); });
    }));
    if (m_watcher) {
        // The replaced read ends at its next frame; its watcher goes once it has.
        auto* old = m_watcher.release();
        connect(old, &QFutureWatcherBase::finished, old, &QObject::deleteLater);
        if (old->isFinished())
            old->deleteLater();
    }
    m_watcher = std::move(watcher);
}
