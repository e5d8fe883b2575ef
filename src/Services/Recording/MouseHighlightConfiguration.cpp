#include "Services/Recording/MouseHighlightConfiguration.h"

#include <QColorSpace>
#include <QColorTransform>

QColor MouseHighlightConfiguration::defaultHighlightColor()
{
    static const QColor color = QColorSpace(QColorSpace::DisplayP3)
                                    .transformationToColorSpace(QColorSpace(QColorSpace::SRgb))
                                    .map(QColor::fromRgbF(0.068f, 0.222f, 1.0f, 1.0f));
    return color;
}
