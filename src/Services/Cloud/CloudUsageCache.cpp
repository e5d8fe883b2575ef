#include "Services/Cloud/CloudUsageCache.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudJson.h"
#include "Services/Cloud/CloudUsageLog.h"
#include "Services/Cloud/CloudUsageWorker.h"
#include "Services/Diagnostics/DiagnosticLogger.h"

#include <QJsonDocument>

#include <limits>

using namespace Qt::StringLiterals;

namespace {

QString trimmedLower(const QString& text)
{
    return text.trimmed().toLower();
}

} // namespace

std::expected<QByteArray, CloudUsageCodingError> CloudUsageCacheEntry::toJson() const
{
    const auto info = this->info.toJson();
    if (!info)
        return std::unexpected(info.error());
    const QJsonObject object{
        {u"schemaVersion"_s, schemaVersion},
        {u"configFingerprint"_s, configFingerprint},
        {u"info"_s, *info},
    };
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::expected<CloudUsageCacheEntry, CloudUsageCodingError> CloudUsageCacheEntry::fromJson(const QByteArray& json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return std::unexpected(CloudUsageCodingError{u"The data is not valid JSON: %1."_s.arg(parseError.errorString())});
    if (!document.isObject())
        return std::unexpected(CloudUsageCodingError{u"The data is not a JSON object."_s});
    const QJsonObject object = document.object();
    CloudUsageCacheEntry entry;
    const std::optional<qint64> version = CloudJson::integer(object, u"schemaVersion");
    if (!version || *version < std::numeric_limits<int>::min() || *version > std::numeric_limits<int>::max())
        return std::unexpected(CloudUsageCodingError{u"The value of \"schemaVersion\" is missing or of the wrong kind."_s});
    entry.schemaVersion = int(*version);
    const QJsonValue fingerprint = object.value(u"configFingerprint"_s);
    if (!fingerprint.isString())
        return std::unexpected(CloudUsageCodingError{u"The value of \"configFingerprint\" is missing or of the wrong kind."_s});
    entry.configFingerprint = fingerprint.toString();
    const QJsonValue info = object.value(u"info"_s);
    if (!info.isObject())
        return std::unexpected(CloudUsageCodingError{u"The value of \"info\" is missing or of the wrong kind."_s});
    auto decoded = CloudUsageInfo::fromJson(info.toObject());
    if (!decoded)
        return std::unexpected(decoded.error());
    entry.info = *decoded;
    return entry;
}

CloudUsageCache::CloudUsageCache(UserDefaults& defaults, DiagnosticLogger& log, Clock& clock)
    : m_defaults(defaults), m_log(log), m_clock(clock)
{
}

QString CloudUsageCache::makeConfigFingerprint(const CloudConfiguration& config)
{
    return QStringList{toRaw(config.providerType).toString(), trimmedLower(config.bucket),
                       CloudUsageWorker::signingRegion(config).toLower(),
                       trimmedLower(config.endpoint.value_or(QString()))}
        .join(u'|');
}

void CloudUsageCache::loadIntoMemoryIfPossible()
{
    if (auto stored = readStored(Moment::startUp))
        m_memory = std::move(stored);
}

std::optional<CloudUsageCacheEntry> CloudUsageCache::entry(const QString& fingerprint)
{
    if (m_memory && m_memory->schemaVersion == CloudUsageCacheEntry::currentSchemaVersion
        && m_memory->configFingerprint == fingerprint)
        return m_memory;
    std::optional<CloudUsageCacheEntry> stored = readStored(Moment::lookUp);
    if (!stored || stored->configFingerprint != fingerprint)
        return std::nullopt;
    m_memory = stored;
    return stored;
}

bool CloudUsageCache::isFresh(const CloudUsageInfo& info) const
{
    return info.fetchedAt.msecsTo(m_clock.now()) <= freshSeconds * 1000;
}

void CloudUsageCache::store(const CloudUsageCacheEntry& entry)
{
    m_memory = entry;
    const auto json = entry.toJson();
    if (!json) {
        qCCritical(lcCloudUsage, "Failed to encode usage cache: %s", qUtf8Printable(json.error().description()));
        m_log.logError(DiagnosticLogCategory::cloud, json.error(), u"Cloud usage cache encode failed"_s);
        return;
    }
    m_defaults.set(CloudSettingKeys::usageStatsCache, *json);
}

void CloudUsageCache::clear()
{
    m_memory.reset();
    m_defaults.remove(CloudSettingKeys::usageStatsCache);
}

std::optional<CloudUsageCacheEntry> CloudUsageCache::readStored(Moment moment)
{
    const std::optional<QByteArray> data = m_defaults.stored(CloudSettingKeys::usageStatsCache);
    if (!data)
        return std::nullopt;
    auto decoded = CloudUsageCacheEntry::fromJson(*data);
    if (!decoded) {
        m_defaults.remove(CloudSettingKeys::usageStatsCache);
        const bool atStart = moment == Moment::startUp;
        qCCritical(lcCloudUsage, atStart ? "Failed to decode usage cache at startup: %s" : "Failed to decode usage cache: %s",
                   qUtf8Printable(decoded.error().description()));
        m_log.logError(DiagnosticLogCategory::cloud, decoded.error(),
                       atStart ? u"Cloud usage cache decode failed at startup"_s : u"Cloud usage cache decode failed"_s,
                       {{u"dataBytes"_s, data->size()}});
        return std::nullopt;
    }
    if (decoded->schemaVersion != CloudUsageCacheEntry::currentSchemaVersion) {
        m_defaults.remove(CloudSettingKeys::usageStatsCache);
        m_log.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                  u"Cloud usage cache discarded due schema mismatch"_s, {{u"schemaVersion"_s, decoded->schemaVersion}});
        return std::nullopt;
    }
    return *std::move(decoded);
}
