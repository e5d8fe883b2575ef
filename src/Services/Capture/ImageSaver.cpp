#include "Services/Capture/ImageSaver.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/FileNameLimit.h"
#include "Platform/Core/SerialQueue.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/PngEncoder/PngEncoder.h"
#include "Services/WebPEncoder/WebPEncoderService.h"
#include "Shared/Images/OpaqueImage.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QThread>
#include <QThreadPool>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <system_error>
#include <unistd.h>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcImageSave, "dezavovuru.ScreenCaptureManager")

constexpr double kWebPQuality = 0.85;
constexpr int kVerifyAttempts = 3;
constexpr int kVerifyDelayMs = 50;
constexpr int kMaxNameCounter = 100000;

QString systemErrorText(int error)
{
    return QString::fromStdString(std::generic_category().message(error));
}

CaptureError saveFailed(QString reason)
{
    return CaptureError::saveFailed(std::move(reason));
}

CaptureError destinationFailedBecause(const QString& reason)
{
    return saveFailed(reason.isEmpty() ? L10n::ScreenCapture::couldNotCreateImageDestination()
                                       : L10n::ScreenCapture::couldNotCreateImageDestinationBecause(reason));
}

CaptureError writeFailedBecause(const QString& reason)
{
    return saveFailed(reason.isEmpty() ? L10n::ScreenCapture::failedToWriteImageToDisk()
                                       : L10n::ScreenCapture::failedToWriteImageToDiskBecause(reason));
}

// The WebP writer's own entry for a file that could not be written; `reason` is the file system's.
void logWebPFileWriteFailure(DiagnosticLogger& logger, const QString& reason)
{
    logger.logError(DiagnosticLogCategory::export_, DiagnosticErrorInfo{u"system"_s, 0, reason, {}},
                    u"WebP file write failed"_s);
}

// The bytes written into a save's hidden file, each write asked of the check first; remembers
// the file system's reason when one fails.
class PartFileWrites final : public QIODevice {
public:
    PartFileWrites(QFile& file, const ImageWriteCheck& check) : m_file(file), m_check(check)
    {
        QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    }

    // Empty while no write failed.
    const QString& failure() const { return m_failure; }

    bool seek(qint64 position) override { return QIODevice::seek(position) && m_file.seek(position); }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        if (m_check) {
            if (const int error = m_check(m_file.fileName(), m_file.pos(), size)) {
                m_failure = systemErrorText(error);
                setErrorString(m_failure);
                return -1;
            }
        }
        const qint64 written = m_file.write(data, size);
        if (written < 0) {
            m_failure = m_file.errorString();
            setErrorString(m_failure);
        }
        return written;
    }

private:
    QFile& m_file;
    const ImageWriteCheck& m_check;
    QString m_failure;
};

// Why writing to `device` failed, as its file system said; empty when it said nothing.
QString writeFailureReason(const QIODevice& device)
{
    if (const auto* writes = dynamic_cast<const PartFileWrites*>(&device))
        return writes->failure();
    if (const auto* file = qobject_cast<const QFileDevice*>(&device))
        return file->error() == QFileDevice::NoError ? QString() : file->errorString();
    return {};
}

// The bytes of the image in the format, written to `file`.
std::optional<CaptureError> encodeInto(QIODevice& file, const QImage& image, ImageFormat format,
                                       const ImageWriterProperties& properties, DiagnosticLogger& logger, PngEncoder* png)
{
    if (format.kind() == ImageFormat::Kind::webp) {
        const std::optional<QByteArray> data = WebPEncoderService::encode(image, kWebPQuality, logger);
        if (!data)
            return saveFailed(L10n::ScreenCapture::webpEncodingFailed());
        if (file.write(*data) != data->size())
            return writeFailedBecause(writeFailureReason(file));
        return std::nullopt;
    }

    const int dotsPerMeter = properties.pngPixelsPerMeter.value_or(int(std::lround(properties.dpi / 0.0254)));
    // Images with text entries or deeper channels keep Qt's writer, which keeps those.
    if (format.kind() == ImageFormat::Kind::png && PngEncoder::canEncode(image)) {
        std::optional<PngEncoder> oneShot;
        if (!png)
            png = &oneShot.emplace(*QThreadPool::globalInstance());
        if (!png->encode(image, {.dotsPerMeter = dotsPerMeter}, file))
            return writeFailedBecause(writeFailureReason(file));
        return std::nullopt;
    }

    // JPEG keeps no transparency: a cut-out is written over white.
    QImage tagged = format.kind() == ImageFormat::Kind::jpeg ? opaqueOnWhite(image) : image;
    tagged.setDotsPerMeterX(dotsPerMeter);
    tagged.setDotsPerMeterY(dotsPerMeter);

    QImageWriter writer(&file, format.kind() == ImageFormat::Kind::jpeg ? QByteArrayLiteral("jpeg") : QByteArrayLiteral("png"));
    if (!writer.canWrite())
        return saveFailed(L10n::ScreenCapture::couldNotCreateImageDestination());
    if (properties.jpegQuality)
        writer.setQuality(int(std::lround(std::clamp(*properties.jpegQuality, 0.0, 1.0) * 100.0)));
    if (!writer.write(tagged))
        return writeFailedBecause(writeFailureReason(file));
    return std::nullopt;
}

// Moves `from` to `to` unless `to` exists. errno is EEXIST when the name is taken.
bool renameWithoutReplacing(const QByteArray& from, const QByteArray& to)
{
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno != EINVAL && errno != ENOSYS && errno != ENOTSUP)
        return false;
    // A file system without the no-replace rename: reserve the name exclusively, then move over
    // the reservation.
    const int fd = ::open(to.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0)
        return false;
    ::close(fd);
    if (::rename(from.constData(), to.constData()) == 0)
        return true;
    const int error = errno;
    ::unlink(to.constData());
    errno = error;
    return false;
}

} // namespace

struct ImageSaver::Prepared {
    QString baseName;
    ImageWriterProperties properties;
};

ImageSaver::ImageSaver(Clock& clock, DiagnosticLogger& logger, BaseNameResolver resolver,
                       ImageWriteCheck check, QObject* parent)
    : QObject(parent), m_clock(clock), m_logger(logger),
      m_resolver(resolver ? std::move(resolver) : BaseNameResolver(&ImageSaver::defaultBaseName)), m_check(std::move(check)),
      m_png(std::make_unique<PngEncoder>(*QThreadPool::globalInstance())), m_pool(std::make_unique<QThreadPool>())
{
    m_pool->setObjectName(u"ImageSaver"_s);
}

ImageSaver::~ImageSaver()
{
    m_pool->waitForDone();
}

QString ImageSaver::confinedBaseName(const QString& baseName)
{
    QStringList parts;
    for (const QString& part : baseName.split(u'/')) {
        QString cleaned;
        cleaned.reserve(part.size());
        for (const QChar c : part) {
            if (c.category() != QChar::Other_Control)
                cleaned.append(c);
        }
        cleaned = cleaned.trimmed();
        if (cleaned.isEmpty() || cleaned == "."_L1 || cleaned == ".."_L1)
            continue;
        parts.append(cleaned);
    }
    return parts.join(u'/');
}

QString ImageSaver::defaultBaseName(const std::optional<QString>& customName, const QDateTime& date,
                                    const CaptureContext&)
{
    if (customName) {
        const QString cleaned = confinedBaseName(*customName);
        if (!cleaned.isEmpty())
            return cleaned;
    }
    return u"dadevoviza-"_s + date.toString(u"yyyyMMdd-HHmmss"_s);
}

ImageWriterProperties ImageSaver::imageDestinationProperties(ImageFormat format, std::optional<double> scaleFactor)
{
    ImageWriterProperties properties;
    properties.dpi = scaleFactor ? 72.0 * std::max(*scaleFactor, 1.0) : 72.0;
    switch (format.kind()) {
    case ImageFormat::Kind::png:
        properties.pngPixelsPerMeter = int(std::lround(properties.dpi / 0.0254));
        break;
    case ImageFormat::Kind::jpeg:
        properties.jpegQuality = format.quality();
        break;
    case ImageFormat::Kind::webp:
        break;
    }
    return properties;
}

std::optional<CaptureError> ImageSaver::encode(const QImage& image, ImageFormat format, const ImageWriterProperties& properties,
                                              QIODevice& device, DiagnosticLogger& logger, PngEncoder* png)
{
    return encodeInto(device, image, format, properties, logger, png);
}

bool ImageSaver::verifyFileWritten(const QString& filePath, int maxAttempts, int delayMs)
{
    maxAttempts = std::max(maxAttempts, 1);
    const QString name = QFileInfo(filePath).fileName();
    for (int attempt = 1; attempt <= maxAttempts; ++attempt) {
        const QFileInfo info(filePath);
        if (info.exists() && info.isFile() && info.size() > 0) {
            qCDebug(lcImageSave, "File verified on attempt %d: %s (%llu bytes)", attempt, qUtf8Printable(name),
                    static_cast<unsigned long long>(info.size()));
            return true;
        }
        if (attempt < maxAttempts)
            QThread::msleep(static_cast<unsigned long>(std::max(delayMs, 0)));
    }
    qCCritical(lcImageSave, "File verification failed after %d attempts: %s", maxAttempts, qUtf8Printable(name));
    return false;
}

ImageSaver::Result ImageSaver::writeImage(const QImage& image, const QString& directory, const QString& baseName,
                                          ImageFormat format, const ImageWriterProperties& properties,
                                          DiagnosticLogger& logger, PngEncoder* png, const ImageWriteCheck& check)
{
    // Each folder of the base name, and below the stem, cut to the name limit of the folder it goes in.
    QString folder = QFileInfo(directory).absoluteFilePath();
    QStringList parts = baseName.split(u'/', Qt::SkipEmptyParts);
    const QString stem = parts.isEmpty() ? QString() : parts.takeLast();
    for (const QString& part : std::as_const(parts))
        folder = FileNameLimit::fittedPath(folder, {}, part, {});

    std::error_code fsError;
    std::filesystem::create_directories(std::filesystem::path(QFile::encodeName(folder).toStdString()), fsError);
    if (fsError || !QFileInfo(folder).isDir()) {
        const QString reason = fsError ? QString::fromStdString(fsError.message()) : systemErrorText(ENOTDIR);
        return std::unexpected(saveFailed(L10n::ScreenCapture::couldNotCreateDirectory(reason)));
    }
    const int nameLimit = FileNameLimit::bytesIn(folder);

    // WebP is encoded whole before its file is made, and its failures get the WebP writer's entries
    // besides the save's own.
    const bool isWebP = format.kind() == ImageFormat::Kind::webp;
    std::optional<QByteArray> webp;
    if (isWebP) {
        webp = WebPEncoderService::encode(image, kWebPQuality, logger);
        if (!webp) {
            logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::export_, u"WebP: failed to encode data"_s);
            return std::unexpected(saveFailed(L10n::ScreenCapture::webpEncodingFailed()));
        }
    }
    const auto writeFailure = [&](CaptureError error, const QString& reason) -> Result {
        if (isWebP)
            logWebPFileWriteFailure(logger, reason.isEmpty() ? error.description() : reason);
        return std::unexpected(std::move(error));
    };

    // A hidden file of our own in the same folder, so the final move stays on one file system.
    QFile part;
    QString openFailure;
    for (int tries = 0; tries < 16 && !part.isOpen(); ++tries) {
        const QString tail = u".%1.part"_s.arg(QRandomGenerator::global()->generate(), 8, 16, QChar(u'0'));
        part.setFileName(QDir(folder).filePath(FileNameLimit::fitted(u".", stem, tail, nameLimit)));
        if (part.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            break;
        openFailure = part.errorString();
        // Only a name that is taken is worth another try.
        if (!QFileInfo(part.fileName()).exists())
            break;
    }
    if (!part.isOpen())
        return writeFailure(destinationFailedBecause(openFailure), openFailure);

    const auto discardPart = [&part] {
        part.close();
        part.remove();
    };
    PartFileWrites writes(part, check);
    if (webp) {
        if (writes.write(*webp) != webp->size()) {
            const QString reason = writeFailureReason(writes);
            discardPart();
            return writeFailure(writeFailedBecause(reason), reason);
        }
    } else if (const std::optional<CaptureError> error = encodeInto(writes, image, format, properties, logger, png)) {
        discardPart();
        return std::unexpected(*error);
    }
    // A full disk may show only now, when the buffered bytes reach the file system.
    if (!part.flush()) {
        const QString reason = part.errorString();
        discardPart();
        return writeFailure(writeFailedBecause(reason), reason);
    }
    if (::fsync(part.handle()) != 0) {
        const QString reason = systemErrorText(errno);
        discardPart();
        return writeFailure(writeFailedBecause(reason), reason);
    }
    part.close();

    const QByteArray from = QFile::encodeName(part.fileName());
    const QDir dir(folder);
    const QString extension = format.fileExtension().toString();
    QString written;
    for (int counter = 1; counter <= kMaxNameCounter; ++counter) {
        const QString suffix = counter == 1 ? QString() : u'_' + QString::number(counter);
        const QString name = FileNameLimit::fitted({}, stem, suffix + u'.' + extension, nameLimit);
        const QString candidate = dir.filePath(name);
        if (renameWithoutReplacing(from, QFile::encodeName(candidate))) {
            written = candidate;
            break;
        }
        if (errno != EEXIST)
            break;
    }
    if (written.isEmpty()) {
        const QString reason = errno == EEXIST ? QString() : systemErrorText(errno);
        part.remove();
        return writeFailure(writeFailedBecause(reason), reason);
    }

    if (!verifyFileWritten(written, kVerifyAttempts, kVerifyDelayMs))
        return std::unexpected(saveFailed(L10n::ScreenCapture::fileWriteVerificationFailed(QFileInfo(written).fileName())));
    return written;
}

QString ImageSaver::resolveBaseName(const std::optional<QString>& fileName, const QDateTime& date, const CaptureContext& context) const
{
    QString baseName = confinedBaseName(m_resolver(fileName, date, context));
    if (baseName.isEmpty())
        baseName = defaultBaseName(std::nullopt, date, {});
    return baseName;
}

ImageSaver::Prepared ImageSaver::prepare(const QString& directory, const std::optional<QString>& fileName,
                                         ImageFormat format, std::optional<double> scaleFactor,
                                         const CaptureContext& context) const
{
    const QString baseName = resolveBaseName(fileName, m_clock.now(), context);
    qCInfo(lcImageSave, "Saving capture to %s/%s.%s", qUtf8Printable(QFileInfo(directory).fileName()),
           qUtf8Printable(baseName), qUtf8Printable(format.fileExtension().toString()));
    return {baseName, imageDestinationProperties(format, scaleFactor)};
}

void ImageSaver::finish(const Result& result)
{
    if (!result) {
        const QString description = result.error().description();
        m_logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::capture, u"Save failed: "_s + description);
        qCCritical(lcImageSave, "Save failed: %s", qUtf8Printable(description));
        return;
    }
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::capture, u"Capture saved: "_s + QFileInfo(*result).fileName());
}

void ImageSaver::saveImage(const ImageSaveRequest& request, std::function<void(Result)> completion)
{
    const Prepared prepared = prepare(request.saveDirectory, request.fileName, request.format, request.scaleFactor, request.context);
    m_pool->start([this, image = request.image, directory = request.saveDirectory, prepared, format = request.format,
                   completion = std::move(completion)]() mutable {
        Result result = writeImage(image, directory, prepared.baseName, format, prepared.properties, m_logger, m_png.get(), m_check);
        runOnGuiThread(
            [this, result = std::move(result), completion = std::move(completion)] {
                finish(result);
                if (completion)
                    completion(result);
            },
            this);
    });
}

ImageSaver::Result ImageSaver::saveImageNow(const QImage& image, const QString& directory,
                                            const std::optional<QString>& fileName, ImageFormat format,
                                            std::optional<double> scaleFactor, const CaptureContext& context)
{
    const Prepared prepared = prepare(directory, fileName, format, scaleFactor, context);
    Result result = writeImage(image, directory, prepared.baseName, format, prepared.properties, m_logger, m_png.get(), m_check);
    finish(result);
    return result;
}
