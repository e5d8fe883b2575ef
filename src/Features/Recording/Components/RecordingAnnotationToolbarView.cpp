#include "Features/Recording/Components/RecordingAnnotationToolbarView.h"

#include "Shared/Styles/SystemColors.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/RecordingAnnotation.h"
#include "Shared/Styles/DesignTokens.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QBoxLayout>
#include <QEnterEvent>
#include <QFontDatabase>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QToolButton>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPaletteGlyphSide = 28;
constexpr double kPaletteGlyphCornerRadius = 6;
constexpr int kPaletteToolSymbolSize = 16;
constexpr int kPaletteTimerSymbolSize = 15;

QColor palettePrimary(ColorScheme scheme)
{
    return OvetDadevovizaTheme::icon(scheme);
}

QColor paletteAccent()
{
    return OvetDadevovizaTheme::brandBlue();
}

QPainterPath paletteGlyphSquare(const QRectF& rect)
{
    QPainterPath path;
    path.addRoundedRect(rect, kPaletteGlyphCornerRadius, kPaletteGlyphCornerRadius);
    return path;
}

// A colour dot; ringed in the primary colour while it is the stroke colour.
class PaletteColorSwatch final : public QAbstractButton {
public:
    PaletteColorSwatch(QColor color, ColorScheme scheme, QWidget* parent) : QAbstractButton(parent), m_color(color), m_scheme(scheme)
    {
        setFixedSize(14, 14);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    QColor color() const { return m_color; }
    void setSelected(bool selected)
    {
        m_selected = selected;
        setProperty("selected", selected);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(m_color);
        p.drawEllipse(QRectF(rect()));
        if (!m_selected)
            return;
        // Drawn inside the circle's edge.
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(palettePrimary(m_scheme), 2));
        p.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
    }

private:
    QColor m_color;
    ColorScheme m_scheme;
    bool m_selected = false;
};

// A bar as long (along the palette's axis) as three times the stroke width it stands for.
class PaletteWidthSwatch final : public QAbstractButton {
public:
    PaletteWidthSwatch(double width, AnnotationToolbarDirection direction, ColorScheme scheme, QWidget* parent)
        : QAbstractButton(parent), m_width(width), m_scheme(scheme)
    {
        const int along = static_cast<int>(std::lround(3 * width));
        if (direction == AnnotationToolbarDirection::horizontal)
            setFixedSize(along, 16);
        else
            setFixedSize(16, along);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }
    double strokeWidth() const { return m_width; }
    void setSelected(bool selected)
    {
        m_selected = selected;
        setProperty("selected", selected);
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath bar;
        bar.addRoundedRect(QRectF(rect()), 1, 1);
        p.fillPath(bar, m_selected ? palettePrimary(m_scheme) : withOpacity(palettePrimary(m_scheme), 0.4));
    }

private:
    double m_width;
    ColorScheme m_scheme;
    bool m_selected = false;
};

QWidget* makePaletteDivider(AnnotationToolbarDirection direction, ColorScheme scheme, QWidget* parent)
{
    auto* holder = new QWidget(parent);
    auto* layout = direction == AnnotationToolbarDirection::horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(holder))
                                                                       : static_cast<QBoxLayout*>(new QVBoxLayout(holder));
    if (direction == AnnotationToolbarDirection::horizontal)
        layout->setContentsMargins(2, 0, 2, 0);
    else
        layout->setContentsMargins(0, 2, 0, 2);
    auto* line = new QWidget(holder);
    if (direction == AnnotationToolbarDirection::horizontal)
        line->setFixedSize(1, 20);
    else
        line->setFixedSize(20, 1);
    line->setAutoFillBackground(true);
    QPalette palette = line->palette();
    palette.setColor(QPalette::Window, withOpacity(palettePrimary(scheme), 0.15));
    line->setPalette(palette);
    layout->addWidget(line);
    return holder;
}

} // namespace

// --- Glyph button ---

AnnotationToolbarIconButton::AnnotationToolbarIconButton(const QString& systemName, ColorScheme scheme, QWidget* parent)
    : QAbstractButton(parent), m_systemName(systemName), m_scheme(scheme)
{
    setFixedSize(kPaletteGlyphSide, kPaletteGlyphSide);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_Hover);
    m_hoverAnimation = new QVariantAnimation(this);
    m_hoverAnimation->setDuration(ToolbarConstants::hoverAnimationMs);
    m_hoverAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_hoverAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_hoverProgress = value.toDouble();
        update();
    });
}

void AnnotationToolbarIconButton::setSelected(bool selected)
{
    m_isSelected = selected;
    update();
}

void AnnotationToolbarIconButton::animateHover(bool hovered)
{
    m_isHovered = hovered;
    m_hoverAnimation->stop();
    m_hoverAnimation->setStartValue(m_hoverProgress);
    m_hoverAnimation->setEndValue(hovered ? 1.0 : 0.0);
    m_hoverAnimation->start();
}

void AnnotationToolbarIconButton::enterEvent(QEnterEvent* event)
{
    QAbstractButton::enterEvent(event);
    animateHover(true);
}

void AnnotationToolbarIconButton::leaveEvent(QEvent* event)
{
    QAbstractButton::leaveEvent(event);
    animateHover(false);
}

void AnnotationToolbarIconButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor base = palettePrimary(m_scheme);
    const QRectF square(rect());
    if (m_isSelected)
        p.fillPath(paletteGlyphSquare(square), withOpacity(base, 0.12));
    else if (m_hoverProgress > 0)
        p.fillPath(paletteGlyphSquare(square), withOpacity(base, 0.1 * m_hoverProgress));
    const double iconOpacity = m_isSelected ? 1.0 : 0.85 + 0.15 * m_hoverProgress;
    drawCentred(p, tintedSymbol(m_systemName, kPaletteToolSymbolSize, withOpacity(base, iconOpacity), devicePixelRatioF()), square);
}

// --- Key letters over the tool buttons ---

class RecordingAnnotationToolbarView::BadgeLayer final : public QWidget {
public:
    explicit BadgeLayer(RecordingAnnotationToolbarView& view) : QWidget(&view), m_view(view)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        const double progress = m_view.m_badgeProgress;
        if (progress <= 0)
            return;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPixelSize(8);
        font.setBold(true);
        p.setFont(font);
        const QFontMetricsF metrics(font);
        for (const ToolRow& row : m_view.m_toolButtons) {
            const std::optional<QString> label = m_view.shortcutLabel(row.tool);
            if (!label)
                continue;
            const QSizeF size(metrics.horizontalAdvance(*label) + 6, metrics.height() + 2);
            // Bottom-right corner on the button's, moved 4 points right and down.
            const QPointF corner = QPointF(row.button->geometry().bottomRight()) + QPointF(1, 1) + QPointF(4, 4);
            const QRectF badge(corner - QPointF(size.width(), size.height()), size);
            p.save();
            p.translate(badge.center());
            p.scale(std::max(progress, 0.00001), std::max(progress, 0.00001));
            p.setOpacity(progress);
            const QRectF local(-size.width() / 2, -size.height() / 2, size.width(), size.height());
            QPainterPath pill;
            pill.addRoundedRect(local, 3, 3);
            p.fillPath(pill, paletteAccent());
            p.setPen(Qt::white);
            p.drawText(local, Qt::AlignCenter, *label);
            p.restore();
        }
    }

private:
    RecordingAnnotationToolbarView& m_view;
};

// --- Palette ---

const std::array<QColor, 5>& RecordingAnnotationToolbarView::colorPresets()
{
    static const std::array<QColor, 5> colors{SystemColors::red(), SystemColors::blue(), SystemColors::green(), SystemColors::yellow(),
                                              SystemColors::white()};
    return colors;
}

RecordingAnnotationToolbarView::RecordingAnnotationToolbarView(RecordingAnnotationState& state, AnnotationToolbarDirection direction,
                                                               const AnnotateShortcutManager& shortcutManager, ColorScheme scheme,
                                                               QWidget* parent)
    : QWidget(parent), m_state(state), m_direction(direction), m_shortcutManager(shortcutManager), m_scheme(scheme)
{
    setAttribute(Qt::WA_NoSystemBackground);
    const bool horizontal = direction == AnnotationToolbarDirection::horizontal;
    QBoxLayout* layout = horizontal ? static_cast<QBoxLayout*>(new QHBoxLayout(this)) : static_cast<QBoxLayout*>(new QVBoxLayout(this));
    layout->setSpacing(5);
    if (horizontal)
        layout->setContentsMargins(10, 6, 10, 6);
    else
        layout->setContentsMargins(6, 10, 6, 10);
    const Qt::Alignment crossAxis = horizontal ? Qt::AlignVCenter : Qt::AlignHCenter;

    for (AnnotationToolType tool : RecordingAnnotationState::availableTools) {
        auto* button = new AnnotationToolbarIconButton(icon(tool).toString(), scheme, this);
        button->setObjectName(u"tool."_s + toRaw(tool).toString());
        connect(button, &QAbstractButton::clicked, this, [this, tool] { m_state.setSelectedTool(tool); });
        layout->addWidget(button, 0, crossAxis);
        m_toolButtons.append({tool, button});
    }
    layout->addWidget(makePaletteDivider(direction, scheme, this), 0, crossAxis);
    for (const QColor& color : colorPresets()) {
        auto* swatch = new PaletteColorSwatch(color, scheme, this);
        connect(swatch, &QAbstractButton::clicked, this, [this, color] { m_state.setStrokeColor(color); });
        layout->addWidget(swatch, 0, crossAxis);
        m_colorSwatches.append(swatch);
    }
    layout->addWidget(makePaletteDivider(direction, scheme, this), 0, crossAxis);
    for (double width : widthPresets) {
        auto* swatch = new PaletteWidthSwatch(width, direction, scheme, this);
        connect(swatch, &QAbstractButton::clicked, this, [this, width] { m_state.setStrokeWidth(width); });
        layout->addWidget(swatch, 0, crossAxis);
        m_widthSwatches.append(swatch);
    }
    layout->addWidget(makePaletteDivider(direction, scheme, this), 0, crossAxis);
    m_clearButton = new AnnotationToolbarIconButton(u"trash"_s, scheme, this);
    connect(m_clearButton, &QAbstractButton::clicked, this, [this] { m_state.clearAll(); });
    layout->addWidget(m_clearButton, 0, crossAxis);

    m_autoClearButton = new QToolButton(this);
    m_autoClearButton->setFixedSize(kPaletteGlyphSide, kPaletteGlyphSide);
    m_autoClearButton->setAutoRaise(true);
    m_autoClearButton->setFocusPolicy(Qt::NoFocus);
    m_autoClearButton->setPopupMode(QToolButton::InstantPopup);
    m_autoClearButton->setStyleSheet(u"QToolButton { border: none; background: transparent; }"
                                     " QToolButton::menu-indicator { image: none; width: 0; }"_s);
    m_autoClearButton->setIconSize(QSize(kPaletteTimerSymbolSize, kPaletteTimerSymbolSize));
    m_autoClearButton->setIcon(QIcon(tintedSymbol(u"timer"_s, kPaletteTimerSymbolSize, withOpacity(palettePrimary(scheme), 0.85), devicePixelRatioF())));
    m_autoClearMenu = new QMenu(m_autoClearButton);
    connect(m_autoClearMenu, &QMenu::aboutToShow, this, &RecordingAnnotationToolbarView::rebuildAutoClearMenu);
    m_autoClearButton->setMenu(m_autoClearMenu);
    layout->addWidget(m_autoClearButton, 0, crossAxis);

    m_badgeLayer = new BadgeLayer(*this);
    m_badgeAnimation = new QVariantAnimation(this);
    m_badgeAnimation->setDuration(150);
    m_badgeAnimation->setEasingCurve(QEasingCurve::InOutQuad);
    connect(m_badgeAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        m_badgeProgress = value.toDouble();
        m_badgeLayer->update();
    });
    m_badgeProgress = m_state.isShortcutModeActive() ? 1 : 0;

    connect(&m_state, &RecordingAnnotationState::changed, this, &RecordingAnnotationToolbarView::refreshLook);
    connect(&m_state, &RecordingAnnotationState::shortcutModeActiveChanged, this, &RecordingAnnotationToolbarView::animateBadges);
    connect(&m_shortcutManager, &AnnotateShortcutManager::shortcutsChanged, this, &RecordingAnnotationToolbarView::refreshShortcuts);
    connect(&m_shortcutManager, &AnnotateShortcutManager::disabledToolShortcutsChanged, this,
            &RecordingAnnotationToolbarView::refreshShortcuts);
    refreshLook();
    refreshShortcuts();
}

std::optional<QString> RecordingAnnotationToolbarView::shortcutLabel(AnnotationToolType tool) const
{
    if (m_shortcutManager.disabledToolShortcuts().contains(tool))
        return std::nullopt;
    const std::optional<QString> key = m_shortcutManager.shortcut(tool);
    if (!key || key->isEmpty())
        return std::nullopt;
    return key->toUpper();
}

AnnotationToolbarIconButton* RecordingAnnotationToolbarView::toolButton(AnnotationToolType tool) const
{
    for (const ToolRow& row : m_toolButtons)
        if (row.tool == tool)
            return row.button;
    return nullptr;
}

bool RecordingAnnotationToolbarView::showsBadge(AnnotationToolType tool) const
{
    return m_state.isShortcutModeActive() && toolButton(tool) && shortcutLabel(tool).has_value();
}

void RecordingAnnotationToolbarView::refreshLook()
{
    for (const ToolRow& row : m_toolButtons)
        row.button->setSelected(row.tool == m_state.selectedTool());
    for (QAbstractButton* swatch : std::as_const(m_colorSwatches)) {
        auto* color = static_cast<PaletteColorSwatch*>(swatch);
        color->setSelected(color->color() == m_state.strokeColor());
    }
    for (QAbstractButton* swatch : std::as_const(m_widthSwatches)) {
        auto* width = static_cast<PaletteWidthSwatch*>(swatch);
        width->setSelected(width->strokeWidth() == m_state.strokeWidth());
    }
}

void RecordingAnnotationToolbarView::refreshShortcuts()
{
    for (const ToolRow& row : m_toolButtons) {
        const std::optional<QString> label = shortcutLabel(row.tool);
        row.button->setToolTip(label ? L10n::Common::withShortcut(displayName(row.tool), *label) : displayName(row.tool));
    }
    m_badgeLayer->update();
}

void RecordingAnnotationToolbarView::animateBadges(bool shown)
{
    m_badgeAnimation->stop();
    m_badgeAnimation->setStartValue(m_badgeProgress);
    m_badgeAnimation->setEndValue(shown ? 1.0 : 0.0);
    m_badgeAnimation->start();
}

void RecordingAnnotationToolbarView::rebuildAutoClearMenu()
{
    m_autoClearMenu->clear();
    const AnnotationToolType tool = m_state.selectedTool();
    QAction* header = m_autoClearMenu->addAction(L10n::RecordingAnnotation::autoClear(displayName(tool)));
    header->setEnabled(false);
    QFont caption = header->font();
    caption.setPointSizeF(std::max(caption.pointSizeF() - 2, 8.0));
    header->setFont(caption);
    m_autoClearMenu->addSeparator();
    const AnnotationClearMode current = m_state.clearMode(tool);
    for (const AnnotationClearMode& mode : RecordingAnnotationState::clearModePresets) {
        QAction* item = m_autoClearMenu->addAction(mode.displayName());
        item->setCheckable(true);
        item->setChecked(mode == current);
        // The tool the menu opened for, whatever is selected when the choice is made.
        connect(item, &QAction::triggered, this, [this, tool, mode] { m_state.setToolClearMode(tool, mode); });
    }
}

bool RecordingAnnotationToolbarView::event(QEvent* event)
{
    const bool handled = QWidget::event(event);
    if (event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) {
        m_badgeLayer->setGeometry(rect());
        m_badgeLayer->raise();
    }
    return handled;
}
