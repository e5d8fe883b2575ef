#include "Features/Preferences/Components/PreferencesSidebarUpdateBadgeModel.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Localization/Texts/Menu.h"
#include "Shared/Localization/Texts/Preferences.h"
#include "Shared/Localization/Texts/PreferencesAbout.h"

using namespace Qt::StringLiterals;

PreferencesSidebarUpdateBadgeModel::PreferencesSidebarUpdateBadgeModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    connect(&m_deps.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key == UpdateSettingKeys::channel.key)
            emit channelChanged();
    });
}

bool PreferencesSidebarUpdateBadgeModel::isBeta() const
{
    return PreferencesUpdateChannelSetting::isBeta(m_deps.defaults);
}

QString PreferencesSidebarUpdateBadgeModel::channelBadgeText() const
{
    if (isBeta())
        return L10n::string(u"BETA"_s, u"BETA"_s, u"Settings sidebar: the update channel pill while the beta channel is chosen"_s);
    return L10n::string(u"STABLE"_s, u"STABLE"_s, u"Settings sidebar: the update channel pill while the stable channel is chosen"_s);
}

QString PreferencesSidebarUpdateBadgeModel::appVersion() const
{
    return appVersion(m_deps.shortVersion);
}

QString PreferencesSidebarUpdateBadgeModel::appVersion(const QString& shortVersion)
{
    return u"v"_s + (shortVersion.isEmpty() ? u"1.0"_s : shortVersion);
}

QString PreferencesSidebarUpdateBadgeModel::displayName()
{
    return u"Dezavovuru V"_s;
}

QList<PreferencesSidebarUpdateBadgeModel::MenuEntry> PreferencesSidebarUpdateBadgeModel::menuEntries() const
{
    const bool beta = isBeta();
    return {
        {MenuAction::checkForUpdates, L10n::Menu::checkForUpdates(), false},
        {std::nullopt, {}, false},
        {MenuAction::chooseStable, L10n::PreferencesAbout::updateChannelStable(), !beta},
        {MenuAction::chooseBeta, L10n::PreferencesAbout::updateChannelBeta(), beta},
        {std::nullopt, {}, false},
        {MenuAction::showAbout, L10n::Preferences::aboutTab(), false},
    };
}

void PreferencesSidebarUpdateBadgeModel::checkForUpdates()
{
    if (m_deps.followers.checkForUpdates)
        m_deps.followers.checkForUpdates();
}

void PreferencesSidebarUpdateBadgeModel::trigger(MenuAction action)
{
    switch (action) {
    case MenuAction::checkForUpdates:
        checkForUpdates();
        break;
    case MenuAction::chooseStable:
        setChannel(UpdateChannel::stable);
        break;
    case MenuAction::chooseBeta:
        setChannel(UpdateChannel::beta);
        break;
    case MenuAction::showAbout:
        if (m_deps.selectAboutTab)
            m_deps.selectAboutTab();
        break;
    }
}

void PreferencesSidebarUpdateBadgeModel::setChannel(UpdateChannel channel)
{
    const QString raw = toRaw(channel).toString();
    if (PreferencesUpdateChannelSetting::storedRaw(m_deps.defaults) == raw)
        return;
    m_deps.defaults.set(UpdateSettingKeys::channel, raw);
    m_deps.followers.run();
}
