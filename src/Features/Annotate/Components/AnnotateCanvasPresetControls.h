#pragma once

#include "Features/Annotate/Models/AnnotateCanvasPreset.h"

#include <QAbstractButton>
#include <QList>
#include <QPointer>
#include <QUuid>
#include <QWidget>

#include <functional>
#include <optional>

class AnnotateState;
class AnnotateWindowDialogs;
class QVBoxLayout;

// The canvas presets section of the sidebar: a "None" button that resets every canvas effect, a
// button that shows the selected preset and opens the preset list (add a new preset; per preset
// apply, make default, delete), and, while the selected preset differs from the current effects,
// a button that overwrites it. Every change goes through the editor state's preset operations;
// the section adds the name prompt, the confirmations and the alerts (through `dialogs`, modal,
// the handler waiting for the answer). A preset change the settings could not store is shown as
// an error. The section follows the state's preset members and canvas effects. GUI thread.
class AnnotateCanvasPresetControls : public QWidget {
    Q_OBJECT
public:
    // Asks for a preset name; the text trimmed at both ends, none when cancelled or blank.
    using NamePrompt = std::function<std::optional<QString>(QWidget* window, const QString& title, const QString& message,
                                                            const QString& defaultValue)>;

    // The buttons of one row of the preset list.
    struct PresetRow {
        QUuid id;
        QAbstractButton* apply = nullptr;
        QAbstractButton* makeDefault = nullptr;
        QAbstractButton* remove = nullptr;
    };

    AnnotateCanvasPresetControls(AnnotateState& state, AnnotateWindowDialogs& dialogs, QWidget* parent = nullptr);
    ~AnnotateCanvasPresetControls() override;

    // Replaces the name dialog (the real one is promptForPresetName()).
    void setNamePrompt(NamePrompt prompt);
    // A modal dialog with a 240 x 24 name field holding `defaultValue`, "Save" and "Cancel".
    static std::optional<QString> promptForPresetName(QWidget* window, const QString& title, const QString& message,
                                                      const QString& defaultValue);

    QAbstractButton* noneButton() const { return m_noneButton; }
    QAbstractButton* presetDropdownButton() const { return m_dropdownButton; }
    QAbstractButton* updatePresetButton() const { return m_updateButton; }
    // Shown exactly while the selected preset differs from the current effects.
    bool isUpdateButtonShown() const;

    // The preset list (a popup under the preset button).
    bool isPresetDropdownPresented() const { return m_isPresetDropdownPresented; }
    void setPresetDropdownPresented(bool presented);
    QWidget* presetDropdown() const { return m_dropdown; }
    QAbstractButton* createPresetButton() const { return m_createButton; }
    // "No presets yet", shown in place of rows while the list is empty.
    QWidget* emptyListLabel() const { return m_emptyLabel; }
    const QList<PresetRow>& presetRows() const { return m_rows; }
    // The preset button's text: the selected preset's name or "Select preset".
    QString presetButtonTitle() const;

    void handleCreatePreset();
    void handleUpdatePreset();
    void handleDeletePreset(const AnnotateCanvasPreset& preset);
    void showPresetLimitAlert();
    void showPresetUnavailableAlert();

private:
    void refresh();
    void rebuildRows();
    void placeDropdown();

    QPointer<AnnotateState> m_state;
    AnnotateWindowDialogs& m_dialogs;
    NamePrompt m_namePrompt;
    bool m_isPresetDropdownPresented = false;
    bool m_keepsDropdownThroughAlert = false;  // a row's alert is up over the open list

    QAbstractButton* m_noneButton = nullptr;
    QAbstractButton* m_dropdownButton = nullptr;
    QAbstractButton* m_updateButton = nullptr;
    QWidget* m_dropdown = nullptr;
    QVBoxLayout* m_rowsColumn = nullptr;
    QAbstractButton* m_createButton = nullptr;
    QWidget* m_emptyLabel = nullptr;
    QList<PresetRow> m_rows;
    // What the rows were built from: the list and the ids of the selected and default presets.
    QList<AnnotateCanvasPreset> m_rowsPresets;
    std::optional<QUuid> m_rowsSelected;
    std::optional<QUuid> m_rowsDefault;
};
