#include "Common/Components/AnnotateSidebarComponents.h"

#include "Shared/Styles/SystemColors.h"
#include "Common/Annotate/AnnotateColorPaletteStore.h"

#include <QFontMetricsF>
#include <QGridLayout>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace Qt::StringLiterals;

// Colour grid ---------------------------------------------------------------------------------------

CompactColorSwatchGrid::CompactColorSwatchGrid(Binding<std::optional<QColor>> selectedColor,
                                               AnnotateColorPaletteStore& paletteStore, QWidget* parent)
    : QWidget(parent)
    , m_selectedColor(std::move(selectedColor))
    , m_store(paletteStore)
    , m_draftCustomColor(SystemColors::red())
{
    m_grid = new QGridLayout(this);
    m_grid->setContentsMargins(0, 0, 0, 0);
    // The flexible swatches keep half the spacing around their circles themselves.
    m_grid->setHorizontalSpacing(spacing - 2 * kFlexibleSwatchBleed);
    m_grid->setVerticalSpacing(spacing - 2 * kFlexibleSwatchBleed);
    for (int column = 0; column < columns; ++column)
        m_grid->setColumnStretch(column, 1);
    m_picker = new AnnotateCustomColorPickerControl(customColorBinding(),
                                                    {[this] { return m_draftCustomColor; },
                                                     [this](QColor color) { m_draftCustomColor = color; }},
                                                    std::nullopt, m_store, this);
    connect(&m_store, &AnnotateColorPaletteStore::customColorsChanged, this, &CompactColorSwatchGrid::rebuild);
    rebuild();
}

QList<QColor> CompactColorSwatchGrid::builtInColors()
{
    return {SystemColors::red(),    SystemColors::orange(), SystemColors::yellow(), SystemColors::green(),
            SystemColors::blue(),   SystemColors::purple(), SystemColors::pink(),   SystemColors::gray(),
            SystemColors::white(),  SystemColors::black()};
}

Binding<QColor> CompactColorSwatchGrid::customColorBinding()
{
    return {[this] { return m_selectedColor.get().value_or(m_draftCustomColor); },
            [this](QColor color) {
                m_draftCustomColor = color;
                m_selectedColor.set(color);
                selectedColorDidChange();
            }};
}

void CompactColorSwatchGrid::rebuild()
{
    // Old cells may be running the click that changed the store: they go once it returns.
    for (AnnotateColorSwatchButton* swatch : std::as_const(m_swatches)) {
        m_grid->removeWidget(swatch);
        swatch->hide();
        swatch->deleteLater();
    }
    m_swatches.clear();
    m_grid->removeWidget(m_picker);

    const std::optional<QColor> selected = m_selectedColor.get();
    const auto place = [this](QWidget* cell) {
        const int index = int(m_swatches.size());
        m_grid->addWidget(cell, index / columns, index % columns);
    };
    const auto choose = [this](const QColor& color) {
        return [this, color] {
            m_selectedColor.set(color);
            selectedColorDidChange();
        };
    };
    for (const QColor& color : builtInColors()) {
        auto* cell = new AnnotateColorSwatchButton(color, AnnotateColorPaletteStore::colorsMatch(selected, color), std::nullopt,
                                                   {}, choose(color), this);
        place(cell);
        m_swatches.append(cell);
    }
    for (const QColor& color : m_store.customColors()) {
        auto* cell = new AnnotateColorSwatchButton(color, AnnotateColorPaletteStore::colorsMatch(selected, color), std::nullopt,
                                                   [this, color] { m_store.removeColor(color); }, choose(color), this);
        place(cell);
        m_swatches.append(cell);
    }
    const int index = int(m_swatches.size());
    m_grid->addWidget(m_picker, index / columns, index % columns);
    for (AnnotateColorSwatchButton* swatch : std::as_const(m_swatches))
        swatch->show();
    m_picker->show();
}

void CompactColorSwatchGrid::selectedColorDidChange()
{
    const std::optional<QColor> selected = m_selectedColor.get();
    for (AnnotateColorSwatchButton* swatch : std::as_const(m_swatches))
        swatch->setSelected(AnnotateColorPaletteStore::colorsMatch(selected, swatch->color()));
    if (m_picker)
        m_picker->selectedColorDidChange();
}

std::pair<int, int> CompactColorSwatchGrid::cellOf(QWidget* cell) const
{
    const int index = m_grid->indexOf(cell);
    if (index < 0)
        return {-1, -1};
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    m_grid->getItemPosition(index, &row, &column, &rowSpan, &columnSpan);
    return {row, column};
}

// Ratio button ----------------------------------------------------------------------------------------

namespace {

constexpr ColorToken ratioAccent{ColorToken::Source::accent, 1};
constexpr double kAspectRatioCornerRadius = 6;
constexpr int kRatioMinimumHeight = 30;

} // namespace

AspectRatioOptionButton::AspectRatioOptionButton(AspectRatioOption option, bool isSelected, AspectRatioOrientation orientation,
                                                 std::function<void()> action, QWidget* parent)
    : QAbstractButton(parent)
    , m_option(option)
    , m_isSelected(isSelected)
    , m_orientation(orientation)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setText(displayName());
    if (action)
        connect(this, &QAbstractButton::clicked, this, std::move(action));
}

void AspectRatioOptionButton::setSelected(bool selected)
{
    if (m_isSelected == selected)
        return;
    m_isSelected = selected;
    update();
}

void AspectRatioOptionButton::setOrientation(AspectRatioOrientation orientation)
{
    m_orientation = orientation;
    setText(displayName());
    update();
}

QString AspectRatioOptionButton::displayName() const
{
    return effectiveDisplayName(m_option, m_orientation);
}

ColorToken AspectRatioOptionButton::backgroundColor() const
{
    if (m_isSelected)
        return SidebarColors::itemSelected;
    if (m_isHovering)
        return SidebarColors::itemHover;
    return SidebarColors::itemDefault;
}

QSize AspectRatioOptionButton::sizeHint() const
{
    return {50, kRatioMinimumHeight};
}

QSize AspectRatioOptionButton::minimumSizeHint() const
{
    return {10, kRatioMinimumHeight};
}

void AspectRatioOptionButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor().resolve(palette()));
    painter.drawRoundedRect(bounds, kAspectRatioCornerRadius, kAspectRatioCornerRadius);
    if (m_isSelected) {
        // Stroked on the shape's edge; the outer half falls outside the widget.
        painter.setPen(QPen(ratioAccent.resolve(palette()), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(bounds.adjusted(0.5, 0.5, -0.5, -0.5), kAspectRatioCornerRadius, kAspectRatioCornerRadius);
    }
    // One line, shrunk down to 80 % of the size before it is cut.
    QFont font = Typography::labelSmall();
    font.setWeight(m_isSelected ? QFont::DemiBold : QFont::Medium);
    const QString name = displayName();
    const double available = std::max(0.0, bounds.width() - 4);
    const double natural = QFontMetricsF(font).horizontalAdvance(name);
    if (natural > available && natural > 0) {
        const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF();
        const double shrunk = std::max(size * 0.8, size * available / natural);
        if (font.pixelSize() > 0)
            font.setPixelSize(std::max(1, int(std::floor(shrunk))));
        else
            font.setPointSizeF(shrunk);
    }
    painter.setFont(font);
    painter.setPen(m_isSelected ? ratioAccent.resolve(palette()) : SidebarColors::labelPrimary.resolve(palette()));
    const QString shown = QFontMetricsF(font).elidedText(name, Qt::ElideRight, available);
    painter.drawText(bounds, Qt::AlignCenter, shown);
}

void AspectRatioOptionButton::enterEvent(QEnterEvent* event)
{
    m_isHovering = true;
    update();
    QAbstractButton::enterEvent(event);
}

void AspectRatioOptionButton::leaveEvent(QEvent* event)
{
    m_isHovering = false;
    update();
    QAbstractButton::leaveEvent(event);
}
