#pragma once

#include <QWidget>

class PreferencesDadevovizaDefaultPresetPickerModel;
class QComboBox;

// The "Default Preset" row: a menu of "None" and the saved canvas presets by name; the choice is
// applied right after each screenshot capture. Reloads each time it is shown and whenever the
// settings change.
class PreferencesDadevovizaDefaultPresetPicker final : public QWidget {
    Q_OBJECT
public:
    static constexpr int menuWidth = 220;

    // Takes `model` as its child.
    explicit PreferencesDadevovizaDefaultPresetPicker(PreferencesDadevovizaDefaultPresetPickerModel* model, QWidget* parent = nullptr);

    PreferencesDadevovizaDefaultPresetPickerModel* model() const { return m_model; }
    QComboBox* menu() const { return m_menu; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    PreferencesDadevovizaDefaultPresetPickerModel* m_model;
    QComboBox* m_menu;
};
