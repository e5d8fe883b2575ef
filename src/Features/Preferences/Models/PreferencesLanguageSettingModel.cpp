#include "Features/Preferences/Models/PreferencesLanguageSettingModel.h"

#include "Services/Localization/AppLanguageManager.h"
#include "Shared/Localization/Texts/PreferencesGeneral.h"

#include <QMetaObject>
#include <QPointer>

PreferencesLanguageSettingModel::PreferencesLanguageSettingModel(AppLanguageManager& manager, QObject* parent)
    : QObject(parent), m_manager(manager)
{
    connect(&m_manager, &AppLanguageManager::selectedLanguageIdentifierChanged, this, &PreferencesLanguageSettingModel::changed);
}

QString PreferencesLanguageSettingModel::selection() const { return m_manager.selectedLanguageIdentifier(); }

QString PreferencesLanguageSettingModel::description() const
{
    return m_manager.requiresRelaunch(m_manager.selectedLanguageIdentifier()) ? L10n::PreferencesGeneral::languageRestartHint()
                                                                              : L10n::PreferencesGeneral::languageDescription();
}

void PreferencesLanguageSettingModel::choose(const QString& identifier)
{
    if (m_isRelaunching || identifier == m_manager.selectedLanguageIdentifier())
        return;
    if (m_manager.requiresRelaunch(identifier)) {
        m_pending = identifier;
        m_isConfirmationPresented = true;
        emit confirmationRequested();
        return;
    }
    m_manager.selectLanguage(identifier);
}

void PreferencesLanguageSettingModel::cancelConfirmation()
{
    m_pending.reset();
    m_isConfirmationPresented = false;
}

void PreferencesLanguageSettingModel::applyPendingLanguageChange()
{
    m_isConfirmationPresented = false;
    if (!m_pending)
        return;
    m_manager.selectLanguage(*std::exchange(m_pending, std::nullopt));
    relaunchApplication();
}

void PreferencesLanguageSettingModel::relaunchApplication()
{
    if (m_isRelaunching)
        return;
    m_isRelaunching = true;
    emit changed();
    // A later turn: the confirmation has closed before the windows are asked to close.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // The new instance comes back to this pane.
            const auto relaunched = m_manager.relaunchApplication(AppRelaunchReopening::generalSettings);
            if (relaunched)
                return;
            m_isRelaunching = false;
            emit changed();
            emit relaunchFailed(relaunched.error().description());
        },
        Qt::QueuedConnection);
}
