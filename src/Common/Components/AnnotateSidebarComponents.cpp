#include "Common/Components/AnnotateSidebarComponents.h"

#include "Common/Components/AppToastSpinnerView.h"
#include "Shared/Components/SidebarSectionHeader.h"
#include "Shared/Components/WheelNeedsFocus.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPainter>
#include <QButtonGroup>
#include <QPainterPath>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <locale.h>

using namespace Qt::StringLiterals;

namespace {

constexpr ColorToken alignmentAccent{ColorToken::Source::accent, 1};
constexpr ColorToken alignmentSecondary{ColorToken::Source::secondaryLabel, 1};

QString rgbaText(const QColor& color)
{
    return u"rgba(%1, %2, %3, %4)"_s.arg(color.red()).arg(color.green()).arg(color.blue()).arg(color.alphaF());
}

} // namespace

// Alignment grid ------------------------------------------------------------------------------------

AlignmentCell::AlignmentCell(ImageAlignment alignment, bool isSelected, std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent)
    , m_alignment(alignment)
    , m_isSelected(isSelected)
{
    setFixedSize(side, side);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void AlignmentCell::setSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    update();
}

ColorToken AlignmentCell::fill() const
{
    if (m_isSelected)
        return alignmentAccent;
    if (m_isHovering)
        return SidebarColors::itemHover;
    return alignmentSecondary.withOpacity(0.3);
}

void AlignmentCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(fill().resolve(palette()));
    painter.drawRoundedRect(QRectF(rect()), 4, 4);
}

void AlignmentCell::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void AlignmentCell::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}

AlignmentGrid::AlignmentGrid(Binding<ImageAlignment> selected, std::function<void(ImageAlignment)> onAlignmentChange,
                             Rows alignments, QWidget* parent)
    : QWidget(parent)
    , m_selected(std::move(selected))
    , m_onAlignmentChange(std::move(onAlignmentChange))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 4, 4, 4);
    column->setSpacing(2);
    const ImageAlignment current = m_selected.get();
    for (const auto& row : alignments) {
        auto* line = new QHBoxLayout;
        line->setSpacing(2);
        for (const ImageAlignment alignment : row) {
            auto* cell = new AlignmentCell(alignment, alignment == current,
                                           [this, alignment] {
                                               m_selected.set(alignment);
                                               if (m_onAlignmentChange)
                                                   m_onAlignmentChange(alignment);
                                               selectedDidChange();
                                           },
                                           this);
            line->addWidget(cell);
            m_cells.append(cell);
        }
        column->addLayout(line);
    }
    setFixedSize(3 * AlignmentCell::side + 2 * 2 + 2 * 4, 3 * AlignmentCell::side + 2 * 2 + 2 * 4);
}

void AlignmentGrid::selectedDidChange()
{
    const ImageAlignment current = m_selected.get();
    for (AlignmentCell* cell : m_cells)
        cell->setSelected(cell->alignment() == current);
}

void AlignmentGrid::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(SidebarColors::itemDefault.resolve(palette()));
    painter.drawRoundedRect(QRectF(rect()), 6, 6);
}

// Compact slider row --------------------------------------------------------------------------------

CompactSliderRow::CompactSliderRow(QString label, Binding<double> value, Range range, DragHandler onDragging, QWidget* parent)
    : QWidget(parent)
    , m_label(std::move(label))
    , m_value(std::move(value))
    , m_range(range)
    , m_onDragging(std::move(onDragging))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);

    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new SidebarLabel(m_label, Typography::labelSmall(), SidebarColors::labelSecondary, this));
    line->addStretch(1);

    m_field = new QLineEdit(this);
    m_field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_field->setFont(Typography::labelSmall());
    m_field->setFrame(false);
    // A 36-point field padded 4 and 2 on a rounded item-default fill.
    m_field->setFixedWidth(36 + 2 * 4);
    styleField();
    m_field->installEventFilter(this);
    line->addWidget(m_field);
    column->addLayout(line);

    buildSlider();
    column->addWidget(m_slider);
    connect(m_field, &QLineEdit::returnPressed, this, [this] {
        applyTextValue();
        // The focus loss that follows finds the read-out in the field, not what was typed: it
        // commits nothing more.
        m_isTextFieldFocused = false;
        m_field->clearFocus();
    });

    // On screen: the local value and the text take the bound value.
    m_localValue = m_value.get();
    showValueText();
    showSliderPosition();
}

CompactSliderRow::CompactSliderRow(QString label, Binding<double> value, Range range, ReadOut readOut,
                                   DragHandler onDragging, QWidget* parent)
    : QWidget(parent)
    , m_label(std::move(label))
    , m_value(std::move(value))
    , m_range(range)
    , m_onDragging(std::move(onDragging))
    , m_readOut(std::move(readOut))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);

    auto* line = new QHBoxLayout;
    line->setContentsMargins(0, 0, 0, 0);
    line->addWidget(new SidebarLabel(m_label, Typography::labelMedium(), SidebarColors::labelSecondary, this));
    line->addStretch(1);
    // The value: 11 points semibold in the primary label colour.
    m_readOutLabel = new SidebarLabel(QString(), Typography::sectionHeader(), SidebarColors::labelPrimary, this);
    m_readOutLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    line->addWidget(m_readOutLabel);
    column->addLayout(line);

    buildSlider();
    auto* sliderLine = new QHBoxLayout;
    sliderLine->setContentsMargins(0, 0, 0, 0);
    sliderLine->setSpacing(8);
    const auto endText = [this](const QString& text) {
        QFont font = Typography::labelSmall();
        font.setPixelSize(9);
        return new SidebarLabel(text, font, SidebarColors::labelSecondary, this);
    };
    if (!m_readOut->lowerEndText.isEmpty())
        sliderLine->addWidget(endText(m_readOut->lowerEndText));
    sliderLine->addWidget(m_slider, 1);
    if (!m_readOut->upperEndText.isEmpty())
        sliderLine->addWidget(endText(m_readOut->upperEndText));
    column->addLayout(sliderLine);

    m_localValue = m_value.get();
    showValueText();
    showSliderPosition();
}

void CompactSliderRow::buildSlider()
{
    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(0, sliderResolution);
    m_slider->setTracking(true);
    m_slider->setFocusPolicy(Qt::NoFocus);
    const double span = m_range.upper - m_range.lower;
    if (m_range.step > 0 && span > 0) {
        // A key press or a click on the track moves one step.
        const int unit = std::max(1, int(std::lround(m_range.step / span * sliderResolution)));
        m_slider->setSingleStep(unit);
        m_slider->setPageStep(unit);
    }
    wheelNeedsFocus(*m_slider);
    connect(m_slider, &QSlider::sliderPressed, this, [this] { setEditing(true); });
    connect(m_slider, &QSlider::sliderReleased, this, [this] { setEditing(false); });
    connect(m_slider, &QSlider::valueChanged, this, &CompactSliderRow::sliderDidMove);
}

void CompactSliderRow::showValueText()
{
    if (m_readOutLabel)
        m_readOutLabel->setText(m_readOut->format ? m_readOut->format(m_localValue) : formattedValue(m_localValue));
    else if (!m_isTextFieldFocused)
        m_field->setText(formattedValue(m_localValue, m_fieldFormat));
}

void CompactSliderRow::styleField()
{
    m_field->setStyleSheet(u"QLineEdit { border: none; border-radius: 4px; padding: 2px 4px; background: %1; color: %2; }"_s.arg(
        rgbaText(SidebarColors::itemDefault.resolve(palette())),
        rgbaText(SidebarColors::labelSecondary.withOpacity(0.9).resolve(palette()))));
}

void CompactSliderRow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && m_field)
        styleField();
}

QString CompactSliderRow::textValue() const
{
    return m_field ? m_field->text() : m_readOutLabel->text();
}

QString CompactSliderRow::formattedValue(double value)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, "%.0f", value);
    return QString::fromLatin1(buffer);
}

std::optional<double> CompactSliderRow::parsedNumber(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    if (bytes.isEmpty() || std::isspace(static_cast<unsigned char>(bytes.front())))
        return std::nullopt;
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(nullptr));
    const char* begin = bytes.constData();
    char* end = nullptr;
    const double value = strtod_l(begin, &end, cLocale);
    if (end == begin || end != begin + bytes.size() || std::isnan(value))
        return std::nullopt;
    return value;
}

QString CompactSliderRow::formattedValue(double value, FieldFormat format)
{
    if (format == FieldFormat::percent)
        return formattedValue(value * 100) + u'%';
    return formattedValue(value);
}

std::optional<double> CompactSliderRow::parsedValue(const QString& text, FieldFormat format)
{
    if (format == FieldFormat::wholeNumber)
        return parsedNumber(text);
    const std::optional<double> number = parsedNumber(text.endsWith(u'%') ? text.chopped(1) : text);
    return number ? std::optional(*number / 100) : std::nullopt;
}

void CompactSliderRow::setFieldFormat(FieldFormat format)
{
    m_fieldFormat = format;
    showValueText();
}

void CompactSliderRow::boundValueDidChange()
{
    if (!m_isDragging)
        setLocalValue(m_value.get());
}

void CompactSliderRow::setLocalValue(double value)
{
    if (value == m_localValue)
        return;
    m_localValue = value;
    if (m_isDragging && m_onDragging)
        m_onDragging(true, value);
    showValueText();
    if (!m_slider->isSliderDown())
        showSliderPosition();
}

void CompactSliderRow::setEditing(bool editing)
{
    m_isDragging = editing;
    if (editing) {
        if (m_onDragging)
            m_onDragging(true, m_localValue);
        return;
    }
    m_value.set(m_localValue);
    if (m_onDragging)
        m_onDragging(false, m_localValue);
    // The knob settles where the (stepped) value lies.
    showSliderPosition();
}

void CompactSliderRow::sliderDidMove(int position)
{
    const double value = steppedValue(m_range.lower + double(position) * (m_range.upper - m_range.lower) / sliderResolution,
                                      m_range.step, m_range.lower, m_range.upper);
    if (m_slider->isSliderDown()) {
        setLocalValue(value);
        return;
    }
    // A step from the keyboard or a click on the track is a drag of its own.
    setEditing(true);
    setLocalValue(value);
    setEditing(false);
}

void CompactSliderRow::showSliderPosition()
{
    const double span = m_range.upper - m_range.lower;
    const double fraction = span > 0 ? (m_localValue - m_range.lower) / span : 0;
    const QSignalBlocker blocker(m_slider);
    m_slider->setValue(int(std::lround(std::clamp(std::isnan(fraction) ? 0.0 : fraction, 0.0, 1.0) * sliderResolution)));
}

void CompactSliderRow::applyTextValue()
{
    if (!m_field)
        return;
    if (const std::optional<double> number = parsedValue(m_field->text(), m_fieldFormat)) {
        const double clamped = std::min(std::max(*number, m_range.lower), m_range.upper);
        setLocalValue(clamped);
        m_value.set(clamped);
        m_field->setText(formattedValue(clamped, m_fieldFormat));
    } else {
        m_field->setText(formattedValue(m_localValue, m_fieldFormat));
    }
}

bool CompactSliderRow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_field) {
        if (event->type() == QEvent::FocusIn) {
            m_isTextFieldFocused = true;
        } else if (event->type() == QEvent::FocusOut && m_isTextFieldFocused) {
            // Another window or a popup taking the keyboard leaves the field focused in its own
            // window (also while that window goes away): only a focus move commits.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return QWidget::eventFilter(watched, event);
            m_isTextFieldFocused = false;
            applyTextValue();
        }
    }
    return QWidget::eventFilter(watched, event);
}

QWidget* makeWallpaperLoadingRow(QWidget* parent)
{
    auto* row = new QWidget(parent);
    auto* loading = new QHBoxLayout(row);
    loading->setContentsMargins(0, 0, 0, 0);
    auto* spinner = new AppToastSpinnerView({SidebarColors::labelSecondary.resolve(row->palette())},
                                            wallpaperLoadingSpinnerDiameter, row);
    loading->addWidget(spinner, 0, Qt::AlignVCenter);
    loading->addWidget(new SidebarLabel(L10n::AnnotateUI::loadingWallpapers(), Typography::labelSmall(),
                                        SidebarColors::labelSecondary, row),
                       0, Qt::AlignVCenter);
    loading->addStretch(1);
    return row;
}

QWidget* makeAspectRatioOrientationPicker(QWidget* parent, std::function<void(AspectRatioOrientation)> choose,
                                          std::map<AspectRatioOrientation, QToolButton*>& segments)
{
    auto* picker = new QWidget(parent);
    picker->setToolTip(L10n::AnnotateUI::toggleAspectRatioOrientation());
    auto* row = new QHBoxLayout(picker);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    auto* group = new QButtonGroup(picker);
    group->setExclusive(true);
    for (const AspectRatioOrientation orientation : kAspectRatioOrientations) {
        auto* segment = new QToolButton(picker);
        segment->setCheckable(true);
        segment->setIcon(SymbolIcon::named(systemImageName(orientation)));
        segment->setIconSize({12, 12});
        segment->setToolTip(L10n::AnnotateUI::toggleAspectRatioOrientation());
        QObject::connect(segment, &QToolButton::clicked, picker, [choose, orientation] { choose(orientation); });
        group->addButton(segment);
        row->addWidget(segment);
        segments[orientation] = segment;
    }
    return picker;
}

QFrame* makeSidebarDivider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setFixedHeight(1);
    line->setStyleSheet(u"color: palette(mid);"_s);
    return line;
}
