#pragma once

#include "Services/Cloud/CloudError.h"

#include <QObject>
#include <QString>
#include <QUrl>

#include <expected>
#include <functional>
#include <optional>
#include <vector>

class DiagnosticLogger;
class URLSessionProtocol;
class VuroCloudTokenStoring;

// The bearer token of this installation on the hosted service: kept in memory, persisted through
// the token store, registered ("POST v1/devices") when there is none and registered again when
// the service rejects it. At most one registration is on the wire at a time; callers that need
// one while it runs wait for the same answer.
//
// GUI thread only. Every completion runs once, on the GUI thread, on a later turn than the call.
class VuroCloudDeviceIdentity final : public QObject {
public:
    using TokenResult = std::expected<QString, CloudError>;
    using ExistingTokenResult = std::expected<std::optional<QString>, CloudError>;
    using TokenCompletion = std::function<void(TokenResult)>;

    // Without `baseURL` (a build with no hosted service) every registration fails notConfigured
    // and sends nothing. `appVersion` goes into the registration's body when known.
    VuroCloudDeviceIdentity(std::optional<QUrl> baseURL, URLSessionProtocol& session, VuroCloudTokenStoring& tokenStore,
                            std::optional<QString> appVersion, DiagnosticLogger& logger);

    // The process's identity over the build's API origin; never destroyed (App's wiring builds it).
    static VuroCloudDeviceIdentity& shared();

    // The token the installation already has, from memory or the store; never registers. A store
    // that has none is asked again next time.
    void existingToken(std::function<void(ExistingTokenResult)> done);
    // The token to send: the existing one, else a new registration.
    void token(TokenCompletion done);
    // After the service answered 401 to a request made with `rejected`: the token to retry with.
    // A token renewed since then is answered as it is; otherwise the token is forgotten (memory
    // and store) and the installation registers again.
    void renewToken(const QString& rejected, TokenCompletion done);

private:
    // Joins the registration in flight, else starts one; `forgetStoredToken` deletes the stored
    // token before the request goes out.
    void registerDevice(TokenCompletion done, bool forgetStoredToken);
    void requestRegistration();
    void registered(TokenResult result);
    void finishRegistration(const TokenResult& result);
    void answer(TokenCompletion done, TokenResult result);

    std::optional<QUrl> m_baseURL;
    URLSessionProtocol& m_session;
    VuroCloudTokenStoring& m_tokenStore;
    std::optional<QString> m_appVersion;
    DiagnosticLogger& m_logger;
    std::optional<QString> m_cachedToken;
    // Set while a registration runs: everyone waiting for it.
    std::optional<std::vector<TokenCompletion>> m_registration;
};
