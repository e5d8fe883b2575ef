#include "Common/Components/AppToastPanel.h"

#include "Common/Components/AppToastLayout.h"
#include "Shared/Extensions/WindowExtensions.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QConicalGradient>
#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QTextLayout>
#include <QVariantAnimation>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr qreal kIconOutScale = 0.82;
constexpr qreal kAppearScale = 0.95;

qreal lerp(qreal a, qreal b, qreal t)
{
    return a + (b - a) * t;
}

// The symbol's icon in the style's two colours, first at the top-left to second at the
// bottom-right; white glyph parts stay white.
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
    const QImage alpha = image;
    {
        QPainter p(&image);
        QLinearGradient gradient(QPointF(0, 0), QPointF(image.width(), image.height()));
        gradient.setColorAt(0, info.iconGradientColors[0]);
        gradient.setColorAt(1, info.iconGradientColors[1]);
        p.setCompositionMode(QPainter::CompositionMode_Overlay);
        p.fillRect(image.rect(), gradient);
        p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
        p.drawImage(0, 0, alpha);
    }
    QPixmap result = QPixmap::fromImage(image);
    result.setDevicePixelRatio(dpr);
    QPixmapCache::insert(key, result);
    return result;
}

}  // namespace

AppToastPanel::AppToastPanel(bool translucent, AppToastPresentation presentation, int contentChangeMilliseconds)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                           | Qt::WindowTransparentForInput)
    , m_translucent(translucent)
    , m_current(std::move(presentation))
    , m_previous(m_current)
    , m_transitionAnimation(new QVariantAnimation(this))
    , m_appearAnimation(new QVariantAnimation(this))
    , m_spinAnimation(new QVariantAnimation(this))
{
    setObjectName(u"AppToastPanel"_s);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_X11NetWmWindowTypeNotification);
    setFocusPolicy(Qt::NoFocus);
    if (m_translucent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    }

    m_transitionAnimation->setDuration(contentChangeMilliseconds);
    m_transitionAnimation->setStartValue(0.0);
    m_transitionAnimation->setEndValue(1.0);
    m_transitionAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_transitionAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_transition = v.toReal();
        update();
    });
    connect(m_transitionAnimation, &QVariantAnimation::finished, this, [this] {
        m_previous = m_current;
        updateSpinner();
    });

    m_appearAnimation->setDuration(contentChangeMilliseconds);
    m_appearAnimation->setStartValue(0.0);
    m_appearAnimation->setEndValue(1.0);
    m_appearAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_appearAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_appear = v.toReal();
        update();
    });

    m_spinAnimation->setDuration(900);
    m_spinAnimation->setStartValue(0.0);
    m_spinAnimation->setEndValue(360.0);
    m_spinAnimation->setLoopCount(-1);
    connect(m_spinAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_spinAngle = v.toReal();
        update();
    });
    updateShape();
}

AppToastPanel::~AppToastPanel() = default;

void AppToastPanel::setPresentation(const AppToastPresentation& presentation, bool animated)
{
    if (presentation == m_current && m_transitionAnimation->state() != QAbstractAnimation::Running) {
        return;
    }
    m_transitionAnimation->stop();
    m_previous = animated ? m_current : presentation;
    m_current = presentation;
    m_transition = animated ? 0 : 1;
    if (animated)
        m_transitionAnimation->start();
    updateShape();
    updateSpinner();
    update();
}

void AppToastPanel::updateShape()
{
    // Without a compositor the corners cannot be transparent: clip the window to the rounded shape.
    applyCornerRadius(this, m_translucent ? 0 : toastMetrics(m_current.variant).cornerRadius);
}

void AppToastPanel::updateSpinner()
{
    const bool spinning = isVisible()
                          && (m_current.iconMode == AppToastIconMode::spinner
                              || (m_transition < 1 && m_previous.iconMode == AppToastIconMode::spinner));
    if (spinning && m_spinAnimation->state() != QAbstractAnimation::Running)
        m_spinAnimation->start();
    else if (!spinning)
        m_spinAnimation->stop();
}

void AppToastPanel::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_appeared) {
        m_appeared = true;
        m_appearAnimation->start();
    }
    updateSpinner();
}

void AppToastPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateSpinner();
}

void AppToastPanel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppToastMetrics& metrics = toastMetrics(m_current.variant);
    const QRectF bounds = QRectF(rect());

    if (!m_translucent)
        painter.fillRect(rect(), palette().color(QPalette::Window));

    const qreal scale = lerp(kAppearScale, 1, m_appear);
    painter.translate(bounds.center());
    painter.scale(scale, scale);
    painter.translate(-bounds.center());
    painter.setOpacity(m_appear);

    // The material: the window colour, slightly see-through where a compositor blends it.
    QColor fill = palette().color(QPalette::Window);
    if (m_translucent)
        fill.setAlphaF(0.92f);
    QPainterPath shape;
    shape.addRoundedRect(bounds, metrics.cornerRadius, metrics.cornerRadius);
    painter.fillPath(shape, fill);
    QColor border = palette().color(QPalette::WindowText);
    border.setAlphaF(0.12f);
    painter.setPen(QPen(border, 0.5));
    const QRectF inner = bounds.adjusted(0.25, 0.25, -0.25, -0.25);
    painter.drawRoundedRect(inner, metrics.cornerRadius - 0.25, metrics.cornerRadius - 0.25);

    const qreal base = painter.opacity();
    const bool iconChanges = m_previous.iconMode != m_current.iconMode;
    if (m_transition < 1) {
        painter.setOpacity(base * (1 - m_transition));
        paintContent(painter, m_previous, iconChanges ? lerp(1, kIconOutScale, m_transition) : 1);
    }
    painter.setOpacity(base * m_transition);
    paintContent(painter, m_current, iconChanges ? lerp(kIconOutScale, 1, m_transition) : 1);
}

void AppToastPanel::paintContent(QPainter& painter, const AppToastPresentation& presentation, qreal iconScale) const
{
    const AppToastMetrics& m = toastMetrics(presentation.variant);
    const qreal side = m.iconBoxSide();
    const QRectF content = QRectF(rect()).adjusted(m.horizontalPadding, m.verticalPadding, -m.horizontalPadding, -m.verticalPadding);
    QRectF box(content.left(), content.center().y() - side / 2, side, side);
    painter.save();
    painter.translate(box.center());
    painter.scale(iconScale, iconScale);
    painter.translate(-box.center());
    paintIcon(painter, presentation, box);
    painter.restore();
    const QRectF text(box.right() + m.contentSpacing, content.top(), content.right() - box.right() - m.contentSpacing, content.height());
    paintText(painter, presentation, text);
}

void AppToastPanel::paintIcon(QPainter& painter, const AppToastPresentation& presentation, const QRectF& box) const
{
    if (presentation.iconMode == AppToastIconMode::spinner) {
        paintSpinner(painter, presentation, box);
        return;
    }
    const int side = static_cast<int>(toastMetrics(presentation.variant).iconFontSize);
    const QPixmap symbol = tintedSymbol(presentation.style, side, devicePixelRatioF());
    painter.drawPixmap(QPointF(box.center().x() - side / 2.0, box.center().y() - side / 2.0), symbol);
}

void AppToastPanel::paintSpinner(QPainter& painter, const AppToastPresentation& presentation, const QRectF& box) const
{
    const qreal size = toastMetrics(presentation.variant).spinnerDiameter();
    const auto& colors = toastStyleInfo(presentation.style).iconGradientColors;
    const qreal lineWidth = std::max(size * 0.15, 2.0);

    painter.save();
    painter.translate(box.center());
    painter.rotate(m_spinAngle);
    // Mirrored vertically, Qt's counter-clockwise arcs and gradients run clockwise from three o'clock.
    painter.scale(1, -1);
    QConicalGradient gradient(QPointF(0, 0), 0);
    const qsizetype count = qsizetype(colors.size()) + 1;
    for (qsizetype i = 0; i < qsizetype(colors.size()); ++i) {
        QColor faint = colors[i];
        faint.setAlphaF(0.15f);
        gradient.setColorAt(qreal(i) / qreal(count - 1), faint);
    }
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

void AppToastPanel::paintText(QPainter& painter, const AppToastPresentation& presentation, const QRectF& area) const
{
    const QFont font = toastTextFont(presentation.variant);
    const QString text = toastDisplayText(presentation.message);
    QTextLayout layout(text, font);
    layoutToastText(layout, area.width());
    const int limit = toastMetrics(presentation.variant).lineLimit;
    const int shown = std::min(layout.lineCount(), limit);
    if (shown == 0)
        return;
    const qreal height = layout.lineAt(shown - 1).y() + layout.lineAt(shown - 1).height();
    const QPointF origin(area.left(), area.center().y() - height / 2);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font);
    for (int i = 0; i < shown; ++i) {
        const QTextLine line = layout.lineAt(i);
        if (i == shown - 1 && layout.lineCount() > shown) {
            // The last line shown ends with an ellipsis for the text left out.
            QString rest = text.mid(line.textStart());
            rest.replace(QChar::LineSeparator, u' ');
            const QString elided = QFontMetricsF(font).elidedText(rest, Qt::ElideRight, area.width());
            painter.drawText(origin + QPointF(0, line.y() + line.ascent()), elided);
        } else {
            line.draw(&painter, origin);
        }
    }
}
