#pragma once

#include "Common/VideoEditor/ZoomSegment.h"
#include "Common/Components/AnnotateSidebarComponents.h"
#include "Features/VideoEditor/Components/VideoEditorZoomCenterPicker.h"
#include "Features/VideoEditor/Components/VideoEditorZoomSettingsValues.h"

#include <QAbstractButton>
#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QScrollArea;
class VideoEditorState;

// A flat button of the zoom settings, painted from its look: an optional symbol and text on a
// rounded fill with an optional border inside its edge. A disabled button is drawn at 0.45.
class ZoomSettingsButton : public QAbstractButton {
    Q_OBJECT
public:
    struct Look {
        QString icon{};  // a symbol name; none when empty
        int iconSize = 10;
        QString text{};
        QFont font{};
        QColor foreground{};
        QColor fill{};
        QColor border{Qt::transparent};  // none when transparent
        double cornerRadius = 4;
        int horizontalPadding = 6;
        int verticalPadding = 3;
        int spacing = 4;
        // A fixed square in place of the padded content (the centre presets).
        int fixedSide = 0;
        // Chips, mode buttons: the one that stands for the current value.
        bool isCurrent = false;
    };

    explicit ZoomSettingsButton(Look look, std::function<void()> action = {}, QWidget* parent = nullptr);

    const Look& look() const { return m_look; }
    void setLook(Look look);
    bool isCurrent() const { return m_look.isCurrent; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Look m_look;
};

// The zoom settings of the right sidebar: the selected zoom's mode, level, follow speed and
// focus margin (automatic) or centre (manual), its enable and delete buttons, and the
// editor-wide transition duration; an empty state without a selected zoom. Scrolls vertically.
//
// It keeps local copies of the edited numbers. A slider moves only its copy (the read-outs and
// chips follow it) and writes the state once when released; a click on a slider's track is one
// such edit. Chips, the mode, enable and delete buttons write at once; the centre picker writes
// on every move. The copies are read again from the state whenever its selected zoom's values or
// the transition duration change, never while a slider is held. Writes go through the state's
// operations only. GUI thread.
class ZoomSettingsContent : public QWidget {
    Q_OBJECT
public:
    ZoomSettingsContent(VideoEditorState& state, std::optional<QImage> previewImage, QWidget* parent = nullptr);
    ~ZoomSettingsContent() override;

    void setPreviewImage(std::optional<QImage> image);

    double localZoomLevel() const { return m_localZoomLevel; }
    QPointF localCenter() const { return m_localCenter; }
    double localFollowSpeed() const { return m_localFollowSpeed; }
    double localFocusMargin() const { return m_localFocusMargin; }
    double localTransitionDuration() const { return m_localTransitionDuration; }

    // What is on screen now; a control the current layout lacks is none.
    bool isShowingEmptyState() const { return !m_shape || !m_shape->hasSegment; }
    QScrollArea* scrollArea() const { return m_scroll; }
    ZoomSettingsButton* modeButton(ZoomType type) const;
    QString modeBadgeText() const;
    std::optional<ZoomModeNote> modeNote() const;
    CompactSliderRow* zoomLevelRow() const { return m_zoomLevelRow; }
    CompactSliderRow* transitionRow() const { return m_transitionRow; }
    CompactSliderRow* followSpeedRow() const { return m_followSpeedRow; }
    CompactSliderRow* focusMarginRow() const { return m_focusMarginRow; }
    ZoomCenterPicker* centerPicker() const { return m_centerPicker; }
    QList<ZoomSettingsButton*> zoomLevelChips() const { return m_zoomLevelChips; }
    QList<ZoomSettingsButton*> transitionChips() const { return m_transitionChips; }
    QList<ZoomSettingsButton*> centerPresetButtons() const { return m_centerPresetButtons; }
    ZoomSettingsButton* enableButton() const { return m_enableButton; }
    ZoomSettingsButton* deleteButton() const { return m_deleteButton; }

private:
    // Which sections are built: rebuilt when it changes, refreshed in place otherwise.
    struct Shape {
        bool hasSegment = false;
        ZoomType zoomType = ZoomType::manual;
        bool hasMouseTrackingData = false;
        bool operator==(const Shape&) const = default;
    };

    std::optional<ZoomSegment> selectedSegment() const;
    void stateDidChange();
    void syncLocalState();
    void rebuild();
    void refresh();

    QWidget* modeSection(const ZoomSegment& segment);
    QWidget* availabilityWarning();
    QWidget* zoomLevelSection();
    QWidget* transitionSmoothnessSection();
    QWidget* followSpeedSection();
    QWidget* focusMarginSection();
    QWidget* centerPickerSection();
    QWidget* actionsSection();
    QWidget* emptyState();

    void applyZoomMode(ZoomType type);
    void applyZoomLevel();
    void applyCenter(QPointF center);
    void applyFollowSpeed();
    void applyFocusMargin();
    void applyTransitionDuration();

    VideoEditorState& m_state;
    std::optional<QImage> m_previewImage;
    double m_localZoomLevel = 2.0;
    QPointF m_localCenter{0.5, 0.5};
    double m_localFollowSpeed = 0.55;
    double m_localFocusMargin = 0.45;
    double m_localTransitionDuration = 0.4;
    std::optional<LocalStateSnapshot> m_snapshot;
    std::optional<Shape> m_shape;

    QScrollArea* m_scroll = nullptr;
    QPointer<ZoomSettingsButton> m_manualButton;
    QPointer<ZoomSettingsButton> m_autoButton;
    QPointer<QLabel> m_badge;
    std::optional<ZoomModeNote> m_modeNote;
    QPointer<CompactSliderRow> m_zoomLevelRow;
    QPointer<CompactSliderRow> m_transitionRow;
    QPointer<CompactSliderRow> m_followSpeedRow;
    QPointer<CompactSliderRow> m_focusMarginRow;
    QPointer<ZoomCenterPicker> m_centerPicker;
    QList<ZoomSettingsButton*> m_zoomLevelChips;
    QList<ZoomSettingsButton*> m_transitionChips;
    QList<ZoomSettingsButton*> m_centerPresetButtons;
    QPointer<ZoomSettingsButton> m_enableButton;
    QPointer<ZoomSettingsButton> m_deleteButton;
};

// The right sidebar of the video editor: the zoom settings, 320 points wide, as tall as its row
// gives. It adds no header, padding or background; the settings scroll themselves. Hiding it
// discards nothing of the edit; a new one reads the state afresh. GUI thread.
class VideoEditorRightSidebar : public QWidget {
    Q_OBJECT
public:
    static constexpr int sidebarWidth = 320;

    // `previewImage`: the frame the centre picker shows; none gives its grey box.
    VideoEditorRightSidebar(VideoEditorState& state, std::optional<QImage> previewImage, QWidget* parent = nullptr);

    void setPreviewImage(std::optional<QImage> image);
    ZoomSettingsContent* zoomSettings() const { return m_content; }

private:
    ZoomSettingsContent* m_content = nullptr;
};
