#include "Services/Cloud/VuroCloudDeviceIdentity.h"

#include "Platform/Desktop/Keychain.h"
#include "Services/Cloud/VuroCloudAPI.h"
#include "Services/Cloud/CloudJson.h"
#include "Services/Cloud/VuroCloudTokenStoring.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Network/URLSessionProtocol.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QPointer>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcVuroCloudIdentity, "dezavovuru.VuroCloudDeviceIdentity")

namespace {

// The token of a registration reply: status 200-299 and {"token": "<non-empty>"}.
VuroCloudDeviceIdentity::TokenResult registrationToken(const URLSessionProtocol::Result& result)
{
    if (!result)
        return std::unexpected(CloudError::networkError(result.error()));
    if (result->statusCode < 200 || result->statusCode > 299)
        return std::unexpected(VuroCloudAPI::error(result->statusCode, result->body));
    const std::optional<QJsonObject> reply = CloudJson::object(result->body);
    const std::optional<QString> token = reply ? CloudJson::string(*reply, u"token") : std::nullopt;
    if (!token || token->isEmpty())
        return std::unexpected(CloudError::invalidResponse());
    return *token;
}

} // namespace

VuroCloudDeviceIdentity::VuroCloudDeviceIdentity(std::optional<QUrl> baseURL, URLSessionProtocol& session,
                                                 VuroCloudTokenStoring& tokenStore, std::optional<QString> appVersion,
                                                 DiagnosticLogger& logger)
    : m_baseURL(std::move(baseURL)), m_session(session), m_tokenStore(tokenStore), m_appVersion(std::move(appVersion)),
      m_logger(logger)
{
}

VuroCloudDeviceIdentity& VuroCloudDeviceIdentity::shared()
{
    return ProcessWiring<&VuroCloudDeviceIdentity::shared>::make();
}

void VuroCloudDeviceIdentity::existingToken(std::function<void(ExistingTokenResult)> done)
{
    if (m_cachedToken) {
        QMetaObject::invokeMethod(this, [done = std::move(done), token = *m_cachedToken] { done(token); }, Qt::QueuedConnection);
        return;
    }
    m_tokenStore.loadToken([self = QPointer(this), done = std::move(done)](VuroCloudTokenStoring::LoadResult result) {
        if (!self)
            return;
        if (result && *result)
            self->m_cachedToken = **result;
        QMetaObject::invokeMethod(self, [done, result] { done(result); }, Qt::QueuedConnection);
    });
}

void VuroCloudDeviceIdentity::token(TokenCompletion done)
{
    existingToken([this, done = std::move(done)](ExistingTokenResult existing) {
        if (!existing)
            return done(std::unexpected(existing.error()));
        if (*existing)
            return done(**existing);
        // The store may have answered after a registration that ran meanwhile.
        if (m_cachedToken)
            return done(*m_cachedToken);
        registerDevice(done, false);
    });
}

void VuroCloudDeviceIdentity::renewToken(const QString& rejected, TokenCompletion done)
{
    if (m_registration) {
        m_registration->push_back(std::move(done));
        return;
    }
    if (m_cachedToken && *m_cachedToken != rejected)
        return answer(std::move(done), *m_cachedToken);
    qCInfo(lcVuroCloudIdentity) << "Vuro Cloud device token rejected; registering again";
    m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::cloud, u"Vuro Cloud device token rejected; registering again"_s);
    m_cachedToken.reset();
    registerDevice(std::move(done), true);
}

void VuroCloudDeviceIdentity::registerDevice(TokenCompletion done, bool forgetStoredToken)
{
    if (m_registration) {
        m_registration->push_back(std::move(done));
        return;
    }
    m_registration.emplace().push_back(std::move(done));
    if (!forgetStoredToken)
        return requestRegistration();
    m_tokenStore.deleteToken([self = QPointer(this)] {
        if (self)
            self->requestRegistration();
    });
}

void VuroCloudDeviceIdentity::requestRegistration()
{
    if (!m_baseURL)
        return registered(std::unexpected(CloudError::notConfigured()));
    URLRequest request;
    request.request = QNetworkRequest(VuroCloudAPI::url(*m_baseURL, {u"v1"_s, u"devices"_s}));
    request.method = "POST";
    request.request.setRawHeader("Content-Type", "application/json");
    if (m_appVersion)
        request.body = QJsonDocument(QJsonObject{{u"appVersion"_s, *m_appVersion}}).toJson(QJsonDocument::Compact);
    m_session.data(request, [self = QPointer(this)](URLSessionProtocol::Result result) {
        if (self)
            self->registered(registrationToken(result));
    });
}

void VuroCloudDeviceIdentity::registered(TokenResult result)
{
    if (!result)
        return finishRegistration(result);
    m_cachedToken = *result;
    m_tokenStore.saveToken(*result, [self = QPointer(this), result](VuroCloudTokenStoring::SaveResult saved) {
        if (!self)
            return;
        // The token in memory still serves this process; the next start registers again.
        if (!saved)
            self->m_logger.logError(DiagnosticLogCategory::cloud, saved.error(), u"Vuro Cloud device token could not be saved to Keychain"_s);
        self->m_logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Vuro Cloud device registered"_s);
        self->finishRegistration(result);
    });
}

void VuroCloudDeviceIdentity::finishRegistration(const TokenResult& result)
{
    std::vector<TokenCompletion> waiting = std::move(*m_registration);
    m_registration.reset();
    for (TokenCompletion& done : waiting)
        answer(std::move(done), result);
}

void VuroCloudDeviceIdentity::answer(TokenCompletion done, TokenResult result)
{
    QMetaObject::invokeMethod(this, [done = std::move(done), result = std::move(result)] { done(result); }, Qt::QueuedConnection);
}
