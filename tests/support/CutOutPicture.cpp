#include "support/CutOutPicture.h"

#include <QColor>
#include <QList>
#include <QPoint>

#include <cstdlib>

using namespace Qt::StringLiterals;

QImage CutOutPicture::make(qreal devicePixelRatio)
{
    QImage image(64, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 32; x < 48; ++x)
            row[x] = qRgba(255, 0, 0, 255);
        for (int x = 48; x < 64; ++x)
            row[x] = qPremultiply(qRgba(0, 0, 255, 128));
    }
    image.setDevicePixelRatio(devicePixelRatio);
    return image;
}

QString CutOutPicture::flattenedFaults(const QImage& decoded, int tolerance)
{
    if (decoded.size() != QSize(64, 32))
        return u"the picture is %1 × %2"_s.arg(decoded.width()).arg(decoded.height());
    struct Part {
        QString name;
        QPoint at;
        QColor expected;
    };
    const QList<Part> parts{{u"transparent"_s, {8, 16}, QColor(255, 255, 255)},
                            {u"transparent"_s, {24, 16}, QColor(255, 255, 255)},
                            {u"opaque red"_s, {40, 16}, QColor(255, 0, 0)},
                            {u"half blue"_s, {56, 16}, QColor(127, 127, 255)}};
    QString faults;
    for (const Part& part : parts) {
        const QColor seen = decoded.pixelColor(part.at);
        if (std::abs(seen.red() - part.expected.red()) > tolerance || std::abs(seen.green() - part.expected.green()) > tolerance
            || std::abs(seen.blue() - part.expected.blue()) > tolerance)
            faults += u"%1 at (%2, %3) is %4 (%5 expected); "_s.arg(part.name)
                          .arg(part.at.x())
                          .arg(part.at.y())
                          .arg(seen.name(), part.expected.name());
    }
    return faults;
}
