#include "Features/QuickAccess/ThumbnailGenerator.h"

#include "Features/QuickAccess/ThumbnailScaling.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QScreen>
#include <QThreadPool>

#include <array>
#include <cmath>
#include <thread>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

Q_LOGGING_CATEGORY(lcThumbnailGenerator, "dezavovuru.ThumbnailGenerator")

namespace {

constexpr std::array kImageAttemptDelays{0ms, 100ms, 300ms};

// The system grey of the card placeholder.
const QColor kSystemGray(142, 142, 147);

}  // namespace

ThumbnailGenerator::ThumbnailGenerator(Dependencies dependencies) : m_dependencies(std::move(dependencies))
{
    if (!m_dependencies.screenScale)
        m_dependencies.screenScale = [] { return 1.0; };
    if (!m_dependencies.sleep)
        m_dependencies.sleep = [](std::chrono::milliseconds delay) { std::this_thread::sleep_for(delay); };
}

ThumbnailGenerator& ThumbnailGenerator::shared()
{
    static ThumbnailGenerator generator(Dependencies{
        .fileAccess = &SandboxFileAccessManager::shared(),
        .videoReader = &VideoFrameReader::ffmpeg(),
        .screenScale =
            [] {
                const QScreen* screen = QGuiApplication::primaryScreen();
                return screen ? screen->devicePixelRatio() : 1.0;
            },
        .sleep = {},
    });
    return generator;
}

bool ThumbnailGenerator::isVideoFile(const QString& path)
{
    const QString extension = QFileInfo(path).suffix().toLower();
    return extension == "mov"_L1 || extension == "mp4"_L1 || extension == "m4v"_L1;
}

void ThumbnailGenerator::generate(const QString& path, double maxSize, QObject* context, std::function<void(Result)> done) const
{
    ScopedAccess access = m_dependencies.fileAccess ? m_dependencies.fileAccess->beginAccessingURL(path) : ScopedAccess();
    const double screenScale = m_dependencies.screenScale();
    QThreadPool::globalInstance()->start([dependencies = m_dependencies, path, maxSize, screenScale, access,
                                          target = QPointer<QObject>(context), done = std::move(done)]() mutable {
        Result result = makeThumbnail(dependencies, path, maxSize, screenScale);
        access.stop();
        // The context is checked on the GUI thread, where it can only be destroyed between events.
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [target, result = std::move(result), done = std::move(done)]() mutable {
                if (target)
                    done(std::move(result));
            },
            Qt::QueuedConnection);
    });
}

ThumbnailMaking ThumbnailGenerator::maker() const
{
    return [this](const QString& path, double maxSize, QObject* context, std::function<void(Result)> done) {
        generate(path, maxSize, context, std::move(done));
    };
}

ThumbnailGenerator::Result ThumbnailGenerator::makeThumbnail(const Dependencies& dependencies, const QString& path,
                                                             double maxSize, double screenScale)
{
    if (isVideoFile(path))
        return videoThumbnail(dependencies, path, maxSize, screenScale);
    return Result{imageThumbnail(dependencies, path, maxSize, screenScale), std::nullopt};
}

std::optional<QImage> ThumbnailGenerator::imageThumbnail(const Dependencies& dependencies, const QString& path,
                                                         double maxSize, double screenScale)
{
    const QString fileName = QFileInfo(path).fileName();
    for (size_t i = 0; i < kImageAttemptDelays.size(); ++i) {
        const long attempt = long(i) + 1;
        if (kImageAttemptDelays[i] > 0ms)
            dependencies.sleep(kImageAttemptDelays[i]);
        if (!QFileInfo::exists(path)) {
            qCCritical(lcThumbnailGenerator, "File not found on attempt %ld: %s", attempt, qUtf8Printable(fileName));
            continue;
        }
        QImageReader reader(path);
        reader.setAutoTransform(true);
        reader.setAllocationLimit(imageAllocationLimitMiB);
        const QImage loaded = reader.read();
        if (loaded.isNull()) {
            qCCritical(lcThumbnailGenerator, "NSImage load failed on attempt %ld: %s", attempt, qUtf8Printable(fileName));
            continue;
        }
        const QImage normalized = normalizedToScreenScale(loaded, screenScale);
        const QSizeF points = thumbnailPointSize(normalized);
        if (!(points.width() > 0) || !(points.height() > 0))
            return std::nullopt;
        return scaleThumbnail(normalized, maxSize, screenScale);
    }
    qCCritical(lcThumbnailGenerator, "Thumbnail generation failed after %ld attempts: %s", long(kImageAttemptDelays.size()),
               qUtf8Printable(fileName));
    return std::nullopt;
}

ThumbnailGenerator::Result ThumbnailGenerator::videoThumbnail(const Dependencies& dependencies, const QString& path,
                                                              double maxSize, double screenScale)
{
    Result result;
    if (!dependencies.videoReader) {
        qCCritical(lcThumbnailGenerator, "Failed to generate video thumbnail: %s", "no video reader");
        return result;
    }
    const int bound = std::max(1, int(std::lround(2 * maxSize)));
    VideoFrameRead read = dependencies.videoReader->readFirstFrame(path, QSize(bound, bound));
    if (read.durationSeconds && std::isfinite(*read.durationSeconds))
        result.duration = *read.durationSeconds;
    if (!read.firstFrame) {
        qCCritical(lcThumbnailGenerator, "Failed to generate video thumbnail: %s",
                   qUtf8Printable(read.firstFrame.error().description()));
        return result;
    }
    QImage frame = std::move(*read.firstFrame);
    frame.setDevicePixelRatio(1.0);
    const QImage normalized = normalizedToScreenScale(frame, screenScale);
    result.image = scaleThumbnail(normalized, maxSize, screenScale);
    return result;
}

QImage ThumbnailGenerator::placeholderThumbnail(double side, double drawingScale)
{
    const double density = drawingScale > 1 ? drawingScale : 1.0;
    const int pixels = std::max(1, int(std::lround(side * density)));
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image;
    image.setDevicePixelRatio(density);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    QColor square = kSystemGray;
    square.setAlphaF(0.3f);
    painter.setBrush(square);
    painter.drawRoundedRect(QRectF(0, 0, side, side), 8, 8);
    QColor disc = kSystemGray;
    disc.setAlphaF(0.5f);
    painter.setBrush(disc);
    painter.drawEllipse(QRectF(0.3 * side, 0.3 * side, 0.4 * side, 0.4 * side));
    return image;
}
