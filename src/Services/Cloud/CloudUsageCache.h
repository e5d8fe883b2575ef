#pragma once

#include "Services/Cloud/CloudConfiguration.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/CloudUsageInfo.h"

#include <QByteArray>
#include <QString>

#include <expected>
#include <optional>

class Clock;
class DiagnosticLogger;
class UserDefaults;

// The last usage measurement and the configuration it was measured for.
struct CloudUsageCacheEntry {
    static constexpr int currentSchemaVersion = 1;

    int schemaVersion = currentSchemaVersion;
    QString configFingerprint;
    CloudUsageInfo info;

    // One JSON object with the keys "schemaVersion", "configFingerprint" and "info".
    std::expected<QByteArray, CloudUsageCodingError> toJson() const;
    // Every key required with its kind; other keys ignored.
    static std::expected<CloudUsageCacheEntry, CloudUsageCodingError> fromJson(const QByteArray& json);

    bool operator==(const CloudUsageCacheEntry&) const = default;
};

// One cached usage measurement, held in memory and stored as JSON data under
// CloudSettingKeys::usageStatsCache. An unreadable stored value or one of another schema is removed and
// logged; nothing here fails towards the caller. GUI thread only.
class CloudUsageCache {
public:
    static inline const QString defaultsKey = CloudSettingKeys::usageStatsCache.name();
    // A measurement at most this old is fresh (one from the future too).
    static constexpr qint64 freshSeconds = 600;

    CloudUsageCache(UserDefaults& defaults, DiagnosticLogger& log, Clock& clock);

    // "provider|bucket|region|endpoint", trimmed and lower-cased; the region of S3 defaults to
    // "us-east-1", R2's is "auto", the others' empty. Custom domain and expiry are not part of it.
    static QString makeConfigFingerprint(const CloudConfiguration& config);

    // The stored entry of schema 1 into memory, whatever its fingerprint and age; once, at start.
    void loadIntoMemoryIfPossible();
    // The entry of this fingerprint, from memory or from the stored data. An entry of another
    // fingerprint is left where it is.
    std::optional<CloudUsageCacheEntry> entry(const QString& fingerprint);
    bool isFresh(const CloudUsageInfo& info) const;
    void keepInMemory(const CloudUsageCacheEntry& entry) { m_memory = entry; }
    // Keeps the entry in memory and stores it in place of what was stored.
    void store(const CloudUsageCacheEntry& entry);
    // Forgets the entry in memory and removes the stored one.
    void clear();

    const std::optional<CloudUsageCacheEntry>& memoryEntry() const { return m_memory; }

private:
    enum class Moment { startUp, lookUp };
    // The stored entry of schema 1, if readable; removes and logs anything else.
    std::optional<CloudUsageCacheEntry> readStored(Moment moment);

    UserDefaults& m_defaults;
    DiagnosticLogger& m_log;
    Clock& m_clock;
    std::optional<CloudUsageCacheEntry> m_memory;
};
