#include "Services/Configuration/VuroConfigurationSection.h"

#include "Platform/UserDefaults.h"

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
