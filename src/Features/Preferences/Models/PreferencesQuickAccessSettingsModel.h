#pragma once

#include "Features/Preferences/Models/PreferencesQuickAccessSettingsTable.h"
#include "Features/QuickAccess/QuickAccessTrackpadSwipeModeStore.h"
#include "Shared/Extensions/SteppedBinding.h"

#include <QObject>
#include <QString>

class QuickAccessManager;
class UserDefaults;

// The quick access pane without its widgets: the screen side, the stepped sliders with their
// value texts, the rows that come and go, the sound switch and the trackpad direction. Every card
// setting is the manager's (it stores what it is given); the pane stores only the sound switch.
// Nothing is written for a setting the user does not touch. GUI thread.
class PreferencesQuickAccessSettingsModel : public QObject {
    Q_OBJECT
public:
    // A stepped slider's range and grid.
    struct SliderRange {
        double lower;
        double upper;
        double step;
    };
    // The declarations' ranges.
    static constexpr SettingRange overlayScaleSetting = PreferencesQuickAccessSettingsTable::slider(PreferencesQuickAccessRow::overlaySize).range;
    static constexpr SettingRange autoDismissDelaySetting = PreferencesQuickAccessSettingsTable::slider(PreferencesQuickAccessRow::closeAfter).range;
    static constexpr SettingRange swipeSensitivitySetting =
        PreferencesQuickAccessSettingsTable::slider(PreferencesQuickAccessRow::swipeSensitivity).range;
    static constexpr SliderRange overlayScaleRange{overlayScaleSetting.lower, overlayScaleSetting.upper, overlayScaleSetting.step};
    static constexpr SliderRange autoDismissDelayRange{autoDismissDelaySetting.lower, autoDismissDelaySetting.upper,
                                                       autoDismissDelaySetting.step};
    static constexpr SliderRange swipeSensitivityRange{swipeSensitivitySetting.lower, swipeSensitivitySetting.upper,
                                                       swipeSensitivitySetting.step};
    // The sliders are continuous: this many positions from the lower to the upper end.
    static constexpr int sliderPositions = 1000;

    PreferencesQuickAccessSettingsModel(QuickAccessManager& manager, QuickAccessTrackpadSwipeModeStore& trackpadModes,
                                        UserDefaults& defaults, QObject* parent = nullptr);

    QuickAccessManager& manager() const { return m_manager; }

    // Screen edge, shown as Right until the pane comes on screen. A change of the shown side, by a
    // pick or by the pane coming on screen over a stack on the other side, stores that side's
    // bottom corner; a pick of the side shown changes nothing.
    void appear();
    bool positionIsLeft() const { return m_positionIsLeft; }
    void pickSide(bool left);

    // The sliders, through stepped bindings: reading gives the stored value unchanged (also one
    // outside the range), writing stores a grid value inside the range.
    Binding<double> overlayScale() const;
    Binding<double> autoDismissDelay() const;
    Binding<double> swipeSensitivity() const;
    // Where a value puts its slider (a value outside the range at its end) and the value a slider
    // position stands for.
    static int sliderPosition(double value, SliderRange range);
    static double sliderValue(int position, SliderRange range);

    // "Closes after N seconds" while auto-close is on, else "Keep overlay open until dismissed".
    QString autoCloseDescription() const;
    // "10s" and "125%": whole numbers, truncated.
    QString closeAfterValueText() const;
    QString swipeSensitivityValueText() const;

    // Rows and sections shown only while their switch is on.
    bool showsAutoCloseRows() const;
    bool showsSwipeRows() const;

    bool playSounds() const;
    void setPlaySounds(bool on);
    QuickAccessTrackpadSwipeMode trackpadSwipeMode() const { return m_trackpadModes.mode(); }
    void setTrackpadSwipeMode(QuickAccessTrackpadSwipeMode mode) { m_trackpadModes.setMode(mode); }

signals:
    // A shown value changed (the manager's or the trackpad store's, or the side shown).
    void changed();

private:
    QuickAccessManager& m_manager;
    QuickAccessTrackpadSwipeModeStore& m_trackpadModes;
    UserDefaults& m_defaults;
    bool m_positionIsLeft = false;
};
