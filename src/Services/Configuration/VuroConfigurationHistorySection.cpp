#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/History/CaptureHistoryType.h"
#include "Shared/Settings/HistorySettings.h"

using namespace Qt::StringLiterals;
using namespace VuroConfigurationCollect;

namespace {

namespace HistoryKeys = HistorySettingKeys;

// [history]: every key but the floating panel's, which its store reads and writes.
constexpr VuroConfigurationEntry kHistoryEntries[]{
    {"history", "enabled", &HistoryKeys::enabled},
    {"history", "retention_days", &HistoryKeys::retentionDays},
    {"history", "max_count", &HistoryKeys::maxCount},
    {"history", "background_style", &HistoryKeys::backgroundStyle},
    {"history", "open_on_launch", &HistoryKeys::openOnLaunch},
};

const QString kAllKinds = u"all"_s;

QStringList historyAllowedTexts(const Setting<QString>& setting)
{
    QStringList texts;
    for (QStringView value : setting.allowed)
        texts.append(value.toString());
    return texts;
}

std::int64_t historyStoredInRange(const UserDefaults& defaults, const Setting<qint64>& setting)
{
    return importableInteger(integerValue(defaults, setting.name(), setting.defaultValue), setting);
}

QString filterText(std::optional<CaptureHistoryType> filter)
{
    return filter ? toRaw(*filter).toString() : kAllKinds;
}

}  // namespace

void VuroConfigurationSections::writeHistory(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const UserDefaults& defaults = context.defaults;
    // Not the entry loop: the counts outside their ranges are written as their defaults.
    writer.section(u"history"_s);
    writer.value(u"enabled"_s, boolValue(defaults, HistoryKeys::enabled.name(), HistoryKeys::enabled.defaultValue));
    writer.value(u"retention_days"_s, historyStoredInRange(defaults, HistoryKeys::retentionDays));
    writer.value(u"max_count"_s, historyStoredInRange(defaults, HistoryKeys::maxCount));
    const Setting<QString>& style = HistoryKeys::backgroundStyle;
    writer.value(u"background_style"_s, enumValue(defaults, style.name(), historyAllowedTexts(style), style.fallback()));
    writer.value(u"open_on_launch"_s, boolValue(defaults, HistoryKeys::openOnLaunch.name(), HistoryKeys::openOnLaunch.defaultValue));

    const VuroConfigurationHistoryPanelSettings* panel = context.stores().historyCloudAnnotate.historyPanel;
    if (!panel)
        return;
    writer.section(u"history.floating"_s);
    writer.value(u"enabled"_s, panel->isEnabled());
    // The panel only ever holds one of its positions; anything else is written as the default.
    const QString position = panel->position();
    writer.value(u"position"_s, HistoryKeys::floatingPosition.allows(position) ? position
                                                                             : HistoryKeys::floatingPosition.fallback());
    writer.value(u"default_filter"_s, filterText(panel->defaultFilter()));
    writer.value(u"max_displayed_items"_s,
                 importableInteger(panel->maxDisplayedItems(), HistoryKeys::floatingMaxDisplayedItems));
    writer.value(u"scale"_s, importableNumber(panel->panelScale(), HistoryKeys::floatingScale));
    writer.value(u"auto_clear_days"_s, importableInteger(panel->autoClearDays(), HistoryKeys::floatingAutoClearDays));
}

void VuroConfigurationSections::writeHistoryDefaults(SimpleTOMLWriter& writer)
{
    VuroConfigurationEntries::writeDefaults(writer, kHistoryEntries);
    writer.section(u"history.floating"_s);
    writer.value(u"enabled"_s, HistoryKeys::floatingEnabled.defaultValue);
    writer.value(u"position"_s, HistoryKeys::floatingPosition.fallback());
    writer.value(u"default_filter"_s, kAllKinds);
    writer.value(u"max_displayed_items"_s, std::int64_t(HistoryKeys::floatingMaxDisplayedItems.defaultValue));
    writer.value(u"scale"_s, HistoryKeys::floatingScale.defaultValue);
    writer.value(u"auto_clear_days"_s, std::int64_t(HistoryKeys::floatingAutoClearDays.defaultValue));
}

void VuroConfigurationSections::collectHistory(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                               VuroConfigurationStagedChanges& mutations)
{
    UserDefaults& defaults = context.defaults;
    const QString history = u"history"_s;
    VuroConfigurationEntries::collect(reader, defaults, kHistoryEntries, mutations);

    VuroConfigurationHistoryPanelSettings* panel = context.stores().historyCloudAnnotate.historyPanel;
    if (!panel)
        return;
    const QString floating = u"floating"_s;
    collectBool(reader, {history, floating, u"enabled"_s}, mutations, [panel](bool v) { panel->setEnabled(v); });
    collectEnumString(reader, {history, floating, u"position"_s}, historyAllowedTexts(HistoryKeys::floatingPosition), mutations,
                      [panel](const QString& v) { panel->setPosition(v); });
    if (const std::optional<QString> filter = reader.string({history, floating, u"default_filter"_s})) {
        if (*filter == kAllKinds)
            mutations.push_back([panel] { panel->setDefaultFilter(std::nullopt); });
        else if (const std::optional<CaptureHistoryType> type = captureHistoryTypeFromRaw(*filter))
            mutations.push_back([panel, type] { panel->setDefaultFilter(type); });
        else
            reader.error(u"history.floating.default_filter is invalid"_s);
    }
    const SettingRange items = HistoryKeys::floatingMaxDisplayedItems.range;
    collectInt(reader, {history, floating, u"max_displayed_items"_s}, std::int64_t(items.lower), std::int64_t(items.upper), mutations,
               [panel](std::int64_t v) { panel->setMaxDisplayedItems(static_cast<int>(v)); });
    const SettingRange scale = HistoryKeys::floatingScale.range;
    collectDouble(reader, {history, floating, u"scale"_s}, scale.lower, scale.upper, mutations,
                  [panel](double v) { panel->setPanelScale(v); });
    const SettingRange days = HistoryKeys::floatingAutoClearDays.range;
    collectInt(reader, {history, floating, u"auto_clear_days"_s}, std::int64_t(days.lower), std::int64_t(days.upper), mutations,
               [panel](std::int64_t v) { panel->setAutoClearDays(static_cast<int>(v)); });
}

std::vector<AnySetting> VuroConfigurationSections::historySettings()
{
    std::vector<AnySetting> settings = VuroConfigurationEntries::settingsOf(kHistoryEntries);
    // [history.floating], through the panel's store.
    for (AnySetting panel : {AnySetting(&HistoryKeys::floatingEnabled), AnySetting(&HistoryKeys::floatingPosition),
                             AnySetting(&HistoryKeys::floatingDefaultFilter), AnySetting(&HistoryKeys::floatingMaxDisplayedItems),
                             AnySetting(&HistoryKeys::floatingScale), AnySetting(&HistoryKeys::floatingAutoClearDays)})
        settings.push_back(panel);
    return settings;
}
