#include "Features/Preferences/Models/PreferencesCloudCredentialFormModel.h"

#include "Platform/Core/DelayScheduler.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Cloud/CloudSettings.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/CloudSettings.h"

#include <QPointer>

using namespace Qt::StringLiterals;

namespace {

// Spaces and tabs only: the rule of the bucket, region, endpoint and domain fields.
QString trimBlanks(const QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size();
    const auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (first < last && blank(text.at(first)))
        ++first;
    while (last > first && blank(text.at(last - 1)))
        --last;
    return text.mid(first, last - first);
}

bool filled(const QString& text) { return !trimBlanks(text).isEmpty(); }

std::optional<QString> unlessEmpty(const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(text);
}

// Counted as a reader sees them: a base letter with its combining marks is one.
qsizetype perceivedLength(const QString& text)
{
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isLowSurrogate() || c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing
            || c.category() == QChar::Mark_SpacingCombining || c.unicode() == 0x200D || (c.unicode() >= 0xFE00 && c.unicode() <= 0xFE0F))
            continue;
        ++count;
    }
    return count;
}

} // namespace

// One Save & Test: what it sends, and whether Cancel ended it.
struct PreferencesCloudCredentialFormModel::Run {
    CloudConfiguration config;
    CloudCredentialFormServices::StoredCredentials keys;
    QString password;
    bool cancelled = false;
};

PreferencesCloudCredentialFormModel::PreferencesCloudCredentialFormModel(Dependencies dependencies, Inputs inputs, QObject* parent)
    : QObject(parent)
    , m_d(std::move(dependencies))
    , m_inputs(std::move(inputs))
{
}

PreferencesCloudCredentialFormModel::~PreferencesCloudCredentialFormModel() = default;

template <class T>
void PreferencesCloudCredentialFormModel::set(T& field, const T& value)
{
    if (field == value)
        return;
    field = value;
    emit changed();
}

void PreferencesCloudCredentialFormModel::setProviderType(CloudProviderType type)
{
    if (type != CloudProviderType::vuroCloud)
        set(m_providerType, type);
}
void PreferencesCloudCredentialFormModel::setAccessKey(const QString& text) { set(m_accessKey, text); }
void PreferencesCloudCredentialFormModel::setSecretKey(const QString& text) { set(m_secretKey, text); }
void PreferencesCloudCredentialFormModel::setBucket(const QString& text) { set(m_bucket, text); }
void PreferencesCloudCredentialFormModel::setRegion(const QString& text) { set(m_region, text); }
void PreferencesCloudCredentialFormModel::setEndpoint(const QString& text) { set(m_endpoint, text); }
void PreferencesCloudCredentialFormModel::setCustomDomain(const QString& text) { set(m_customDomain, text); }
void PreferencesCloudCredentialFormModel::setExpireTime(CloudExpireTime time) { set(m_expireTime, time); }
void PreferencesCloudCredentialFormModel::toggleShowSecretKey() { set(m_showSecretKey, !m_showSecretKey); }
void PreferencesCloudCredentialFormModel::setGoogleClientId(const QString& text) { set(m_googleClientId, text); }
void PreferencesCloudCredentialFormModel::setGoogleClientSecret(const QString& text) { set(m_googleClientSecret, text); }
void PreferencesCloudCredentialFormModel::setGoogleFolderName(const QString& text) { set(m_googleFolderName, text); }
void PreferencesCloudCredentialFormModel::setProtectionPassword(const QString& text) { set(m_protectionPassword, text); }
void PreferencesCloudCredentialFormModel::setConfirmProtectionPassword(const QString& text) { set(m_confirmProtectionPassword, text); }

bool PreferencesCloudCredentialFormModel::isFormValid() const
{
    switch (m_providerType) {
    case CloudProviderType::googleDrive:
        return !m_googleClientId.trimmed().isEmpty() && !m_googleClientSecret.trimmed().isEmpty() && m_authorizationSuccess;
    case CloudProviderType::awsS3:
        return filled(m_accessKey) && filled(m_secretKey) && filled(m_bucket) && filled(m_region);
    case CloudProviderType::cloudflareR2:
        return filled(m_accessKey) && filled(m_secretKey) && filled(m_bucket) && filled(m_endpoint);
    case CloudProviderType::vuroCloud:
        break;
    }
    return false;
}

bool PreferencesCloudCredentialFormModel::canAuthorize() const
{
    return !m_googleClientId.trimmed().isEmpty() && !m_googleClientSecret.trimmed().isEmpty() && !m_isAuthorizing;
}

void PreferencesCloudCredentialFormModel::appear()
{
    m_hasExistingPassword = m_d.services->hasPasswordConfigured();
    if (m_inputs.importedPayload)
        applyImportedPayload(*m_inputs.importedPayload);
    else if (m_inputs.isEditing)
        loadExistingConfig();
    emit changed();
}

void PreferencesCloudCredentialFormModel::setImportedPayload(const std::optional<CloudCredentialTransferPayload>& payload)
{
    m_inputs.importedPayload = payload;
    if (!payload)
        return;
    applyImportedPayload(*payload);
    emit changed();
}

void PreferencesCloudCredentialFormModel::loadExistingConfig()
{
    const std::optional<CloudConfiguration> config = m_d.services->loadConfiguration();
    if (!config)
        return;
    m_providerType = config->providerType;
    m_bucket = config->bucket;
    m_region = config->region;
    m_endpoint = config->endpoint.value_or(QString());
    m_customDomain = config->customDomain.value_or(QString());
    m_expireTime = config->expireTime;
    const quint64 load = ++m_load;
    const QPointer<PreferencesCloudCredentialFormModel> self(this);
    // A Google Drive setup keeps its client id and secret in items of their own.
    m_d.services->loadCredentials(config->providerType, [self, load, config = *config](CloudCredentialFormServices::StoredCredentials stored) {
        if (!self || load != self->m_load)
            return;
        if (config.providerType == CloudProviderType::googleDrive) {
            self->m_googleClientId = stored.accessKey;
            self->m_googleClientSecret = stored.secretKey;
            self->m_googleFolderName = config.bucket;
            if (stored.googleRefreshToken && !stored.googleRefreshToken->isEmpty()) {
                self->m_googleRefreshToken = *stored.googleRefreshToken;
                self->m_authorizationSuccess = true;
            }
        } else {
            self->m_accessKey = stored.accessKey;
            self->m_secretKey = stored.secretKey;
        }
        emit self->changed();
    });
}

void PreferencesCloudCredentialFormModel::applyImportedPayload(const CloudCredentialTransferPayload& payload)
{
    ++m_load;  // a saved setup still loading gives way
    const CloudConfiguration& c = payload.configuration;
    m_providerType = c.providerType;
    m_bucket = c.bucket;
    m_region = c.region;
    m_endpoint = c.endpoint.value_or(QString());
    m_customDomain = c.customDomain.value_or(QString());
    m_expireTime = c.expireTime;
    m_accessKey = payload.accessKey;
    m_secretKey = payload.secretKey;
    if (c.providerType == CloudProviderType::googleDrive) {
        m_googleClientId = payload.googleClientId.value_or(payload.accessKey);
        m_googleClientSecret = payload.googleClientSecret.value_or(payload.secretKey);
        m_googleFolderName = c.bucket;
        m_googleRefreshToken = payload.googleRefreshToken.value_or(QString());
        m_authorizationSuccess = !m_googleRefreshToken.isEmpty();
    }
    m_validationError.reset();
    m_validationSuccess = false;
}

CloudConfiguration PreferencesCloudCredentialFormModel::configuration() const
{
    if (isGoogleDrive())
        return CloudConfiguration {CloudProviderType::googleDrive, trimBlanks(m_googleFolderName), QString(), std::nullopt, std::nullopt,
                                   CloudExpireTime::permanent};
    return CloudConfiguration {m_providerType, trimBlanks(m_bucket), trimBlanks(m_region), unlessEmpty(trimBlanks(m_endpoint)),
                               unlessEmpty(trimBlanks(m_customDomain)), m_expireTime};
}

CloudCredentialFormServices::StoredCredentials PreferencesCloudCredentialFormModel::keys() const
{
    if (isGoogleDrive())
        return {m_googleClientId.trimmed(), m_googleClientSecret.trimmed(), m_googleRefreshToken};
    return {m_accessKey.trimmed(), m_secretKey.trimmed(), std::nullopt};
}

void PreferencesCloudCredentialFormModel::handleSave()
{
    if (!canSave())
        return;
    if (!m_protectionPassword.isEmpty()) {
        if (m_protectionPassword != m_confirmProtectionPassword)
            return failRun(L10n::CloudSettings::protectionPasswordsDoNotMatch());
        if (perceivedLength(m_protectionPassword) < minimumPasswordLength)
            return failRun(L10n::CloudSettings::protectionPasswordMinimumLength(minimumPasswordLength));
    }
    if (!m_protectionPassword.isEmpty() || m_hasExistingPassword || m_d.defaults.get(CloudSettingKeys::passwordSkipped))
        return saveAndTest();
    set(m_showSkipPasswordWarning, true);
    emit skipPasswordWarningRequested();
}

void PreferencesCloudCredentialFormModel::skipPassword()
{
    set(m_showSkipPasswordWarning, false);
    m_d.defaults.set(CloudSettingKeys::passwordSkipped, true);
    saveAndTest();
}

void PreferencesCloudCredentialFormModel::keepPassword() { set(m_showSkipPasswordWarning, false); }

void PreferencesCloudCredentialFormModel::cancel()
{
    if (m_run) {
        m_run->cancelled = true;
        m_run.reset();
        m_isValidating = false;
        emit changed();
    }
    if (m_inputs.onCancel)
        m_inputs.onCancel();
}

bool PreferencesCloudCredentialFormModel::isCurrent(const std::shared_ptr<Run>& run) const
{
    return m_run == run && !run->cancelled;
}

void PreferencesCloudCredentialFormModel::failRun(const QString& message)
{
    m_validationError = message;
    m_isValidating = false;
    m_run.reset();
    emit changed();
}

void PreferencesCloudCredentialFormModel::saveAndTest()
{
    if (m_isValidating)
        return;
    m_validationError.reset();
    m_validationSuccess = false;
    m_showLimitedPermissionWarning = false;
    m_isValidating = true;
    auto run = std::make_shared<Run>(Run {configuration(), keys(), m_protectionPassword});
    m_run = run;
    emit changed();

    const QPointer<PreferencesCloudCredentialFormModel> self(this);
    m_d.services->validateCredentials(run->config, run->keys.accessKey, run->keys.secretKey, run->keys.googleRefreshToken,
        [self, run](std::expected<void, CloudError> result) {
            // A cancelled run, or a form that is gone, stores nothing.
            if (!self || !self->isCurrent(run))
                return;
            if (!result)
                return self->failRun(result.error().description());
            self->lifecycleStep(run);
        });
}

void PreferencesCloudCredentialFormModel::lifecycleStep(std::shared_ptr<Run> run)
{
    if (run->config.providerType == CloudProviderType::googleDrive)
        return saveStep(run);
    const QPointer<PreferencesCloudCredentialFormModel> self(this);
    m_d.services->applyLifecycleRule(run->config, run->keys.accessKey, run->keys.secretKey, [self, run](std::expected<void, CloudError> result) {
        if (!self || !self->isCurrent(run))
            return;
        if (!result) {
            // Without a rule to set, a permanent expiry loses no clean-up.
            if (!isPermanent(run->config.expireTime))
                self->m_showLimitedPermissionWarning = true;
            self->m_d.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud,
                u"Cloud lifecycle rule update failed during setup; continuing without it"_s,
                {{u"error"_s, result.error().description()}});
        }
        self->saveStep(run);
    });
}

void PreferencesCloudCredentialFormModel::saveStep(std::shared_ptr<Run> run)
{
    const QPointer<PreferencesCloudCredentialFormModel> self(this);
    std::shared_ptr<CloudCredentialFormServices> services = m_d.services;
    UserDefaults* defaults = &m_d.defaults;
    // From here the run completes its storing even when the form goes; it reports only to a live one.
    services->saveConfiguration(run->config, run->keys.accessKey, run->keys.secretKey, run->keys.googleRefreshToken,
        [self, run, services, defaults](std::expected<void, CloudError> saved) {
            if (!saved) {
                if (self && self->isCurrent(run))
                    self->failRun(saved.error().description());
                return;
            }
            if (run->password.isEmpty()) {
                services->refreshUsage();
                if (self)
                    self->finishRun(run);
                return;
            }
            services->savePassword(run->password, [self, run, services, defaults](std::expected<void, CloudError> stored) {
                if (!stored) {
                    if (self && self->isCurrent(run))
                        self->failRun(L10n::CloudSettings::configurationSavedButPasswordSetupFailed(stored.error().description()));
                    return;
                }
                defaults->remove(CloudSettingKeys::passwordSkipped);
                services->refreshUsage();
                if (!self)
                    return;
                self->m_hasExistingPassword = true;
                self->finishRun(run);
            });
        });
}

void PreferencesCloudCredentialFormModel::finishRun(std::shared_ptr<Run> run)
{
    if (!isCurrent(run)) {
        emit changed();
        return;
    }
    m_validationSuccess = true;
    m_isValidating = false;
    emit changed();
    const QPointer<PreferencesCloudCredentialFormModel> self(this);
    m_d.scheduler.after(successPause, [self, run] {
        if (!self || !self->isCurrent(run))
            return;
        self->m_run.reset();
        if (self->m_inputs.onSave)
            self->m_inputs.onSave();
    }, this);
}

void PreferencesCloudCredentialFormModel::startGoogleAuthorization()
{
    if (!canAuthorize())
        return;
    m_validationError.reset();
    m_isAuthorizing = true;
    m_authorizationSuccess = false;
    emit changed();
    const quint64 authorization = ++m_authorization;
    const QPointer<PreferencesCloudCredentialFormModel> self(this);
    std::shared_ptr<CloudCredentialFormServices> services = m_d.services;
    const auto fail = [](PreferencesCloudCredentialFormModel* model, const CloudError& error) {
        model->m_validationError = error.description();
        model->m_isAuthorizing = false;
        emit model->changed();
    };
    services->authorizeGoogle(m_googleClientId.trimmed(), m_googleClientSecret.trimmed(),
        [self, authorization, services, fail](std::expected<GoogleDriveTokens, CloudError> tokens) {
            if (!self || authorization != self->m_authorization)
                return;
            if (!tokens)
                return fail(self, tokens.error());
            self->m_googleRefreshToken = tokens->refreshToken;
            services->fetchGoogleEmail(tokens->accessToken, [self, authorization, fail](std::expected<QString, CloudError> email) {
                if (!self || authorization != self->m_authorization)
                    return;
                if (!email)
                    return fail(self, email.error());
                self->m_googleUserEmail = *email;
                self->m_authorizationSuccess = true;
                self->m_isAuthorizing = false;
                emit self->changed();
            });
        });
}
