#include "Services/Cloud/ManualUploadImageInput.h"

#include "Platform/Core/AtomicFileWriter.h"
#include "Services/Cloud/CloudError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QUuid>

#include <array>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace ManualUploadImageInput {
namespace {

struct TypeInfo {
    ManualUploadImageType type;
    QStringView mime;
    QStringView extension;
};

constexpr std::array kTypes{
    TypeInfo{ManualUploadImageType::png, u"image/png", u"png"},    TypeInfo{ManualUploadImageType::jpeg, u"image/jpeg", u"jpeg"},
    TypeInfo{ManualUploadImageType::gif, u"image/gif", u"gif"},    TypeInfo{ManualUploadImageType::webp, u"image/webp", u"webp"},
    TypeInfo{ManualUploadImageType::tiff, u"image/tiff", u"tiff"}, TypeInfo{ManualUploadImageType::bmp, u"image/bmp", u"bmp"},
    TypeInfo{ManualUploadImageType::heic, u"image/heic", u"heic"},
};

const TypeInfo& info(ManualUploadImageType type)
{
    return kTypes[size_t(type)];
}

// The bytes read of a file to tell its type.
constexpr qint64 kHeadBytes = 512;

bool startsWith(QByteArrayView head, QByteArrayView prefix)
{
    return head.size() >= prefix.size() && head.first(prefix.size()) == prefix;
}

quint32 bigEndian32(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return quint32(quint8(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

quint32 littleEndian32(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) { return quint32(quint8(bytes[at + i])); };
    return byte(3) << 24 | byte(2) << 16 | byte(1) << 8 | byte(0);
}

bool isHeicBrand(QByteArrayView brand)
{
    return brand == "heic" || brand == "heix" || brand == "heim" || brand == "heis";
}

// An ISO media "ftyp" box whose major brand is a HEIC one, or the generic image brand with a HEIC
// brand among the compatible ones (AVIF and plain HEIF files are neither).
bool isHeic(QByteArrayView head)
{
    if (head.size() < 16 || head.sliced(4, 4) != "ftyp")
        return false;
    const QByteArrayView major = head.sliced(8, 4);
    if (isHeicBrand(major))
        return true;
    if (major != "mif1" && major != "msf1")
        return false;
    const qsizetype boxEnd = std::min<qsizetype>(head.size(), bigEndian32(head, 0));
    for (qsizetype at = 16; at + 4 <= boxEnd; at += 4)
        if (isHeicBrand(head.sliced(at, 4)))
            return true;
    return false;
}

// "BM", the file header, and a DIB header of one of the known sizes.
bool isBmp(QByteArrayView head)
{
    if (!startsWith(head, "BM") || head.size() < 18)
        return false;
    switch (littleEndian32(head, 14)) {
    case 12: case 40: case 52: case 56: case 64: case 108: case 124: return true;
    default: return false;
    }
}

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

}  // namespace

const QList<ManualUploadImageType>& supportedTypes()
{
    static const QList<ManualUploadImageType> types{ManualUploadImageType::png,  ManualUploadImageType::jpeg, ManualUploadImageType::gif,
                                                    ManualUploadImageType::webp, ManualUploadImageType::tiff, ManualUploadImageType::bmp,
                                                    ManualUploadImageType::heic};
    return types;
}

QString mimeType(ManualUploadImageType type)
{
    return info(type).mime.toString();
}

QString preferredExtension(ManualUploadImageType type)
{
    return info(type).extension.toString();
}

std::optional<ManualUploadImageType> typeForExtension(QStringView extension)
{
    const QString lower = extension.toString().toLower();
    if (lower == u"jpg")
        return ManualUploadImageType::jpeg;
    if (lower == u"tif")
        return ManualUploadImageType::tiff;
    for (const TypeInfo& type : kTypes)
        if (type.extension == lower)
            return type.type;
    return std::nullopt;
}

std::optional<ManualUploadImageType> typeForMimeType(const QString& mimeType)
{
    // The clipboard may name a type by an alias (image/x-ms-bmp, image/heif for HEIC files).
    static const QMimeDatabase database;
    const auto canonical = [](const QString& name) {
        const QMimeType type = database.mimeTypeForName(name);
        return type.isValid() ? type.name() : name;
    };
    const QString name = canonical(mimeType);
    for (const TypeInfo& type : kTypes)
        if (type.mime == mimeType || canonical(type.mime.toString()) == name)
            return type.type;
    return std::nullopt;
}

std::optional<ManualUploadImageType> sniff(QByteArrayView head)
{
    if (startsWith(head, "\x89PNG\r\n\x1a\n"))
        return ManualUploadImageType::png;
    if (startsWith(head, "\xff\xd8\xff"))
        return ManualUploadImageType::jpeg;
    if (startsWith(head, "GIF87a") || startsWith(head, "GIF89a"))
        return ManualUploadImageType::gif;
    if (head.size() >= 12 && startsWith(head, "RIFF") && head.sliced(8, 4) == "WEBP")
        return ManualUploadImageType::webp;
    if (startsWith(head, QByteArrayView("II*\0", 4)) || startsWith(head, QByteArrayView("MM\0*", 4)))
        return ManualUploadImageType::tiff;
    if (isBmp(head))
        return ManualUploadImageType::bmp;
    if (isHeic(head))
        return ManualUploadImageType::heic;
    return std::nullopt;
}

std::expected<QString, QString> writeTemporaryImage(const QByteArray& data, const QString& folder)
{
    const std::optional<ManualUploadImageType> type = sniff(data);
    if (!type)
        return std::unexpected(CloudError::unsupportedFileType().description());
    const QString name = u"Upload-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + u'.' + preferredExtension(*type);
    const QString path = QDir(folder).filePath(name);
    AtomicFileWriter file(path);
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (!file.open())
        return std::unexpected(file.errorString());
    file.write(data);
    if (auto written = file.commit(); !written)
        return std::unexpected(written.error().description());
    return path;
}

std::expected<void, QString> validateFile(const QUrl& file)
{
    const auto unsupported = [] { return std::unexpected(CloudError::unsupportedFileType().description()); };
    if (!file.isLocalFile())
        return unsupported();
    const QString path = file.toLocalFile();
    struct stat status{};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::unexpected(systemError(errno));
    if (!S_ISREG(status.st_mode))
        return unsupported();
    const std::optional<ManualUploadImageType> named = typeForExtension(QFileInfo(path).suffix());
    if (!named)
        return unsupported();
    QFile content(path);
    if (!content.open(QIODevice::ReadOnly))
        return unsupported();
    if (sniff(content.read(kHeadBytes)) != named)
        return unsupported();
    return {};
}

}  // namespace ManualUploadImageInput
