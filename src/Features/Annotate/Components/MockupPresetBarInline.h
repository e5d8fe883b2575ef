#pragma once

#include "Features/Annotate/Models/MockupPreset.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QScrollArea>

#include <functional>

class AnnotateState;
class QHBoxLayout;
class QPainter;
class QVariantAnimation;

// One preset of the bar: its miniature (a white 30 x 20 card turned by the preset's rotations over
// a blue-to-purple wash, 60 x 38 points, drawn in each paint) framed by a rounded outline (the
// accent colour 2 points wide when selected, else gray at 30 % 1 point wide), grown to 1.05 while
// the pointer is over it (eased over 0.15 s), and its name under it on one line. A click runs
// `action`. GUI thread.
class MockupPresetButtonInline : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double hoverScale = 1.05;
    static constexpr int hoverAnimationMilliseconds = 150;
    static constexpr int miniatureWidth = 60;
    static constexpr int miniatureHeight = 38;

    // Draws the miniature of `preset` into `frame` (the caller clips it to the rounded outline).
    static void paintMiniature(QPainter& painter, const QRectF& frame, const MockupPreset& preset,
                               double devicePixelRatio);

    MockupPresetButtonInline(MockupPreset preset, bool isSelected, std::function<void()> action, QWidget* parent = nullptr);

    const MockupPreset& preset() const { return m_preset; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    bool isHovered() const { return m_isHovered; }
    // The miniature's scale as painted now (on its way to 1.05 or 1.0).
    double displayedScale() const { return m_scale; }
    // Where the miniature is painted, unscaled, in the button's coordinates.
    QRectF miniatureRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);

    MockupPreset m_preset;
    bool m_isSelected = false;
    bool m_isHovered = false;
    double m_scale = 1;
    QVariantAnimation* m_scaleAnimation = nullptr;
};

// The strip of one-click mockup presets the bottom bar shows in mockup mode: one button per
// preset in list order, in a row that scrolls sideways without scroll bars, 70 points high. A
// click applies the preset to the editor state; the button of `selectedMockupPresetId` is the
// selected one. GUI thread.
class MockupPresetBarInline : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int barHeight = 70;

    MockupPresetBarInline(AnnotateState& state, QList<MockupPreset> presets, QWidget* parent = nullptr);
    // Over the built-in presets.
    explicit MockupPresetBarInline(AnnotateState& state, QWidget* parent = nullptr);

    const QList<MockupPresetButtonInline*>& buttons() const { return m_buttons; }

private:
    void refreshSelection();

    QPointer<AnnotateState> m_state;
    QList<MockupPresetButtonInline*> m_buttons;
};
