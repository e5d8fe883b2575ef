#include "Features/Preferences/Components/PreferencesAboutSettingsModel.h"

#include "Features/Preferences/Components/PreferencesAboutSettingsTable.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/History/HistoryFormatterCache.h"
#include "Services/Update/UpdaterManager.h"
#include "Shared/Localization/Texts/PreferencesAbout.h"

#include <QLocale>

using namespace Qt::StringLiterals;

PreferencesAboutSettingsModel::PreferencesAboutSettingsModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    connect(&m_deps.defaults, &UserDefaults::changed, this, [this](const QString& key) {
        if (key != kPreferencesAboutSettingRows[0].key())
            return;
        m_deps.followers.run();
        emit channelChanged();
    });
}

QString PreferencesAboutSettingsModel::appVersion() const
{
    return appVersion(m_deps.shortVersion, m_deps.build);
}

QString PreferencesAboutSettingsModel::appVersion(const QString& shortVersion, const QString& build)
{
    return u"Dezavovuru V %1 (%2)"_s.arg(shortVersion.isEmpty() ? u"1.0"_s : shortVersion,
                                         build.isEmpty() ? u"1"_s : build);
}

std::optional<QDateTime> PreferencesAboutSettingsModel::lastCheckDate() const
{
    return m_deps.updater.lastUpdateCheckDate();
}

QString PreferencesAboutSettingsModel::checkedRelativeText() const
{
    const auto date = lastCheckDate();
    if (!date)
        return {};
    return HistoryFormatterCache::relativeFull().localizedString(*date, m_deps.now ? m_deps.now() : QDateTime::currentDateTime());
}

QString PreferencesAboutSettingsModel::checkButtonToolTip() const
{
    const auto date = lastCheckDate();
    if (!date)
        return u"Check for Updates"_s;
    const QLocale locale;
    const QString when = locale.toString(date->toLocalTime().date(), QLocale::ShortFormat) + u' '
                         + locale.toString(date->toLocalTime().time(), QLocale::ShortFormat);
    return L10n::PreferencesAbout::checkedLabel() + u": "_s + when;
}

void PreferencesAboutSettingsModel::checkForUpdates()
{
    if (m_deps.followers.checkForUpdates)
        m_deps.followers.checkForUpdates();
}

QList<PreferencesAboutSettingsModel::ChannelOption> PreferencesAboutSettingsModel::channelOptions()
{
    return {
        {toRaw(UpdateChannel::stable).toString(), L10n::PreferencesAbout::updateChannelStable()},
        {toRaw(UpdateChannel::beta).toString(), L10n::PreferencesAbout::updateChannelBeta()},
    };
}

std::optional<int> PreferencesAboutSettingsModel::selectedChannelIndex() const
{
    const QString stored = PreferencesUpdateChannelSetting::storedRaw(m_deps.defaults);
    const auto options = channelOptions();
    for (int i = 0; i < options.size(); ++i)
        if (options[i].raw == stored)
            return i;
    return std::nullopt;
}

bool PreferencesAboutSettingsModel::showsBetaWarning() const
{
    return PreferencesUpdateChannelSetting::isBeta(m_deps.defaults);
}

void PreferencesAboutSettingsModel::chooseChannel(int optionIndex)
{
    const auto options = channelOptions();
    if (optionIndex < 0 || optionIndex >= options.size())
        return;
    // The observer of the stored value syncs and checks; an unchanged value writes nothing.
    if (PreferencesUpdateChannelSetting::storedRaw(m_deps.defaults) != options[optionIndex].raw)
        m_deps.defaults.set(UpdateSettingKeys::channel, options[optionIndex].raw);
}

std::optional<QUrl> PreferencesAboutSettingsModel::websiteUrl() const
{
    return httpsUrl(m_deps.websiteUrl);
}

std::optional<QUrl> PreferencesAboutSettingsModel::httpsUrl(const QString& text)
{
    const QUrl url(text, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != u"https" || url.host().isEmpty())
        return std::nullopt;
    return url;
}

void PreferencesAboutSettingsModel::openWebsite()
{
    if (const auto url = websiteUrl(); url && m_deps.openUrl)
        m_deps.openUrl(*url);
}
