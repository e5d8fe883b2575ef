#pragma once

#include "Features/Preferences/Models/PreferencesAnnotateSettingsModel.h"

#include <QWidget>

#include <map>

class QCheckBox;
class QComboBox;
class QGraphicsOpacityEffect;

// The Annotate tab's pane over its model: one Behavior section of nine rows (the default tool,
// six switches, the clipboard offer and the two drop switches).
class AnnotateSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit AnnotateSettingsView(PreferencesAnnotateSettingsModel& model, QWidget* parent = nullptr);

    QCheckBox* switchBox(AnnotateSettingsSwitch id) const { return m_switches.at(id); }
    QComboBox* toolPicker() const { return m_tool; }
    QComboBox* clipboardPicker() const { return m_clipboard; }
    // The default-tool row, drawn at half opacity while the last tool is remembered.
    QWidget* defaultToolRow() const { return m_toolRow; }
    double defaultToolRowOpacity() const;

private:
    void refresh();
    QCheckBox* makeSwitch(AnnotateSettingsSwitch id);

    PreferencesAnnotateSettingsModel& m_model;
    std::map<AnnotateSettingsSwitch, QCheckBox*> m_switches;
    QComboBox* m_tool = nullptr;
    QComboBox* m_clipboard = nullptr;
    QWidget* m_toolRow = nullptr;
    QGraphicsOpacityEffect* m_toolRowOpacity = nullptr;
};
