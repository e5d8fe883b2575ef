#pragma once

#include <QWidget>

class PreferencesQuickAccessSettingsModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

// The Quick Access tab's pane over its model: the card action editor (given by the window; its
// two sections come first), then Position, Appearance, Behaviors and, while two-finger swipe is
// on, Trackpad Swipe Direction.
class PreferencesQuickAccessSettingsView : public QWidget {
    Q_OBJECT
public:
    explicit PreferencesQuickAccessSettingsView(PreferencesQuickAccessSettingsModel& model, QWidget* actionEditor = nullptr,
                                                QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();

    PreferencesQuickAccessSettingsModel& m_model;
    QComboBox* m_side = nullptr;
    QSlider* m_size = nullptr;
    QCheckBox* m_enabled = nullptr;
    QCheckBox* m_autoClose = nullptr;
    QLabel* m_autoCloseDescription = nullptr;
    QCheckBox* m_hideWhenOpen = nullptr;
    QComboBox* m_animation = nullptr;
    QCheckBox* m_sounds = nullptr;
    QWidget* m_closeAfterRow = nullptr;
    QSlider* m_closeAfter = nullptr;
    QLabel* m_closeAfterValue = nullptr;
    QWidget* m_pauseOnHoverRow = nullptr;
    QCheckBox* m_pauseOnHover = nullptr;
    QCheckBox* m_dragDrop = nullptr;
    QCheckBox* m_twoFingerSwipe = nullptr;
    QWidget* m_sensitivityRow = nullptr;
    QSlider* m_sensitivity = nullptr;
    QLabel* m_sensitivityValue = nullptr;
    QWidget* m_trackpadSection = nullptr;
    QComboBox* m_trackpadMode = nullptr;
};
