#pragma once

#include "Features/Annotate/Models/MockupPreset.h"

#include <QAbstractButton>
#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QScrollArea>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>

class AnnotateState;
class QHBoxLayout;
class QVariantAnimation;

// The miniatures of mockup tilts: a white 30 x 20 card turned by a preset's rotations over a
// blue-to-purple wash, 60 x 38 points. Rendered on a worker thread and kept for the run, one per
// tilt and pixel ratio. The cache lives on the GUI thread; `ready` is emitted there.
class MockupPresetThumbnails : public QObject {
    Q_OBJECT
public:
    static constexpr int width = 60;
    static constexpr int height = 38;

    // Rotations (degrees), perspective and the device pixel ratio of one miniature.
    struct Key {
        double rotationX = 0;
        double rotationY = 0;
        double rotationZ = 0;
        double perspective = 0.5;
        double ratio = 1;

        static Key of(const MockupPreset& preset, double ratio);
        auto tied() const { return std::tie(rotationX, rotationY, rotationZ, perspective, ratio); }
        bool operator<(const Key& other) const { return tied() < other.tied(); }
        bool operator==(const Key& other) const { return tied() == other.tied(); }
    };

    static MockupPresetThumbnails& shared();

    // The finished miniature, if it was rendered.
    std::optional<QImage> cached(const Key& key) const;
    // Starts rendering the miniature unless it is cached or already on its way.
    void request(const Key& key);
    // Draws one miniature (premultiplied ARGB at the key's ratio). Any thread.
    static QImage render(const Key& key);

signals:
    void ready(const MockupPresetThumbnails::Key& key);

private:
    std::map<Key, QImage> m_images;
    std::set<Key> m_pending;
};

// One preset of the bar: its miniature framed by a rounded outline (the accent colour 2 points
// wide when selected, else gray at 30 % 1 point wide), grown to 1.05 while the pointer is over it
// (eased over 0.15 s), and its name under it on one line. A click runs `action`. GUI thread.
class MockupPresetButtonInline : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double hoverScale = 1.05;
    static constexpr int hoverAnimationMilliseconds = 150;

    MockupPresetButtonInline(MockupPreset preset, bool isSelected, std::function<void()> action, QWidget* parent = nullptr);

    const MockupPreset& preset() const { return m_preset; }
    bool isSelected() const { return m_isSelected; }
    void setSelected(bool selected);
    bool isHovered() const { return m_isHovered; }
    // The miniature's scale as painted now (on its way to 1.05 or 1.0).
    double displayedScale() const { return m_scale; }
    // The miniature painted now; none while it is still being rendered.
    std::optional<QImage> thumbnail() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void setHovered(bool hovered);
    MockupPresetThumbnails::Key thumbnailKey() const;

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
