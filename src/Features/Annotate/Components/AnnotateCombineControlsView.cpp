#include "Features/Annotate/Components/AnnotateCombineControlsView.h"

#include "Features/Annotate/Components/AnnotateToolbarView.h"
#include "Shared/Components/WheelNeedsFocus.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Shared/Localization/Texts/Combine.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/TextColour.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QButtonGroup>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kBlockSpacing = 16;
constexpr int kSectionSpacing = 8;
constexpr double kCombineControlsCornerRadius = 6;

QVBoxLayout* column(QWidget* widget, int spacing)
{
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

QLabel* sectionTitle(const QString& title, QWidget* parent)
{
    auto* label = new QLabel(title, parent);
    label->setFont(Typography::sectionHeader());
    return label;
}

QLabel* secondaryLabel(QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setFont(Typography::labelSmall());
    setTextColour(label, SidebarColors::labelSecondary);
    return label;
}

// A section's title line: the title, and at the trailing end a small secondary label.
QHBoxLayout* headerRow(const QString& title, QWidget* section, QLabel** trailing)
{
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    header->addWidget(sectionTitle(title, section));
    header->addStretch(1);
    *trailing = secondaryLabel(section);
    header->addWidget(*trailing);
    return header;
}

QFrame* horizontalDivider(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    line->setForegroundRole(QPalette::Mid);  // the separator colour
    line->setFixedHeight(1);
    return line;
}

// Sections that only matter for automatic stitching go inactive on the free canvas.
void setSectionActive(QWidget* section, bool active)
{
    section->setEnabled(active);
    AnnotateChromeOpacity::set(section, active ? 1.0 : AnnotateCombineControlsView::inactiveSectionOpacity);
}

// A direction choice: its symbol over its title on a rounded tile, filled with the accent colour
// while selected.
class DirectionButton : public QAbstractButton {
public:
    static constexpr int minimumHeight = 38;

    DirectionButton(const QString& title, const QString& symbol, QWidget* parent)
        : QAbstractButton(parent), m_symbol(symbol)
    {
        setText(title);
        setCheckable(true);
        setFocusPolicy(Qt::NoFocus);
        setMinimumHeight(minimumHeight);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

    QSize sizeHint() const override
    {
        const QFontMetrics metrics(Typography::labelSmall());
        return {metrics.horizontalAdvance(text()) + 12, std::max(minimumHeight, 12 + 4 + metrics.height() + 10)};
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QRectF tile = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        // An inactive section dims by its opacity alone: the tile keeps its normal colours.
        QPalette colors = palette();
        colors.setCurrentColorGroup(QPalette::Active);
        const QColor accent = ColorToken{ColorToken::Source::accent, 1}.resolve(colors);
        if (isChecked()) {
            QColor fill = accent;
            fill.setAlphaF(0.75);
            painter.setBrush(fill);
            painter.setPen(QPen(accent, 1));
        } else {
            painter.setBrush(SidebarColors::itemDefault.resolve(colors));
            painter.setPen(Qt::NoPen);
        }
        painter.drawRoundedRect(tile, kCombineControlsCornerRadius, kCombineControlsCornerRadius);

        const QColor foreground = isChecked() ? QColor(Qt::white) : SidebarColors::labelSecondary.resolve(colors);
        const QFontMetrics metrics(Typography::labelSmall());
        constexpr int symbolSize = 12;
        const int contentHeight = symbolSize + 4 + metrics.height();
        const int top = (height() - contentHeight) / 2;
        const QRect symbolRect((width() - symbolSize) / 2, top, symbolSize, symbolSize);
        drawCentred(painter, tintedSymbol(m_symbol, symbolSize, foreground, devicePixelRatioF()), symbolRect);
        painter.setPen(foreground);
        painter.setFont(Typography::labelSmall());
        painter.drawText(QRect(0, top + symbolSize + 4, width(), metrics.height()), Qt::AlignCenter | Qt::TextSingleLine,
                         metrics.elidedText(text(), Qt::ElideRight, width()));
    }

private:
    QString m_symbol;
};

// A row of the image order: a rounded tile in the idle item colour.
class ImageOrderRow : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(SidebarColors::itemDefault.resolve(palette()));
        painter.drawRoundedRect(QRectF(rect()), kCombineControlsCornerRadius, kCombineControlsCornerRadius);
    }
};

QToolButton* moveButton(const QString& symbol, const QString& toolTip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setAutoRaise(true);
    button->setIcon(SymbolIcon::named(symbol));
    button->setIconSize(QSize(12, 12));
    button->setToolTip(toolTip);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

// Mode picker ---------------------------------------------------------------------------------------

AnnotateCombineModePicker::AnnotateCombineModePicker(AnnotateState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    setAccessibleName(L10n::Combine::mode());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    const auto addSegment = [&](CombineImagesMode mode, const QString& title) {
        auto* segment = new QToolButton(this);
        segment->setText(title);
        segment->setCheckable(true);
        // The two share the sidebar's fixed width: a longer name is elided, never widens the column.
        segment->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        segment->setMinimumWidth(0);
        segment->setFocusPolicy(Qt::NoFocus);
        group->addButton(segment);
        layout->addWidget(segment);
        m_segments.emplace(mode, segment);
        connect(segment, &QToolButton::clicked, this, [this, mode] {
            m_state.setCombineMode(mode);
            refresh();
        });
    };
    addSegment(CombineImagesMode::autoStitch, L10n::Combine::autoStitch());
    addSegment(CombineImagesMode::freeCanvas, L10n::Combine::freeCanvas());
    connect(&m_state, &AnnotateState::combineModeChanged, this, &AnnotateCombineModePicker::refresh);
    refresh();
}

QAbstractButton* AnnotateCombineModePicker::segment(CombineImagesMode mode) const
{
    return m_segments.at(mode);
}

void AnnotateCombineModePicker::refresh()
{
    // A refused choice (outside combine mode) springs back to the state's mode.
    m_segments.at(m_state.combineMode())->setChecked(true);
}

// Gap row -------------------------------------------------------------------------------------------

AnnotateCombineGapRow::AnnotateCombineGapRow(AnnotateState& state, QWidget* parent) : QWidget(parent), m_state(state)
{
    auto* layout = column(this, 4);
    auto* header = new QHBoxLayout;
    header->setContentsMargins(0, 0, 0, 0);
    QLabel* label = secondaryLabel(this);
    label->setText(L10n::Combine::imageGap());
    m_field = new QLineEdit(this);
    m_field->setFixedWidth(36);
    m_field->setAlignment(Qt::AlignRight);
    m_field->setFont(Typography::labelSmall());
    header->addWidget(label);
    header->addStretch(1);
    header->addWidget(m_field);
    layout->addLayout(header);

    m_slider = new QSlider(Qt::Horizontal, this);
    m_slider->setRange(0, maximumGap);
    m_slider->setFocusPolicy(Qt::NoFocus);
    wheelNeedsFocus(*m_slider);
    layout->addWidget(m_slider);

    connect(m_slider, &QSlider::sliderMoved, this, [this](int value) { m_field->setText(QString::number(value)); });
    connect(m_slider, &QSlider::sliderReleased, this, [this] { m_state.setCombineGap(m_slider->value()); });
    // Clicks on the groove and keys move the slider without a drag; they hand the gap on at once.
    connect(m_slider, &QSlider::actionTriggered, this, [this](int action) {
        if (action != QAbstractSlider::SliderMove)
            QMetaObject::invokeMethod(this, [this] { m_state.setCombineGap(m_slider->value()); }, Qt::QueuedConnection);
    });
    connect(m_field, &QLineEdit::editingFinished, this, &AnnotateCombineGapRow::submitField);
    connect(&m_state, &AnnotateState::combineGapChanged, this, [this] { showGap(m_state.combineGap()); });
    showGap(m_state.combineGap());
}

void AnnotateCombineGapRow::showGap(double gap)
{
    if (!m_slider->isSliderDown()) {
        const QSignalBlocker blocker(m_slider);
        m_slider->setValue(int(std::lround(std::clamp(gap, 0.0, double(maximumGap)))));
    }
    if (!m_field->hasFocus() || m_field->text().isEmpty())
        m_field->setText(QString::number(gap, 'f', 0));
}

void AnnotateCombineGapRow::submitField()
{
    bool ok = false;
    const double typed = QLocale().toDouble(m_field->text().trimmed(), &ok);
    const double value = ok ? typed : m_field->text().trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        m_field->setText(QString::number(m_state.combineGap(), 'f', 0));
        return;
    }
    m_state.setCombineGap(std::clamp(value, 0.0, double(maximumGap)));
    m_field->setText(QString::number(m_state.combineGap(), 'f', 0));
}

// Controls ------------------------------------------------------------------------------------------

AnnotateCombineControlsView::AnnotateCombineControlsView(AnnotateState& state, QWidget* parent)
    : QWidget(parent), m_state(state)
{
    QVBoxLayout* layout = column(this, kBlockSpacing);

    auto* modeSection = new QWidget(this);
    QVBoxLayout* modeLayout = column(modeSection, kSectionSpacing);
    modeLayout->addWidget(sectionTitle(L10n::Combine::mode(), modeSection));
    m_modePicker = new AnnotateCombineModePicker(m_state, modeSection);
    modeLayout->addWidget(m_modePicker);
    layout->addWidget(modeSection);
    layout->addWidget(horizontalDivider(this));
    layout->addWidget(makeDirectionSection());
    layout->addWidget(horizontalDivider(this));
    layout->addWidget(makeImageOrderSection());
    layout->addWidget(horizontalDivider(this));

    m_spacingSection = new QWidget(this);
    QVBoxLayout* spacingLayout = column(m_spacingSection, kSectionSpacing);
    spacingLayout->addWidget(sectionTitle(L10n::Combine::spacing(), m_spacingSection));
    m_gapRow = new AnnotateCombineGapRow(m_state, m_spacingSection);
    spacingLayout->addWidget(m_gapRow);
    layout->addWidget(m_spacingSection);

    connect(&m_state, &AnnotateState::combineModeChanged, this, &AnnotateCombineControlsView::refreshDirection);
    connect(&m_state, &AnnotateState::combineDirectionChanged, this, &AnnotateCombineControlsView::refreshDirection);
    connect(&m_state, &AnnotateState::combineResolvedDirectionChanged, this, &AnnotateCombineControlsView::refreshDirection);
    connect(&m_state, &AnnotateState::annotationsChanged, this, &AnnotateCombineControlsView::refreshImageRows);
    refreshDirection();
    refreshImageRows();
}

QWidget* AnnotateCombineControlsView::makeDirectionSection()
{
    m_directionSection = new QWidget(this);
    QVBoxLayout* layout = column(m_directionSection, kSectionSpacing);
    layout->addLayout(headerRow(L10n::Combine::arrangement(), m_directionSection, &m_resolvedDirection));

    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(4);
    const struct {
        CombineImagesDirection direction;
        QString title;
        QString icon;
    } rows[] = {
        {CombineImagesDirection::smart, L10n::Combine::smart(), u"sparkles"_s},
        {CombineImagesDirection::horizontal, L10n::Combine::horizontal(), u"rectangle.split.3x1"_s},
        {CombineImagesDirection::vertical, L10n::Combine::vertical(), u"rectangle.split.1x2"_s},
    };
    for (const auto& r : rows)
        buttons->addWidget(makeDirectionButton(r.direction, r.title, r.icon, m_directionSection), 1);
    layout->addLayout(buttons);
    return m_directionSection;
}

QAbstractButton* AnnotateCombineControlsView::makeDirectionButton(CombineImagesDirection direction, const QString& title,
                                                                  const QString& icon, QWidget* parent)
{
    auto* button = new DirectionButton(title, icon, parent);
    // The state decides the checked button; a click only asks for the direction.
    connect(button, &QAbstractButton::clicked, this, [this, direction] {
        m_state.setCombineDirection(direction);
        refreshDirection();
    });
    m_directionButtons.emplace(direction, button);
    return button;
}

QWidget* AnnotateCombineControlsView::makeImageOrderSection()
{
    m_imageOrderSection = new QWidget(this);
    QVBoxLayout* layout = column(m_imageOrderSection, kSectionSpacing);
    layout->addLayout(headerRow(L10n::Combine::images(), m_imageOrderSection, &m_imageCount));
    m_imageRowsLayout = new QVBoxLayout;
    m_imageRowsLayout->setContentsMargins(0, 0, 0, 0);
    m_imageRowsLayout->setSpacing(kSectionSpacing);
    layout->addLayout(m_imageRowsLayout);
    return m_imageOrderSection;
}

QAbstractButton* AnnotateCombineControlsView::directionButton(CombineImagesDirection direction) const
{
    return m_directionButtons.at(direction);
}

QWidget* AnnotateCombineControlsView::imageRow(int index) const
{
    return index >= 0 && index < m_imageRows.size() ? m_imageRows[index].row : nullptr;
}

QToolButton* AnnotateCombineControlsView::moveEarlierButton(int index) const
{
    return index >= 0 && index < m_imageRows.size() ? m_imageRows[index].earlier : nullptr;
}

QToolButton* AnnotateCombineControlsView::moveLaterButton(int index) const
{
    return index >= 0 && index < m_imageRows.size() ? m_imageRows[index].later : nullptr;
}

void AnnotateCombineControlsView::refreshDirection()
{
    const CombineImagesDirection direction = m_state.combineDirection();
    for (const auto& [value, button] : m_directionButtons)
        button->setChecked(value == direction);
    m_resolvedDirection->setText(direction != CombineImagesDirection::smart ? QString()
                                 : m_state.combineResolvedDirection() == CombineImagesDirection::horizontal
                                     ? L10n::Combine::horizontal()
                                     : L10n::Combine::vertical());
    const bool stitching = m_state.combineMode() == CombineImagesMode::autoStitch;
    setSectionActive(m_directionSection, stitching);
    setSectionActive(m_spacingSection, stitching);
}

void AnnotateCombineControlsView::refreshImageRows()
{
    const int count = m_state.combineImageCount();
    m_imageCount->setText(QLocale().toString(count));
    while (m_imageRows.size() > count) {
        ImageRow last = m_imageRows.takeLast();
        m_imageRowsLayout->removeWidget(last.row);
        delete last.row;
    }
    while (m_imageRows.size() < count) {
        const int index = int(m_imageRows.size());
        auto* rowWidget = new ImageOrderRow(m_imageOrderSection);
        auto* layout = new QHBoxLayout(rowWidget);
        layout->setContentsMargins(8, 6, 8, 6);
        layout->setSpacing(4);
        auto* symbol = new QLabel(rowWidget);
        const QColor accent = ColorToken{ColorToken::Source::accent, 1}.resolve(palette());
        symbol->setPixmap(tintedSymbol(u"photo"_s, 12, accent, devicePixelRatioF()));
        auto* title = new QLabel(L10n::Combine::image(index + 1), rowWidget);
        title->setFont(Typography::labelSmall());
        QToolButton* earlier = moveButton(u"chevron.up"_s, L10n::Combine::moveEarlier(), rowWidget);
        QToolButton* later = moveButton(u"chevron.down"_s, L10n::Combine::moveLater(), rowWidget);
        connect(earlier, &QToolButton::clicked, this, [this, index] { m_state.moveCombineImage(index, -1); });
        connect(later, &QToolButton::clicked, this, [this, index] { m_state.moveCombineImage(index, 1); });
        layout->addWidget(symbol);
        layout->addWidget(title);
        layout->addStretch(1);
        layout->addWidget(earlier);
        layout->addWidget(later);
        m_imageRowsLayout->addWidget(rowWidget);
        m_imageRows.append({rowWidget, earlier, later});
    }
    for (int i = 0; i < m_imageRows.size(); ++i) {
        m_imageRows[i].earlier->setEnabled(i > 0);
        m_imageRows[i].later->setEnabled(i < count - 1);
    }
}
