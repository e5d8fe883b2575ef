#pragma once

#include "Services/Cloud/CloudError.h"
#include "Services/Cloud/GoogleDriveTokens.h"
#include "Services/Cloud/GoogleOAuthLoopbackListener.h"

#include <QString>

#include <expected>
#include <functional>
#include <optional>

class DelayScheduler;
class URLSessionProtocol;
class UrlOpener;

// Obtains and renews the tokens of the user's own Google OAuth client: the browser authorisation
// with PKCE (S256) and a loopback redirect, the code exchange, the renewal of an access token and
// the look-up of the account's e-mail address. It keeps no tokens.
//
// Threads: GUI thread. Every completion runs once, on the GUI thread, on a later turn than the
// call. One browser authorisation runs at a time; a new one ends the one still waiting with an
// error. Renewals and e-mail look-ups are single requests and may run side by side. Destroying
// the service drops the answer of an authorisation still waiting for its redirect.
class GoogleDriveOAuthService final : public GoogleTokenRefreshing {
public:
    struct PKCE {
        QString verifier;   // 64 characters of "A-Z a-z 0-9 - . _ ~"
        QString challenge;  // base64url of the verifier's SHA-256, 43 characters
    };
    using TokensCompletion = GoogleTokenRefreshing::Completion;
    using EmailCompletion = std::function<void(std::expected<QString, CloudError>)>;

    // `session` sends the token and user-information requests; `opener` shows the consent page;
    // `scheduler` runs the listener's time limits and the stop after a code.
    GoogleDriveOAuthService(URLSessionProtocol& session, GoogleEndpoints endpoints, UrlOpener& opener,
                            DelayScheduler& scheduler);

    // The process's service over Google's endpoints (App's wiring builds it).
    static GoogleDriveOAuthService& shared();

    // Opens Google's consent page in the browser, waits up to 120 seconds for its redirect to
    // 127.0.0.1 and exchanges the code for tokens.
    void startAuthorization(const QString& clientId, const QString& clientSecret, TokensCompletion done);
    // A new access token; the result keeps `refreshToken` unless Google sends another one.
    void refreshAccessToken(const QString& refreshToken, const QString& clientId, const QString& clientSecret,
                            TokensCompletion done) override;
    // The e-mail address of the account `accessToken` belongs to.
    void fetchUserEmail(const QString& accessToken, EmailCompletion done);
    // None only when the system's random source fails.
    static std::optional<PKCE> generatePKCE();
    // The S256 challenge of `verifier` (RFC 7636).
    static QString codeChallenge(const QString& verifier);

private:
    void exchangeCodeForTokens(const QString& code, const QString& verifier, const QString& clientId,
                               const QString& clientSecret, const QString& redirectUri, TokensCompletion done);

    URLSessionProtocol& m_session;
    GoogleEndpoints m_endpoints;
    UrlOpener& m_opener;
    DelayScheduler& m_scheduler;
    GoogleOAuthLoopbackListener m_listener;
};
