#pragma once

#include <QByteArray>

class QImage;

// Baseline TIFF of an image: one uncompressed strip of 8-bit RGBA (unassociated alpha), little
// endian, with X and Y resolution in dots per inch (resolution unit 2). Qt has no TIFF writer
// without an extra plugin; this is the form every reader accepts.
class TiffEncoder {
public:
    TiffEncoder() = delete;

    // Empty for a null image; `dotsPerInch` at or below 0 counts as 72.
    static QByteArray encode(const QImage& image, double dotsPerInch);
    // The image's own resolution (its dots per metre), 72 DPI when it has none.
    static QByteArray encode(const QImage& image);
};
