#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/Core/UserDefaults.h"

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString dotted(const QStringList& path)
{
    return path.join(u'.');
}

}  // namespace

void VuroConfigurationCollect::collectBool(VuroConfigurationReader& reader, const QStringList& path,
                                           VuroConfigurationStagedChanges& mutations, std::function<void(bool)> apply)
{
    if (const std::optional<bool> value = reader.boolean(path))
        mutations.push_back([apply = std::move(apply), v = *value] { apply(v); });
}

void VuroConfigurationCollect::collectString(VuroConfigurationReader& reader, const QStringList& path,
                                             VuroConfigurationStagedChanges& mutations, std::function<void(const QString&)> apply)
{
    if (std::optional<QString> value = reader.string(path))
        mutations.push_back([apply = std::move(apply), v = std::move(*value)] { apply(v); });
}

void VuroConfigurationCollect::collectInt(VuroConfigurationReader& reader, const QStringList& path, std::int64_t lower,
                                          std::int64_t upper, VuroConfigurationStagedChanges& mutations,
                                          std::function<void(std::int64_t)> apply)
{
    const std::optional<std::int64_t> value = reader.integer(path);
    if (!value)
        return;
    if (*value < lower || *value > upper) {
        reader.error(u"%1 must be in %2...%3"_s.arg(dotted(path)).arg(lower).arg(upper));
        return;
    }
    mutations.push_back([apply = std::move(apply), v = *value] { apply(v); });
}

void VuroConfigurationCollect::collectDouble(VuroConfigurationReader& reader, const QStringList& path, double lower,
                                             double upper, VuroConfigurationStagedChanges& mutations,
                                             std::function<void(double)> apply)
{
    const std::optional<double> value = reader.number(path);
    if (!value)
        return;
    if (!(*value >= lower && *value <= upper)) {
        reader.error(u"%1 must be in %2...%3"_s.arg(dotted(path), SimpleTOMLWriter::formatDouble(lower),
                                                   SimpleTOMLWriter::formatDouble(upper)));
        return;
    }
    mutations.push_back([apply = std::move(apply), v = *value] { apply(v); });
}

void VuroConfigurationCollect::collectEnumString(VuroConfigurationReader& reader, const QStringList& path,
                                                 const QStringList& allowed, VuroConfigurationStagedChanges& mutations,
                                                 std::function<void(const QString&)> apply)
{
    std::optional<QString> value = reader.string(path);
    if (!value)
        return;
    if (!allowed.contains(*value, Qt::CaseSensitive)) {
        reader.error(u"%1 must be one of: %2"_s.arg(dotted(path), allowed.join(u", "_s)));
        return;
    }
    mutations.push_back([apply = std::move(apply), v = std::move(*value)] { apply(v); });
}

bool VuroConfigurationCollect::boolValue(const UserDefaults& defaults, const QString& key, bool fallback)
{
    const QVariant stored = defaults.value(key);
    switch (stored.typeId()) {
    case QMetaType::Bool:
        return stored.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Double: {
        const double number = stored.toDouble();
        if (number == 0.0 || number == 1.0)
            return number == 1.0;
        return fallback;
    }
    default:
        return fallback;
    }
}

std::int64_t VuroConfigurationCollect::integerValue(const UserDefaults& defaults, const QString& key, std::int64_t fallback)
{
    const QVariant stored = defaults.value(key);
    switch (stored.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
        return stored.toLongLong();
    case QMetaType::ULongLong: {
        const qulonglong number = stored.toULongLong();
        return number <= static_cast<qulonglong>(std::numeric_limits<std::int64_t>::max()) ? static_cast<std::int64_t>(number)
                                                                                         : fallback;
    }
    case QMetaType::Double: {
        const double number = stored.toDouble();
        // 2^63 itself is outside the range; every double below it converts.
        if (std::isfinite(number) && std::trunc(number) == number && number >= -9223372036854775808.0
            && number < 9223372036854775808.0)
            return static_cast<std::int64_t>(number);
        return fallback;
    }
    default:
        return fallback;
    }
}

double VuroConfigurationCollect::doubleValue(const UserDefaults& defaults, const QString& key, double fallback)
{
    const QVariant stored = defaults.value(key);
    switch (stored.typeId()) {
    case QMetaType::Double:
        return stored.toDouble();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: {
        // Only integers a double holds exactly.
        const double number = stored.toDouble();
        if (stored.typeId() == QMetaType::ULongLong ? static_cast<qulonglong>(number) == stored.toULongLong()
                                                     : number < 9223372036854775808.0 && static_cast<qlonglong>(number) == stored.toLongLong())
            return number;
        return fallback;
    }
    default:
        return fallback;
    }
}

QString VuroConfigurationCollect::enumValue(const UserDefaults& defaults, const QString& key, const QStringList& allowed,
                                            const QString& fallback)
{
    const std::optional<QString> stored = defaults.string(key);
    return stored && allowed.contains(*stored, Qt::CaseSensitive) ? *stored : fallback;
}

double VuroConfigurationCollect::importableNumber(double value, double lower, double upper, double fallback)
{
    return value >= lower && value <= upper ? value : fallback;
}

std::int64_t VuroConfigurationCollect::importableInteger(std::int64_t value, std::int64_t lower, std::int64_t upper,
                                                         std::int64_t fallback)
{
    return value >= lower && value <= upper ? value : fallback;
}

double VuroConfigurationCollect::importableNumber(double value, const Setting<double>& setting)
{
    const SettingRange range = setting.range;
    constexpr double infinity = std::numeric_limits<double>::infinity();
    return importableNumber(value, range.isSet() ? range.lower : -infinity, range.isSet() ? range.upper : infinity,
                            setting.defaultValue);
}

std::int64_t VuroConfigurationCollect::importableInteger(std::int64_t value, const Setting<qint64>& setting)
{
    const SettingRange range = setting.range;
    if (!range.isSet())
        return value;
    return importableInteger(value, std::int64_t(range.lower), std::int64_t(range.upper), setting.defaultValue);
}

namespace {

QStringList pathOf(const VuroConfigurationEntry& entry)
{
    QStringList path = QString::fromUtf8(entry.table).split(u'.');
    path.append(QString::fromUtf8(entry.name));
    return path;
}

QStringList allowedTexts(const Setting<QString>& setting)
{
    QStringList texts;
    for (QStringView value : setting.allowed)
        texts.append(value.toString());
    return texts;
}

template <class Visit>
void forEachEntry(SimpleTOMLWriter& writer, std::span<const VuroConfigurationEntry> entries, Visit visit)
{
    const char* table = nullptr;
    for (const VuroConfigurationEntry& entry : entries) {
        if (!table || qstrcmp(table, entry.table) != 0) {
            table = entry.table;
            writer.section(QString::fromUtf8(table));
        }
        visit(entry, QString::fromUtf8(entry.name));
    }
}

}  // namespace

void VuroConfigurationEntries::write(SimpleTOMLWriter& writer, const UserDefaults& defaults,
                                     std::span<const VuroConfigurationEntry> entries)
{
    using namespace VuroConfigurationCollect;
    forEachEntry(writer, entries, [&](const VuroConfigurationEntry& entry, const QString& name) {
        std::visit(
            [&](const auto* setting) {
                using T = typename std::remove_cvref_t<decltype(*setting)>::Value;
                if constexpr (std::is_same_v<T, bool>)
                    writer.value(name, boolValue(defaults, setting->name(), setting->defaultValue));
                else if constexpr (std::is_same_v<T, qint64>)
                    writer.value(name, importableInteger(integerValue(defaults, setting->name(), setting->defaultValue), *setting));
                else if constexpr (std::is_same_v<T, double>)
                    writer.value(name, importableNumber(doubleValue(defaults, setting->name(), setting->defaultValue), *setting));
                else if constexpr (std::is_same_v<T, QString>)
                    writer.value(name, setting->allowed.empty()
                                           ? defaults.string(setting->name()).value_or(setting->fallback())
                                           : enumValue(defaults, setting->name(), allowedTexts(*setting), setting->fallback()));
                else if constexpr (std::is_same_v<T, QStringList>)
                    writer.stringArray(name, defaults.get(*setting));
                else
                    Q_ASSERT_X(false, "VuroConfigurationEntries", "data, maps and arrays have no plain form in the file");
            },
            entry.setting);
    });
}

void VuroConfigurationEntries::writeDefaults(SimpleTOMLWriter& writer, std::span<const VuroConfigurationEntry> entries)
{
    forEachEntry(writer, entries, [&](const VuroConfigurationEntry& entry, const QString& name) {
        std::visit(
            [&](const auto* setting) {
                using T = typename std::remove_cvref_t<decltype(*setting)>::Value;
                if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, qint64> || std::is_same_v<T, double>
                              || std::is_same_v<T, QString>)
                    if constexpr (std::is_same_v<T, qint64>)
                        writer.value(name, std::int64_t(setting->fallback()));
                    else
                        writer.value(name, setting->fallback());
                else if constexpr (std::is_same_v<T, QStringList>)
                    writer.stringArray(name, {});
                else
                    Q_ASSERT_X(false, "VuroConfigurationEntries", "data, maps and arrays have no plain form in the file");
            },
            entry.setting);
    });
}

void VuroConfigurationEntries::collect(VuroConfigurationReader& reader, UserDefaults& defaults,
                                       std::span<const VuroConfigurationEntry> entries, VuroConfigurationStagedChanges& mutations)
{
    using namespace VuroConfigurationCollect;
    for (const VuroConfigurationEntry& entry : entries) {
        const QStringList path = pathOf(entry);
        std::visit(
            [&](const auto* setting) {
                using T = typename std::remove_cvref_t<decltype(*setting)>::Value;
                if constexpr (std::is_same_v<T, bool>) {
                    collectBool(reader, path, mutations, [&defaults, setting](bool on) { defaults.set(*setting, on); });
                } else if constexpr (std::is_same_v<T, qint64>) {
                    const SettingRange range = setting->range;
                    if (range.isSet())
                        collectInt(reader, path, std::int64_t(range.lower), std::int64_t(range.upper), mutations,
                                   [&defaults, setting](std::int64_t v) { defaults.set(*setting, qint64(v)); });
                    else
                        collectInt(reader, path, std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max(),
                                   mutations, [&defaults, setting](std::int64_t v) { defaults.set(*setting, qint64(v)); });
                } else if constexpr (std::is_same_v<T, double>) {
                    const SettingRange range = setting->range;
                    collectDouble(reader, path, range.isSet() ? range.lower : -std::numeric_limits<double>::infinity(),
                                  range.isSet() ? range.upper : std::numeric_limits<double>::infinity(), mutations,
                                  [&defaults, setting](double v) { defaults.set(*setting, v); });
                } else if constexpr (std::is_same_v<T, QString>) {
                    if (setting->allowed.empty())
                        collectString(reader, path, mutations, [&defaults, setting](const QString& v) { defaults.set(*setting, v); });
                    else
                        collectEnumString(reader, path, allowedTexts(*setting), mutations,
                                          [&defaults, setting](const QString& v) { defaults.set(*setting, v); });
                } else if constexpr (std::is_same_v<T, QStringList>) {
                    if (std::optional<QStringList> list = reader.stringArray(path))
                        mutations.push_back([&defaults, setting, v = std::move(*list)] { defaults.set(*setting, v); });
                } else {
                    Q_ASSERT_X(false, "VuroConfigurationEntries", "data, maps and arrays have no plain form in the file");
                }
            },
            entry.setting);
    }
}

std::vector<AnySetting> VuroConfigurationEntries::settingsOf(std::span<const VuroConfigurationEntry> entries)
{
    std::vector<AnySetting> settings;
    for (const VuroConfigurationEntry& entry : entries)
        settings.push_back(entry.setting);
    return settings;
}

std::vector<AnySetting> VuroConfigurationSections::mappedSettings()
{
    std::vector<AnySetting> all;
    for (const std::vector<AnySetting>& table :
         {generalSettings(), captureSettings(), recordingSettings(), quickAccessSettings(), historySettings(), cloudSettings(),
          annotateSettings(), shortcutsSettings()})
        all.insert(all.end(), table.begin(), table.end());
    return all;
}
