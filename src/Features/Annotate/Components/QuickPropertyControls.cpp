#include "Features/Annotate/Components/QuickPropertyControls.h"

#include "Features/Annotate/Components/QuickPropertiesGroup.h"
#include "Shared/Components/WheelNeedsFocus.h"
#include "Shared/Localization/L10nCore.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QSlider>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr ColorToken controlAccent{ColorToken::Source::accent, 1};
constexpr ColorToken controlSecondary{ColorToken::Source::secondaryLabel, 1};

constexpr QuickPropertiesMetrics kRegular{
    .rowSpacing = 12,
    .horizontalPadding = 16,
    .groupSpacing = 8,
    .contextChipWidth = 30,
    .controlButtonWidth = 28,
    .sliderWidth = 96,
    .selectionInfoWidth = 108,
    .selectionStyleControlWidth = 224,
    .selectionToolPickerWidth = 176,
    .strokeControlWidth = 184,
    .textSizeControlWidth = 184,
    .watermarkTextControlWidth = 210,
    .watermarkStyleControlWidth = 142,
    .opacityControlWidth = 220,
    .rotationControlWidth = 232,
    .cornerControlWidth = 190,
    .blurTypeControlWidth = 340,
};
constexpr QuickPropertiesMetrics kCompact{
    .rowSpacing = 6,
    .horizontalPadding = 10,
    .groupSpacing = 6,
    .contextChipWidth = 30,
    .controlButtonWidth = 24,
    .sliderWidth = 56,
    .selectionInfoWidth = 76,
    .selectionStyleControlWidth = 192,
    .selectionToolPickerWidth = 148,
    .strokeControlWidth = 146,
    .textSizeControlWidth = 146,
    .watermarkTextControlWidth = 158,
    .watermarkStyleControlWidth = 124,
    .opacityControlWidth = 184,
    .rotationControlWidth = 196,
    .cornerControlWidth = 154,
    .blurTypeControlWidth = 296,
};

QHBoxLayout* tightRow(QWidget* owner, int spacing)
{
    auto* row = new QHBoxLayout(owner);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(spacing);
    return row;
}

// A control's own layout holding its group.
void holdGroup(QWidget* owner, QuickPropertiesGroup* group)
{
    tightRow(owner, 0)->addWidget(group);
}

} // namespace

const QuickPropertiesMetrics& quickPropertiesMetrics(QuickPropertiesDensity density)
{
    return density == QuickPropertiesDensity::regular ? kRegular : kCompact;
}

// Option tiles -----------------------------------------------------------------------------------------

QuickOptionButton::QuickOptionButton(QString icon, QString tooltip, std::function<void()> action, Look look, Painter painter,
                                     QWidget* parent)
    : QWidget(parent)
    , m_icon(std::move(icon))
    , m_action(std::move(action))
    , m_look(look)
    , m_painter(std::move(painter))
{
    setToolTip(tooltip);
    setAccessibleName(tooltip);
    setFixedSize(28, m_look.height);
    setCursor(Qt::PointingHandCursor);
}

void QuickOptionButton::setIcon(const QString& icon)
{
    if (icon != m_icon) {
        m_icon = icon;
        update();
    }
}

void QuickOptionButton::setSelected(bool selected)
{
    if (selected != m_isSelected) {
        m_isSelected = selected;
        update();
    }
}

void QuickOptionButton::setForeground(std::optional<ColorToken> token)
{
    if (token != m_foreground) {
        m_foreground = token;
        update();
    }
}

void QuickOptionButton::setDisabledOpacity(double opacity)
{
    m_disabledOpacity = opacity;
    update();
}

void QuickOptionButton::setButtonWidth(int width)
{
    setFixedSize(width, m_look.height);
}

void QuickOptionButton::click()
{
    if (isEnabled() && m_action)
        m_action();
}

void QuickOptionButton::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        update();
}

void QuickOptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (!isEnabled())
        painter.setOpacity(m_disabledOpacity);
    const QRectF face = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath tile;
    tile.addRoundedRect(face, 7, 7);
    const QPalette& p = palette();
    painter.fillPath(tile, m_isSelected ? controlAccent.withOpacity(m_look.selectedFillOpacity).resolve(p) : SidebarColors::itemDefault.resolve(p));
    painter.setPen(QPen(m_isSelected ? controlAccent.withOpacity(m_look.selectedOutlineOpacity).resolve(p) : controlSecondary.withOpacity(0.14).resolve(p), 1));
    painter.drawPath(tile);
    const QColor foreground = m_foreground.value_or(m_isSelected ? controlAccent : controlSecondary).resolve(p);
    if (m_painter)
        m_painter(painter, face, foreground);
    else
        drawCentred(painter, tintedSymbol(m_icon, 12, foreground, devicePixelRatioF()), face);
}

void QuickOptionButton::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        click();
}

// Option rows ------------------------------------------------------------------------------------------

QuickOptionRowControl::QuickOptionRowControl(QString title, QList<QuickOption> options, std::function<int()> selected,
                                             std::function<void(int)> select, QWidget* parent)
    : QuickPropertyControl(parent)
    , m_options(std::move(options))
    , m_selected(std::move(selected))
{
    auto* content = new QWidget;
    m_tileRow = tightRow(content, 5);
    for (qsizetype i = 0; i < m_options.size(); ++i) {
        const QuickOption& option = m_options[i];
        auto* button = new QuickOptionButton(option.icon, option.tooltip, [select, i] { select(int(i)); }, {}, option.painter, content);
        m_buttons.append(button);
        m_tileRow->addWidget(button, 0, Qt::AlignVCenter);
    }
    m_group = new QuickPropertiesGroup(title, 8, content);
    holdGroup(this, m_group);
    refresh();
}

void QuickOptionRowControl::refresh()
{
    const int selected = m_selected ? m_selected() : -1;
    for (qsizetype i = 0; i < m_buttons.size(); ++i) {
        m_buttons[i]->setSelected(i == selected);
        if (m_options[i].currentIcon)
            m_buttons[i]->setIcon(m_options[i].currentIcon());
        if (m_options[i].currentAccessibleValue)
            m_buttons[i]->setAccessibleDescription(m_options[i].currentAccessibleValue());
        if (m_options[i].currentTooltip) {
            const QString tip = m_options[i].currentTooltip();
            m_buttons[i]->setToolTip(tip);
            m_buttons[i]->setAccessibleName(tip);
        }
    }
}

void QuickOptionRowControl::applyMetrics(const QuickPropertiesMetrics& metrics)
{
    m_group->setSpacing(metrics.groupSpacing);
    for (QuickOptionButton* button : std::as_const(m_buttons))
        button->setButtonWidth(metrics.controlButtonWidth);
}

// Sliders ----------------------------------------------------------------------------------------------

QuickSliderControl::QuickSliderControl(Arguments arguments, QWidget* parent)
    : QuickPropertyControl(parent)
    , m_arguments(std::move(arguments))
    , m_stepped(stepped(m_arguments.value, m_arguments.step, m_arguments.minimum, m_arguments.maximum))
{
    auto* content = new QWidget;
    QHBoxLayout* row = tightRow(content, 6);
    m_icon = new QLabel(content);
    row->addWidget(m_icon, 0, Qt::AlignVCenter);
    followPalette(m_icon, [this] { tintIcon(); });
    m_slider = new QSlider(Qt::Horizontal, content);
    // One position per step of the range.
    m_slider->setRange(0, int(std::lround((m_arguments.maximum - m_arguments.minimum) / m_arguments.step)));
    m_slider->setSingleStep(1);
    m_slider->setPageStep(1);
    m_slider->setFixedWidth(96);
    m_slider->setAttribute(Qt::WA_MacSmallSize);
    wheelNeedsFocus(*m_slider);
    row->addWidget(m_slider, 0, Qt::AlignVCenter);
    m_label = new QLabel(content);
    m_label->setFont(Typography::labelSmall());
    m_label->setFixedWidth(m_arguments.labelWidth);
    m_label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColour(m_label, SidebarColors::labelSecondary);
    row->addWidget(m_label, 0, Qt::AlignVCenter);
    m_group = new QuickPropertiesGroup(m_arguments.title(), 8, content);
    holdGroup(this, m_group);

    connect(m_slider, &QSlider::valueChanged, this, [this](int position) {
        write(valueAt(position));
        refresh();
    });
    connect(m_slider, &QSlider::sliderPressed, this, [this] {
        if (!m_arguments.onEditingChanged || m_isReportingDrag)
            return;
        m_isReportingDrag = true;
        m_arguments.onEditingChanged(true);
    });
    connect(m_slider, &QSlider::sliderReleased, this, &QuickSliderControl::endDrag);
    refresh();
}

void QuickSliderControl::write(double value)
{
    m_stepped.set(value);
}

void QuickSliderControl::endDrag()
{
    if (!m_isReportingDrag)
        return;
    m_isReportingDrag = false;
    m_arguments.onEditingChanged(false);
}

void QuickSliderControl::hideEvent(QHideEvent* event)
{
    QuickPropertyControl::hideEvent(event);
    // A hidden slider hears no release: the drag ends here, so the next edit is a step of its own.
    if (m_slider->isSliderDown())
        m_slider->setSliderDown(false);
    endDrag();
}

double QuickSliderControl::valueAt(int position) const
{
    return m_arguments.minimum + position * m_arguments.step;
}

int QuickSliderControl::positionOf(double value) const
{
    if (!std::isfinite(value))
        return 0;
    const double clamped = std::clamp(value, m_arguments.minimum, m_arguments.maximum);
    return int(std::lround((clamped - m_arguments.minimum) / m_arguments.step));
}

void QuickSliderControl::updateIcon()
{
    const QString name = m_arguments.icon();
    if (name == m_iconName)
        return;
    m_iconName = name;
    tintIcon();
}

void QuickSliderControl::tintIcon()
{
    if (!m_iconName.isEmpty())
        m_icon->setPixmap(tintedSymbol(m_iconName, 10, controlSecondary.resolve(inheritedPalette(m_icon)), m_icon->devicePixelRatioF()));
}

void QuickSliderControl::refresh()
{
    const double value = m_arguments.value.get();
    if (!m_slider->isSliderDown()) {
        const QSignalBlocker block(m_slider);
        m_slider->setValue(positionOf(value));
    }
    m_label->setText(m_arguments.displayText(value));
    m_group->setTitle(m_arguments.title());
    updateIcon();
}

QString QuickSliderControl::valueText() const
{
    return m_label->text();
}

void QuickSliderControl::applyMetrics(const QuickPropertiesMetrics& metrics)
{
    m_group->setSpacing(metrics.groupSpacing);
    m_slider->setFixedWidth(metrics.sliderWidth);
}

// Text field -------------------------------------------------------------------------------------------

namespace {

// The field's rounded backing.
class FieldBacking : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        QPainterPath shape;
        shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 7, 7);
        painter.fillPath(shape, SidebarColors::itemDefault.resolve(palette()));
        painter.setPen(QPen(controlSecondary.withOpacity(0.14).resolve(palette()), 1));
        painter.drawPath(shape);
    }
};

} // namespace

QuickTextFieldControl::QuickTextFieldControl(QString title, Binding<QString> text, QWidget* parent)
    : QuickPropertyControl(parent)
    , m_text(std::move(text))
{
    auto* backing = new FieldBacking;
    backing->setFixedHeight(24);
    backing->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    auto* inner = new QHBoxLayout(backing);
    inner->setContentsMargins(8, 0, 8, 0);
    m_field = new QLineEdit(backing);
    m_field->setFrame(false);
    m_field->setFont(Typography::labelSmall());
    m_field->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette colors = m_field->palette();
    colors.setColor(QPalette::Base, Qt::transparent);
    m_field->setPalette(colors);
    setPaletteColour(m_field, QPalette::Text, SidebarColors::labelPrimary);
    inner->addWidget(m_field, 1, Qt::AlignVCenter);
    m_group = new QuickPropertiesGroup(title, 8, backing);
    holdGroup(this, m_group);
    connect(m_field, &QLineEdit::textEdited, this, [this](const QString& value) { m_text.set(value); });
    refresh();
}

void QuickTextFieldControl::refresh()
{
    const QString value = m_text.get();
    if (m_field->text() != value) {
        const QSignalBlocker block(m_field);
        const int cursor = m_field->cursorPosition();
        m_field->setText(value);
        m_field->setCursorPosition(std::min(cursor, int(value.size())));
    }
}

void QuickTextFieldControl::applyMetrics(const QuickPropertiesMetrics& metrics)
{
    m_group->setSpacing(metrics.groupSpacing);
}

// Value labels -----------------------------------------------------------------------------------------

namespace {

enum class Rounding { truncated, halvesAwayFromZero };

// A whole number for a label; a value that is not a number shows as 0.
qint64 whole(double value, Rounding rounding)
{
    if (!std::isfinite(value))
        return 0;
    const double number = rounding == Rounding::truncated ? std::trunc(value) : std::round(value);
    return qint64(std::clamp(number, -1e15, 1e15));
}

QString valueFormat(const QString& format, qint64 number)
{
    return L10n::format(format, format, u"Quick properties bar: value label of a slider (a whole number and its unit)"_s, {number});
}

} // namespace

namespace QuickPropertyValueText {

QString fontSize(double value)
{
    return valueFormat(u"%lldpt"_s, whole(value, Rounding::truncated));
}

QString percent(double value)
{
    return valueFormat(u"%lld%%"_s, whole(value * 100, Rounding::halvesAwayFromZero));
}

QString rotation(double value)
{
    return valueFormat(u"%llddeg"_s, whole(value, Rounding::halvesAwayFromZero));
}

QString cornerRadius(double value)
{
    return valueFormat(u"%lld"_s, whole(value, Rounding::truncated));
}

}  // namespace QuickPropertyValueText
