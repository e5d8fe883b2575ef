#include "Features/Annotate/Components/AnnotateDropZoneView.h"

#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEasingCurve>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

#include <algorithm>

namespace {

QColor mix(const QColor& from, const QColor& to, double t)
{
    const auto channel = [t](float a, float b) { return a + (b - a) * float(t); };
    return QColor::fromRgbF(channel(from.redF(), to.redF()), channel(from.greenF(), to.greenF()),
                            channel(from.blueF(), to.blueF()), channel(from.alphaF(), to.alphaF()));
}

QFont systemFont(double pixelSize, QFont::Weight weight)
{
    QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(int(pixelSize));
    font.setWeight(weight);
    return font;
}

constexpr double kChipPaddingX = 8;
constexpr double kChipPaddingY = 4;
constexpr double kChipCornerRadius = 4;
constexpr double kChipFillOpacity = 0.2;

}  // namespace

AnnotateDropZoneView::AnnotateDropZoneView(QWidget* parent) : QWidget(parent)
{
    m_transition = new QVariantAnimation(this);
    m_transition->setDuration(transitionDuration);
    m_transition->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_transition, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_progress = value.toDouble();
        update();
    });
}

void AnnotateDropZoneView::setDragOver(bool dragOver)
{
    if (m_dragOver == dragOver)
        return;
    m_dragOver = dragOver;
    m_transition->stop();
    m_transition->setStartValue(m_progress);
    m_transition->setEndValue(dragOver ? 1.0 : 0.0);
    m_transition->start();
}

void AnnotateDropZoneView::finishTransition()
{
    m_transition->stop();
    m_progress = m_dragOver ? 1 : 0;
    update();
}

QString AnnotateDropZoneView::title()
{
    return L10n::AnnotateUI::dropImageHere();
}

QString AnnotateDropZoneView::subtitle()
{
    return L10n::AnnotateUI::captureDadevovizaToAnnotate();
}

const QStringList& AnnotateDropZoneView::chips()
{
    static const QStringList kinds{QStringLiteral("PNG"), QStringLiteral("JPG"), QStringLiteral("GIF"),
                                   QStringLiteral("HEIC")};
    return kinds;
}

QRectF AnnotateDropZoneView::frameRect() const
{
    return QRectF(rect()).adjusted(frameInset, frameInset, -frameInset, -frameInset);
}

QColor AnnotateDropZoneView::symbolColor() const
{
    return mix(ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(palette()),
               ColorToken{ColorToken::Source::accent, 1}.resolve(palette()), m_progress);
}

QColor AnnotateDropZoneView::frameColor() const
{
    return mix(ColorToken{ColorToken::Source::secondaryLabel, 0.5}.resolve(palette()),
               ColorToken{ColorToken::Source::accent, 1}.resolve(palette()), m_progress);
}

// Title 2 (17), subheadline (12) and caption (10) of the desktop's UI font.
QFont AnnotateDropZoneView::titleFont() const
{
    return systemFont(17, QFont::Medium);
}

QFont AnnotateDropZoneView::subtitleFont() const
{
    return systemFont(12, QFont::Normal);
}

QFont AnnotateDropZoneView::chipFont() const
{
    return systemFont(10, QFont::Normal);
}

QSizeF AnnotateDropZoneView::chipSize(const QString& text) const
{
    const QFontMetricsF metrics(chipFont());
    return {metrics.horizontalAdvance(text) + 2 * kChipPaddingX, metrics.height() + 2 * kChipPaddingY};
}

double AnnotateDropZoneView::chipsWidth() const
{
    double width = 0;
    for (const QString& chip : chips())
        width += chipSize(chip).width();
    return width + chipSpacing * double(chips().size() - 1);
}

QRectF AnnotateDropZoneView::contentRect() const
{
    const QFontMetricsF titleMetrics(titleFont());
    const QFontMetricsF subtitleMetrics(subtitleFont());
    const double width = std::max({double(symbolSize), titleMetrics.horizontalAdvance(title()),
                                   subtitleMetrics.horizontalAdvance(subtitle()), chipsWidth()});
    const double height = symbolSize + titleMetrics.height() + subtitleMetrics.height() + chipSize(chips().front()).height()
                          + 3 * spacing;
    const QPointF centre = QRectF(rect()).center();
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

void AnnotateDropZoneView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);

    // The inner border: a 2-point stroke whose outer edge is the frame.
    const QRectF border = frameRect().adjusted(frameLineWidth / 2, frameLineWidth / 2, -frameLineWidth / 2,
                                               -frameLineWidth / 2);
    if (border.width() > 0 && border.height() > 0) {
        QPen pen(frameColor(), frameLineWidth, Qt::CustomDashLine, Qt::FlatCap, Qt::MiterJoin);
        pen.setDashPattern({8 / frameLineWidth, 4 / frameLineWidth});
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(border, frameCornerRadius - frameLineWidth / 2, frameCornerRadius - frameLineWidth / 2);
    }

    const QRectF content = contentRect();
    double y = content.top();
    const QRectF symbolFrame(content.center().x() - symbolSize / 2.0, y, symbolSize, symbolSize);
    drawCentred(painter, tintedSymbol(symbolName, symbolSize, symbolColor(), devicePixelRatioF()), symbolFrame);
    y += symbolSize + spacing;

    const auto drawLine = [&](const QString& text, const QFont& font, const QColor& color) {
        const QFontMetricsF metrics(font);
        painter.setFont(font);
        painter.setPen(color);
        painter.drawText(QRectF(rect().left(), y, width(), metrics.height()), Qt::AlignHCenter | Qt::AlignVCenter, text);
        y += metrics.height() + spacing;
    };
    drawLine(title(), titleFont(), ColorToken{ColorToken::Source::primaryLabel, 1}.resolve(palette()));
    drawLine(subtitle(), subtitleFont(), ColorToken{ColorToken::Source::secondaryLabel, 1}.resolve(palette()));

    double x = content.center().x() - chipsWidth() / 2;
    painter.setFont(chipFont());
    for (const QString& chip : chips()) {
        const QRectF chipRect(QPointF(x, y), chipSize(chip));
        painter.setPen(Qt::NoPen);
        painter.setBrush(ColorToken{ColorToken::Source::secondaryLabel, kChipFillOpacity}.resolve(palette()));
        painter.drawRoundedRect(chipRect, kChipCornerRadius, kChipCornerRadius);
        painter.setPen(ColorToken{ColorToken::Source::primaryLabel, 1}.resolve(palette()));
        painter.drawText(chipRect, Qt::AlignCenter, chip);
        x += chipRect.width() + chipSpacing;
    }
}
