#include "Services/Cloud/CloudUploadThumbnails.h"

#include "Services/Cloud/CloudUploadRecord.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Images/HeifImageDecoding.h"

#include "Platform/Core/AppPaths.h"
#include "Platform/Core/AtomicFileWriter.h"
#include "Platform/Core/SerialQueue.h"
#include "Platform/Media/VideoFrameReader.h"
#include "Shared/Images/OpaqueImage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPointer>
#include <QtConcurrentRun>

#include <filesystem>
#include <system_error>

using namespace Qt::StringLiterals;

namespace {

constexpr DiagnosticLogCategory kThumbnailLogCategory = DiagnosticLogCategory::cloud;

std::filesystem::path fsPath(const QString& path)
{
    return std::filesystem::path(QFile::encodeName(path).toStdString());
}

std::error_code makeDirectory(const QString& directory)
{
    std::error_code error;
    std::filesystem::create_directories(fsPath(directory), error);
    return error;
}

// The file's bytes, empty when it cannot be read. A copy, not a mapping: a file that someone
// truncates or rewrites in place while its preview is made would fault a reader of the mapping.
QByteArray readWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The picture in `bytes` at most `pixels` on its longer side (never enlarged), upright; null
// when it cannot be decoded within the allocation limit.
QImage decodeThumbnail(const QByteArray& bytes, int pixels)
{
    QImage image;
    if (HeifImageDecoding::isHeif(bytes)) {
        image = HeifImageDecoding::decode(bytes, qint64(CloudUploadThumbnails::kAllocationLimitMiB) << 20);
    } else {
        QBuffer buffer;
        buffer.setData(bytes);
        buffer.open(QIODevice::ReadOnly);
        QImageReader reader(&buffer);
        reader.setAllocationLimit(CloudUploadThumbnails::kAllocationLimitMiB);
        reader.setAutoTransform(true);
        // Decoded at thumbnail size where the format allows it (JPEG scales while decoding).
        if (const QSize size = reader.size(); size.isValid() && std::max(size.width(), size.height()) > pixels)
            reader.setScaledSize(size.scaled(pixels, pixels, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
        image = reader.read();
    }
    if (!image.isNull() && std::max(image.width(), image.height()) > pixels)
        image = image.scaled(pixels, pixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}

enum class JpegWrite { written, openFailed, encodeFailed, commitFailed };

// Writes `image` as a JPEG at `path` atomically: the old file stays until the new one is complete.
JpegWrite writeJpeg(const QImage& image, const QString& path, DiagnosticErrorInfo* failure = nullptr)
{
    AtomicFileWriter file(path);
    const auto failed = [&](JpegWrite result) {
        if (failure) {
            const FileWriteError error = file.error().value_or(FileWriteError{EIO, path});
            *failure = {error.domain(), qint64(error.code), error.description(), {}};
        }
        return result;
    };
    if (!file.open())
        return failed(JpegWrite::openFailed);
    QImageWriter writer(&file, "jpeg");
    writer.setQuality(CloudUploadThumbnails::kJPEGQuality);
    const QImage opaque = opaqueOnWhite(image);
    // A write the file refused is the commit's failure, not the encoder's.
    if (!writer.write(opaque) && !file.error())
        return failed(JpegWrite::encodeFailed);
    if (!file.commit())
        return failed(JpegWrite::commitFailed);
    return JpegWrite::written;
}

} // namespace

CloudUploadThumbnails::CloudUploadThumbnails(QString thumbnailsDirectory, DiagnosticLogger& logger, const VideoFrameReader* videos)
    : m_directory(std::move(thumbnailsDirectory)), m_logger(logger), m_videos(videos)
{
}

CloudUploadThumbnails::~CloudUploadThumbnails()
{
    m_workers.waitForDone();
}

QString CloudUploadThumbnails::defaultThumbnailsDirectory(const AppPaths& paths)
{
    return QDir(paths.applicationSupport()).filePath(u"thumbnails"_s);
}

QString CloudUploadThumbnails::thumbnailPath(const QUuid& recordId) const
{
    return QDir(m_directory).filePath(cloudThumbnailFileName(recordId));
}

void CloudUploadThumbnails::start(std::function<bool()> work, Completion completion, const QObject* context)
{
    const bool hasContext = context != nullptr;
    QPointer<QObject> guard(const_cast<QObject*>(context));
    (void)QtConcurrent::run(&m_workers, [work = std::move(work), completion = std::move(completion), hasContext, guard] {
        const bool written = work();
        if (!completion)
            return;
        // The context is looked at on the GUI thread, where it lives.
        runOnGuiThread([completion, written, hasContext, guard] {
            if (!hasContext || guard)
                completion(written);
        });
    });
}

bool CloudUploadThumbnails::savePreview(const QString& filePath, const QString& contentType, const QUuid& recordId,
                                        Completion completion, const QObject* context)
{
    if (contentType.startsWith(u"image/"_s))
        saveThumbnail(filePath, recordId, std::move(completion), context);
    else if (contentType.startsWith(u"video/"_s))
        saveVideoThumbnail(filePath, recordId, std::move(completion), context);
    else
        return false;
    return true;
}

void CloudUploadThumbnails::saveThumbnail(const QString& filePath, const QUuid& recordId, Completion completion,
                                          const QObject* context)
{
    start([this, filePath, recordId] { return writeImage(filePath, recordId); }, std::move(completion), context);
}

void CloudUploadThumbnails::saveVideoThumbnail(const QString& filePath, const QUuid& recordId, Completion completion,
                                               const QObject* context)
{
    start([this, filePath, recordId] { return writeVideoFrame(filePath, recordId); }, std::move(completion), context);
}

bool CloudUploadThumbnails::writeImage(const QString& filePath, const QUuid& recordId) const
{
    const QByteArray bytes = readWholeFile(filePath);
    if (bytes.isEmpty()) {
        m_logger.log(DiagnosticLogLevel::warning, kThumbnailLogCategory, u"Cloud upload thumbnail skipped; image could not be loaded"_s,
                     {{u"fileName"_s, QFileInfo(filePath).fileName()}});
        return false;
    }
    return writeImageThumbnail(bytes, QFileInfo(filePath).fileName(), recordId);
}

bool CloudUploadThumbnails::writeImageThumbnail(const QByteArray& bytes, const QString& fileName, const QUuid& recordId) const
{
    const DiagnosticContext context{{u"fileName"_s, fileName}};
    const QImage image = decodeThumbnail(bytes, kImagePixels);
    if (image.isNull()) {
        m_logger.log(DiagnosticLogLevel::warning, kThumbnailLogCategory, u"Cloud upload thumbnail skipped; image could not be loaded"_s,
                     context);
        return false;
    }
    if (const std::error_code error = makeDirectory(m_directory)) {
        m_logger.logError(kThumbnailLogCategory, error, u"Cloud upload thumbnail directory creation failed"_s, context);
        return false;
    }
    switch (writeJpeg(image, thumbnailPath(recordId))) {
    case JpegWrite::written:
        return true;
    case JpegWrite::openFailed:
        m_logger.log(DiagnosticLogLevel::warning, kThumbnailLogCategory, u"Cloud upload thumbnail write failed"_s, context);
        return false;
    case JpegWrite::encodeFailed:
    case JpegWrite::commitFailed:
        m_logger.log(DiagnosticLogLevel::warning, kThumbnailLogCategory, u"Cloud upload thumbnail encoding failed"_s, context);
        return false;
    }
    return false;
}

bool CloudUploadThumbnails::writeVideoFrame(const QString& filePath, const QUuid& recordId) const
{
    const DiagnosticContext context{{u"fileName"_s, QFileInfo(filePath).fileName()}};
    const QString message = u"Cloud upload video thumbnail extraction failed"_s;
    if (!m_videos) {
        m_logger.logError(kThumbnailLogCategory, VideoFrameError{VideoFrameErrorCode::notInstalled, u"no video reader"_s}, message,
                          context);
        return false;
    }
    // The first frame, upright, at most 200 pixels on its longer side and never enlarged.
    const VideoFrameRead read = m_videos->readFirstFrame(filePath, QSize(kVideoPixels, kVideoPixels));
    if (!read.firstFrame) {
        m_logger.logError(kThumbnailLogCategory, read.firstFrame.error(), message, context);
        return false;
    }
    QImage frame = *read.firstFrame;
    if (std::max(frame.width(), frame.height()) > kVideoPixels)
        frame = frame.scaled(kVideoPixels, kVideoPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (frame.isNull())
        return false;
    if (const std::error_code error = makeDirectory(m_directory)) {
        m_logger.logError(kThumbnailLogCategory, error, message, context);
        return false;
    }
    DiagnosticErrorInfo failure;
    switch (writeJpeg(frame, thumbnailPath(recordId), &failure)) {
    case JpegWrite::written:
        return true;
    case JpegWrite::openFailed:
    case JpegWrite::commitFailed:
        m_logger.logError(kThumbnailLogCategory, failure, message, context);
        return false;
    case JpegWrite::encodeFailed:
        // Not turned into JPEG bytes: no file, and nothing to log.
        return false;
    }
    return false;
}

void CloudUploadThumbnails::cleanupThumbnail(const QUuid& recordId) const
{
    const QString path = thumbnailPath(recordId);
    if (!QFileInfo::exists(path))
        return;
    std::error_code error;
    std::filesystem::remove(fsPath(path), error);
    if (error)
        m_logger.logError(kThumbnailLogCategory, error, u"Cloud upload thumbnail cleanup failed"_s,
                          {{u"recordId"_s, recordId.toString(QUuid::WithoutBraces).toUpper()}});
}
