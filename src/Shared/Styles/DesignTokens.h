#pragma once

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <variant>

class QFrame;
class QPalette;
class QPainter;
class QVariantAnimation;

// The shared look of the editors' sidebars and toolbars. Every colour is a palette colour at a
// fixed opacity, resolved when drawn, so the tokens follow the desktop's light or dark palette
// and its highlight colour. Sizes in device-independent pixels.

// A system colour at a fixed opacity.
struct ColorToken {
    // primary label: the palette's window text; secondary label: its placeholder text; accent:
    // its highlight; separator: its mid colour.
    enum class Source { primaryLabel, secondaryLabel, accent, separator, clear, white };

    Source source = Source::clear;
    double opacity = 1;

    QColor resolve(const QPalette& palette) const;
    // Against the application palette.
    QColor resolve() const;
    ColorToken withOpacity(double factor) const { return {source, opacity * factor}; }
    bool operator==(const ColorToken&) const = default;
};

// A symbol drawn in one colour at `size` points for a pixel ratio; null when the icon has no pixmap.
QPixmap tintedSymbol(const QString& name, int size, const QColor& color, qreal ratio);
// Draws the pixmap centred in `frame`; nothing for a null pixmap.
void drawCentred(QPainter& painter, const QPixmap& pixmap, const QRectF& frame);
// The colour with its opacity multiplied by `factor`.
QColor withOpacity(QColor color, double factor);

// The editors' fonts: the system UI font at a pixel size and weight, made once.
namespace Typography {
const QFont& labelSmall(); // 10, regular
const QFont& labelMedium(); // 11, medium
const QFont& sectionHeader(); // 11, semibold
} // namespace Typography

namespace SidebarColors {
inline constexpr ColorToken itemDefault {ColorToken::Source::primaryLabel, 0.05};
inline constexpr ColorToken itemHover {ColorToken::Source::primaryLabel, 0.1};
inline constexpr ColorToken itemSelected {ColorToken::Source::accent, 0.15};
inline constexpr ColorToken borderHover {ColorToken::Source::secondaryLabel, 0.5};
inline constexpr ColorToken borderSelected {ColorToken::Source::accent, 1};
inline constexpr ColorToken labelPrimary {ColorToken::Source::primaryLabel, 1};
inline constexpr ColorToken labelSecondary {ColorToken::Source::secondaryLabel, 1};
inline constexpr ColorToken actionButton {ColorToken::Source::primaryLabel, 0.08};
inline constexpr ColorToken actionButtonHover {ColorToken::Source::primaryLabel, 0.15};
} // namespace SidebarColors

// A square symbol button for toolbars: a 28 x 28 frame with a rounded background for the
// selected and hovered states, and a small badge at its top-right corner while selected. A button
// with a badge symbol keeps 3 px above and right of the frame for the badge, which overhangs it.
class ToolbarButton : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int frameSize = 28;
    static constexpr int symbolSize = 16;
    static constexpr double cornerRadius = 6;
    static constexpr int badgeSize = 12;
    static constexpr int badgeSymbolSize = 8;
    static constexpr int badgeOverhang = 3;

    struct Options {
        QString icon;
        std::optional<QString> selectedIcon;
        bool isSelected = false;
        // The selected tint; the primary label colour when none.
        std::optional<QColor> highlightColor;
        // The symbol's colour while selected; highlightColor when none.
        std::optional<QColor> selectedForegroundColor;
        std::optional<QString> selectedBadgeIcon;
    };

    // `action` runs on each click.
    explicit ToolbarButton(Options options, std::function<void()> action = {}, QWidget* parent = nullptr);

    const Options& options() const { return m_options; }
    void setSelected(bool selected);
    bool isHovering() const { return m_hovering; }

    // The state's symbol, colours and badge, as painted.
    QString displayedIcon() const;
    QColor highlightColor() const;
    QColor foregroundColor() const;
    QColor backgroundColor() const;
    bool showsBadge() const;
    // The 28 x 28 frame and the badge circle, in widget coordinates.
    QRect frameRect() const;
    QRectF badgeRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Options m_options;
    bool m_hovering = false;
};

// A thin vertical separator for toolbars: 1 x 20 in the separator colour, 4 free on each side.
class ToolbarDivider : public QWidget {
    Q_OBJECT
public:
    static constexpr int lineWidth = 1;
    static constexpr int lineHeight = 20;
    static constexpr int padding = 4;

    explicit ToolbarDivider(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

// A plain one-pixel line between a window's parts, horizontal or vertical, in the palette's mid
// colour.
QFrame* makeLineDivider(Qt::Orientation orientation, QWidget* parent = nullptr);

// Paints a tile's own content (gradient, thumbnail, colour, symbol) into the given square.
using TileContent = std::function<void(QPainter&, const QRectF&)>;

// The largest square that fits `offered`, centred in it.
QRectF fittedSquare(const QRectF& offered);

// Preset and wallpaper tiles: a rounded square with a hover wash and a border inside its edge.
struct SidebarItemStyle {
    static constexpr double borderWidth = 2;
    static constexpr double hoverOpacity = 0.35;

    bool isSelected = false;
    double cornerRadius = 0;
    bool isHovering = false;

    // None where the border is clear.
    std::optional<ColorToken> borderColor() const;
    std::optional<ColorToken> hoverFill() const;
    void paint(QPainter& painter, const QRectF& offered, const TileContent& content, const QPalette& palette) const;
};

// Round colour swatches: a circle with a border centred on its edge, enlarged while hovered.
struct ColorSwatchStyle {
    static constexpr double hoverScale = 1.1;
    static constexpr int animationMilliseconds = 150;

    bool isSelected = false;
    bool isHovering = false;

    ColorToken borderColor() const;
    double borderWidth() const;
    // The scale the swatch settles at.
    double scale() const;
    // `displayedScale` is the animated scale on its way to scale().
    void paint(QPainter& painter, const QRectF& offered, const TileContent& content, const QPalette& palette,
        std::optional<double> displayedScale = std::nullopt) const;
};

// The dashed add tile.
struct ActionButtonStyle {
    static constexpr double borderWidth = 1;
    static constexpr double dash = 4;

    double cornerRadius = 0;
    bool isHovering = false;

    ColorToken fill() const;
    ColorToken borderColor() const;
    void paint(QPainter& painter, const QRectF& offered, const TileContent& content, const QPalette& palette) const;
};

SidebarItemStyle sidebarItemStyle(bool isSelected, double cornerRadius);
ColorSwatchStyle colorSwatchStyle(bool isSelected);
ActionButtonStyle actionButtonStyle(double cornerRadius);

using TileStyle = std::variant<SidebarItemStyle, ColorSwatchStyle, ActionButtonStyle>;

// A clickable tile drawn in one of the three styles; it keeps the pointer's hover state and
// animates a swatch's scale. Its user sets a new style whenever its own state changes.
class StyledTile : public QAbstractButton {
    Q_OBJECT
public:
    StyledTile(TileStyle style, TileContent content, QWidget* parent = nullptr);
    ~StyledTile() override;

    void setTileStyle(TileStyle style);
    const TileStyle& tileStyle() const { return m_style; }
    bool isHovering() const { return m_hovering; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovering(bool hovering);

    TileStyle m_style;
    TileContent m_content;
    bool m_hovering = false;
    double m_swatchScale = 1;
    QVariantAnimation* m_scaleAnimation = nullptr;
};
