#pragma once

#include <QByteArray>
#include <QImage>

#include <optional>

// HEIF/HEIC pictures through libheif: the primary image, with the file's rotation and mirroring
// applied. Any thread.
namespace HeifImageDecoding {

// Whether the bytes are a HEIF file that libheif can read.
bool isHeif(const QByteArray& bytes);
// The primary image as RGBA, or a null image when it cannot be read or would need more than
// `allocationLimitBytes` of pixels.
QImage decode(const QByteArray& bytes, qint64 allocationLimitBytes);
// The primary image's Exif block from its TIFF header on; none when there is none.
std::optional<QByteArray> exifTiff(const QByteArray& bytes);

}  // namespace HeifImageDecoding
