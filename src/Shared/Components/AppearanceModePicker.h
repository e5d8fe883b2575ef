#pragma once

#include "Shared/Styles/AppearanceMode.h"

#include <QAbstractButton>
#include <QColor>
#include <QWidget>

#include <array>

class QPainter;
class QVariantAnimation;

// One tile of the appearance picker: a miniature window drawn in the mode's appearance (light,
// dark, or half and half for the system) with the mode's name under it. The drawings are fixed:
// they do not follow the current appearance. The selected tile has an accent outline and label.
class AppearanceThumbnailView final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr int thumbnailWidth = 72;
    static constexpr int thumbnailHeight = 52;
    static constexpr double cornerRadius = 8;
    static constexpr double outlineWidth = 3;
    static constexpr int labelSpacing = 6;
    // Room around the tile's content where the outline and the shadow spill over; the picker's
    // layout takes it back, so the outline and the shadow take no room.
    static constexpr int margin = 3;

    // `action` runs on each click.
    AppearanceThumbnailView(AppearanceMode mode, bool isSelected, std::function<void()> action, QWidget* parent = nullptr);

    AppearanceMode mode() const { return m_mode; }
    bool isSelected() const { return m_selected; }
    // Changes the selection; the outline and label colours move to it over 0.15 s, ease in and out.
    void setSelected(bool selected);

    // The outline's and the label's colours when the change has finished.
    QColor outlineColor() const;
    QColor labelColor() const;

    // Where the thumbnail (72 x 52) is drawn, in the tile's coordinates.
    QRectF thumbnailFrame() const;
    // Paints the mode's thumbnail into `frame` (72 x 52), clipped to its rounded corners.
    static void paintThumbnail(QPainter& painter, const QRectF& frame, AppearanceMode mode);
    // One miniature window: title bar with three dots, sidebar with three bars, content with two.
    static void paintWindowPreview(QPainter& painter, const QRectF& frame, bool isDark);

    static QFont labelFont();
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    AppearanceMode m_mode;
    bool m_selected;
    double m_selection;  // 0 unselected .. 1 selected, animated
    QVariantAnimation* m_animation;
};

// The theme row's control: one tile per mode (system, light, dark), 14 points apart. A click on
// a tile selects its mode and reports it, also when it was already selected.
//
//   auto* picker = new AppearanceModePicker(theme.preferredAppearance());
//   connect(picker, &AppearanceModePicker::selectionChanged, &theme, &ThemeManager::setPreferredAppearance);
class AppearanceModePicker final : public QWidget {
    Q_OBJECT
public:
    static constexpr int tileSpacing = 14;
    static constexpr int verticalPadding = 4;

    explicit AppearanceModePicker(AppearanceMode selection, QWidget* parent = nullptr);

    AppearanceMode selection() const { return m_selection; }
    // Shows `mode` as selected without reporting it (the bound value changed elsewhere).
    void setSelection(AppearanceMode mode);
    AppearanceThumbnailView* tile(AppearanceMode mode) const;

signals:
    // A tile was clicked.
    void selectionChanged(AppearanceMode mode);

private:
    AppearanceMode m_selection;
    std::array<AppearanceThumbnailView*, kAppearanceModes.size()> m_tiles {};
};
