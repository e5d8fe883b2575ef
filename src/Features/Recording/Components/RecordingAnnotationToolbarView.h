#pragma once

#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Shared/Styles/ColorScheme.h"

#include <QAbstractButton>
#include <QColor>
#include <QList>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

class AnnotateShortcutManager;
class QMenu;
class QToolButton;
class QVariantAnimation;
class RecordingAnnotationState;

enum class AnnotationToolbarDirection { horizontal, vertical };

namespace ToolbarConstants {
// The glyph buttons' hover look changes ease in and out over this time.
inline constexpr int hoverAnimationMs = 150;
}  // namespace ToolbarConstants

// A square glyph button of the palette: a symbol in the scheme's primary colour on a rounded
// square that shows the selected and hovered looks.
class AnnotationToolbarIconButton : public QAbstractButton {
    Q_OBJECT
public:
    AnnotationToolbarIconButton(const QString& systemName, ColorScheme scheme, QWidget* parent = nullptr);

    QString systemName() const { return m_systemName; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    bool isHovered() const { return m_isHovered; }

    QSize sizeHint() const override { return {28, 28}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void animateHover(bool hovered);

    QString m_systemName;
    ColorScheme m_scheme;
    bool m_isSelected = false;
    bool m_isHovered = false;
    double m_hoverProgress = 0;
    QVariantAnimation* m_hoverAnimation = nullptr;
};

// The live drawing palette: the tools of live drawing, colours, stroke widths, the clear button and
// the auto-clear menu of the selected tool. It shows the drawing state and writes the user's
// choices straight into it; it holds nothing of its own but the buttons' hover looks.
// GUI thread only.
class RecordingAnnotationToolbarView : public QWidget {
    Q_OBJECT
public:
    // Red, blue, green, yellow, white.
    static const std::array<QColor, 5>& colorPresets();
    static constexpr std::array<double, 3> widthPresets{2, 4, 8};

    RecordingAnnotationToolbarView(RecordingAnnotationState& state, AnnotationToolbarDirection direction,
                                   const AnnotateShortcutManager& shortcutManager, ColorScheme scheme, QWidget* parent = nullptr);

    AnnotationToolbarDirection direction() const { return m_direction; }

    // The tool's key in upper case; none when it has none or it is switched off.
    std::optional<QString> shortcutLabel(AnnotationToolType tool) const;

    // The parts, for the window around it and for tests.
    AnnotationToolbarIconButton* toolButton(AnnotationToolType tool) const;
    // Swatches carry the Boolean property "selected" for the look they show.
    QAbstractButton* colorSwatch(qsizetype index) const { return m_colorSwatches.value(index); }
    QAbstractButton* widthSwatch(qsizetype index) const { return m_widthSwatches.value(index); }
    AnnotationToolbarIconButton* clearButton() const { return m_clearButton; }
    QToolButton* autoClearButton() const { return m_autoClearButton; }
    QMenu* autoClearMenu() const { return m_autoClearMenu; }
    // Builds the menu for the tool selected now, as opening it does.
    void rebuildAutoClearMenu();
    // The tool whose key letter the palette shows on its button now (the badges' fade aside).
    bool showsBadge(AnnotationToolType tool) const;

protected:
    bool event(QEvent* event) override;

private:
    class BadgeLayer;
    struct ToolRow {
        AnnotationToolType tool;
        AnnotationToolbarIconButton* button;
    };

    void refreshLook();
    void refreshShortcuts();
    void animateBadges(bool shown);

    RecordingAnnotationState& m_state;
    AnnotationToolbarDirection m_direction;
    const AnnotateShortcutManager& m_shortcutManager;
    ColorScheme m_scheme;
    QList<ToolRow> m_toolButtons;
    QList<QAbstractButton*> m_colorSwatches;
    QList<QAbstractButton*> m_widthSwatches;
    AnnotationToolbarIconButton* m_clearButton = nullptr;
    QToolButton* m_autoClearButton = nullptr;
    QMenu* m_autoClearMenu = nullptr;
    BadgeLayer* m_badgeLayer = nullptr;
    QVariantAnimation* m_badgeAnimation = nullptr;
    double m_badgeProgress = 0;
};
