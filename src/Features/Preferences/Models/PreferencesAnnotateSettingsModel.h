#pragma once

#include "Features/Annotate/Managers/AnnotateClipboardImages.h"
#include "Features/Annotate/Models/AnnotationToolType.h"
#include "Features/Preferences/Models/AnnotateSettingsTable.h"

#include <QObject>
#include <QString>

#include <array>
#include <optional>

class UserDefaults;

// A switch's key and the value the editor takes while the key holds no Boolean, from the setting
// its row binds.
struct AnnotateSettingsSwitchSpec {
    AnnotateSettingsSwitch id;
    QString key;
    bool defaultValue;
};

// The annotate pane without its widgets: the editor's first tool, its Boolean behaviours and the
// clipboard offer, each read from the settings when asked and written at once in its kind (a raw
// text for the pickers, a Boolean for the switches). A stored value that no option matches
// shows no choice and stays stored. GUI thread.
class PreferencesAnnotateSettingsModel : public QObject {
    Q_OBJECT
public:
    static constexpr double dimmedDefaultToolOpacity = 0.5;

    static inline const std::array<AnnotateSettingsSwitchSpec, AnnotateSettingsTable::switches.size()> switches = [] {
        std::array<AnnotateSettingsSwitchSpec, AnnotateSettingsTable::switches.size()> specs;
        for (std::size_t i = 0; i < specs.size(); ++i) {
            const Setting<bool>& flag = AnnotateSettingsTable::flag(AnnotateSettingsTable::switches[i].row);
            specs[i] = {AnnotateSettingsTable::switches[i].row, flag.name(), flag.defaultValue};
        }
        return specs;
    }();

    // The clipboard picker's options, in order.
    static constexpr std::array<AnnotateClipboardImageBehavior, 3> clipboardOptions{
        AnnotateClipboardImageBehavior::ask, AnnotateClipboardImageBehavior::loadAutomatically, AnnotateClipboardImageBehavior::doNothing};
    static QString clipboardLabel(AnnotateClipboardImageBehavior behavior);
    // The tool picker's options: the editor's in-place tools, in their order.
    static const std::array<AnnotationToolType, 11>& toolOptions() { return kInlineAnnotateTools; }

    explicit PreferencesAnnotateSettingsModel(UserDefaults& defaults, QObject* parent = nullptr);

    bool isOn(AnnotateSettingsSwitch id) const;
    void setOn(AnnotateSettingsSwitch id, bool on);
    // "Reactivate after drop" matters only while the editor stays open after a drop.
    bool isSwitchEnabled(AnnotateSettingsSwitch id) const;

    // Selection when nothing is stored; none when the stored text names no offered tool.
    std::optional<AnnotationToolType> defaultTool() const;
    void chooseDefaultTool(AnnotationToolType tool);
    // The default tool matters only while the last tool is not remembered.
    bool isDefaultToolEnabled() const;
    double defaultToolOpacity() const { return isDefaultToolEnabled() ? 1.0 : dimmedDefaultToolOpacity; }

    // Ask when nothing is stored; none when the stored text is none of the three.
    std::optional<AnnotateClipboardImageBehavior> clipboardBehavior() const;
    void chooseClipboardBehavior(AnnotateClipboardImageBehavior behavior);

signals:
    // One of the pane's keys changed, here or elsewhere.
    void changed();

private:
    UserDefaults& m_defaults;
};
