#include "Common/Components/AppToastIconView.h"

#include "Common/Components/AppToastLayout.h"
#include "Common/Components/AppToastSpinnerView.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPixmapCache>

using namespace Qt::StringLiterals;

namespace {

QList<QColor> gradientColors(AppToastStyle style)
{
    const auto& colors = toastStyleInfo(style).iconGradientColors;
    return {colors.begin(), colors.end()};
}

// The symbol's icon filled with the style's two colours, first at the top-left to second at
// the bottom-right.
QPixmap tintedSymbol(AppToastStyle style, int side, qreal dpr)
{
    const AppToastStyleInfo& info = toastStyleInfo(style);
    const QString key = u"dz-toast-symbol-%1-%2-%3"_s.arg(int(style)).arg(side).arg(dpr);
    QPixmap cached;
    if (QPixmapCache::find(key, &cached))
        return cached;
    const QIcon icon = SymbolIcon::named(info.iconName.toString());
    const QPixmap source = icon.pixmap(QSize(side, side), dpr);
    if (source.isNull())
        return source;
    QImage image = source.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    {
        // The glyph's own colour (a theme's dark ink) is dropped: only its coverage is kept.
        QPainter p(&image);
        QLinearGradient gradient(QPointF(0, 0), QPointF(image.width(), image.height()));
        gradient.setColorAt(0, info.iconGradientColors[0]);
        gradient.setColorAt(1, info.iconGradientColors[1]);
        p.setCompositionMode(QPainter::CompositionMode_SourceIn);
        p.fillRect(image.rect(), gradient);
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, result);
    return result;
}

}  // namespace

AppToastIconView::AppToastIconView(AppToastPresentation presentation, QWidget* parent)
    : QWidget(parent)
    , m_presentation(std::move(presentation))
    , m_spinner(new AppToastSpinnerView(gradientColors(m_presentation.style),
                                        toastMetrics(m_presentation.variant).spinnerDiameter(), this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    applyPresentation();
}

void AppToastIconView::setPresentation(const AppToastPresentation& presentation)
{
    if (presentation == m_presentation)
        return;
    m_presentation = presentation;
    applyPresentation();
}

void AppToastIconView::applyPresentation()
{
    m_spinner->setColors(gradientColors(m_presentation.style));
    m_spinner->setSize(toastMetrics(m_presentation.variant).spinnerDiameter());
    m_spinner->setVisible(m_presentation.iconMode == AppToastIconMode::spinner);
    updateGeometry();
    update();
}

QSize AppToastIconView::sizeHint() const
{
    const int side = static_cast<int>(toastMetrics(m_presentation.variant).iconBoxSide());
    return {side, side};
}

void AppToastIconView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The whole box: the ring's stroke reaches past its diameter.
    m_spinner->setGeometry(rect());
}

void AppToastIconView::paintEvent(QPaintEvent*)
{
    if (m_presentation.iconMode != AppToastIconMode::symbol)
        return;
    QPainter painter(this);
    const int side = static_cast<int>(toastMetrics(m_presentation.variant).iconFontSize);
    const QPixmap symbol = tintedSymbol(m_presentation.style, side, devicePixelRatioF());
    const QPointF center = QRectF(rect()).center();
    painter.drawPixmap(QPointF(center.x() - side / 2.0, center.y() - side / 2.0), symbol);
}
