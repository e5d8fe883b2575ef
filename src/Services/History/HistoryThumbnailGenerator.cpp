#include "Services/History/HistoryThumbnailGenerator.h"

#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Shared/Extensions/ProcessWiring.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Media/ImageProcessor.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Shared/Images/OpaqueImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPointer>
#include <QPromise>
#include <QTemporaryFile>

#include <cmath>
#include <filesystem>
#include <list>
#include <system_error>
#include <unordered_map>

using namespace Qt::StringLiterals;

namespace {

constexpr DiagnosticLogCategory kThumbnailLogCategory = DiagnosticLogCategory::history;

Q_LOGGING_CATEGORY(lcThumbnails, "dezavovuru.HistoryThumbnailGenerator")

std::filesystem::path filesystemPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

QString standardized(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

qint64 pixelCost(const QImage& image)
{
    return std::max<qint64>(1, qint64(image.width()) * image.height() * 4);
}

// `image` at `size` by area averaging: each pixel the mean of the source pixels it covers (alpha
// premultiplied, so transparent pixels lend no colour). A null image when it cannot be made.
QImage areaDownscaled(const QImage& image, QSize size)
{
    const QImage::Format format = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    const QImage source = image.format() == format ? image : image.convertToFormat(format);
    QImage scaled(size, format);
    if (source.isNull() || scaled.isNull())
        return {};
    if (const auto resized = sharedImageProcessor().resize(PixelView::of(source), PixelView::of(scaled), Interpolation::area); !resized) {
        qCWarning(lcThumbnails, "%s", qUtf8Printable(resized.error().description()));
        return {};
    }
    return scaled;
}

} // namespace

// An evicting cache of images by key, bounded by count and by total cost; the least recently used
// go first. Thread-safe.
class HistoryThumbnailGenerator::MemoryCache {
public:
    std::optional<QImage> find(const QString& key)
    {
        std::lock_guard lock(m_mutex);
        const auto it = m_entries.find(key);
        if (it == m_entries.end())
            return std::nullopt;
        m_order.splice(m_order.begin(), m_order, it->second.position);
        return it->second.image;
    }

    void insert(const QString& key, const QImage& image, qint64 cost)
    {
        std::lock_guard lock(m_mutex);
        removeLocked(key);
        m_order.push_front(key);
        m_entries.emplace(key, Entry {image, cost, m_order.begin()});
        m_totalCost += cost;
        while (!m_order.empty() && (m_entries.size() > size_t(kMemoryCountLimit) || m_totalCost > kMemoryCostLimit))
            removeLocked(m_order.back());
    }

    void remove(const QString& key)
    {
        std::lock_guard lock(m_mutex);
        removeLocked(key);
    }

private:
    struct Entry {
        QImage image;
        qint64 cost = 1;
        std::list<QString>::iterator position;
    };
    struct Hash {
        size_t operator()(const QString& key) const { return qHash(key); }
    };

    void removeLocked(const QString& key)
    {
        const auto it = m_entries.find(key);
        if (it == m_entries.end())
            return;
        m_totalCost -= it->second.cost;
        m_order.erase(it->second.position);
        m_entries.erase(it);
    }

    std::mutex m_mutex;
    std::list<QString> m_order; // most recently used first
    std::unordered_map<QString, Entry, Hash> m_entries;
    qint64 m_totalCost = 0;
};

struct HistoryThumbnailGenerator::Waiter {
    Completion completion;
    QPointer<const QObject> context;
    bool hasContext = false;
};

HistoryThumbnailGenerator::HistoryThumbnailGenerator(QString thumbnailsDirectory, DiagnosticLogger& logger, Dependencies dependencies)
    : m_thumbnailsDirectory(std::move(thumbnailsDirectory))
    , m_logger(logger)
    , m_dependencies(std::move(dependencies))
    , m_memory(std::make_unique<MemoryCache>())
{
    std::error_code error;
    std::filesystem::create_directories(filesystemPath(m_thumbnailsDirectory), error);
    if (error)
        m_logger.logError(kThumbnailLogCategory, error, u"History thumbnail directory creation failed"_s);
}

HistoryThumbnailGenerator::~HistoryThumbnailGenerator()
{
    m_workers.waitForDone();
}

HistoryThumbnailGenerator& HistoryThumbnailGenerator::shared()
{
    return ProcessWiring<&HistoryThumbnailGenerator::shared>::make();
}

QString HistoryThumbnailGenerator::defaultThumbnailsDirectory(const AppPaths& paths)
{
    return paths.applicationSupport() + u"/HistoryThumbnails"_s;
}

QString HistoryThumbnailGenerator::recordKey(const QUuid& recordId)
{
    return recordId.toString(QUuid::WithoutBraces).toUpper();
}

QString HistoryThumbnailGenerator::legacyThumbnailURL(const QUuid& recordId) const
{
    return QDir(m_thumbnailsDirectory).filePath(recordKey(recordId) + u".jpg"_s);
}

bool HistoryThumbnailGenerator::belongsToRecord(const QString& fileName, const QSet<QString>& recordKeys)
{
    // The name without its last extension is an identifier (the earlier form), or the name starts
    // with an identifier and "-" (identifiers have a fixed length, so the prefix is the first 36).
    const qsizetype dot = fileName.lastIndexOf(u'.');
    if (recordKeys.contains(dot > 0 ? fileName.left(dot) : fileName))
        return true;
    constexpr qsizetype keyLength = 36;
    return fileName.size() > keyLength && fileName.at(keyLength) == u'-' && recordKeys.contains(fileName.left(keyLength));
}

qint64 HistoryThumbnailGenerator::cacheMilliseconds(double secondsSince1970)
{
    return qint64(std::llround(secondsSince1970 * 1000.0)); // llround takes halves away from zero
}

QString HistoryThumbnailGenerator::cacheKey(const CaptureHistoryRecord& record)
{
    const double seconds = double(record.capturedAt.toMSecsSinceEpoch()) / 1000.0;
    return recordKey(record.id) + u"-"_s + kCacheVersion.toString() + u"-"_s + QString::number(cacheMilliseconds(seconds)) + u"-"_s
        + QString::number(record.fileSize);
}

double HistoryThumbnailGenerator::videoFrameSeconds(std::optional<double> duration)
{
    if (!duration || !std::isfinite(*duration) || *duration <= 0)
        return 0;
    return std::min(*duration / 2, 1.0);
}

QString HistoryThumbnailGenerator::thumbnailPath(const CaptureHistoryRecord& record) const
{
    return QDir(m_thumbnailsDirectory).filePath(cacheKey(record) + u".jpg"_s);
}

void HistoryThumbnailGenerator::deliver(const Waiter& waiter, const std::optional<QImage>& image)
{
    // The context is looked at on the GUI thread only, where it lives and dies.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [waiter, image] {
            if (!waiter.hasContext || waiter.context)
                waiter.completion(image);
        },
        Qt::QueuedConnection);
}

void HistoryThumbnailGenerator::loadThumbnailImage(const CaptureHistoryRecord& record, Completion completion, const QObject* context)
{
    const QString key = cacheKey(record);
    Waiter waiter {std::move(completion), context, context != nullptr};
    if (std::optional<QImage> hit = m_memory->find(key)) {
        deliver(waiter, hit);
        return;
    }
    {
        std::lock_guard lock(m_stateMutex);
        auto it = m_inFlight.find(key);
        if (it != m_inFlight.end()) {
            it->push_back(std::move(waiter));
            return;
        }
        std::vector<Waiter> waiters;
        waiters.push_back(std::move(waiter));
        m_inFlight.insert(key, std::move(waiters));
    }
    m_workers.start([this, record, key] {
        const std::optional<QImage> image = resolve(record, key);
        if (image)
            storeInMemory(record.id, key, *image, pixelCost(*image));
        std::vector<Waiter> waiters;
        {
            std::lock_guard lock(m_stateMutex);
            waiters = m_inFlight.take(key);
        }
        for (const Waiter& w : waiters)
            deliver(w, image);
    });
}

QFuture<std::optional<QImage>> HistoryThumbnailGenerator::loadThumbnailImage(const CaptureHistoryRecord& record)
{
    auto promise = std::make_shared<QPromise<std::optional<QImage>>>();
    promise->start();
    QFuture<std::optional<QImage>> future = promise->future();
    loadThumbnailImage(record, [promise](std::optional<QImage> image) {
        promise->addResult(std::move(image));
        promise->finish();
    });
    return future;
}

void HistoryThumbnailGenerator::preloadThumbnails(const QList<CaptureHistoryRecord>& records)
{
    for (const CaptureHistoryRecord& record : records)
        loadThumbnailImage(record, [](std::optional<QImage>) {});
}

std::optional<QImage> HistoryThumbnailGenerator::resolve(const CaptureHistoryRecord& record, const QString& key)
{
    const QString expected = QDir(m_thumbnailsDirectory).filePath(key + u".jpg"_s);
    std::optional<QString> existing;
    if (QFileInfo::exists(expected))
        existing = expected;
    else if (const std::optional<QUrl> stored = record.thumbnailURL();
             stored && QFileInfo(stored->toLocalFile()).fileName() == QFileInfo(expected).fileName())
        existing = stored->toLocalFile();
    if (existing) {
        // A file that cannot be decoded is made anew below.
        if (QImage image = QImageReader(*existing).read(); !image.isNull())
            return image;
    }
    if (!QFileInfo::exists(record.filePath)) {
        qCDebug(lcThumbnails, "File missing, skipping thumbnail: %s", qUtf8Printable(record.fileName));
        m_logger.log(DiagnosticLogLevel::debug, kThumbnailLogCategory, u"History thumbnail skipped; source file missing"_s,
            {{u"fileName"_s, record.fileName}, {u"type"_s, toRaw(record.captureType).toString()}});
        return std::nullopt;
    }
    const std::optional<Generated> generated
        = record.captureType == CaptureHistoryType::video ? generateVideo(record, key) : generateImage(record, key);
    if (!generated)
        return std::nullopt;
    if (m_dependencies.updateThumbnailPath && !generated->path.isEmpty())
        QMetaObject::invokeMethod(
            QCoreApplication::instance(),
            [update = m_dependencies.updateThumbnailPath, id = record.id, path = generated->path] { update(id, path); },
            Qt::QueuedConnection);
    return generated->image;
}

namespace {

// Begun access to a capture file, stopped when it goes.
struct FileAccessScope {
    FileAccessScope(SandboxFileAccessing* access, const QString& path)
    {
        if (access)
            scoped = access->beginAccessingURL(path);
    }
    ~FileAccessScope() { scoped.stop(); }
    ScopedAccess scoped;
};

} // namespace

std::optional<HistoryThumbnailGenerator::Generated> HistoryThumbnailGenerator::generateImage(
    const CaptureHistoryRecord& record, const QString& key)
{
    const FileAccessScope access(m_dependencies.fileAccess, record.filePath);
    // Decoded at thumbnail size where the format allows it (JPEG scales while decoding), else
    // decoded whole and averaged down; the first frame of a GIF; its orientation applied.
    QImageReader reader(record.filePath);
    reader.setAutoTransform(true);
    if (const QSize size = reader.size();
        size.isValid() && std::max(size.width(), size.height()) > kThumbnailPixels && reader.format() == "jpeg")
        reader.setScaledSize(size.scaled(kThumbnailPixels, kThumbnailPixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (!image.isNull() && std::max(image.width(), image.height()) > kThumbnailPixels)
        image = areaDownscaled(image, image.size().scaled(kThumbnailPixels, kThumbnailPixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    if (image.isNull()) {
        qCCritical(lcThumbnails, "Failed to load image for thumbnail: %s", qUtf8Printable(record.fileName));
        m_logger.log(DiagnosticLogLevel::warning, kThumbnailLogCategory, u"History image thumbnail generation failed"_s,
            {{u"fileName"_s, record.fileName}});
        return std::nullopt;
    }
    return save(image, record, key);
}

std::optional<HistoryThumbnailGenerator::Generated> HistoryThumbnailGenerator::generateVideo(
    const CaptureHistoryRecord& record, const QString& key)
{
    const FileAccessScope access(m_dependencies.fileAccess, record.filePath);
    std::expected<QImage, VideoFrameError> frame
        = std::unexpected(VideoFrameError {VideoFrameErrorCode::notInstalled, u"no video reader"_s});
    if (m_dependencies.videos)
        frame = m_dependencies.videos->readFrame(
            record.filePath, videoFrameSeconds(record.duration), QSize(kThumbnailPixels, kThumbnailPixels));
    if (!frame) {
        qCCritical(lcThumbnails, "Failed to generate video thumbnail: %s", qUtf8Printable(frame.error().description()));
        m_logger.logError(
            kThumbnailLogCategory, frame.error(), u"History video thumbnail generation failed"_s, {{u"fileName"_s, record.fileName}});
        return std::nullopt;
    }
    return save(*frame, record, key);
}

std::optional<HistoryThumbnailGenerator::Generated> HistoryThumbnailGenerator::save(
    const QImage& image, const CaptureHistoryRecord& record, const QString& key)
{
    // A record of an earlier version of its file (a card that has not yet seen the rewrite) gets
    // the picture, but no file: its name would tell the wrong version, and writing it would remove
    // the current version's.
    if (QFileInfo(record.filePath).size() != record.fileSize)
        return Generated {{}, image};
    const QString path = QDir(m_thumbnailsDirectory).filePath(key + u".jpg"_s);
    const QString id = recordKey(record.id);
    // Written beside its place and renamed over it, without waiting for the disk: the folder is a
    // cache, and a file lost or cut short by a crash is made again when it does not decode.
    QTemporaryFile file(path + u".XXXXXX"_s);
    if (!file.open()) {
        qCCritical(lcThumbnails, "Failed to create thumbnail destination for %s", qUtf8Printable(id));
        m_logger.log(
            DiagnosticLogLevel::warning, kThumbnailLogCategory, u"History thumbnail destination creation failed"_s, {{u"recordId"_s, id}});
        return std::nullopt;
    }
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(kJPEGQuality);
    const QImage opaque = opaqueOnWhite(image);
    std::error_code renamed;
    const bool written = writer.write(opaque) && file.flush()
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (written) {
        std::filesystem::rename(filesystemPath(file.fileName()), filesystemPath(path), renamed);
        if (!renamed)
            file.setAutoRemove(false);
    }
    if (!written || renamed) {
        qCCritical(lcThumbnails, "Failed to encode thumbnail as JPEG for %s", qUtf8Printable(id));
        m_logger.log(DiagnosticLogLevel::warning, kThumbnailLogCategory, u"History thumbnail JPEG encode failed"_s, {{u"recordId"_s, id}});
        return std::nullopt;
    }
    deleteThumbnailFiles(record.id, path);
    std::error_code error;
    const auto size = std::filesystem::file_size(filesystemPath(path), error);
    if (error) {
        qCCritical(lcThumbnails, "Failed to read thumbnail metadata: %s", error.message().c_str());
        m_logger.logError(kThumbnailLogCategory, error, u"History thumbnail metadata read failed"_s, {{u"recordId"_s, id}});
        return std::nullopt;
    }
    storeInMemory(record.id, key, image, std::max<qint64>(1, qint64(size)));
    return Generated {path, image};
}

void HistoryThumbnailGenerator::storeInMemory(const QUuid& recordId, const QString& key, const QImage& image, qint64 cost)
{
    m_memory->insert(key, image, cost);
    std::lock_guard lock(m_stateMutex);
    m_memoryKeysByRecord[recordId].insert(key);
}

void HistoryThumbnailGenerator::deleteThumbnail(const QUuid& recordId)
{
    deleteThumbnailFiles(recordId, std::nullopt);
    QSet<QString> keys;
    {
        std::lock_guard lock(m_stateMutex);
        keys = m_memoryKeysByRecord.take(recordId);
    }
    for (const QString& key : keys)
        m_memory->remove(key);
}

void HistoryThumbnailGenerator::deleteThumbnailFiles(const QUuid& recordId, const std::optional<QString>& keeping)
{
    const QString prefix = recordKey(recordId) + u"-"_s;
    const std::optional<QString> kept = keeping ? std::optional(standardized(*keeping)) : std::nullopt;
    const QDir folder(m_thumbnailsDirectory);
    // A folder that cannot be listed has nothing to remove.
    const QStringList names = folder.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::NoSort);
    for (const QString& name : names) {
        if (!name.startsWith(prefix))
            continue;
        const QString path = folder.filePath(name);
        if (kept && standardized(path) == *kept)
            continue;
        std::error_code error;
        std::filesystem::remove(filesystemPath(path), error);
        if (error)
            m_logger.logError(kThumbnailLogCategory, error, u"History thumbnail old cache delete failed"_s, {{u"fileName"_s, name}});
    }
    const QString legacy = legacyThumbnailURL(recordId);
    if (kept && standardized(legacy) == *kept)
        return;
    std::error_code error;
    std::filesystem::remove(filesystemPath(legacy), error); // false without error when it is not there
    if (error)
        m_logger.logError(kThumbnailLogCategory, error, u"History thumbnail legacy cache delete failed"_s,
            {{u"fileName"_s, QFileInfo(legacy).fileName()}});
}
