#include "Features/Annotate/Services/BackgroundImageLoader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

using namespace Qt::StringLiterals;

QString BackgroundImageError::description() const
{
    switch (kind) {
    case Kind::unsupportedAddress: return u"The background is not a local image file."_s;
    case Kind::unknownPreset: return u"The background names no known wallpaper."_s;
    case Kind::notARegularFile: return u"The background image \"%1\" is missing or not a file."_s.arg(fileName);
    case Kind::unreadable: return u"The background image \"%1\" could not be read."_s.arg(fileName);
    case Kind::tooLarge: return u"The background image \"%1\" is too large."_s.arg(fileName);
    }
    return {};
}

std::expected<BackgroundImageSource, BackgroundImageError> BackgroundImageLoader::load(const BackgroundURL& url) const
{
    using Kind = BackgroundImageError::Kind;
    if (url.scheme() == u"preset") {
        if (const auto preset = url.wallpaperPreset())
            return *preset;
        return std::unexpected(BackgroundImageError {Kind::unknownPreset, {}});
    }
    const QUrl parsed = url.url();
    const bool localHost = parsed.host().isEmpty() || parsed.host() == u"localhost";
    if (!parsed.isValid() || parsed.scheme() != u"file" || !localHost)
        return std::unexpected(BackgroundImageError {Kind::unsupportedAddress, {}});
    QUrl local = parsed;
    local.setHost(QString());
    const QString path = local.toLocalFile();
    if (!QDir::isAbsolutePath(path))
        return std::unexpected(BackgroundImageError {Kind::unsupportedAddress, {}});
    auto image = loadFile(path);
    if (!image)
        return std::unexpected(image.error());
    return *std::move(image);
}

std::expected<QImage, BackgroundImageError> BackgroundImageLoader::loadFile(const QString& path) const
{
    using Kind = BackgroundImageError::Kind;
    const QFileInfo info(path);
    const QString fileName = info.fileName();
    if (!QDir::isAbsolutePath(path))
        return std::unexpected(BackgroundImageError {Kind::unsupportedAddress, fileName});
    // Checked before opening: opening a pipe would block.
    if (!info.isFile())
        return std::unexpected(BackgroundImageError {Kind::notARegularFile, fileName});
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::unexpected(BackgroundImageError {Kind::unreadable, fileName});
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return std::unexpected(BackgroundImageError {Kind::unreadable, fileName});
    if (size.width() > m_limits.maxDimension || size.height() > m_limits.maxDimension
        || qint64(size.width()) * size.height() > m_limits.maxPixels)
        return std::unexpected(BackgroundImageError {Kind::tooLarge, fileName});
    QImage image = reader.read();
    if (image.isNull())
        return std::unexpected(BackgroundImageError {Kind::unreadable, fileName});
    return image;
}
