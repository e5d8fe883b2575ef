#pragma once

#include <QByteArray>
#include <QSizeF>

#include <optional>

// The resolution an image file records for itself, read from its header bytes without decoding
// the picture: PNG (pHYs), JPEG (JFIF density, else Exif), TIFF, WebP (its EXIF chunk) and
// HEIF/HEIC (its Exif item). Values are dots per inch, horizontal then vertical; none when the
// file records no resolution in physical units (no field, an aspect-only unit, a truncated or
// malformed header). Zero and other unusable values are passed on as stored: callers judge them.
// Any thread.
namespace ImageFileResolution {

std::optional<QSizeF> dotsPerInch(const QByteArray& bytes);
// The resolution of an Exif block that begins with its TIFF header ("II*\0" or "MM\0*").
std::optional<QSizeF> exifDotsPerInch(QByteArrayView tiff);

}  // namespace ImageFileResolution
