#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/UserDefaults.h"
#include "Services/Configuration/VuroConfigurationStores.h"
#include "Services/History/CaptureHistoryType.h"

using namespace Qt::StringLiterals;
using namespace VuroConfigurationCollect;

namespace {

const QStringList kBackgroundStyles{u"hud"_s, u"solid"_s};
const QStringList kPanelPositions{u"topCenter"_s, u"bottomCenter"_s, u"center"_s};
const QString kAllKinds = u"all"_s;

void storeBool(UserDefaults& defaults, const QString& key, bool value)
{
    defaults.set(key, value);
}

void storeInteger(UserDefaults& defaults, const QString& key, std::int64_t value)
{
    defaults.set(key, QVariant::fromValue<qlonglong>(value));
}

// Export never writes what import refuses: a value outside its range is written as the default.
std::int64_t inRange(std::int64_t value, std::int64_t lower, std::int64_t upper, std::int64_t fallback)
{
    return value >= lower && value <= upper ? value : fallback;
}

double inRange(double value, double lower, double upper, double fallback)
{
    return value >= lower && value <= upper ? value : fallback;
}

QString filterText(std::optional<CaptureHistoryType> filter)
{
    return filter ? toRaw(*filter).toString() : kAllKinds;
}

}  // namespace

void VuroConfigurationSections::writeHistory(SimpleTOMLWriter& writer, const VuroConfigurationSectionContext& context)
{
    const UserDefaults& defaults = context.defaults;
    writer.section(u"history"_s);
    writer.value(u"enabled"_s, boolValue(defaults, u"history.enabled"_s, true));
    writer.value(u"retention_days"_s, inRange(integerValue(defaults, u"history.retentionDays"_s, 30), 0, 90, 30));
    writer.value(u"max_count"_s, inRange(integerValue(defaults, u"history.maxCount"_s, 500), 0, 1000, 500));
    writer.value(u"background_style"_s, enumValue(defaults, u"history.backgroundStyle"_s, kBackgroundStyles, u"hud"_s));
    writer.value(u"open_on_launch"_s, boolValue(defaults, u"history.openOnLaunch"_s, false));

    const VuroConfigurationHistoryPanelSettings* panel = context.stores().historyCloudAnnotate.historyPanel;
    if (!panel)
        return;
    writer.section(u"history.floating"_s);
    writer.value(u"enabled"_s, panel->isEnabled());
    // The panel only ever holds one of its positions; anything else is written as the default.
    const QString position = panel->position();
    writer.value(u"position"_s, kPanelPositions.contains(position) ? position : kPanelPositions.front());
    writer.value(u"default_filter"_s, filterText(panel->defaultFilter()));
    writer.value(u"max_displayed_items"_s, inRange(std::int64_t{panel->maxDisplayedItems()}, 3, 20, 10));
    writer.value(u"scale"_s, inRange(panel->panelScale(), 0.8, 1.4, 1.0));
    writer.value(u"auto_clear_days"_s, inRange(std::int64_t{panel->autoClearDays()}, 0, 365, 0));
}

void VuroConfigurationSections::writeHistoryDefaults(SimpleTOMLWriter& writer)
{
    writer.section(u"history"_s);
    writer.value(u"enabled"_s, true);
    writer.value(u"retention_days"_s, 30);
    writer.value(u"max_count"_s, 500);
    writer.value(u"background_style"_s, u"hud"_s);
    writer.value(u"open_on_launch"_s, false);
    writer.section(u"history.floating"_s);
    writer.value(u"enabled"_s, true);
    writer.value(u"position"_s, u"topCenter"_s);
    writer.value(u"default_filter"_s, kAllKinds);
    writer.value(u"max_displayed_items"_s, 10);
    writer.value(u"scale"_s, 1.0);
    writer.value(u"auto_clear_days"_s, 0);
}

void VuroConfigurationSections::collectHistory(VuroConfigurationReader& reader, const VuroConfigurationSectionContext& context,
                                               VuroConfigurationStagedChanges& mutations)
{
    UserDefaults& defaults = context.defaults;
    const QString history = u"history"_s;
    collectBool(reader, {history, u"enabled"_s}, mutations, [&defaults](bool v) { storeBool(defaults, u"history.enabled"_s, v); });
    collectInt(reader, {history, u"retention_days"_s}, 0, 90, mutations,
               [&defaults](std::int64_t v) { storeInteger(defaults, u"history.retentionDays"_s, v); });
    collectInt(reader, {history, u"max_count"_s}, 0, 1000, mutations,
               [&defaults](std::int64_t v) { storeInteger(defaults, u"history.maxCount"_s, v); });
    collectEnumString(reader, {history, u"background_style"_s}, kBackgroundStyles, mutations,
                      [&defaults](const QString& v) { defaults.set(u"history.backgroundStyle"_s, v); });
    collectBool(reader, {history, u"open_on_launch"_s}, mutations,
                [&defaults](bool v) { storeBool(defaults, u"history.openOnLaunch"_s, v); });

    VuroConfigurationHistoryPanelSettings* panel = context.stores().historyCloudAnnotate.historyPanel;
    if (!panel)
        return;
    const QString floating = u"floating"_s;
    collectBool(reader, {history, floating, u"enabled"_s}, mutations, [panel](bool v) { panel->setEnabled(v); });
    collectEnumString(reader, {history, floating, u"position"_s}, kPanelPositions, mutations,
                      [panel](const QString& v) { panel->setPosition(v); });
    if (const std::optional<QString> filter = reader.string({history, floating, u"default_filter"_s})) {
        if (*filter == kAllKinds)
            mutations.push_back([panel] { panel->setDefaultFilter(std::nullopt); });
        else if (const std::optional<CaptureHistoryType> type = captureHistoryTypeFromRaw(*filter))
            mutations.push_back([panel, type] { panel->setDefaultFilter(type); });
        else
            reader.error(u"history.floating.default_filter is invalid"_s);
    }
    collectInt(reader, {history, floating, u"max_displayed_items"_s}, 3, 20, mutations,
               [panel](std::int64_t v) { panel->setMaxDisplayedItems(static_cast<int>(v)); });
    collectDouble(reader, {history, floating, u"scale"_s}, 0.8, 1.4, mutations, [panel](double v) { panel->setPanelScale(v); });
    collectInt(reader, {history, floating, u"auto_clear_days"_s}, 0, 365, mutations,
               [panel](std::int64_t v) { panel->setAutoClearDays(static_cast<int>(v)); });
}

std::vector<AnySetting> VuroConfigurationSections::historySettings()
{
    return {};
}
