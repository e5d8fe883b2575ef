#pragma once

#include "Features/Annotate/Managers/AnnotateClipboardImages.h"
#include "Features/Annotate/Models/AnnotationToolType.h"

#include <QLatin1StringView>
#include <QObject>
#include <QString>

#include <array>
#include <optional>

class UserDefaults;

// The switches of the annotate pane.
enum class AnnotateSettingsSwitch {
    rememberLastTool,
    quickPropertiesSync,
    combineSaveAsEdit,
    cropSnapToEdges,
    highlighterTextSnapping,
    closeAfterDrag,
    bringForwardAfterDrag,
};

// A switch's key and the value the editor takes while the key holds no Boolean.
struct AnnotateSettingsSwitchSpec {
    AnnotateSettingsSwitch id;
    QLatin1StringView key;
    bool defaultValue;
};

// The annotate pane without its widgets: the editor's first tool, its Boolean behaviours and the
// clipboard offer, each read from the settings when asked and written at once in its kind (a raw
// text for the pickers, a Boolean for the switches). A stored value that no option matches
// shows no choice and stays stored. GUI thread.
class PreferencesAnnotateSettingsModel : public QObject {
    Q_OBJECT
public:
    static constexpr QLatin1StringView defaultToolKey{"annotate.defaultTool"};
    static constexpr QLatin1StringView clipboardKey{AnnotateClipboardImages::behaviorKey};
    static constexpr double dimmedDefaultToolOpacity = 0.5;

    static constexpr std::array<AnnotateSettingsSwitchSpec, 7> switches{{
        {AnnotateSettingsSwitch::rememberLastTool, QLatin1StringView("annotate.rememberLastTool"), false},
        {AnnotateSettingsSwitch::quickPropertiesSync, QLatin1StringView("annotate.quickPropertiesSyncEnabled"), true},
        {AnnotateSettingsSwitch::combineSaveAsEdit, QLatin1StringView("annotate.combineSaveAsEdit"), true},
        {AnnotateSettingsSwitch::cropSnapToEdges, QLatin1StringView("annotate.cropSnapToEdgesEnabled"), true},
        {AnnotateSettingsSwitch::highlighterTextSnapping, QLatin1StringView("annotate.highlighterTextSnappingEnabled"), true},
        {AnnotateSettingsSwitch::closeAfterDrag, QLatin1StringView("annotate.closeAfterDrag"), true},
        {AnnotateSettingsSwitch::bringForwardAfterDrag, QLatin1StringView("annotate.bringForwardAfterDrag"), false},
    }};
    static const AnnotateSettingsSwitchSpec& spec(AnnotateSettingsSwitch id);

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
