#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>
#include <QUrl>

#include <expected>
#include <optional>

// The seven image types that can be uploaded by hand.
enum class ManualUploadImageType { png, jpeg, gif, webp, tiff, bmp, heic };

// The rules for images handed over by hand: the accepted types, their detection from the first
// bytes, the writing of pasted image data to a temporary file and the check of a chosen file.
// Failures are the texts to show.
namespace ManualUploadImageInput {

// PNG, JPEG, GIF, WebP, TIFF, BMP, HEIC, in this order.
const QList<ManualUploadImageType>& supportedTypes();

// The MIME type the clipboard names the type by ("image/png" ...).
QString mimeType(ManualUploadImageType type);
// The extension of files written for the type ("png", "jpeg", "gif", "webp", "tiff", "bmp", "heic").
QString preferredExtension(ManualUploadImageType type);
// The type of one of the nine accepted extensions (any case); none for every other one.
std::optional<ManualUploadImageType> typeForExtension(QStringView extension);
// The type of a clipboard format (aliases of the shared MIME database included); none when it is
// not one of the seven.
std::optional<ManualUploadImageType> typeForMimeType(const QString& mimeType);

// The type the content starts like; none when it is none of the seven.
std::optional<ManualUploadImageType> sniff(QByteArrayView head);

// Writes `data`, unchanged, to "Upload-<UUID>.<extension>" in `folder`, readable by the owner
// only; answers the file's path. Data of no accepted type is refused. Runs on any thread.
std::expected<QString, QString> writeTemporaryImage(const QByteArray& data, const QString& folder);

// Accepts a local regular file with one of the nine extensions whose content is of the type its
// extension names. Runs on any thread.
std::expected<void, QString> validateFile(const QUrl& file);

}  // namespace ManualUploadImageInput
