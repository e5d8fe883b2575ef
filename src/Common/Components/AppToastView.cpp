#include "Common/Components/AppToastView.h"

#include "Common/Components/AppToastIconView.h"
#include "Common/Components/AppToastLayout.h"
#include "Common/Components/AppToastViewModel.h"
#include "Platform/X11/DialogWindowLevel.h"
#include "Shared/Extensions/WindowExtensions.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QFontMetricsF>
#include <QGraphicsEffect>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QToolButton>
#include <QWindow>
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

// Points scaled by `scale` towards `center`.
QTransform scaledAbout(QPointF center, qreal scale)
{
    return QTransform().translate(center.x(), center.y()).scale(scale, scale).translate(-center.x(), -center.y());
}

// Draws a child (and its children) with an opacity and a transform in the child's coordinates, so
// that it fades and scales with the content the view paints itself.
class ContentEffect final : public QGraphicsEffect {
public:
    using QGraphicsEffect::QGraphicsEffect;

    void set(qreal opacity, const QTransform& transform)
    {
        if (opacity == m_opacity && transform == m_transform)
            return;
        m_opacity = opacity;
        m_transform = transform;
        updateBoundingRect();
        update();
    }

    QRectF boundingRectFor(const QRectF& rect) const override
    {
        return m_transform.mapRect(rect).united(rect).adjusted(-1, -1, 1, 1);
    }

protected:
    void draw(QPainter* painter) override
    {
        if (m_opacity <= 0)
            return;
        QPoint offset;
        const QPixmap pixmap = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
        if (pixmap.isNull())
            return;
        painter->save();
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->setOpacity(painter->opacity() * m_opacity);
        painter->setWorldTransform(m_transform, true);
        painter->drawPixmap(offset, pixmap);
        painter->restore();
    }

private:
    qreal m_opacity = 1;
    QTransform m_transform;
};

}  // namespace

AppToastView::AppToastView(AppToastViewModel& viewModel, bool translucent, int contentChangeMilliseconds)
    // Outside the window manager's stacking, so a toast also shows above the in-place capture's
    // panels, which bypass it too.
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                           | Qt::WindowTransparentForInput | Qt::X11BypassWindowManagerHint)
    , m_viewModel(viewModel)
    , m_translucent(translucent)
    , m_current(viewModel.presentation())
    , m_previous(m_current)
    , m_currentIcon(new AppToastIconView(m_current, this))
    , m_leavingIcon(new AppToastIconView(m_current, this))
    , m_actionButton(new QPushButton(this))
    , m_closeButton(new QToolButton(this))
    , m_transitionAnimation(new QVariantAnimation(this))
    , m_appearAnimation(new QVariantAnimation(this))
{
    setObjectName(u"AppToastView"_s);
    // Below the program's modal windows, which stand above its floating ones.
    setProperty(DialogWindowLevel::keptBelowDialogs, true);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_X11NetWmWindowTypeNotification);
    setFocusPolicy(Qt::NoFocus);
    if (m_translucent) {
        setAttribute(Qt::WA_TranslucentBackground);
        setAttribute(Qt::WA_NoSystemBackground);
    }
    for (AppToastIconView* icon : {m_currentIcon, m_leavingIcon})
        icon->setGraphicsEffect(new ContentEffect(icon));
    m_leavingIcon->hide();
    m_actionButton->setObjectName(u"AppToastAction"_s);
    m_closeButton->setObjectName(u"AppToastClose"_s);
    m_closeButton->setIcon(SymbolIcon::named(u"xmark"_s));
    m_closeButton->setAutoRaise(true);
    m_closeButton->setToolTip(L10n::Common::close());
    m_closeButton->setAccessibleName(L10n::Common::close());
    for (QAbstractButton* control : {static_cast<QAbstractButton*>(m_actionButton), static_cast<QAbstractButton*>(m_closeButton)}) {
        control->setFocusPolicy(Qt::NoFocus);
        control->setCursor(Qt::ArrowCursor);
        control->setGraphicsEffect(new ContentEffect(control));
        control->hide();
    }

    m_transitionAnimation->setDuration(contentChangeMilliseconds);
    m_transitionAnimation->setStartValue(0.0);
    m_transitionAnimation->setEndValue(1.0);
    m_transitionAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_transitionAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_transition = v.toReal();
        updateIconEffects();
        update();
    });
    connect(m_transitionAnimation, &QVariantAnimation::finished, this, &AppToastView::finishTransition);

    m_appearAnimation->setDuration(contentChangeMilliseconds);
    m_appearAnimation->setStartValue(0.0);
    m_appearAnimation->setEndValue(1.0);
    m_appearAnimation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_appearAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& v) {
        m_appear = v.toReal();
        updateIconEffects();
        update();
    });

    connect(&m_viewModel, &AppToastViewModel::presentationChanged, this, &AppToastView::setPresentation);
    applyControls();
    updateShape();
    updateIconEffects();
}

AppToastView::~AppToastView() = default;

void AppToastView::setPresentation(const AppToastPresentation& presentation, bool animated)
{
    if (presentation == m_current && m_transitionAnimation->state() != QAbstractAnimation::Running)
        return;
    m_transitionAnimation->stop();
    m_previous = animated ? m_current : presentation;
    m_current = presentation;
    m_transition = animated ? 0 : 1;
    if (animated) {
        // The icon on screen leaves; the other one takes the new presentation.
        std::swap(m_currentIcon, m_leavingIcon);
        m_leavingIcon->show();
    } else {
        m_leavingIcon->hide();
    }
    m_currentIcon->setPresentation(m_current);
    m_currentIcon->show();
    m_currentIcon->raise();
    placeIcons();
    applyControls();
    updateIconEffects();
    if (animated)
        m_transitionAnimation->start();
    updateShape();
    update();
}

void AppToastView::applyControls()
{
    m_actionButton->setText(m_current.actionTitle);
    m_actionButton->setFont(toastActionFont(m_current.variant));
    m_actionButton->setVisible(!m_current.actionTitle.isEmpty());
    m_closeButton->setVisible(m_current.closable);
    placeControls();

    const bool interactive = m_current.isInteractive();
    setAttribute(Qt::WA_TransparentForMouseEvents, !interactive);
    // The window itself: without a control, clicks go through to the window below. Changed in
    // place, as a change of the widget's flags would make the window anew.
    Qt::WindowFlags flags = windowFlags();
    flags.setFlag(Qt::WindowTransparentForInput, !interactive);
    overrideWindowFlags(flags);
    if (QWindow* window = windowHandle())
        window->setFlag(Qt::WindowTransparentForInput, !interactive);
}

void AppToastView::placeControls()
{
    const AppToastParts parts = toastParts(m_current, QRectF(rect()));
    const auto place = [](QWidget* control, const QRectF& box) {
        if (!box.isEmpty())
            control->setGeometry(box.toAlignedRect());
    };
    place(m_actionButton, parts.action);
    place(m_closeButton, parts.close);
}

void AppToastView::finishTransition()
{
    m_previous = m_current;
    m_leavingIcon->hide();
}

void AppToastView::updateShape()
{
    // Without a compositor the corners cannot be transparent: clip the window to the rounded shape.
    applyCornerRadius(this, m_translucent ? 0 : toastMetrics(m_current.variant).cornerRadius);
}

QRectF AppToastView::iconBox(const AppToastPresentation& presentation) const
{
    return toastParts(presentation, QRectF(rect())).icon;
}

void AppToastView::placeIcons()
{
    const auto place = [this](AppToastIconView* icon) {
        const QRectF box = iconBox(icon->presentation());
        icon->setGeometry(QRect(QPoint(int(std::floor(box.x())), int(std::floor(box.y()))), box.size().toSize()));
    };
    place(m_currentIcon);
    place(m_leavingIcon);
}

void AppToastView::updateIconEffects()
{
    const QPointF viewCenter = QRectF(rect()).center();
    const QTransform appear = scaledAbout(viewCenter, lerp(kAppearScale, 1, m_appear));
    const bool iconChanges = m_previous.iconMode != m_current.iconMode;
    const auto apply = [&](AppToastIconView* icon, qreal opacity, qreal scale) {
        // From the icon's coordinates to the view's (the box may start on a fraction of a point),
        // through the icon's own scale and the view's, and back.
        const QRectF box = iconBox(icon->presentation());
        const QPointF origin = icon->pos();
        const QTransform toView = QTransform::fromTranslate(box.x(), box.y());
        const QTransform transform = toView * scaledAbout(box.center(), scale) * appear
                                     * QTransform::fromTranslate(-origin.x(), -origin.y());
        static_cast<ContentEffect*>(icon->graphicsEffect())->set(opacity, transform);
    };
    apply(m_leavingIcon, m_appear * (1 - m_transition), iconChanges ? lerp(1, kIconOutScale, m_transition) : 1);
    apply(m_currentIcon, m_appear * m_transition, iconChanges ? lerp(kIconOutScale, 1, m_transition) : 1);
    // The controls fade and grow with the content they belong to.
    for (QWidget* control : {static_cast<QWidget*>(m_actionButton), static_cast<QWidget*>(m_closeButton)}) {
        const QPointF origin = control->pos();
        const QTransform transform = QTransform::fromTranslate(origin.x(), origin.y()) * appear * QTransform::fromTranslate(-origin.x(), -origin.y());
        static_cast<ContentEffect*>(control->graphicsEffect())->set(m_appear * m_transition, transform);
    }
}

void AppToastView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeIcons();
    placeControls();
    updateIconEffects();
    // Turning clicks on cuts the window's input region to its size of the moment (on X11): cut it
    // again to the new size.
    if (m_current.isInteractive()) {
        if (QWindow* window = windowHandle()) {
            window->setFlag(Qt::WindowTransparentForInput, true);
            window->setFlag(Qt::WindowTransparentForInput, false);
        }
    }
}

void AppToastView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_appeared) {
        m_appeared = true;
        m_appearAnimation->start();
    }
}

void AppToastView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const AppToastMetrics& metrics = toastMetrics(m_current.variant);
    const QRectF bounds = QRectF(rect());

    if (!m_translucent)
        painter.fillRect(rect(), palette().color(QPalette::Window));

    painter.setTransform(scaledAbout(bounds.center(), lerp(kAppearScale, 1, m_appear)));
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

    // The icons are children, faded and scaled alike by their effects.
    const qreal base = painter.opacity();
    if (m_transition < 1) {
        painter.setOpacity(base * (1 - m_transition));
        paintText(painter, m_previous);
    }
    painter.setOpacity(base * m_transition);
    paintText(painter, m_current);
}

void AppToastView::paintText(QPainter& painter, const AppToastPresentation& presentation) const
{
    const AppToastMetrics& m = toastMetrics(presentation.variant);
    const QRectF area = toastParts(presentation, QRectF(rect())).text;

    const QFont font = toastTextFont(presentation.variant);
    const QString text = toastDisplayText(presentation.message);
    QTextLayout layout(text, font);
    layoutToastText(layout, area.width());
    // A toast with controls stays to be read: all of its message shows.
    const int limit = presentation.isInteractive() ? layout.lineCount() : m.lineLimit;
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
