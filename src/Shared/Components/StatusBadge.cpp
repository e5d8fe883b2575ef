#include "Shared/Components/StatusBadge.h"

#include "Shared/Styles/DesignTokens.h"

#include <QFontMetrics>
#include <QtMath>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

namespace {

int symbolPixelSize()
{
    return QFontMetrics(StatusBadge::symbolFont()).height();
}

} // namespace

StatusBadge::Look StatusBadge::look(Style::Kind kind)
{
    return kind == Style::Kind::pill ? Look {0.12, 0.24, 1} : Look {0.14, 0.28, 1};
}

StatusBadge::StatusBadge(Configuration configuration, QWidget* parent)
    : QWidget(parent)
    , m_configuration(std::move(configuration))
    , m_spin(new QTimer(this))
{
    m_spin->setInterval(80);
    connect(m_spin, &QTimer::timeout, this, [this] {
        m_spinAngle = (m_spinAngle + 30) % 360;
        update();
    });
    applyConfiguration();
}

void StatusBadge::setConfiguration(Configuration configuration)
{
    m_configuration = std::move(configuration);
    applyConfiguration();
}

void StatusBadge::applyConfiguration()
{
    setAccessibleName(m_configuration.label);
    if (m_configuration.style.kind == Style::Kind::circle)
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    else
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    if (m_configuration.showsProgress && isVisible())
        m_spin->start();
    else
        m_spin->stop();
    updateGeometry();
    update();
}

StatusBadge::Symbol StatusBadge::symbol() const
{
    if (m_configuration.showsProgress)
        return Symbol::spinner;
    return m_configuration.systemImage ? Symbol::image : Symbol::none;
}

QColor StatusBadge::fillColor() const
{
    return withOpacity(m_configuration.tint, look(m_configuration.style.kind).fillOpacity);
}

QColor StatusBadge::borderColor() const
{
    return withOpacity(m_configuration.tint, look(m_configuration.style.kind).borderOpacity);
}

QFont StatusBadge::labelFont()
{
    QFont font;
    font.setPixelSize(10);
    font.setWeight(QFont::DemiBold);
    return font;
}

QFont StatusBadge::symbolFont()
{
    QFont font;
    font.setPixelSize(11);
    font.setWeight(QFont::DemiBold);
    return font;
}

int StatusBadge::symbolWidth() const
{
    switch (symbol()) {
    case Symbol::none:
        return 0;
    case Symbol::image:
        return symbolPixelSize();
    case Symbol::spinner:
        return spinnerFrame;
    }
    return 0;
}

QSize StatusBadge::sizeHint() const
{
    if (m_configuration.style.kind == Style::Kind::circle) {
        const int side = qRound(m_configuration.style.size);
        return {side, side};
    }
    const QFontMetricsF metrics(labelFont());
    const int symbol = symbolWidth();
    const int content = qCeil(metrics.horizontalAdvance(m_configuration.label)) + (symbol ? symbol + spacing : 0);
    const int height = std::max(qCeil(metrics.height()), symbol);
    return {content + 2 * horizontalPadding, height + 2 * verticalPadding};
}

QSize StatusBadge::minimumSizeHint() const
{
    if (m_configuration.style.kind == Style::Kind::circle)
        return sizeHint();
    const int symbol = symbolWidth();
    return {2 * horizontalPadding + (symbol ? symbol + spacing : 0), sizeHint().height()};
}

QString StatusBadge::displayedLabel() const
{
    if (m_configuration.style.kind == Style::Kind::circle)
        return {};
    const int symbol = symbolWidth();
    const int available = width() - 2 * horizontalPadding - (symbol ? symbol + spacing : 0);
    const QFontMetricsF metrics(labelFont());
    if (metrics.horizontalAdvance(m_configuration.label) <= available)
        return m_configuration.label;
    return metrics.elidedText(m_configuration.label, Qt::ElideRight, std::max(0, available));
}

void StatusBadge::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (m_configuration.showsProgress)
        m_spin->start();
}

void StatusBadge::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    m_spin->stop();
}

void StatusBadge::paintSymbol(QPainter& painter, const QRectF& frame) const
{
    switch (symbol()) {
    case Symbol::none:
        return;
    case Symbol::image:
        drawCentred(painter, tintedSymbol(*m_configuration.systemImage, symbolPixelSize(), m_configuration.tint, devicePixelRatioF()), frame);
        return;
    case Symbol::spinner: {
        const double side = spinnerFrame * spinnerScale;
        const QRectF ring(frame.center().x() - side / 2, frame.center().y() - side / 2, side, side);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(withOpacity(m_configuration.tint, 0.25), 1.5));
        painter.drawEllipse(ring);
        painter.setPen(QPen(m_configuration.tint, 1.5, Qt::SolidLine, Qt::RoundCap));
        painter.drawArc(ring, -m_spinAngle * 16, 90 * 16);
        return;
    }
    }
}

void StatusBadge::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (m_configuration.style.kind == Style::Kind::circle) {
        painter.setPen(QPen(borderColor(), 1));
        painter.setBrush(fillColor());
        painter.drawEllipse(bounds);
        paintSymbol(painter, QRectF(rect()));
        return;
    }
    const double radius = bounds.height() / 2;
    painter.setPen(QPen(borderColor(), 1));
    painter.setBrush(fillColor());
    painter.drawRoundedRect(bounds, radius, radius);

    const QRect content = rect().adjusted(horizontalPadding, verticalPadding, -horizontalPadding, -verticalPadding);
    int x = content.left();
    if (const int symbol = symbolWidth()) {
        paintSymbol(painter, QRectF(x, content.top(), symbol, content.height()));
        x += symbol + spacing;
    }
    painter.setFont(labelFont());
    painter.setPen(m_configuration.tint);
    painter.drawText(QRect(x, content.top(), content.right() - x + 1, content.height()), Qt::AlignLeft | Qt::AlignVCenter,
                     displayedLabel());
}
