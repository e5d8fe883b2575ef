#pragma once

#include <QImage>
#include <QString>

// A picture whose background was cut out, as the editor hands it to an encoder: 64 × 32
// premultiplied ARGB, its left half transparent, then 16 columns of opaque red and 16 of blue at
// half strength (a soft edge).
namespace CutOutPicture {

QImage make(qreal devicePixelRatio = 1);
// What is wrong with `decoded` as that picture laid over white (transparent parts white, the
// soft blue faded to white, the red as it was), within `tolerance` levels at the centre of each
// part; empty when nothing is.
QString flattenedFaults(const QImage& decoded, int tolerance = 12);

}  // namespace CutOutPicture
