#pragma once

#include "Shared/Styles/DesignTokens.h"

#include <QAbstractButton>
#include <QImage>
#include <QString>

#include <functional>
#include <optional>

// One square button of the menu-bar icon styles: a preview of what the menu bar would show, an
// accent ring and check-mark badge while selected, and, for the custom style while no custom
// icon file exists, a dashed drop area with a plus sign. The tile decides nothing: the pane gives
// it its inputs and handles its click and any drop on it.
class MenuBarIconTile final : public QAbstractButton {
    Q_OBJECT
public:
    struct Configuration {
        // The style's symbol; none for the default and the custom style.
        std::optional<QString> symbolName;
        bool isCustomStyle = false;
        bool isSelected = false;
        bool hasCustomIcon = false;
        // A file drag hovers over the tile (only ever so for the custom tile).
        bool isDropTargeted = false;
        // Drawn when the style has no symbol: the rendered default or custom icon (a template image).
        QImage previewImage;
        // The tooltip and the accessible name.
        QString title;
    };

    enum class Content { plus, symbol, image, none };

    // What the tile draws for a configuration and hover state.
    struct Look {
        ColorToken fill;
        // The dashed border of the add action; none draws the solid 1 point inner border.
        std::optional<ColorToken> dashedBorder;
        Content content = Content::none;
        ColorToken contentColor;
        bool showsRing = false;
        bool showsBadge = false;
        bool operator==(const Look&) const = default;
    };
    static Look look(const Configuration& configuration, bool isHovered);
    static bool showsAddAction(const Configuration& configuration);

    static constexpr int side = 44;
    static constexpr double cornerRadius = 10;
    static constexpr int symbolSize = 19;
    static constexpr int plusSize = 16;
    static constexpr int imageSize = 20;
    static constexpr double ringWidth = 2.5;
    static constexpr int badgeSize = 14;
    static constexpr int badgeOffset = 5;

    // `action` runs on each click.
    MenuBarIconTile(Configuration configuration, std::function<void()> action, QWidget* parent = nullptr);

    const Configuration& configuration() const { return m_configuration; }
    void setConfiguration(Configuration configuration);
    bool isHovered() const { return m_hovered; }
    Look currentLook() const { return look(m_configuration, m_hovered); }
    // The 44 x 44 square, in widget coordinates; the badge overhangs it to the bottom right.
    QRectF squareRect() const { return {0, 0, double(side), double(side)}; }
    QRectF badgeRect() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    bool hitButton(const QPoint& pos) const override;
    void nextCheckState() override {}

private:
    void applyConfiguration();

    Configuration m_configuration;
    bool m_hovered = false;
};
