#pragma once

#include "Features/Recording/Components/OvetRecordPanelDependencies.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>

#include <functional>
#include <optional>

class QMenu;
class RecordingToolbarState;

// The tiles of the record panel's device row and the menus behind three of them. GUI thread.

// A tile: a 44 x 28 glyph box (the glyph at 16 pt, "chevron.down" beside it when asked) over its
// caption at 11 pt, stretched to the width it is given. The glyph is in the icon colour while on,
// secondary text otherwise; the box fills with the hover colour while the pointer is over an
// enabled tile. The caption is drawn whole on one line: the tile is never narrower than it. A
// disabled tile is drawn at 0.4 opacity and takes no clicks.
class OvetDeviceTileLabel : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr double disabledOpacity = 0.4;

    explicit OvetDeviceTileLabel(ColorScheme scheme, QWidget* parent = nullptr);

    void setContent(const QString& systemName, const QString& title, bool isOn, bool showsChevron);
    QString systemName() const { return m_systemName; }
    bool isOn() const { return m_isOn; }
    bool showsChevron() const { return m_showsChevron; }
    // The pointer is over the tile and the tile is enabled.
    bool showsHoverFill() const { return m_hovered && isEnabled(); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ColorScheme m_scheme;
    QString m_systemName;
    bool m_isOn = false;
    bool m_showsChevron = false;
    bool m_hovered = false;
};

// A tile that opens a menu below itself when pressed. The menu's rows are made afresh each time it
// opens, and again while it is open when what they show changes.
class OvetDeviceMenuTile : public OvetDeviceTileLabel {
    Q_OBJECT
public:
    OvetDeviceMenuTile(ColorScheme scheme, QWidget* parent);
    QMenu* menu() const { return m_menu; }
    // Makes the rows again if the menu is open.
    void refreshOpenMenu();

protected:
    virtual void buildMenu(QMenu& menu) = 0;

private:
    void rebuild();
    QMenu* m_menu;
};

// Chooses the microphone: "Do Not Use Microphone", then the system default and each microphone
// the sound server lists, then a stored one that is unplugged as "Unavailable". Choosing one asks
// for access first; a refusal shows the access alert and stores nothing.
class OvetMicrophoneMenu final : public OvetDeviceMenuTile {
    Q_OBJECT
public:
    OvetMicrophoneMenu(RecordingToolbarState& state, const OvetRecordPanelDependencies& dependencies, QWidget* parent);
    // Updates the tile from the state.
    void refresh();
    // The access alert while it is shown.
    QMessageBox* permissionDeniedAlert() const { return m_alert; }

protected:
    void buildMenu(QMenu& menu) override;

private:
    void select(const QString& deviceID);
    void enable(const QString& deviceID);
    void showPermissionDeniedAlert();

    RecordingToolbarState& m_state;
    const OvetRecordPanelDependencies& m_dependencies;
    QPointer<QMessageBox> m_alert;
};

// Chooses the camera of the camera bubble, like the microphone menu does the microphone.
class OvetCameraMenu final : public OvetDeviceMenuTile {
    Q_OBJECT
public:
    OvetCameraMenu(RecordingToolbarState& state, const OvetRecordPanelDependencies& dependencies, QWidget* parent);
    void refresh();
    QMessageBox* permissionDeniedAlert() const { return m_alert; }

protected:
    void buildMenu(QMenu& menu) override;

private:
    void select(const QString& deviceID);
    void enable(const QString& deviceID);
    void showPermissionDeniedAlert();

    RecordingToolbarState& m_state;
    const OvetRecordPanelDependencies& m_dependencies;
    QPointer<QMessageBox> m_alert;
};

// The pointer and keystroke effects: click ripples and the cursor halo (which light the tile),
// then keystroke badges and the pointer in the video, each a check box bound to its state property.
class OvetMouseEffectsMenu final : public OvetDeviceMenuTile {
    Q_OBJECT
public:
    OvetMouseEffectsMenu(RecordingToolbarState& state, ColorScheme scheme, QWidget* parent);
    void refresh();

protected:
    void buildMenu(QMenu& menu) override;

private:
    RecordingToolbarState& m_state;
};

// The desktop's privacy settings for the access alerts' "Open System Settings".
namespace OvetPrivacySettings {
inline constexpr QStringView microphoneAnchor = u"Privacy_Microphone";
inline constexpr QStringView cameraAnchor = u"Privacy_Camera";

// The program and arguments that show the pane of `anchor`: the first installed of the desktops'
// settings programs for it; none for an anchor we know no pane of or with none installed.
std::optional<QStringList> command(QStringView anchor, const std::function<QString(const QString&)>& findExecutable);
// Starts command() of `anchor` by its arguments (no shell), detached; nothing when there is none.
void open(QStringView anchor);
}
