#pragma once

#include "Shared/Styles/ColorScheme.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>

class QVariantAnimation;
class RecordingAnnotationState;
class RecordingAudioLevelMeter;
class RecordingToolbarState;
class ScreenRecordingManager;

// A 32 x 32 glyph button of the recording bar: the symbol in the icon colour (selected: the
// selected colour on the selected fill), the hover fill under the pointer. Its label is its
// tooltip and accessible name.
class OvetBarIconButton final : public QAbstractButton {
public:
    static constexpr int side = 32;
    static constexpr int symbolSize = 16;
    static constexpr double cornerRadius = 6;

    OvetBarIconButton(ColorScheme scheme, std::function<void()> action, QWidget* parent = nullptr);

    QString systemName() const { return m_systemName; }
    bool isSelected() const { return m_isSelected; }
    bool isHovered() const { return m_isHovered; }
    QString label() const { return toolTip(); }
    void setLook(const QString& systemName, bool isSelected, const QString& label);
    // The fill behind the glyph; none when transparent.
    std::optional<QColor> backgroundColor() const;

    QSize sizeHint() const override { return {side, side}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ColorScheme m_scheme;
    QString m_systemName;
    bool m_isSelected = false;
    bool m_isHovered = false;
};

// The microphone glyph and four bars, 6, 9, 12 and 15 points high, centred on one line; bar i is
// lit while active and the level has reached barThresholds[i]. Only this view follows the meter.
class OvetMicrophoneLevelView final : public QWidget {
public:
    static constexpr std::array<float, 4> barThresholds{0.05f, 0.25f, 0.5f, 0.75f};
    static constexpr int glyphSize = 12;
    static constexpr int spacing = 2;
    static constexpr int barWidth = 3;
    static constexpr int height = 32;

    // How many bars a level lights (always a run from the first).
    static int litBars(float level, bool isActive);

    // `meter` may be null: no bar is ever lit.
    OvetMicrophoneLevelView(RecordingAudioLevelMeter* meter, ColorScheme scheme, QWidget* parent = nullptr);

    bool isActive() const { return m_isActive; }
    void setActive(bool active);
    int litBarCount() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointer<RecordingAudioLevelMeter> m_meter;
    ColorScheme m_scheme;
    bool m_isActive = false;
};

// Three rows of two 3-point dots in a 20 x 32 frame. It takes no press of its own: a press falls
// through to the window, which moves.
class OvetDraggerGrip final : public QWidget {
public:
    explicit OvetDraggerGrip(ColorScheme scheme, QWidget* parent = nullptr);
    QSize sizeHint() const override { return {20, 32}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorScheme m_scheme;
};

// The red "Stop" button, 28 points high, with the record button's press look. While busy the title
// is not drawn (the width stays) and a turning white ring shows over its centre.
class OvetRecordingStopButton final : public QAbstractButton {
public:
    static constexpr int height = 28;
    static constexpr int horizontalPadding = 16;
    static constexpr double cornerRadius = 6;

    explicit OvetRecordingStopButton(QWidget* parent = nullptr);

    bool isBusy() const { return m_isBusy; }
    void setBusy(bool busy);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_isBusy = false;
    double m_angle = 0;
    QVariantAnimation* m_spin;
};

// The strip of controls shown while a recording runs: grip, pause or resume, the time against
// the output's limit, the microphone level (only while the microphone is recorded), live drawing
// on or off, and stop. It holds no state of its own: it shows what the recorder, the toolbar
// state and the drawing state publish, and every click is a call into them or `onStop`.
//
// One row 44 points high, its width that of its content, painted with the panel chrome (corner
// radius 8; the shadow belongs to the window around it). GUI thread only.
class OvetRecordingBarView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int barHeight = 44;
    static constexpr double cornerRadius = 8;

    struct Callbacks {
        std::function<void()> onStop;
        // Each new horizontal centre of the annotate button, in points from the bar's left edge;
        // first after the first layout, then only when it moves.
        std::function<void(double)> onAnnotateButtonLayout;
    };

    // The recorder and states must outlive the bar; `audioLevelMeter` may be null (no level).
    OvetRecordingBarView(ScreenRecordingManager& recorder, RecordingAudioLevelMeter* audioLevelMeter,
                         RecordingAnnotationState& annotationState, RecordingToolbarState& state, Callbacks callbacks,
                         ColorScheme scheme, QWidget* parent = nullptr);

    OvetDraggerGrip* grip() const { return m_grip; }
    OvetBarIconButton* pauseButton() const { return m_pause; }
    QLabel* timeText() const { return m_time; }
    // Hidden unless the microphone is recorded.
    OvetMicrophoneLevelView* levelView() const { return m_level; }
    OvetBarIconButton* annotateButton() const { return m_annotate; }
    OvetRecordingStopButton* stopButton() const { return m_stop; }
    // The annotate button's centre as laid out now.
    double annotateButtonCenterX() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateRecorderState();
    void updateTime();
    void updateStopping();
    void updateMicrophone();
    void updateAnnotation();
    void reportAnnotateButton();

    ScreenRecordingManager& m_recorder;
    RecordingAnnotationState& m_annotationState;
    RecordingToolbarState& m_state;
    Callbacks m_callbacks;
    ColorScheme m_scheme;
    OvetDraggerGrip* m_grip;
    OvetBarIconButton* m_pause;
    QLabel* m_time;
    QWidget* m_levelRoom;  // the level view and the 4 points after it
    OvetMicrophoneLevelView* m_level;
    OvetBarIconButton* m_annotate;
    OvetRecordingStopButton* m_stop;
    std::optional<double> m_reportedCenterX;
};
