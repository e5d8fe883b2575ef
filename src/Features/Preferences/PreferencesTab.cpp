#include "Features/Preferences/PreferencesTab.h"

#include "Platform/Core/UserDefaults.h"
#include "Shared/Extensions/RawValueTable.h"
#include "Shared/Localization/Texts/CloudOperation.h"
#include "Shared/Localization/Texts/Preferences.h"

QStringView toRaw(PreferencesTab tab)
{
    return kPreferencesTabs[static_cast<size_t>(tab)].raw;
}

std::optional<PreferencesTab> preferencesTabFromRaw(QStringView raw)
{
    return RawValueTable::fromRaw(kPreferencesTabs, &PreferencesTabInfo::tab, raw);
}

QString title(PreferencesTab tab)
{
    switch (tab) {
    case PreferencesTab::general: return L10n::Preferences::generalTab();
    case PreferencesTab::menuBar: return L10n::Preferences::menuBarTab();
    case PreferencesTab::capture: return L10n::Preferences::captureTab();
    case PreferencesTab::annotate: return L10n::Preferences::annotateTab();
    case PreferencesTab::quickAccess: return L10n::Preferences::quickAccessTab();
    case PreferencesTab::history: return L10n::Preferences::historyTab();
    case PreferencesTab::shortcuts: return L10n::Preferences::shortcutsTab();
    case PreferencesTab::permissions: return L10n::Preferences::permissionsTab();
    case PreferencesTab::upload: return L10n::CloudOperation::manualUploadTitle();
    case PreferencesTab::cloud: return L10n::Preferences::cloudTab();
    case PreferencesTab::advanced: return L10n::Preferences::advancedTab();
    case PreferencesTab::about: return L10n::Preferences::aboutTab();
    }
    return {};
}

QStringView symbol(PreferencesTab tab)
{
    return kPreferencesTabs[static_cast<size_t>(tab)].symbol;
}

PreferencesTab lastSelectedPreferencesTab(const UserDefaults& defaults)
{
    const std::optional<QString> raw = defaults.stored(PreferencesWindowSettingKeys::lastSelectedTab);
    return (raw ? preferencesTabFromRaw(*raw) : std::nullopt).value_or(PreferencesTab::general);
}
