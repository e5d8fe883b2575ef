#include "Features/Annotate/State/AnnotateImageLoading.h"

#include "Features/Annotate/State/ImageFileResolution.h"
#include "Services/Clipboard/ClipboardImageCodec.h"
#include "Platform/Core/RegularFileReader.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Shared/Images/HeifImageDecoding.h"
#include "Shared/Localization/Texts/AnnotateUI.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QLocale>
#include <QScreen>

#include <webp/decode.h>

#include <algorithm>
#include <array>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qint64 kAllocationLimitBytes = qint64(AnnotateImageLoading::allocationLimitMiB) << 20;
// Used when the file records no density and there is no main screen.
constexpr double kFallbackScaleFactor = 2;
// Sizes closer than this (points) count as the same.
constexpr double kSizeTolerance = 0.5;

struct AcceptedImageType {
    QStringView mimeType;
    std::array<QStringView, 2> extensions;  // empty entries unused
};
constexpr std::array kAcceptedImageTypes{
    AcceptedImageType{u"image/png", {u"png", u""}},
    AcceptedImageType{u"image/jpeg", {u"jpg", u"jpeg"}},
    AcceptedImageType{u"image/webp", {u"webp", u""}},
    AcceptedImageType{u"image/gif", {u"gif", u""}},
    AcceptedImageType{u"image/tiff", {u"tiff", u"tif"}},
    AcceptedImageType{u"image/heic", {u"heic", u"heif"}},
};

// WebP through libwebp when Qt has no plug-in for it (or its plug-in refused the file).
QImage decodeWebPFallback(const QByteArray& bytes)
{
    int width = 0, height = 0;
    if (!WebPGetInfo(reinterpret_cast<const uint8_t*>(bytes.constData()), size_t(bytes.size()), &width, &height)
        || width <= 0 || height <= 0 || qint64(width) * qint64(height) * 4 > kAllocationLimitBytes)
        return {};
    return ClipboardImageCodec::decode(bytes);
}

bool within(double a, double b)
{
    return std::abs(a - b) < kSizeTolerance;
}

// Begins access, runs `body`, stops the access when it was begun.
template <class Body>
auto withAccess(SandboxFileAccessing& fileAccess, const QString& path, Body&& body)
{
    ScopedAccess access = fileAccess.beginAccessingURL(path);
    auto result = body();
    access.stop();
    return result;
}

std::optional<QByteArray> readFile(const QString& path)
{
    auto bytes = readRegularFile(path, AnnotateImageLoading::maxOpenedFileBytes);
    if (!bytes)
        return std::nullopt;
    return *std::move(bytes);
}

// The size a file's header declares, before any pixel is decoded; none when the readers do not
// say (HEIF, or bytes they do not know).
std::optional<QSize> declaredImagePixelSize(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    const QSize size = reader.size();
    if (!size.isValid())
        return std::nullopt;
    return size;
}

bool exceedsOpenedPixels(QSize size)
{
    return qint64(size.width()) * qint64(size.height()) > AnnotateImageLoading::maxOpenedPixels;
}

std::optional<QSize> beyondOpening(QImageReader& reader)
{
    const QSize size = reader.size();
    if (!size.isValid() || !exceedsOpenedPixels(size))
        return std::nullopt;
    return size;
}

} // namespace

QString AnnotateImageOpenError::message() const
{
    return L10n::AnnotateUI::fileNotOpened(fileName);
}

QString AnnotateImageOpenError::reason() const
{
    switch (kind) {
    case Kind::fileNotRead:
        return fileReason;
    case Kind::notAnImage:
        return L10n::AnnotateUI::fileNotAPicture();
    case Kind::tooManyPixels:
        return L10n::AnnotateUI::pictureTooManyPixels(pixelSize, AnnotateImageLoading::maxOpenedPixels);
    }
    return {};
}

QString AnnotateOpenFailures::message() const
{
    if (isSingleFailure())
        return errors.first().message();
    if (!errors.isEmpty())
        return L10n::AnnotateUI::filesNotOpened(int(errors.size()));
    return leftOut > 0 ? L10n::AnnotateUI::filesLeftOut(leftOut) : QString();
}

QString AnnotateOpenFailures::details() const
{
    if (isSingleFailure())
        return errors.first().reason();
    QStringList lines;
    for (qsizetype index = 0; index < errors.size() && index < namesShown; ++index)
        lines << errors[index].fileName;
    if (errors.size() > namesShown)
        lines << L10n::AnnotateUI::moreFilesNotOpened(int(errors.size() - namesShown));
    if (leftOut > 0) {
        const QString limitText = L10n::AnnotateUI::filesAtOnceLimit(limit);
        if (!lines.isEmpty())
            lines << QString() << L10n::AnnotateUI::filesLeftOut(leftOut) + u' ' + limitText;
        else
            lines << limitText;
    }
    return lines.join(u'\n');
}

std::expected<AnnotateOpenedImageFile, AnnotateImageOpenError>
AnnotateImageLoading::openImageFile(const QString& path, std::optional<double> mainScreenScale)
{
    using Kind = AnnotateImageOpenError::Kind;
    const QString fileName = QFileInfo(path).fileName();
    auto bytes = readRegularFile(path, maxOpenedFileBytes);
    if (!bytes)
        return std::unexpected(AnnotateImageOpenError{.kind = Kind::fileNotRead, .fileName = fileName, .fileReason = bytes.error().description()});
    if (const std::optional<QSize> declared = declaredImagePixelSize(*bytes); declared && exceedsOpenedPixels(*declared))
        return std::unexpected(AnnotateImageOpenError{.kind = Kind::tooManyPixels, .fileName = fileName, .pixelSize = *declared});
    QImage image = loadImageWithCorrectScale(*bytes, mainScreenScale);
    if (image.isNull())
        return std::unexpected(AnnotateImageOpenError{.kind = Kind::notAnImage, .fileName = fileName});
    // Formats whose header the readers do not size (HEIF) are judged once decoded.
    if (exceedsOpenedPixels(image.size()))
        return std::unexpected(AnnotateImageOpenError{.kind = Kind::tooManyPixels, .fileName = fileName, .pixelSize = image.size()});
    return AnnotateOpenedImageFile{.image = std::move(image), .bytes = *std::move(bytes)};
}

std::optional<AnnotateImageOpenError> AnnotateImageLoading::checkImageFileStatus(const QString& path)
{
    const auto checked = checkRegularFile(path, maxOpenedFileBytes);
    if (checked)
        return std::nullopt;
    return AnnotateImageOpenError{.kind = AnnotateImageOpenError::Kind::fileNotRead, .fileName = QFileInfo(path).fileName(),
                                  .fileReason = checked.error().description()};
}

QImage AnnotateImageLoading::loadImageWithCorrectScale(const QString& path, SandboxFileAccessing& fileAccess,
                                                       std::optional<double> mainScreenScale)
{
    const std::optional<QByteArray> bytes = readImageData(path, fileAccess);
    return bytes ? loadImageWithCorrectScale(*bytes, mainScreenScale) : QImage();
}

QImage AnnotateImageLoading::loadImageWithCorrectScale(const QByteArray& bytes, std::optional<double> mainScreenScale)
{
    QImage image = decodeImage(bytes);
    if (image.isNull())
        return image;
    const double factor = densityScaleFactor(bytes).value_or(mainScreenScale.value_or(kFallbackScaleFactor));
    if (const std::optional<QSizeF> logical = normalizedRetinaLogicalSizeIfNeeded(image, factor))
        image.setDevicePixelRatio(image.width() / logical->width());
    return image;
}

std::optional<double> AnnotateImageLoading::fileDensityScaleFactor(const QString& path, SandboxFileAccessing& fileAccess)
{
    const std::optional<QByteArray> bytes = readImageData(path, fileAccess);
    return bytes ? densityScaleFactor(*bytes) : std::nullopt;
}

std::optional<double> AnnotateImageLoading::densityScaleFactor(const QByteArray& bytes)
{
    const std::optional<QSizeF> dpi = ImageFileResolution::dotsPerInch(bytes);
    if (!dpi || !(dpi->width() > 0) || !(dpi->height() > 0))
        return std::nullopt;
    const double factor = std::max(dpi->width(), dpi->height()) / 72.0;
    if (!std::isfinite(factor) || !(factor > 0))
        return std::nullopt;
    return factor;
}

std::optional<QSizeF> AnnotateImageLoading::normalizedRetinaLogicalSizeIfNeeded(const QImage& image, double scaleFactor)
{
    if (!(scaleFactor > 1) || image.isNull() || image.width() < 1 || image.height() < 1)
        return std::nullopt;
    const QSizeF logical(image.width() / scaleFactor, image.height() / scaleFactor);
    const QSizeF current = image.deviceIndependentSize();
    if (within(current.width(), logical.width()) && within(current.height(), logical.height()))
        return std::nullopt;
    if (within(current.width(), image.width()) && within(current.height(), image.height()))
        return logical;
    return std::nullopt;
}

std::optional<QByteArray> AnnotateImageLoading::readImageData(const QString& path, SandboxFileAccessing& fileAccess)
{
    return withAccess(fileAccess, path, [&] { return readFile(path); });
}

QImage AnnotateImageLoading::decodeImage(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return {};
    if (HeifImageDecoding::isHeif(bytes))
        return HeifImageDecoding::decode(bytes, kAllocationLimitBytes);
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return {};
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    reader.setAllocationLimit(allocationLimitMiB);
    QImage image = reader.read();
    if (image.isNull() && bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WEBP")
        image = decodeWebPFallback(bytes);
    if (!image.isNull())
        image.setDevicePixelRatio(1);
    return image;
}

std::optional<QSize> AnnotateImageLoading::oversizedPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    if (!buffer.open(QIODevice::ReadOnly))
        return std::nullopt;
    QImageReader reader(&buffer);
    return beyondOpening(reader);
}

std::optional<QSize> AnnotateImageLoading::oversizedPictureFile(const QString& path)
{
    if (!checkRegularFile(path, maxOpenedFileBytes))
        return std::nullopt;
    QImageReader reader(path);
    return beyondOpening(reader);
}

std::optional<double> AnnotateImageLoading::mainScreenBackingScale()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return std::nullopt;
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? std::optional<double>(screen->devicePixelRatio()) : std::nullopt;
}

QStringList AnnotateImageLoading::acceptedImageFileExtensions()
{
    QStringList extensions;
    for (const AcceptedImageType& type : kAcceptedImageTypes)
        for (QStringView extension : type.extensions)
            if (!extension.isEmpty())
                extensions.append(extension.toString());
    return extensions;
}

QStringList AnnotateImageLoading::acceptedImageMimeTypes()
{
    QStringList types;
    for (const AcceptedImageType& type : kAcceptedImageTypes)
        types.append(type.mimeType.toString());
    return types;
}

QString AnnotateImageLoading::acceptedImageFilePatterns()
{
    QStringList patterns;
    for (const QString& extension : acceptedImageFileExtensions())
        patterns.append(u"*."_s + extension);
    return patterns.join(u' ');
}

bool AnnotateImageLoading::isAcceptedImageFile(const QString& path)
{
    return acceptedImageFileExtensions().contains(QFileInfo(path).suffix().toLower());
}
