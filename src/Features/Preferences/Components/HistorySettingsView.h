#pragma once

#include "Features/History/HistoryBackgroundStyle.h"
#include "Features/Preferences/Components/PreferencesAdvancedSettingsView.h"
#include "Features/Preferences/Models/PreferencesHistorySettingsModel.h"

#include <QAbstractButton>
#include <QWidget>

#include <map>

class QCheckBox;
class QComboBox;
class QLabel;
class QSlider;

// One choice of the background style: the history backdrop of the style in miniature (72 × 52,
// corner radius 8, outlined in the accent colour 2 wide when selected, faintly 1 wide otherwise,
// with a small shadow) and the style's name below it.
class HistoryBackgroundStyleThumbnail final : public QAbstractButton {
    Q_OBJECT
public:
    static constexpr QSize thumbnailSize{72, 52};

    HistoryBackgroundStyleThumbnail(HistoryBackgroundStyle style, QWidget* parent = nullptr);

    HistoryBackgroundStyle style() const { return m_style; }
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    // The accent when selected; else white at 8 % on a dark palette, black at 6 % on a light one.
    QColor borderColor() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    HistoryBackgroundStyle m_style;
    bool m_selected = false;
};

// The two background styles side by side; a press chooses one.
class HistoryBackgroundStylePicker final : public QWidget {
    Q_OBJECT
public:
    explicit HistoryBackgroundStylePicker(QWidget* parent = nullptr);

    void setSelection(HistoryBackgroundStyle style);
    HistoryBackgroundStyleThumbnail* thumbnail(HistoryBackgroundStyle style) const;

signals:
    void chosen(HistoryBackgroundStyle style);

private:
    std::map<HistoryBackgroundStyle, HistoryBackgroundStyleThumbnail*> m_thumbnails;
};

// The History tab's pane over its model: the floating panel, display, retention and storage
// sections. Shown: the folder size is computed again.
class HistorySettingsView : public QWidget {
    Q_OBJECT
public:
    explicit HistorySettingsView(PreferencesHistorySettingsModel& model, PreferencesAlertPresenter alert = runPreferencesAlert,
                                 QWidget* parent = nullptr);

    QSlider* slider(HistorySettingsSlider which) const { return m_sliders.at(which); }
    // How many slider positions make one unit of the bound value.
    static int sliderScale(HistorySettingsSlider which);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void refresh();
    void confirmClear();
    void showKeptAlert();
    QWidget* sliderControl(HistorySettingsSlider which, int labelWidth, bool sizeLetters);

    PreferencesHistorySettingsModel& m_model;
    PreferencesAlertPresenter m_alert;
    QCheckBox* m_enabled = nullptr;
    QComboBox* m_position = nullptr;
    QComboBox* m_filter = nullptr;
    HistoryBackgroundStylePicker* m_style = nullptr;
    std::map<HistorySettingsSlider, QSlider*> m_sliders;
    std::map<HistorySettingsSlider, QLabel*> m_valueLabels;
    QLabel* m_retentionDescription = nullptr;
    QLabel* m_storageSize = nullptr;
};
