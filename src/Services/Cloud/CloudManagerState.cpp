#include "Services/Cloud/CloudManagerState.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudKeychainItem.h"
#include "Services/Cloud/CloudManagerKeychain.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Cloud/VuroCloudAPI.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/CloudSettings.h"

#include <QLoggingCategory>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QUrl>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

Q_LOGGING_CATEGORY(lcCloudManagerState, "dezavovuru.CloudManager")

constexpr QStringView kPartialMask = u"\u2022\u2022\u2022\u2022";

// The user-perceived characters of `text`.
QStringList graphemes(const QString& text)
{
    QStringList pieces;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() != -1) {
        const qsizetype end = finder.position();
        pieces << text.mid(start, end - start);
        start = end;
    }
    return pieces;
}

// The first `head` and last `tail` characters around four bullets.
QString partiallyMasked(const QStringList& characters, qsizetype head, qsizetype tail)
{
    return characters.first(head).join(QString()) + kPartialMask.toString() + characters.last(tail).join(QString());
}

QString maskedLabel(const QString& label)
{
    const QStringList characters = graphemes(label);
    return characters.size() < 9 ? kCloudMaskedSecret.toString() : partiallyMasked(characters, 4, 4);
}

std::optional<QString> nonEmpty(const std::optional<QString>& text)
{
    return text && !text->isEmpty() ? text : std::nullopt;
}

} // namespace

const QString& CloudMasking::storedSecurely()
{
    static const QString text = L10n::CloudSettings::storedSecurelyInKeychain();
    return text;
}

QString CloudMasking::accessKeySummary(const QString& accessKey)
{
    const QStringList characters = graphemes(accessKey);
    return characters.size() < 9 ? storedSecurely() : partiallyMasked(characters, 4, 4);
}

QString CloudMasking::maskedEndpoint(const std::optional<QString>& endpoint)
{
    if (!endpoint || endpoint->isEmpty())
        return kCloudMaskedSecret.toString();
    const QUrl url(*endpoint, QUrl::StrictMode);
    if (url.isValid() && !url.host().isEmpty()) {
        const QString scheme = url.scheme().isEmpty() ? u"https"_s : url.scheme();
        QStringList labels = url.host().split(u'.', Qt::SkipEmptyParts);
        if (labels.size() < 2)
            return scheme + u"://"_s + url.host();
        labels.front() = maskedLabel(labels.front());
        return scheme + u"://"_s + labels.join(u'.');
    }
    const QStringList characters = graphemes(*endpoint);
    return characters.size() > 12 ? partiallyMasked(characters, 8, 4) : kCloudMaskedSecret.toString();
}

CloudManagerState::CloudManagerState(
    UserDefaults& defaults, CloudManagerKeychain& keychain, DiagnosticLogger& logger, Hooks hooks, bool hostedServiceAvailable,
    QObject* parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_keychain(keychain)
    , m_logger(logger)
    , m_hooks(std::move(hooks))
    , m_hostedServiceAvailable(hostedServiceAvailable)
{
    loadState();
}

template <class T>
void CloudManagerState::publish(T& field, std::type_identity_t<T> value, void (CloudManagerState::*changed)())
{
    if (field == value)
        return;
    field = std::move(value);
    emit(this->*changed)();
}

void CloudManagerState::loadState()
{
    publish(m_isCustomStorageConfigured, m_defaults.get(CloudSettingKeys::configured),
        &CloudManagerState::isCustomStorageConfiguredChanged);
    publish(m_providerType, cloudProviderTypeFromRaw(m_defaults.stored(CloudSettingKeys::providerType).value_or(QString())),
        &CloudManagerState::providerTypeChanged);
    const CloudStorageMode mode = CloudStorageModes::usable(m_defaults, m_hostedServiceAvailable);
    if (!m_defaults.stored(CloudSettingKeys::storageMode))
        m_defaults.set(CloudSettingKeys::storageMode, toRaw(mode));
    publish(m_storageMode, mode, &CloudManagerState::storageModeChanged);
    publish(m_vuroCloudExpireTime, VuroCloudAPI::storedExpireTime(m_defaults), &CloudManagerState::vuroCloudExpireTimeChanged);
    publish(m_cachedConfiguration, loadConfiguration(), &CloudManagerState::cachedConfigurationChanged);
    publish(m_cachedMaskedAccessKey, m_isCustomStorageConfigured ? CloudMasking::storedSecurely() : kCloudMaskedSecret.toString(),
        &CloudManagerState::cachedMaskedAccessKeyChanged);
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::cloud, u"Cloud state loaded"_s,
        {{u"storageMode"_s, toRaw(m_storageMode).toString()}, {u"configured"_s, m_isCustomStorageConfigured},
            {u"provider"_s, m_providerType ? toRaw(*m_providerType).toString() : u"none"_s}});
}

std::optional<CloudConfiguration> CloudManagerState::loadConfiguration()
{
    if (!m_isCustomStorageConfigured)
        return std::nullopt;
    const std::optional<CloudProviderType> provider
        = cloudProviderTypeFromRaw(m_defaults.stored(CloudSettingKeys::providerType).value_or(QString()));
    if (!provider) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
            u"Cloud configuration could not be loaded because provider type is missing or invalid"_s, {{u"configured"_s, true}});
        return std::nullopt;
    }
    CloudConfiguration config;
    config.providerType = *provider;
    // What was saved: an absent value is empty, never the declared default (region).
    config.bucket = m_defaults.stored(CloudSettingKeys::bucket).value_or(QString());
    config.region = m_defaults.stored(CloudSettingKeys::region).value_or(QString());
    config.endpoint = nonEmpty(m_defaults.stored(CloudSettingKeys::endpoint));
    config.customDomain = nonEmpty(m_defaults.stored(CloudSettingKeys::customDomain));
    config.expireTime = cloudExpireTimeFromLegacyRaw(m_defaults.get(CloudSettingKeys::expireTime));
    return config;
}

void CloudManagerState::saveConfiguration(const CloudConfiguration& config, const QString& accessKey, const QString& secretKey,
    const std::optional<QString>& googleRefreshToken, Completion done)
{
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud configuration save started"_s,
        CloudManagerKeychain::cloudContext(config));
    m_keychain.saveCredentials(config.providerType, accessKey, secretKey, googleRefreshToken,
        [this, config, accessKey, done = std::move(done)](std::expected<void, CloudError> written) {
            if (!written) {
                m_logger.logError(DiagnosticLogCategory::cloud, written.error(), u"Cloud credential save failed; rollback attempted"_s,
                    CloudManagerKeychain::cloudContext(config));
                return done(written);
            }
            CloudConfiguration saved = config;
            if (saved.providerType == CloudProviderType::googleDrive) {
                saved.region.clear();
                saved.endpoint.reset();
                saved.customDomain.reset();
                saved.expireTime = CloudExpireTime::permanent;
            }
            storeConfiguration(saved);
            publish(m_isCustomStorageConfigured, true, &CloudManagerState::isCustomStorageConfiguredChanged);
            publish(m_providerType, saved.providerType, &CloudManagerState::providerTypeChanged);
            publish(m_cachedConfiguration, saved, &CloudManagerState::cachedConfigurationChanged);
            publish(m_cachedMaskedAccessKey, CloudMasking::accessKeySummary(accessKey), &CloudManagerState::cachedMaskedAccessKeyChanged);
            if (m_hooks.invalidateUsage)
                m_hooks.invalidateUsage();
            qCInfo(lcCloudManagerState).noquote() << u"Cloud configuration saved: %1"_s.arg(displayName(saved.providerType));
            m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud configuration saved"_s,
                CloudManagerKeychain::cloudContext(saved));
            done({});
        });
}

void CloudManagerState::storeConfiguration(const CloudConfiguration& saved)
{
    m_defaults.set(CloudSettingKeys::providerType, toRaw(saved.providerType));
    m_defaults.set(CloudSettingKeys::bucket, saved.bucket);
    m_defaults.set(CloudSettingKeys::region, saved.region);
    m_defaults.set(CloudSettingKeys::endpoint, saved.endpoint.value_or(QString()));
    m_defaults.set(CloudSettingKeys::customDomain, saved.customDomain.value_or(QString()));
    m_defaults.set(CloudSettingKeys::expireTime, toRaw(saved.expireTime));
    m_defaults.set(CloudSettingKeys::configured, true);
}

void CloudManagerState::clearConfiguration(std::function<void()> done)
{
    // Every deletion is issued now, before a later save can write the same items.
    const QList<CloudKeychainItem> items {CloudKeychainItem::accessKey, CloudKeychainItem::secretKey, CloudKeychainItem::googleClientId,
        CloudKeychainItem::googleClientSecret, CloudKeychainItem::googleRefreshToken};
    auto pending = std::make_shared<qsizetype>(items.size());
    for (CloudKeychainItem item : items)
        m_keychain.deleteFromKeychain(item, std::nullopt, [pending, done] {
            if (--*pending == 0 && done)
                done();
        });
    if (m_hooks.removePassword)
        m_hooks.removePassword();
    namespace Keys = CloudSettingKeys;
    for (const Setting<QString>* setting : {&Keys::providerType, &Keys::bucket, &Keys::region, &Keys::endpoint, &Keys::customDomain,
             &Keys::expireTime})
        m_defaults.remove(*setting);
    m_defaults.set(Keys::configured, false);
    m_defaults.remove(Keys::passwordSkipped);
    publish(m_isCustomStorageConfigured, false, &CloudManagerState::isCustomStorageConfiguredChanged);
    publish(m_providerType, std::nullopt, &CloudManagerState::providerTypeChanged);
    publish(m_cachedConfiguration, std::nullopt, &CloudManagerState::cachedConfigurationChanged);
    publish(m_cachedMaskedAccessKey, kCloudMaskedSecret.toString(), &CloudManagerState::cachedMaskedAccessKeyChanged);
    if (m_hooks.invalidateUsage)
        m_hooks.invalidateUsage();
    qCInfo(lcCloudManagerState, "Cloud configuration cleared");
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud configuration cleared"_s);
}

void CloudManagerState::refreshCloudSummaryForDisplay()
{
    publish(m_cachedConfiguration, loadConfiguration(), &CloudManagerState::cachedConfigurationChanged);
    if (!m_isCustomStorageConfigured)
        publish(m_cachedMaskedAccessKey, kCloudMaskedSecret.toString(), &CloudManagerState::cachedMaskedAccessKeyChanged);
}

QString CloudManagerState::maskedEndpoint() const
{
    return CloudMasking::maskedEndpoint(m_cachedConfiguration ? m_cachedConfiguration->endpoint : std::nullopt);
}

void CloudManagerState::setStorageMode(CloudStorageMode mode)
{
    if (mode == m_storageMode)
        return;
    if (mode == CloudStorageMode::vuroCloud && !m_hostedServiceAvailable) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                     u"Cloud storage mode kept; this build has no hosted service"_s);
        return;
    }
    publish(m_storageMode, mode, &CloudManagerState::storageModeChanged);
    m_defaults.set(CloudSettingKeys::storageMode, toRaw(mode));
    m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Cloud storage mode changed"_s,
        {{u"storageMode"_s, toRaw(mode).toString()}});
}

void CloudManagerState::setVuroCloudExpireTime(CloudExpireTime time)
{
    if (!kCloudExpireTimes[static_cast<std::size_t>(time)].isHosted || time == m_vuroCloudExpireTime)
        return;
    publish(m_vuroCloudExpireTime, time, &CloudManagerState::vuroCloudExpireTimeChanged);
    m_defaults.set(CloudSettingKeys::vuroCloudExpireTime, toRaw(time));
}

void CloudManagerState::setUploading(bool uploading)
{
    publish(m_isUploading, uploading, &CloudManagerState::isUploadingChanged);
}

void CloudManagerState::setUploadProgress(double progress)
{
    publish(m_uploadProgress, progress, &CloudManagerState::uploadProgressChanged);
}
