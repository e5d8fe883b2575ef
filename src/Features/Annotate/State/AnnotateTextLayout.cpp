#include "Features/Annotate/State/AnnotateTextLayout.h"

#include "Features/Annotate/Models/TextBubbleGeometry.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QImage>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace AnnotateTextLayout {
namespace {

// A device of 72 dots per inch, so that a font's point size is its size in image points. Read
// only once built, so it can be shared between threads.
QPaintDevice* pointDevice()
{
    static QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.setDotsPerMeterX(2835);
        image.setDotsPerMeterY(2835);
        return image;
    }();
    return &device;
}

// The font names documents carry for the system's own UI font.
bool namesSystemFont(const QString& name)
{
    return name == u"SF Pro"_s;
}

// An empty text measures as one blank, so that an empty box still takes one line.
QString measurementText(const QString& text)
{
    QString laidOut = text.isEmpty() ? u" "_s : text;
    laidOut.replace(QLatin1Char('\n'), QChar::LineSeparator);
    return laidOut;
}

// Lines that fit `maximumHeight` are measured (the first always), as in a text container of that
// height; the glyphs only when asked for (callers that ask lay out every line).
LaidOutText runLayout(const QString& text, const QFont& font, std::optional<double> wrapWidth, bool withGlyphs,
                      double maximumHeight)
{
    QTextLayout layout(measurementText(text), font, pointDevice());
    QTextOption option;
    option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
    option.setUseDesignMetrics(true);
    layout.setTextOption(option);
    layout.beginLayout();
    double y = 0, width = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLeadingIncluded(true);
        line.setLineWidth(wrapWidth.value_or(1e6));
        line.setPosition(QPointF(0, y));
        if (y > 0 && y + line.height() > maximumHeight)
            break;
        y += line.height();
        width = std::max(width, line.naturalTextWidth());
    }
    layout.endLayout();

    LaidOutText laidOut;
    laidOut.size = QSizeF(width, y);
    if (!withGlyphs || text.isEmpty())
        return laidOut;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QRawFont rawFont = run.rawFont();
        const QList<quint32> indexes = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < indexes.size() && i < positions.size(); ++i)
            laidOut.glyphs.addPath(rawFont.pathForGlyph(indexes[i]).translated(positions[i]));
    }
    laidOut.glyphs.setFillRule(Qt::WindingFill);
    return laidOut;
}

QSizeF singleLineSize(const QString& text, const QFont& font)
{
    return runLayout(text, font, std::nullopt, false, std::numeric_limits<double>::infinity()).size;
}

QSizeF contentSize(const QString& text, const QFont& font, double constrainedWidth)
{
    return runLayout(text, font, constrainedWidth, false, layoutHeight).size;
}

QSizeF insets(TextPresentation presentation, const QFont& font)
{
    return TextBubbleGeometry::contentInsets(presentation, font.pointSizeF());
}

} // namespace

QFont font(double size, const std::optional<QString>& fontName)
{
    const bool named = fontName && !fontName->isEmpty() && !namesSystemFont(*fontName) && QFontDatabase::hasFamily(*fontName);
    QFont font = named ? QFont(*fontName) : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPointSizeF(std::clamp(size, minimumFontSize, maximumFontSize));
    // Outlines at any scale: glyphs are drawn as paths in image points.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

QFont displayFont(double size, const std::optional<QString>& fontName, double scale)
{
    QFont display = font(size, fontName);
    const double displaySize = scale * display.pointSizeF();
    display.setPointSizeF(std::isfinite(displaySize) ? std::max(displaySize, minimumDisplayFontSize) : minimumDisplayFontSize);
    return display;
}

double clampedWidth(double width, double maximumWidth)
{
    const double upper = std::clamp(maximumWidth, minimumBoxWidth, maximumBoxWidth);
    return std::min(std::max(width, minimumBoxWidth), upper);
}

double preferredAutoWidth(const QString& text, const QFont& font, double minimumWidth, double maximumWidth,
                          TextPresentation presentation)
{
    const double upper = std::clamp(maximumWidth, minimumBoxWidth, maximumBoxWidth);
    const double lower = std::min(minimumWidth, upper);
    const double width = 2 * insets(presentation, font).width() + std::ceil(singleLineSize(text, font).width());
    return std::min(std::max(width, lower), upper);
}

double minimumHeight(const QFont& font, TextPresentation presentation)
{
    const QFontMetricsF metrics(font, pointDevice());
    return 2 * insets(presentation, font).height() + std::ceil(metrics.ascent() + metrics.descent() + metrics.leading());
}

QRectF bounds(const QString& text, const QFont& font, QPointF origin, std::optional<double> constrainedWidth,
              std::optional<double> maximumHeight, TextPresentation presentation)
{
    const QSizeF inset = insets(presentation, font);
    const double width = constrainedWidth ? clampedWidth(*constrainedWidth, maximumBoxWidth) : minimumBoxWidth;
    const double contentWidth = std::max(width - 2 * inset.width(), minimumTextWidth);
    const double textHeight = std::ceil(contentSize(text, font, contentWidth).height());
    const double heightLimit =
        std::max(minimumHeight(font, TextPresentation::plain), std::min(maximumHeight.value_or(layoutHeight), layoutHeight));
    const double height = std::min(std::max(2 * inset.height() + textHeight, minimumHeight(font, presentation)), heightLimit);
    return {origin, QSizeF(width, height)};
}

QRectF textRect(const QString& text, const QFont& font, const QRectF& box, TextPresentation presentation)
{
    const QRectF b = box.normalized();
    const double inset = insets(presentation, font).width();
    const double contentWidth = std::max(b.width() - 2 * inset, minimumTextWidth);
    const double boxHeight = std::max(b.height(), 0.0);
    const double textHeight = std::min(std::ceil(contentSize(text, font, contentWidth).height()), boxHeight);
    return {b.x() + inset, b.y() + std::max(0.0, (boxHeight - textHeight) / 2), contentWidth, textHeight};
}

QSizeF textEditorInset(double scale, TextPresentation presentation, double fontSize)
{
    const double s = std::max(scale, minimumEditorScale);
    const QSizeF inset = TextBubbleGeometry::contentInsets(presentation, fontSize);
    return {inset.width() * s, inset.height() * s};
}

LaidOutText laidOutText(const QString& text, const QFont& font, std::optional<double> wrapWidth)
{
    return runLayout(text, font, wrapWidth, true, std::numeric_limits<double>::infinity());
}

}  // namespace AnnotateTextLayout
