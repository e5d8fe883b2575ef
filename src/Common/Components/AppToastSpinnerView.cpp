#include "Common/Components/AppToastSpinnerView.h"

#include <QConicalGradient>
#include <QPainter>
#include <QVariantAnimation>

#include <cmath>

namespace {

const QColor kDefaultSpinnerColor(50, 173, 230);

}  // namespace

AppToastSpinnerView::AppToastSpinnerView(QList<QColor> colors, qreal size, QWidget* parent)
    : QWidget(parent)
    , m_colors(std::move(colors))
    , m_size(size)
    , m_spin(new QVariantAnimation(this))
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    m_spin->setDuration(900);
    m_spin->setStartValue(0.0);
    m_spin->setEndValue(360.0);
    m_spin->setLoopCount(-1);
    connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_angle = v.toReal();
        update();
    });
}

AppToastSpinnerView::AppToastSpinnerView(ColorToken colour, qreal size, QWidget* parent)
    : AppToastSpinnerView(QList<QColor>{colour.resolve(parent ? parent->palette() : QPalette())}, size, parent)
{
    m_token = colour;
}

void AppToastSpinnerView::setColors(QList<QColor> colors)
{
    m_colors = std::move(colors);
    m_token.reset();
    update();
}

void AppToastSpinnerView::setSize(qreal size)
{
    m_size = size;
    updateGeometry();
    update();
}

QSize AppToastSpinnerView::sizeHint() const
{
    const int side = static_cast<int>(std::ceil(m_size + std::max(m_size * 0.15, 2.0)));
    return {side, side};
}

void AppToastSpinnerView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_spinning) {
        m_spinning = true;
        m_spin->start();
    }
}

void AppToastSpinnerView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_spin->stop();
    m_spinning = false;
}

void AppToastSpinnerView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (m_token)
        m_colors = {m_token->resolve(palette())};
    paintRing(painter, QRectF(rect()).center(), m_size, m_angle, m_colors);
}

void AppToastSpinnerView::paintRing(QPainter& painter, QPointF centre, qreal size, qreal angle, const QList<QColor>& given)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal lineWidth = std::max(size * 0.15, 2.0);
    const QList<QColor> colors = given.isEmpty() ? QList<QColor>{kDefaultSpinnerColor} : given;

    painter.translate(centre);
    painter.rotate(angle);
    // Mirrored vertically, Qt's counter-clockwise arcs and gradients run clockwise from three o'clock.
    painter.scale(1, -1);
    // Every colour faint, then the last one in full.
    QConicalGradient gradient(QPointF(0, 0), 0);
    const qsizetype faint = given.isEmpty() ? 0 : colors.size();
    for (qsizetype i = 0; i < faint; ++i) {
        QColor c = colors[i];
        c.setAlphaF(0.15f);
        gradient.setColorAt(qreal(i) / qreal(faint), c);
    }
    if (faint == 0)
        gradient.setColorAt(0, colors.back());
    gradient.setColorAt(1, colors.back());
    QPen pen(QBrush(gradient), lineWidth, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF circle(-size / 2, -size / 2, size, size);
    // The ring from 0.18 to 1.0 of its length.
    painter.drawArc(circle, int(std::lround(0.18 * 360 * 16)), int(std::lround(0.82 * 360 * 16)));
    painter.restore();
}
