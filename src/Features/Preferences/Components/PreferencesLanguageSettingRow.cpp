#include "Features/Preferences/Components/PreferencesLanguageSettingRow.h"

#include "Features/Preferences/Components/PreferencesSettingRowLayout.h"
#include "Features/Preferences/Models/PreferencesLanguageSettingModel.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;
namespace GeneralTexts = L10n::PreferencesGeneral;

PreferencesLanguageSettingRow::PreferencesLanguageSettingRow(PreferencesLanguageSettingModel& model, PreferencesAlertPresenter alert,
                                                             QWidget* parent)
    : QWidget(parent), m_model(model), m_alert(std::move(alert))
{
    m_picker = new QComboBox;
    m_picker->addItem(GeneralTexts::languageSystem(), QString());
    for (const AppLanguageOption& option : m_model.manager().availableOptions())
        m_picker->addItem(option.displayName, option.identifier);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(makePreferencesSettingRow(u"globe"_s, GeneralTexts::languageTitle(), m_model.description(), m_picker, &m_description));
    connect(m_picker, &QComboBox::activated, this, [this](int index) {
        m_model.choose(m_picker->itemData(index).toString());
        refresh();
    });
    connect(&m_model, &PreferencesLanguageSettingModel::changed, this, &PreferencesLanguageSettingRow::refresh);
    connect(&m_model, &PreferencesLanguageSettingModel::confirmationRequested, this, &PreferencesLanguageSettingRow::confirm,
            Qt::QueuedConnection);
    connect(&m_model, &PreferencesLanguageSettingModel::relaunchFailed, this, [this](const QString& description) {
        m_alert(window(), {.message = GeneralTexts::languageRelaunchErrorTitle(), .informativeText = description, .buttons = {L10n::Common::ok()}});
    });
    refresh();
}

void PreferencesLanguageSettingRow::refresh()
{
    const int index = m_picker->findData(m_model.selection());
    m_picker->setCurrentIndex(index < 0 ? 0 : index);
    m_picker->setEnabled(!m_model.isRelaunching());
    m_description->setText(m_model.description());
}

void PreferencesLanguageSettingRow::confirm()
{
    if (!m_model.isConfirmationPresented())
        return;
    const std::optional<int> answer =
        m_alert(window(), {.message = GeneralTexts::languageRelaunchConfirmationTitle(),
                           .informativeText = GeneralTexts::languageRelaunchConfirmationMessage(),
                           .buttons = {L10n::Common::cancel(), GeneralTexts::languageRelaunchConfirmationAction()},
                           .defaultButton = 1,
                           .escapeButton = 0});
    if (answer == 1)
        m_model.applyPendingLanguageChange();
    else
        m_model.cancelConfirmation();
}
