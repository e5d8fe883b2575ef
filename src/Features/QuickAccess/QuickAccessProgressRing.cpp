#include "Features/QuickAccess/QuickAccessProgressRing.h"

#include "Features/QuickAccess/QuickAccessPosition.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace QuickAccessProgressRing {

std::optional<double> clampedProgress(double progress)
{
    if (!std::isfinite(progress))
        return std::nullopt;
    return std::clamp(progress, 0.0, 1.0);
}

QString percentText(double progress)
{
    const double q = clampedProgress(progress).value_or(0);
    return QString::number(static_cast<int>(std::floor(q * 100))) + QLatin1Char('%');
}

QPainterPath checkmarkPath(QRectF frame, double progress)
{
    const QPointF s(frame.left(), frame.center().y());
    const QPointF v(frame.left() + 0.4 * frame.width(), frame.bottom());
    const QPointF e(frame.right(), frame.top());
    const double l1 = std::hypot(v.x() - s.x(), v.y() - s.y());
    const double l2 = std::hypot(e.x() - v.x(), e.y() - v.y());
    const double drawn = std::clamp(progress, 0.0, 1.0) * (l1 + l2);
    QPainterPath path(s);
    if (drawn <= l1) {
        path.lineTo(l1 > 0 ? s + (v - s) * (drawn / l1) : s);
    } else {
        path.lineTo(v);
        const double t = l2 > 0 ? std::min((drawn - l1) / l2, 1.0) : 1.0;
        path.lineTo(v + (e - v) * t);
    }
    return path;
}

namespace {

void paintSymbol(QPainter& painter, const QString& symbol, QRectF rect)
{
    // The theme's icon as a white mask.
    const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    QPixmap pixmap = SymbolIcon::named(symbol).pixmap(rect.size().toSize(), dpr);
    if (pixmap.isNull())
        return;
    QPainter tint(&pixmap);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(pixmap.rect(), Qt::white);
    tint.end();
    painter.drawPixmap(rect.toRect(), pixmap);
}

// Qt angles: 1/16 degree, counter-clockwise from 3 o'clock; ours run clockwise.
void strokeArc(QPainter& painter, QRectF ring, double startClockwiseDegrees, double spanDegrees, double lineWidth)
{
    QPen pen(Qt::white, lineWidth, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(ring, static_cast<int>(-startClockwiseDegrees * 16), static_cast<int>(-spanDegrees * 16));
}

} // namespace

void paint(QPainter& painter, QRectF bounds, const QuickAccessProcessingState& state, const Look& look)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 128));
    painter.drawRoundedRect(bounds, 16, 16);

    const QRectF ring(bounds.center().x() - look.ringSize / 2, bounds.center().y() - look.ringSize / 2, look.ringSize,
                      look.ringSize);
    const auto track = [&] {
        painter.setPen(QPen(QColor(255, 255, 255, 77), look.lineWidth, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(ring);
    };

    using Kind = QuickAccessProcessingState::Kind;
    const std::optional<double> progress =
        state.kind() == Kind::processing && state.progress() ? clampedProgress(*state.progress()) : std::nullopt;
    switch (state.kind()) {
    case Kind::idle:
        break;
    case Kind::processing:
        track();
        if (progress) {
            const double arc = std::clamp(look.arcProgress.value_or(*progress), 0.0, 1.0);
            if (arc > 0)
                strokeArc(painter, ring, -90, arc * 360, look.lineWidth);
            QFont font = painter.font();
            font.setPointSizeF(9);
            font.setWeight(QFont::DemiBold);
            font.setStyleHint(QFont::Monospace);
            font.setFamily(QStringLiteral("monospace"));
            painter.setFont(font);
            painter.setPen(Qt::white);
            painter.drawText(ring, Qt::AlignCenter, percentText(*progress));
        } else if (look.reduceMotion) {
            strokeArc(painter, ring, -90, 90, look.lineWidth);
        } else {
            strokeArc(painter, ring, look.rotationDegrees, 0.7 * 360, look.lineWidth);
        }
        break;
    case Kind::complete:
    case Kind::failed:
        paintBadge(painter, bounds, state.kind(), look, look.badgeReveal);
        break;
    }
    painter.restore();
}

void paintBadge(QPainter& painter, QRectF bounds, QuickAccessProcessingState::Kind kind, const Look& look, double reveal)
{
    using Kind = QuickAccessProcessingState::Kind;
    if (kind != Kind::complete && kind != Kind::failed)
        return;
    // Grows from almost nothing about the centre while it fades in.
    const double r = std::clamp(reveal, 0.0, 1.0);
    if (r <= 0)
        return;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(painter.opacity() * r);
    const QPointF centre = bounds.center();
    painter.translate(centre);
    painter.scale(std::max(r, 0.001), std::max(r, 0.001));
    painter.translate(-centre);
    const QRectF ring(centre.x() - look.ringSize / 2, centre.y() - look.ringSize / 2, look.ringSize, look.ringSize);
    painter.setPen(Qt::NoPen);
    if (kind == Kind::complete) {
        painter.setBrush(QColor(52, 199, 89));
        painter.drawEllipse(ring);
        if (look.reduceMotion) {
            paintSymbol(painter, QStringLiteral("checkmark"), QRectF(centre - QPointF(10, 10), QSizeF(20, 20)));
        } else {
            painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            painter.setBrush(Qt::NoBrush);
            painter.drawPath(checkmarkPath(QRectF(centre - QPointF(10, 10), QSizeF(20, 20)), 1));
        }
    } else {
        painter.setBrush(QColor(255, 59, 48));
        painter.drawEllipse(ring);
        paintSymbol(painter, QStringLiteral("xmark"), QRectF(centre - QPointF(9, 9), QSizeF(18, 18)));
    }
    painter.restore();
}

} // namespace QuickAccessProgressRing

QuickAccessProgressView::QuickAccessProgressView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    m_spinner = new QVariantAnimation(this);
    m_spinner->setStartValue(0.0);
    m_spinner->setEndValue(360.0);
    m_spinner->setDuration(QuickAccessAnimations::progressRotation.durationMs);
    m_spinner->setEasingCurve(QuickAccessAnimations::progressRotation.curve);
    m_spinner->setLoopCount(-1);
    connect(m_spinner, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_look.rotationDegrees = value.toDouble();
        update();
    });

    const auto transition = [this](const char* name, auto apply) {
        auto* animation = new QVariantAnimation(this);
        animation->setObjectName(QLatin1StringView(name));
        animation->setDuration(transitionMs);
        animation->setEasingCurve(QEasingCurve::OutQuad);
        connect(animation, &QVariantAnimation::valueChanged, this, [this, apply](const QVariant& value) {
            apply(value.toDouble());
            update();
        });
        return animation;
    };
    m_progress = transition("progress", [this](double q) { m_look.arcProgress = q; });
    connect(m_progress, &QVariantAnimation::finished, this, [this] { m_look.arcProgress.reset(); });
    m_badge = transition("badge", [this](double r) { m_look.badgeReveal = r; });
    m_outgoingBadge = transition("outgoingBadge", [this](double r) { m_outgoingReveal = r; });
    connect(m_outgoingBadge, &QVariantAnimation::finished, this, [this] {
        m_outgoing.reset();
        update();
    });
    m_fade = transition("fade", [this](double o) { m_opacity = o; });
    connect(m_fade, &QVariantAnimation::finished, this, [this] {
        if (!m_shown)
            hide();
    });
}

std::optional<double> QuickAccessProgressView::shownProgress() const
{
    if (m_state.kind() != QuickAccessProcessingState::Kind::processing || !m_state.progress())
        return std::nullopt;
    const auto q = QuickAccessProgressRing::clampedProgress(*m_state.progress());
    if (!q)
        return std::nullopt;
    return m_look.arcProgress.value_or(*q);
}

void QuickAccessProgressView::setState(const QuickAccessProcessingState& state)
{
    using Kind = QuickAccessProcessingState::Kind;
    if (state == m_state)
        return;
    const std::optional<double> from = shownProgress();
    const Kind previous = m_state.kind();
    m_state = state;

    // Known progress moves the arc from where it is drawn now; a new arc starts where it is.
    m_progress->stop();
    m_look.arcProgress.reset();
    const std::optional<double> to = shownProgress();
    if (from && to && *from != *to && !m_look.reduceMotion) {
        m_progress->setStartValue(*from);
        m_progress->setEndValue(*to);
        m_look.arcProgress = *from;
        m_progress->start();
    }

    const auto isBadge = [](Kind kind) { return kind == Kind::complete || kind == Kind::failed; };
    if (state.kind() != previous) {
        if (isBadge(previous)) {
            // The old badge shrinks and fades from where it stood.
            m_outgoingBadge->stop();
            m_outgoing = previous;
            m_outgoingBadge->setStartValue(m_look.badgeReveal);
            m_outgoingBadge->setEndValue(0.0);
            m_outgoingReveal = m_outgoingBadge->startValue().toDouble();
            m_outgoingBadge->start();
        }
        m_badge->stop();
        m_look.badgeReveal = 1;
        if (isBadge(state.kind())) {
            m_badge->setStartValue(0.0);
            m_badge->setEndValue(1.0);
            m_look.badgeReveal = 0;
            m_badge->start();
        }
    }
    updateSpinner();
    update();
}

void QuickAccessProgressView::setShown(bool shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    m_fade->stop();
    if (shown && isHidden()) {
        m_opacity = 0;
        show();
    }
    const double target = shown ? 1 : 0;
    if (m_opacity == target) {
        if (!shown)
            hide();
        return;
    }
    m_fade->setStartValue(m_opacity);
    m_fade->setEndValue(target);
    m_fade->start();
}

void QuickAccessProgressView::setReduceMotion(bool reduceMotion)
{
    m_look.reduceMotion = reduceMotion;
    updateSpinner();
    update();
}

void QuickAccessProgressView::setRingSize(double ringSize, double lineWidth)
{
    m_look.ringSize = ringSize;
    m_look.lineWidth = lineWidth;
    update();
}

bool QuickAccessProgressView::isSpinning() const { return m_spinner->state() == QAbstractAnimation::Running; }

void QuickAccessProgressView::updateSpinner()
{
    using Kind = QuickAccessProcessingState::Kind;
    const bool unknown = m_state.kind() == Kind::processing
        && (!m_state.progress() || !QuickAccessProgressRing::clampedProgress(*m_state.progress()));
    const bool spin = unknown && !m_look.reduceMotion && isVisible();
    if (spin && !isSpinning()) {
        m_look.rotationDegrees = 0;
        m_spinner->start();
    } else if (!spin && isSpinning()) {
        m_spinner->stop();
    }
}

void QuickAccessProgressView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(m_opacity);
    QuickAccessProgressRing::paint(painter, QRectF(rect()), m_state, m_look);
    if (m_outgoing)
        QuickAccessProgressRing::paintBadge(painter, QRectF(rect()), *m_outgoing, m_look, m_outgoingReveal);
}

void QuickAccessProgressView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    updateSpinner();
}

void QuickAccessProgressView::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    updateSpinner();
}
