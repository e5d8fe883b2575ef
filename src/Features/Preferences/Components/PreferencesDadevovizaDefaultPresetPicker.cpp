#include "Features/Preferences/Components/PreferencesDadevovizaDefaultPresetPicker.h"

#include "Features/Preferences/Models/PreferencesDadevovizaDefaultPresetPickerModel.h"
#include "Shared/Components/SettingRow.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesCapture.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

PreferencesDadevovizaDefaultPresetPicker::PreferencesDadevovizaDefaultPresetPicker(PreferencesDadevovizaDefaultPresetPickerModel* model,
                                                                                   QWidget* parent)
    : QWidget(parent), m_model(model)
{
    m_model->setParent(this);
    m_menu = new QComboBox;
    m_menu->setObjectName(u"defaultPreset"_s);
    m_menu->setFixedWidth(menuWidth);
    m_menu->setAccessibleName(L10n::PreferencesCapture::defaultPresetTitle());
    auto* row = new SettingRow({.icon = u"wand.and.sparkles"_s,
                                .title = L10n::PreferencesCapture::defaultPresetTitle(),
                                .description = L10n::PreferencesCapture::defaultPresetDescription(),
                                .tooltip = std::nullopt},
                               m_menu, this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(row);
    connect(m_menu, &QComboBox::activated, m_model, [this](int index) { m_model->select(m_menu->itemData(index).toString()); });
    connect(m_model, &PreferencesDadevovizaDefaultPresetPickerModel::changed, this, &PreferencesDadevovizaDefaultPresetPicker::refresh);
    refresh();
}

void PreferencesDadevovizaDefaultPresetPicker::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_model->reload();
}

void PreferencesDadevovizaDefaultPresetPicker::refresh()
{
    const QSignalBlocker blocker(m_menu);
    m_menu->clear();
    m_menu->addItem(L10n::Common::none(), QString());
    for (const AnnotateCanvasPreset& preset : m_model->presets())
        m_menu->addItem(preset.name, PreferencesDadevovizaDefaultPresetPickerModel::rawValue(preset.id));
    m_menu->setCurrentIndex(m_menu->findData(m_model->selectedPresetRawValue()));
}
