#include "Common/Components/AnnotateCustomColorPickerPanel.h"

#include "Shared/Extensions/PopupPlacement.h"

#include "Common/Components/QuickPropertiesColorSwatch.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Styles/DesignTokens.h"

#include <QEasingCurve>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr ColorToken pickerSecondary{ColorToken::Source::secondaryLabel, 1};

QEasingCurve easeInOut()
{
    QEasingCurve curve(QEasingCurve::BezierSpline);
    curve.addCubicBezierSegment(QPointF(0.42, 0), QPointF(0.58, 1), QPointF(1, 1));
    return curve;
}

double clampedUnit(double value)
{
    return std::isnan(value) ? 0.0 : std::clamp(value, 0.0, 1.0);
}

// The square a flexible swatch draws its circle in.
QRectF flexibleCircle(const QRectF& bounds)
{
    const double bleed = kFlexibleSwatchBleed;
    return fittedSquare(bounds.adjusted(bleed, bleed, -bleed, -bleed));
}

bool insideCircle(const QRectF& circle, QPointF point)
{
    const QPointF d = point - circle.center();
    const double r = circle.width() / 2;
    return d.x() * d.x() + d.y() * d.y() <= r * r;
}

void paintClearSlash(QPainter& painter, const QRectF& circle, int symbolSize, const QPalette& palette, qreal ratio)
{
    drawCentred(painter, tintedSymbol(u"slash.circle"_s, symbolSize, pickerSecondary.resolve(palette), ratio), circle);
}

} // namespace

// Fixed circle -----------------------------------------------------------------------------------------

AnnotateColorSwatchCircle::AnnotateColorSwatchCircle(const QColor& color, bool isSelected, double size, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
    , m_isSelected(isSelected)
    , m_size(size)
{
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

int AnnotateColorSwatchCircle::slashSymbolSize(double size)
{
    return std::max(8, int(size * 0.46));
}

void AnnotateColorSwatchCircle::paint(QPainter& painter, const QRectF& circle, const QColor& color, bool isSelected,
                                      const QPalette& palette, qreal devicePixelRatio)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const bool clear = AnnotateColorPaletteStore::isClear(color);
    painter.setPen(Qt::NoPen);
    painter.setBrush(clear ? QColor(Qt::transparent) : color);
    painter.drawEllipse(circle);
    // The ring lies inside the edge.
    const double width = isSelected ? 2 : 1;
    const QColor ring = isSelected ? SidebarColors::borderSelected.resolve(palette) : pickerSecondary.withOpacity(0.35).resolve(palette);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(ring, width));
    painter.drawEllipse(circle.adjusted(width / 2, width / 2, -width / 2, -width / 2));
    if (clear)
        paintClearSlash(painter, circle, slashSymbolSize(circle.width()), palette, devicePixelRatio);
    painter.restore();
}

void AnnotateColorSwatchCircle::setColor(const QColor& color, bool isSelected)
{
    m_color = color;
    m_isSelected = isSelected;
    update();
}

void AnnotateColorSwatchCircle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), m_color, m_isSelected, palette(), devicePixelRatioF());
}

// Flexible circle ---------------------------------------------------------------------------------------

AnnotateFlexibleColorSwatchCircle::AnnotateFlexibleColorSwatchCircle(const QColor& color, bool isSelected, QWidget* parent)
    : QWidget(parent)
    , m_color(color)
    , m_isSelected(isSelected)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    setAttribute(Qt::WA_Hover);
    m_animation = new QVariantAnimation(this);
    m_animation->setDuration(ColorSwatchStyle::animationMilliseconds);
    m_animation->setEasingCurve(easeInOut());
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_scale = value.toDouble();
        update();
    });
}

AnnotateFlexibleColorSwatchCircle::~AnnotateFlexibleColorSwatchCircle() = default;

QRectF AnnotateFlexibleColorSwatchCircle::circle() const
{
    return flexibleCircle(rect());
}

void AnnotateFlexibleColorSwatchCircle::setColor(const QColor& color, bool isSelected)
{
    m_color = color;
    m_isSelected = isSelected;
    m_animation->stop();
    m_scale = ColorSwatchStyle{m_isSelected, m_isHovering}.scale();
    update();
}

void AnnotateFlexibleColorSwatchCircle::setHovering(bool hovering)
{
    if (m_isHovering == hovering)
        return;
    m_isHovering = hovering;
    m_animation->stop();
    m_animation->setStartValue(m_scale);
    m_animation->setEndValue(ColorSwatchStyle{m_isSelected, m_isHovering}.scale());
    m_animation->start();
    update();
}

void AnnotateFlexibleColorSwatchCircle::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool clear = AnnotateColorPaletteStore::isClear(m_color);
    const QColor fill = clear ? QColor(Qt::transparent) : m_color;
    const qreal ratio = devicePixelRatioF();
    const QPalette& pal = palette();
    const ColorSwatchStyle style{m_isSelected, m_isHovering};
    style.paint(painter, circle(), [&](QPainter& p, const QRectF& square) { p.fillRect(square, fill); }, pal, m_scale);
    if (clear)
        paintClearSlash(painter, circle(), 8, pal, ratio);
}

void AnnotateFlexibleColorSwatchCircle::enterEvent(QEnterEvent* event)
{
    setHovering(true);
    QWidget::enterEvent(event);
}

void AnnotateFlexibleColorSwatchCircle::leaveEvent(QEvent* event)
{
    setHovering(false);
    QWidget::leaveEvent(event);
}

// Add swatches ---------------------------------------------------------------------------------------------

AnnotateAddColorSwatch::AnnotateAddColorSwatch(double size, QWidget* parent)
    : QWidget(parent)
    , m_size(size)
{
    setFixedSize(int(std::ceil(size)), int(std::ceil(size)));
}

int AnnotateAddColorSwatch::plusSymbolSize(double size)
{
    return std::max(9, int(size * 0.48));
}

void AnnotateAddColorSwatch::paint(QPainter& painter, const QRectF& circle, const QPalette& palette, qreal devicePixelRatio,
                                   int symbolSize)
{
    paintDashedColorSlot(painter, circle, SidebarColors::itemDefault.withOpacity(0.55).resolve(palette),
                         pickerSecondary.withOpacity(0.45).resolve(palette));
    drawCentred(painter, tintedSymbol(u"plus"_s, symbolSize, pickerSecondary.resolve(palette), devicePixelRatio), circle);
}

void AnnotateAddColorSwatch::paint(QPainter& painter, const QRectF& circle, const QPalette& palette, qreal devicePixelRatio)
{
    paint(painter, circle, palette, devicePixelRatio, plusSymbolSize(circle.width()));
}

void AnnotateAddColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter, QRectF(0, 0, m_size, m_size), palette(), devicePixelRatioF());
}

AnnotateFlexibleAddColorSwatch::AnnotateFlexibleAddColorSwatch(QWidget* parent)
    : QWidget(parent)
{
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QRectF AnnotateFlexibleAddColorSwatch::circle() const
{
    return flexibleCircle(rect());
}

void AnnotateFlexibleAddColorSwatch::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    AnnotateAddColorSwatch::paint(painter, circle(), palette(), devicePixelRatioF(), 9);
}

// Swatch button ---------------------------------------------------------------------------------------------

// "xmark.circle.fill" in palette colours: a white cross on the secondary colour at 90 %, over a
// backing circle of the item-default fill.
class AnnotateColorSwatchButton::DeleteBadge : public QAbstractButton {
public:
    DeleteBadge(double glyph, double backing, QWidget* parent)
        : QAbstractButton(parent)
        , m_glyph(glyph)
        , m_backing(backing)
    {
        const int side = int(std::ceil(std::max(glyph, backing)));
        setFixedSize(side, side);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        setToolTip(L10n::Common::deleteAction());
        setAccessibleName(L10n::Common::deleteAction());
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QPointF centre = QRectF(rect()).center();
        painter.setPen(Qt::NoPen);
        painter.setBrush(SidebarColors::itemDefault.resolve(palette()));
        painter.drawEllipse(centre, m_backing / 2, m_backing / 2);
        // The symbol's circle is about 0.86 of its point size.
        const double radius = m_glyph * 0.43;
        painter.setBrush(pickerSecondary.withOpacity(0.9).resolve(palette()));
        painter.drawEllipse(centre, radius, radius);
        const double arm = radius * 0.42;
        painter.setPen(QPen(Qt::white, std::max(1.2, m_glyph / 8), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(centre + QPointF(-arm, -arm), centre + QPointF(arm, arm));
        painter.drawLine(centre + QPointF(-arm, arm), centre + QPointF(arm, -arm));
    }

private:
    double m_glyph;
    double m_backing;
};

AnnotateColorSwatchButton::AnnotateColorSwatchButton(const QColor& color, bool isSelected, std::optional<double> size,
                                                     std::function<void()> onDelete, std::function<void()> action,
                                                     QWidget* parent)
    : QAbstractButton(parent)
    , m_color(color)
    , m_isSelected(isSelected)
    , m_size(size)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    if (m_size) {
        m_swatch = new AnnotateColorSwatchCircle(color, isSelected, *m_size, this);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    } else {
        m_swatch = new AnnotateFlexibleColorSwatchCircle(color, isSelected, this);
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    if (onDelete) {
        auto* badge = new DeleteBadge(deleteGlyphSize(size), deleteBackingSize(size), this);
        connect(badge, &QAbstractButton::clicked, this, std::move(onDelete));
        m_deleteButton = badge;
    }
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
    if (m_size)
        setFixedSize(sizeHint());
    layoutChildren();
}

double AnnotateColorSwatchButton::deleteGlyphSize(std::optional<double> size)
{
    return size ? std::max(0.48 * *size, 10.0) : 10.0;
}

double AnnotateColorSwatchButton::deleteBackingSize(std::optional<double> size)
{
    return size ? std::max(0.42 * *size, 9.0) : 9.0;
}

void AnnotateColorSwatchButton::setSelected(bool selected)
{
    m_isSelected = selected;
    if (auto* fixed = qobject_cast<AnnotateColorSwatchCircle*>(m_swatch))
        fixed->setColor(m_color, selected);
    else if (auto* flexible = qobject_cast<AnnotateFlexibleColorSwatchCircle*>(m_swatch))
        flexible->setColor(m_color, selected);
}

QRectF AnnotateColorSwatchButton::circle() const
{
    if (auto* flexible = qobject_cast<AnnotateFlexibleColorSwatchCircle*>(m_swatch))
        return flexible->circle().translated(flexible->pos());
    return QRectF(m_swatch->geometry());
}

QSize AnnotateColorSwatchButton::sizeHint() const
{
    if (!m_size)
        return {30, 30};
    const int side = int(std::ceil(*m_size));
    const int room = m_deleteButton ? badgeOffset : 0;
    return {side + room, side + room};
}

QSize AnnotateColorSwatchButton::minimumSizeHint() const
{
    return m_size ? sizeHint() : QSize(10 + 2 * kFlexibleSwatchBleed, 10 + 2 * kFlexibleSwatchBleed);
}

void AnnotateColorSwatchButton::layoutChildren()
{
    if (m_size)
        m_swatch->move(0, m_deleteButton ? badgeOffset : 0);
    else
        m_swatch->setGeometry(rect());
    if (m_deleteButton) {
        // The badge's top-right corner sits 4 points right of and above the circle's.
        const QRectF c = circle();
        m_deleteButton->move(int(std::round(c.right() + badgeOffset - m_deleteButton->width())),
                             int(std::round(c.top() - badgeOffset)));
        m_deleteButton->raise();
    }
}

void AnnotateColorSwatchButton::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    layoutChildren();
}

void AnnotateColorSwatchButton::paintEvent(QPaintEvent*)
{
    // The swatch child draws.
}

bool AnnotateColorSwatchButton::hitButton(const QPoint& position) const
{
    return insideCircle(circle(), QPointF(position) + QPointF(0.5, 0.5));
}

// HSBA -------------------------------------------------------------------------------------------------------

HSBAColor::HSBAColor(double h, double s, double b, double a)
    : hue(clampedUnit(h))
    , saturation(clampedUnit(s))
    , brightness(clampedUnit(b))
    , alpha(clampedUnit(a))
{
}

HSBAColor::HSBAColor(const QColor& color)
{
    if (!color.isValid())
        return;
    float h = 0, s = 0, v = 0, a = 0;
    color.toRgb().getHsvF(&h, &s, &v, &a);
    *this = HSBAColor(h, s, v, a);  // a grey's hue of -1 clamps to 0
}

QColor HSBAColor::color() const
{
    // Qt takes a hue below 1; the full circle is red again.
    const double h = hue >= 1 ? 0 : hue;
    return QColor::fromHsvF(float(h), float(saturation), float(brightness), float(alpha)).toRgb();
}

// Drag controls --------------------------------------------------------------------------------------------------

AnnotateColorDragControl::AnnotateColorDragControl(std::function<void()> onChange, QWidget* parent)
    : QWidget(parent)
    , m_onChange(std::move(onChange))
{
}

void AnnotateColorDragControl::edited()
{
    if (m_onChange)
        m_onChange();
    update();
}

void AnnotateColorDragControl::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        dragAt(event->position());
}

void AnnotateColorDragControl::mouseMoveEvent(QMouseEvent* event)
{
    if (event->buttons() & Qt::LeftButton)
        dragAt(event->position());
}

// Spectrum field ----------------------------------------------------------------------------------------------

AnnotateColorSpectrumField::AnnotateColorSpectrumField(Binding<HSBAColor> hsba, std::function<void()> onChange, QWidget* parent)
    : AnnotateColorDragControl(std::move(onChange), parent)
    , m_hsba(std::move(hsba))
{
    setCursor(Qt::CrossCursor);
}

void AnnotateColorSpectrumField::updateHSBA(QPointF location, QSizeF size)
{
    const double w = std::max(size.width(), 1.0);
    const double h = std::max(size.height(), 1.0);
    const HSBAColor current = m_hsba.get();
    m_hsba.set(HSBAColor(current.hue, location.x() / w, 1 - location.y() / h, current.alpha));
    edited();
}

void AnnotateColorSpectrumField::paintEvent(QPaintEvent*)
{
    const HSBAColor hsba = m_hsba.get();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath clip;
    clip.addRoundedRect(bounds, 6, 6);
    painter.setClipPath(clip);
    painter.fillRect(bounds, HSBAColor(hsba.hue, 1, 1, 1).color());
    QLinearGradient white(bounds.topLeft(), bounds.topRight());
    white.setColorAt(0, QColor(255, 255, 255, 255));
    white.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(bounds, white);
    QLinearGradient black(bounds.topLeft(), bounds.bottomLeft());
    black.setColorAt(0, QColor(0, 0, 0, 0));
    black.setColorAt(1, QColor(0, 0, 0, 255));
    painter.fillRect(bounds, black);
    // The marker: a white ring 2 wide over a black one at 45 % 1 wide, inside a 12-point circle.
    const QPointF centre(hsba.saturation * bounds.width(), (1 - hsba.brightness) * bounds.height());
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(0, 0, 0, 115), 1));
    painter.drawEllipse(centre, 5.5, 5.5);
    painter.setPen(QPen(Qt::white, 2));
    painter.drawEllipse(centre, 5, 5);
}

// Sliders --------------------------------------------------------------------------------------------------------

namespace {

constexpr double kKnob = 14;

void paintKnob(QPainter& painter, double value, const QRectF& bounds)
{
    const QRectF knob(value * std::max(bounds.width() - kKnob, 1.0), bounds.center().y() - kKnob / 2, kKnob, kKnob);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 64));  // the shadow, 1 point down
    painter.drawEllipse(knob.translated(0, 1).adjusted(-0.5, -0.5, 0.5, 0.5));
    painter.setBrush(Qt::white);
    painter.setPen(QPen(QColor(0, 0, 0, 51), 1));
    painter.drawEllipse(knob.adjusted(0.5, 0.5, -0.5, -0.5));
}

double sliderFraction(double x, double width)
{
    return clampedUnit(x / std::max(width, 1.0));
}

QPainterPath capsule(const QRectF& bounds)
{
    QPainterPath path;
    const double radius = bounds.height() / 2;
    path.addRoundedRect(bounds, radius, radius);
    return path;
}

} // namespace

AnnotateHueSlider::AnnotateHueSlider(Binding<double> hue, std::function<void()> onChange, QWidget* parent)
    : AnnotateColorDragControl(std::move(onChange), parent)
    , m_hue(std::move(hue))
{
}

QList<QColor> AnnotateHueSlider::hueColors()
{
    QList<QColor> colors;
    for (int i = 0; i <= 6; ++i)
        colors.append(HSBAColor(i / 6.0, 1, 1, 1).color());
    return colors;
}

void AnnotateHueSlider::dragTo(double x, double width)
{
    m_hue.set(sliderFraction(x, width));
    edited();
}

void AnnotateHueSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QLinearGradient track(bounds.topLeft(), bounds.topRight());
    const QList<QColor> colors = hueColors();
    for (qsizetype i = 0; i < colors.size(); ++i)
        track.setColorAt(double(i) / double(colors.size() - 1), colors[i]);
    painter.fillPath(capsule(bounds), track);
    paintKnob(painter, m_hue.get(), bounds);
}


AnnotateAlphaSlider::AnnotateAlphaSlider(Binding<HSBAColor> hsba, std::function<void()> onChange, QWidget* parent)
    : AnnotateColorDragControl(std::move(onChange), parent)
    , m_hsba(std::move(hsba))
{
}

void AnnotateAlphaSlider::dragTo(double x, double width)
{
    const HSBAColor current = m_hsba.get();
    m_hsba.set(HSBAColor(current.hue, current.saturation, current.brightness, sliderFraction(x, width)));
    edited();
}

void AnnotateAlphaSlider::paintEvent(QPaintEvent*)
{
    const HSBAColor hsba = m_hsba.get();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QLinearGradient track(bounds.topLeft(), bounds.topRight());
    track.setColorAt(0, HSBAColor(hsba.hue, hsba.saturation, hsba.brightness, 0).color());
    track.setColorAt(1, HSBAColor(hsba.hue, hsba.saturation, hsba.brightness, 1).color());
    const QPainterPath shape = capsule(bounds);
    painter.fillPath(shape, track);
    painter.setPen(QPen(pickerSecondary.withOpacity(0.25).resolve(palette()), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(capsule(bounds.adjusted(0.5, 0.5, -0.5, -0.5)));
    paintKnob(painter, hsba.alpha, bounds);
}


// Panel ------------------------------------------------------------------------------------------------------------

AnnotateCustomColorPickerPanel::AnnotateCustomColorPickerPanel(Binding<QColor> selectedColor, Binding<QColor> draftColor,
                                                               std::function<void()> onCancel, std::function<void()> onApply,
                                                               QWidget* parent)
    : QWidget(parent)
    , m_selectedColor(std::move(selectedColor))
    , m_draftColor(std::move(draftColor))
    , m_onCancel(std::move(onCancel))
    , m_onApply(std::move(onApply))
{
    const Binding<HSBAColor> hsba{[this] { return m_hsba; }, [this](HSBAColor value) { m_hsba = value; }};
    const auto changed = [this] { applyDraftColor(); };
    m_field = new AnnotateColorSpectrumField(hsba, changed, this);
    m_field->setFixedHeight(118);
    m_hueSlider = new AnnotateHueSlider({[this] { return m_hsba.hue; }, [this](double hue) { m_hsba.hue = clampedUnit(hue); }},
                                        changed, this);
    m_hueSlider->setFixedHeight(14);
    m_alphaSlider = new AnnotateAlphaSlider(hsba, changed, this);
    m_alphaSlider->setFixedHeight(14);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);
    column->addWidget(m_field);
    column->addWidget(m_hueSlider);
    column->addWidget(m_alphaSlider);
    column->addSpacing(2);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    m_cancel = new QPushButton(L10n::Common::cancel(), this);
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    m_apply = new QPushButton(L10n::Common::apply(), this);
    m_apply->setDefault(true);
    m_apply->setShortcut(QKeySequence(Qt::Key_Return));
    for (QPushButton* button : {m_cancel, m_apply})
        button->setFont(Typography::labelSmall());
    buttons->addWidget(m_cancel);
    buttons->addStretch(1);
    buttons->addWidget(m_apply);
    column->addLayout(buttons);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_onCancel)
            m_onCancel();
    });
    connect(m_apply, &QPushButton::clicked, this, [this] {
        if (m_onApply)
            m_onApply();
    });
    for (QWidget* control : {static_cast<QWidget*>(m_field), static_cast<QWidget*>(m_hueSlider),
                             static_cast<QWidget*>(m_alphaSlider)})
        control->installEventFilter(this);
    syncHSBA(m_draftColor.get());
    draftColorDidChange();
}

AnnotateCustomColorPickerPanel::~AnnotateCustomColorPickerPanel()
{
    setEditing(false);
}

void AnnotateCustomColorPickerPanel::setOnEditingChanged(std::function<void(bool editing)> onEditingChanged)
{
    m_onEditingChanged = std::move(onEditingChanged);
}

void AnnotateCustomColorPickerPanel::setEditing(bool editing)
{
    if (m_isEditing == editing)
        return;
    m_isEditing = editing;
    if (m_onEditingChanged)
        m_onEditingChanged(editing);
}

bool AnnotateCustomColorPickerPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Seen before the control handles the press, so the bracket opens before the first edit.
    if (event->type() == QEvent::MouseButtonPress && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        setEditing(true);
    else if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
        setEditing(false);
    return QWidget::eventFilter(watched, event);
}

void AnnotateCustomColorPickerPanel::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    setEditing(false);
}

void AnnotateCustomColorPickerPanel::syncHSBA(const QColor& color)
{
    if (AnnotateColorPaletteStore::isClear(color))
        return;
    m_draftColor.set(color);
    m_hsba = HSBAColor(color);
}

void AnnotateCustomColorPickerPanel::applyDraftColor()
{
    const QColor color = m_hsba.color();
    m_draftColor.set(color);
    m_selectedColor.set(color);
    draftColorDidChange();
    m_field->update();
    m_hueSlider->update();
    m_alphaSlider->update();
}

void AnnotateCustomColorPickerPanel::setHSBA(const HSBAColor& hsba)
{
    m_hsba = hsba;
    applyDraftColor();
}

void AnnotateCustomColorPickerPanel::setComponents(double hue, double saturation, double brightness, double alpha)
{
    setHSBA(HSBAColor(hue, saturation, brightness, alpha));
}

void AnnotateCustomColorPickerPanel::draftColorDidChange()
{
    m_apply->setEnabled(!AnnotateColorPaletteStore::isClear(m_draftColor.get()));
}

// Picker control ------------------------------------------------------------------------------------------------------

// The popover: a popup holding the panel, 196 points wide with 10 points of padding, below the
// control. A press on the control while it is open closes it without reaching the control again.
class AnnotateCustomColorPickerControl::Popover : public QWidget {
public:
    Popover(AnnotateCustomColorPickerControl& control)
        : QWidget(&control, Qt::Popup | Qt::FramelessWindowHint)
        , m_control(control)
    {
        setAttribute(Qt::WA_DeleteOnClose, false);
        setFixedWidth(popoverWidth);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(popoverPadding, popoverPadding, popoverPadding, popoverPadding);
        layout->setSizeConstraint(QLayout::SetMinimumSize);
    }

    std::function<void()> onHide;

protected:
    void mousePressEvent(QMouseEvent* event) override
    {
        const QPoint global = event->globalPosition().toPoint();
        if (!rect().contains(event->position().toPoint()) && m_control.rect().contains(m_control.mapFromGlobal(global)))
            setAttribute(Qt::WA_NoMouseReplay);
        QWidget::mousePressEvent(event);
    }
    void hideEvent(QHideEvent* event) override
    {
        QWidget::hideEvent(event);
        if (onHide)
            onHide();
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().window());
        painter.setPen(QPen(palette().mid().color(), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }

private:
    AnnotateCustomColorPickerControl& m_control;
};

AnnotateCustomColorPickerControl::AnnotateCustomColorPickerControl(Binding<QColor> selectedColor, Binding<QColor> draftColor,
                                                                   std::optional<double> swatchSize,
                                                                   AnnotateColorPaletteStore& paletteStore, QWidget* parent)
    : QAbstractButton(parent)
    , m_selectedColor(std::move(selectedColor))
    , m_draftColor(std::move(draftColor))
    , m_swatchSize(swatchSize)
    , m_store(paletteStore)
{
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setToolTip(L10n::Common::custom());
    setAccessibleName(L10n::Common::custom());
    if (m_swatchSize) {
        setFixedSize(sizeHint());
    } else {
        QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
        policy.setHeightForWidth(true);
        setSizePolicy(policy);
    }
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (m_showsPicker)
            cancelCustomColorDraft();
        else
            beginCustomColorDraft();
    });
    syncDraftColor(m_selectedColor.get());
    updateLabel();
}

AnnotateCustomColorPickerControl::~AnnotateCustomColorPickerControl()
{
    // Nothing is written back while the control goes away.
    if (m_popover) {
        static_cast<Popover*>(m_popover.data())->onHide = nullptr;
        delete m_popover;
    }
}

QSize AnnotateCustomColorPickerControl::sizeHint() const
{
    if (m_swatchSize) {
        const int side = int(std::ceil(*m_swatchSize));
        return {side, side};
    }
    return {30, 30};
}

QSize AnnotateCustomColorPickerControl::minimumSizeHint() const
{
    return m_swatchSize ? sizeHint() : QSize(10 + 2 * kFlexibleSwatchBleed, 10 + 2 * kFlexibleSwatchBleed);
}

void AnnotateCustomColorPickerControl::resizeEvent(QResizeEvent* event)
{
    QAbstractButton::resizeEvent(event);
    if (m_label)
        m_label->setGeometry(rect());
}

void AnnotateCustomColorPickerControl::paintEvent(QPaintEvent*)
{
    // The label child draws.
}

bool AnnotateCustomColorPickerControl::hitButton(const QPoint& position) const
{
    const QRectF circle = m_swatchSize ? QRectF(rect()) : flexibleCircle(rect());
    return insideCircle(circle, QPointF(position) + QPointF(0.5, 0.5));
}

void AnnotateCustomColorPickerControl::selectedColorDidChange()
{
    syncDraftColor(m_selectedColor.get());
}

void AnnotateCustomColorPickerControl::syncDraftColor(const QColor& color)
{
    if (!AnnotateColorPaletteStore::isClear(color))
        m_draftColor.set(color);
    if (m_showsPicker)
        updateLabel();
}

void AnnotateCustomColorPickerControl::beginCustomColorDraft()
{
    emit customColorDraftBegan();
    m_originalSelectedColor = m_selectedColor.get();
    syncDraftColor(m_selectedColor.get());
    m_selectedColor.set(m_draftColor.get());
    setShowsPicker(true);
}

void AnnotateCustomColorPickerControl::cancelCustomColorDraft()
{
    const std::optional<QColor> original = std::exchange(m_originalSelectedColor, std::nullopt);
    if (original) {
        m_selectedColor.set(*original);
        m_draftColor.set(*original);
    }
    setShowsPicker(false);
    if (original)
        emit customColorDraftCancelled();
}

void AnnotateCustomColorPickerControl::cancelCustomColorDraftIfNeeded()
{
    if (m_originalSelectedColor)
        cancelCustomColorDraft();
}

void AnnotateCustomColorPickerControl::applyCustomColorDraft()
{
    const QColor draft = m_draftColor.get();
    if (AnnotateColorPaletteStore::isClear(draft))
        return;
    m_store.addColor(draft);
    m_selectedColor.set(draft);
    m_originalSelectedColor.reset();
    setShowsPicker(false);
}

void AnnotateCustomColorPickerControl::setShowsPicker(bool shows)
{
    if (m_showsPicker == shows)
        return;
    m_showsPicker = shows;
    updateLabel();
    if (shows) {
        auto* popover = new Popover(*this);
        const Binding<QColor> selected{[this] { return m_selectedColor.get(); },
                                       [this](QColor color) {
                                           m_selectedColor.set(color);
                                           syncDraftColor(color);
                                       }};
        auto* panel = new AnnotateCustomColorPickerPanel(selected, m_draftColor, [this] { cancelCustomColorDraft(); },
                                                         [this] { applyCustomColorDraft(); }, popover);
        popover->layout()->addWidget(panel);
        popover->onHide = [this] {
            // The content went away: a draft still open is cancelled, and the popover is let go.
            QPointer<QWidget> gone = m_popover;
            m_popover = nullptr;
            m_panel = nullptr;
            cancelCustomColorDraftIfNeeded();
            m_showsPicker = false;
            updateLabel();
            if (gone)
                gone->deleteLater();
        };
        m_popover = popover;
        m_panel = panel;
        // Below the control, centred on it; above it where the screen has no room below.
        PopupPlacement::place(*popover, *this);
        popover->show();
    } else if (m_popover) {
        m_popover->hide();  // runs onHide
    }
}

void AnnotateCustomColorPickerControl::updateLabel()
{
    const QColor current = m_draftColor.get();
    if (m_showsPicker) {
        if (auto* fixed = qobject_cast<AnnotateColorSwatchCircle*>(m_label)) {
            fixed->setColor(current, true);
            return;
        }
        if (auto* flexible = qobject_cast<AnnotateFlexibleColorSwatchCircle*>(m_label)) {
            flexible->setColor(current, true);
            return;
        }
    } else if (qobject_cast<AnnotateAddColorSwatch*>(m_label) || qobject_cast<AnnotateFlexibleAddColorSwatch*>(m_label)) {
        return;
    }
    // The old label may be the widget a click is being delivered to: it goes once that returns.
    if (m_label) {
        m_label->hide();
        m_label->deleteLater();
        m_label = nullptr;
    }
    const QColor draft = m_draftColor.get();
    if (m_showsPicker) {
        if (m_swatchSize)
            m_label = new AnnotateColorSwatchCircle(draft, true, *m_swatchSize, this);
        else
            m_label = new AnnotateFlexibleColorSwatchCircle(draft, true, this);
    } else {
        if (m_swatchSize)
            m_label = new AnnotateAddColorSwatch(*m_swatchSize, this);
        else
            m_label = new AnnotateFlexibleAddColorSwatch(this);
    }
    m_label->setGeometry(rect());
    m_label->show();
}
