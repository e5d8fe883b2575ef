#pragma once

#include "Features/Recording/Components/OvetRecordPanelDependencies.h"
#include "Services/Recording/RecordingOutputMode.h"

#include <QAbstractButton>
#include <QList>
#include <QMargins>
#include <QWidget>

#include <functional>

class OvetCameraMenu;
class OvetDeviceTileLabel;
class OvetMicrophoneMenu;
class OvetMouseEffectsMenu;
class RecordingToolbarState;

// A round choice of the format row: a 16 pt white disc with a ring (brand blue, 5 pt wide, while
// selected; secondary text at 0.7, 1 pt, otherwise), then its title.
class OvetRadioButton final : public QAbstractButton {
    Q_OBJECT
public:
    OvetRadioButton(const QString& title, ColorScheme scheme, QWidget* parent = nullptr);
    void setSelected(bool isSelected) { setChecked(isSelected); }
    bool isSelected() const { return isChecked(); }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorScheme m_scheme;
};

// The panel beside the recording area before a recording: the record button, the output format and
// the speaker, microphone, camera and mouse-effects tiles. It keeps no choices of its own: every
// control writes the toolbar state (which stores it) and is redrawn from it on each of its changes.
// GUI thread; the state and the dependencies' monitor outlive the panel.
//
// The panel is 300 pt wide and as high as its content, drawn with the panel chrome; with
// `compositing` the widget also has room for the chrome's shadow around it (shadowMargins()).
class OvetRecordPanelView final : public QWidget {
    Q_OBJECT
public:
    static constexpr int panelWidth = 300;

    // `onRecord` runs when the record button is pressed (or Return while the window has the
    // keyboard), unless the state is preparing to record.
    OvetRecordPanelView(RecordingToolbarState& state, std::function<void()> onRecord, OvetRecordPanelDependencies dependencies,
                        QWidget* parent = nullptr);
    ~OvetRecordPanelView() override;

    // Room around the panel for its shadow; none without compositing.
    QMargins shadowMargins() const;

    // The parts, for the toolbar window and tests.
    QAbstractButton* recordButton() const { return m_recordButton; }
    QList<OvetRadioButton*> formatButtons() const { return m_formatButtons; }
    OvetDeviceTileLabel* speakerTile() const { return m_speakerTile; }
    OvetMicrophoneMenu* microphoneTile() const { return m_microphoneTile; }
    OvetCameraMenu* cameraTile() const { return m_cameraTile; }
    OvetMouseEffectsMenu* mouseEffectsTile() const { return m_mouseEffectsTile; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh();
    void record();

    RecordingToolbarState& m_state;
    std::function<void()> m_onRecord;
    OvetRecordPanelDependencies m_dependencies;
    QAbstractButton* m_recordButton = nullptr;
    QList<OvetRadioButton*> m_formatButtons;
    OvetDeviceTileLabel* m_speakerTile = nullptr;
    OvetMicrophoneMenu* m_microphoneTile = nullptr;
    OvetCameraMenu* m_cameraTile = nullptr;
    OvetMouseEffectsMenu* m_mouseEffectsTile = nullptr;
};
