#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowView.h"

#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowState.h"
#include "Features/QuickAccess/PinWindow/PinWindowHoverProgress.h"
#include "Features/QuickAccess/PinWindow/PinWindowZoomOptionButton.h"
#include "Features/QuickAccess/PinWindow/PinWindowZoomPicker.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindow.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/PreferencesQuickAccess.h"
#include "Shared/Localization/Texts/QuickAccess.h"
#include "Shared/Styles/SoftShadow.h"

#include <QAbstractButton>
#include <QEnterEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QVariantAnimation>

using namespace Qt::StringLiterals;

namespace {

QColor withAlpha(QColor c, double a)
{
    c.setAlphaF(a);
    return c;
}

// The round 28 × 28 buttons (close, lock), drawing their symbol.
class ChromeButton : public QAbstractButton {
public:
    enum class Symbol { xmark, lockClosed, lockOpen };
    explicit ChromeButton(QWidget* parent) : QAbstractButton(parent)
    {
        setFixedSize(28, 28);
        setFocusPolicy(Qt::NoFocus);
        setCursor(Qt::ArrowCursor);
    }
    void setSymbol(Symbol symbol)
    {
        m_symbol = symbol;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor primary = palette().color(QPalette::WindowText);
        const QRectF circle = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setBrush(withAlpha(palette().color(QPalette::Window), 0.84));
        p.setPen(QPen(withAlpha(primary, 0.10), 1));
        p.drawEllipse(circle);
        p.setPen(QPen(primary, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        const QPointF c = circle.center();
        switch (m_symbol) {
        case Symbol::xmark:
            p.drawLine(c + QPointF(-4, -4), c + QPointF(4, 4));
            p.drawLine(c + QPointF(4, -4), c + QPointF(-4, 4));
            break;
        case Symbol::lockClosed:
        case Symbol::lockOpen: {
            p.setBrush(primary);
            p.drawRoundedRect(QRectF(c.x() - 5, c.y() - 1, 10, 7), 1.5, 1.5);
            p.setBrush(Qt::NoBrush);
            QPainterPath shackle;
            const double right = m_symbol == Symbol::lockClosed ? c.x() + 3 : c.x() + 8;
            shackle.moveTo(c.x() - 3, c.y() - 1);
            shackle.lineTo(c.x() - 3, c.y() - 4);
            shackle.arcTo(QRectF(c.x() - 3, c.y() - 7, 6, 6), 180, -180);
            if (m_symbol == Symbol::lockClosed)
                shackle.lineTo(right, c.y() - 1);
            p.drawPath(shackle);
            break;
        }
        }
    }

private:
    Symbol m_symbol = Symbol::xmark;
};

// The zoom percent on a dark capsule, 28 points high, darker while hovered or its menu is open
// (eased in and out).
class ZoomButton : public QAbstractButton {
public:
    ZoomButton(QWidget* parent, std::function<bool()> reduceMotion)
        : QAbstractButton(parent), m_reduceMotion(std::move(reduceMotion)),
          m_look(new PinWindowHoverProgress(QuickAccessPinWindowView::zoomButtonAnimationMilliseconds, [this] { update(); }, this))
    {
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_Hover);
        QFont f = font();
        f.setPointSizeF(12);
        f.setWeight(QFont::DemiBold);
        setFont(f);
    }
    void setOpen(bool open)
    {
        m_open = open;
        follow();
    }
    double activeProgress() const { return m_look->value(); }
    QSize sizeHint() const override { return {fontMetrics().horizontalAdvance(text()) + 20, 28}; }

protected:
    void enterEvent(QEnterEvent* event) override
    {
        m_hovering = true;
        follow();
        QAbstractButton::enterEvent(event);
    }
    void leaveEvent(QEvent* event) override
    {
        m_hovering = false;
        follow();
        QAbstractButton::leaveEvent(event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF body = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        p.setBrush(QColor(0, 0, 0, qRound(255 * m_look->between(0.54, 0.64))));
        p.setPen(QPen(QColor(255, 255, 255, qRound(255 * 0.18)), 1));
        p.drawRoundedRect(body, body.height() / 2, body.height() / 2);
        p.setPen(Qt::white);
        p.drawText(rect(), Qt::AlignCenter, text());
    }

private:
    void follow() { m_look->setActive(m_hovering || m_open, !(m_reduceMotion && m_reduceMotion())); }

    std::function<bool()> m_reduceMotion;
    PinWindowHoverProgress* m_look;
    bool m_hovering = false;
    bool m_open = false;
};

}  // namespace

QuickAccessPinWindowView::QuickAccessPinWindowView(QuickAccessPinWindowState& state, Callbacks callbacks,
                                                   QuickAccessPinDragHandle::Dependencies dragDependencies, QWidget* parent)
    : QWidget(parent), m_state(state), m_callbacks(std::move(callbacks))
{
    setAttribute(Qt::WA_Hover);
    m_imageOpacity = targetImageOpacity();
    m_imageFade = new QVariantAnimation(this);
    m_imageFade->setDuration(imageFadeMilliseconds);
    m_imageFade->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_imageFade, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_imageOpacity = value.toDouble();
        update();
    });
    connect(m_imageFade, &QVariantAnimation::finished, this, [this] {
        m_imageOpacity = m_imageFade->endValue().toDouble();
        update();
    });
    auto* close = new ChromeButton(this);
    close->setSymbol(ChromeButton::Symbol::xmark);
    close->setToolTip(L10n::PreferencesQuickAccess::unpinAction());
    connect(close, &QAbstractButton::clicked, this, [this] {
        if (m_callbacks.onClose)
            m_callbacks.onClose();
    });
    m_close = close;
    m_lock = new ChromeButton(this);
    connect(m_lock, &QAbstractButton::clicked, this, [this] {
        m_state.setLocked(!m_state.isLocked());
        if (m_callbacks.onLockChanged)
            m_callbacks.onLockChanged();
    });
    m_zoom = new ZoomButton(this, m_callbacks.reduceMotion);
    m_zoom->setToolTip(L10n::QuickAccess::zoomPinnedWindow());
    connect(m_zoom, &QAbstractButton::clicked, this, [this] {
        if (PinWindowZoomPicker* picker = zoomPicker())
            picker->close();
        else
            openZoomPicker();
    });
    m_handle = new QuickAccessPinDragHandle(
        state.url(), state.image(), state.thumbnail(),
        [this](bool active) {
            m_isDragActive = active;
            update();
        },
        dragDependencies, this);
    m_handle->setToolTip(L10n::AnnotateUI::dragToAppHelp());
    m_handle->setReduceMotion(m_callbacks.reduceMotion);
    for (QWidget* control : {static_cast<QWidget*>(m_close), static_cast<QWidget*>(m_lock), static_cast<QWidget*>(m_zoom),
                             static_cast<QWidget*>(m_handle)})
        PinWindowDragExclusion::mark(*control);
    connect(&m_state, &QuickAccessPinWindowState::changed, this, &QuickAccessPinWindowView::refresh);
    refresh();
}

double QuickAccessPinWindowView::zoomButtonActiveProgress() const
{
    return static_cast<const ZoomButton*>(m_zoom)->activeProgress();
}

std::vector<QuickAccessPinWindowView::ControlShadow> QuickAccessPinWindowView::controlShadows() const
{
    std::vector<ControlShadow> shadows;
    // The round buttons and the capsule: their whole rectangle, fully rounded.
    for (const QAbstractButton* button : {m_close, m_lock})
        if (button->isVisible())
            shadows.push_back({QRectF(button->geometry()), button->height() / 2.0, 6, 2, 0.12});
    if (m_zoom->isVisible())
        shadows.push_back({QRectF(m_zoom->geometry()), m_zoom->height() / 2.0, 5, 2, 0.20});
    if (m_handle->isVisible())
        shadows.push_back({m_handle->bodyInParent(), QuickAccessPinDragHandle::cornerRadius, 7, 2, m_handle->shadowOpacity()});
    return shadows;
}

double QuickAccessPinWindowView::targetImageOpacity() const
{
    return m_state.isLocked() && m_state.isMouseInside() ? fadedImageOpacity : 1.0;
}

void QuickAccessPinWindowView::refresh()
{
    const bool locked = m_state.isLocked();
    // Hidden controls take no clicks.
    m_close->setVisible(!locked);
    m_zoom->setVisible(!locked);
    m_handle->setVisible(!locked);
    if (locked && m_picker)
        m_picker->close();
    auto* lock = static_cast<ChromeButton*>(m_lock);
    lock->setSymbol(locked ? ChromeButton::Symbol::lockClosed : ChromeButton::Symbol::lockOpen);
    lock->setToolTip(locked ? L10n::QuickAccess::unlockPinnedWindow() : L10n::QuickAccess::lockPinnedWindow());
    m_zoom->setText(u"%1%"_s.arg(m_state.zoomPercent()));
    const double target = targetImageOpacity();
    const bool fading = m_imageFade->state() == QAbstractAnimation::Running;
    if (fading ? m_imageFade->endValue().toDouble() != target : m_imageOpacity != target) {
        m_imageFade->stop();
        if (m_callbacks.reduceMotion && m_callbacks.reduceMotion()) {
            m_imageOpacity = target;
        } else {
            m_imageFade->setStartValue(m_imageOpacity);
            m_imageFade->setEndValue(target);
            m_imageFade->start();
        }
    }
    m_handle->setValues(m_state.url(), m_state.image(), m_state.thumbnail(), [this](bool active) {
        m_isDragActive = active;
        update();
    });
    layoutControls();
    update();
}

void QuickAccessPinWindowView::layoutControls()
{
    m_close->move(controlInset, controlInset);
    m_lock->move(width() - controlInset - m_lock->width(), controlInset);
    m_zoom->resize(m_zoom->sizeHint());
    m_zoom->move((width() - m_zoom->width()) / 2, controlInset);
    m_handle->move((width() - m_handle->width()) / 2, height() - controlInset - m_handle->height());
}

PinWindowZoomPicker* QuickAccessPinWindowView::zoomPicker() const
{
    return m_picker && m_picker->isVisible() ? m_picker.data() : nullptr;
}

void QuickAccessPinWindowView::openZoomPicker()
{
    const PinWindowZoomPicker::Rows rows{
        .percents = m_state.zoomMenuPercents(), .currentPercent = m_state.zoomPercent(), .isAtFittedSize = m_state.isAtFittedSize()};
    auto* picker = new PinWindowZoomPicker(rows, [this](std::optional<int> percent) {
        const QSizeF size = percent ? m_state.setZoomPercent(*percent) : m_state.resetZoom();
        if (m_callbacks.onZoomSizeChange)
            m_callbacks.onZoomSizeChange(size);
    }, this);
    m_picker = picker;
    static_cast<ZoomButton*>(m_zoom)->setOpen(true);
    connect(picker, &PinWindowZoomPicker::hidden, this, [this] { static_cast<ZoomButton*>(m_zoom)->setOpen(false); });
    picker->popUpUnder(QRect(m_zoom->mapToGlobal(QPoint(0, 0)), m_zoom->size()));
}

void QuickAccessPinWindowView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutControls();
}

void QuickAccessPinWindowView::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF bounds = rect();
    QPainterPath shape;
    shape.addRoundedRect(bounds, cornerRadius, cornerRadius);
    // Without a compositing manager nothing shows through the window, which is cut to its mask:
    // an antialiased edge would blend with the window's own light background, so the cut's pixels
    // are painted whole.
    const QWidget* top = window();
    const QRegion cut = top == this ? QRegion() : top->mask();
    if (!top->testAttribute(Qt::WA_TranslucentBackground) && !cut.isEmpty())
        p.setClipRegion(cut.translated(-mapTo(top, QPoint(0, 0))));
    else
        p.setClipPath(shape);
    p.fillRect(bounds, QColor(0, 0, 0, qRound(255 * 0.03)));
    const QImage& image = m_state.image();
    if (!image.isNull()) {
        const QSizeF fitted = image.deviceIndependentSize().scaled(bounds.size(), Qt::KeepAspectRatio);
        const QRectF target(bounds.center() - QPointF(fitted.width() / 2, fitted.height() / 2), fitted);
        p.setOpacity(imageOpacity());
        p.drawImage(target, image);
        p.setOpacity(1);
    }
    // The controls' soft shadows, beneath the controls, inside the window's shape.
    for (const ControlShadow& s : controlShadows())
        paintSoftShadow(p, s.shape, s.cornerRadius, s.blurRadius, s.offsetY, QColor::fromRgbF(0, 0, 0, float(s.opacity)),
                        devicePixelRatioF());
    p.setClipping(false);
    p.setPen(QPen(QColor(255, 255, 255, qRound(255 * 0.22)), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
}
