#include "Services/Cloud/GoogleDriveOAuthService.h"

#include "Platform/Core/Crypto.h"
#include "Platform/Core/DelayScheduler.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Services/Network/URLSessionProtocol.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/CloudOperation.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QStringDecoder>
#include <QStringList>

#include <cmath>
#include <limits>
#include <utility>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

Q_LOGGING_CATEGORY(lcOAuth, "dezavovuru.GoogleDriveOAuthService")

constexpr QStringView verifierAlphabet = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
constexpr int verifierLength = 64;
constexpr int stateBytes = 32;
const QString scopes =
    u"https://www.googleapis.com/auth/drive.file https://www.googleapis.com/auth/userinfo.email"_s;

using Fields = QList<QPair<QString, QString>>;

QUrl endpoint(QUrl origin, const QString& path)
{
    origin.setPath(path);
    return origin;
}

// Names as they are, values percent-encoded from UTF-8 leaving only RFC 3986's unreserved
// characters, so "/", "+", "&", "=" and ":" in a value arrive intact.
QByteArray encoded(const Fields& fields)
{
    QByteArrayList pairs;
    for (const auto& [name, value] : fields)
        pairs << name.toUtf8() + '=' + QUrl::toPercentEncoding(value);
    return pairs.join('&');
}

std::optional<QUrl> authorizationURL(const GoogleEndpoints& endpoints, const QString& clientId,
                                     const QString& redirectUri, const QString& challenge, const QString& state)
{
    QUrl url = endpoint(endpoints.authorization, u"/o/oauth2/v2/auth"_s);
    url.setQuery(QString::fromLatin1(encoded({
                     {u"response_type"_s, u"code"_s},
                     {u"client_id"_s, clientId},
                     {u"redirect_uri"_s, redirectUri},
                     {u"scope"_s, scopes},
                     {u"access_type"_s, u"offline"_s},
                     {u"prompt"_s, u"consent"_s},
                     {u"code_challenge"_s, challenge},
                     {u"code_challenge_method"_s, u"S256"_s},
                     {u"state"_s, state},
                 })),
                 QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

// The reply of the token endpoint: "access_token", "expires_in" (an integer) and "token_type" are
// required, "refresh_token" may be absent; other keys are ignored.
struct TokenResponse {
    QString accessToken;
    std::optional<QString> refreshToken;
    int expiresIn = 0;
};

std::optional<TokenResponse> decodeTokenResponse(const QByteArray& body)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject object = document.object();
    const QJsonValue access = object.value(u"access_token"), expires = object.value(u"expires_in"),
                     type = object.value(u"token_type"), refresh = object.value(u"refresh_token");
    if (!access.isString() || !type.isString() || !expires.isDouble())
        return std::nullopt;
    const double seconds = expires.toDouble();
    if (seconds != std::trunc(seconds) || seconds < std::numeric_limits<int>::min() ||
        seconds > std::numeric_limits<int>::max())
        return std::nullopt;
    TokenResponse response{access.toString(), std::nullopt, int(seconds)};
    if (refresh.isString())
        response.refreshToken = refresh.toString();
    else if (!refresh.isUndefined() && !refresh.isNull())
        return std::nullopt;
    return response;
}

QString utf8OrEmpty(const QByteArray& bytes)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = decoder.decode(bytes);
    return decoder.hasError() ? QString() : text;
}

// What differs between the code exchange and the renewal.
struct TokenGrant {
    const char* failureLog;    // with the status and the body
    QString failureMessage;    // followed by the body
    // Renewal: the token the result keeps when the reply carries none. Exchange: none, and a reply
    // without a refresh token fails.
    std::optional<QString> keptRefreshToken;
};

void requestTokens(URLSessionProtocol& session, const QUrl& tokenEndpoint, const Fields& fields, TokenGrant grant,
                   GoogleDriveOAuthService::TokensCompletion done)
{
    URLRequest request;
    request.request = QNetworkRequest(tokenEndpoint);
    request.method = "POST";
    request.body = encoded(fields);
    request.request.setHeader(QNetworkRequest::ContentTypeHeader, u"application/x-www-form-urlencoded"_s);
    session.data(request, [grant = std::move(grant), done = std::move(done)](URLSessionProtocol::Result result) {
        if (!result) {
            done(std::unexpected(CloudError::networkError(result.error())));
            return;
        }
        if (result->statusCode != 200) {
            const QString body = utf8OrEmpty(result->body);
            qCCritical(lcOAuth, grant.failureLog, long(result->statusCode), qUtf8Printable(body));
            done(std::unexpected(CloudError::uploadFailed(result->statusCode, grant.failureMessage + body)));
            return;
        }
        const std::optional<TokenResponse> reply = decodeTokenResponse(result->body);
        if (!reply) {
            done(std::unexpected(CloudError::invalidResponse()));
            return;
        }
        const std::optional<QString> refreshToken = reply->refreshToken ? reply->refreshToken : grant.keptRefreshToken;
        if (!refreshToken) {
            done(std::unexpected(CloudError::signingFailed(
                u"No refresh token received. Ensure prompt=consent or access_type=offline is set."_s)));
            return;
        }
        done(GoogleDriveTokens{reply->accessToken, *refreshToken, reply->expiresIn});
    });
}

} // namespace

GoogleDriveOAuthService::GoogleDriveOAuthService(URLSessionProtocol& session, GoogleEndpoints endpoints,
                                                 UrlOpener& opener, DelayScheduler& scheduler)
    : m_session(session), m_endpoints(std::move(endpoints)), m_opener(opener), m_scheduler(scheduler),
      m_listener(scheduler)
{
}

GoogleDriveOAuthService& GoogleDriveOAuthService::shared()
{
    return ProcessWiring<&GoogleDriveOAuthService::shared>::make();
}

std::optional<GoogleDriveOAuthService::PKCE> GoogleDriveOAuthService::generatePKCE()
{
    QString verifier;
    verifier.reserve(verifierLength);
    for (int i = 0; i < verifierLength; ++i) {
        const std::optional<quint64> index = Crypto::uniformRandom(quint64(verifierAlphabet.size()));
        if (!index)
            return std::nullopt;
        verifier += verifierAlphabet[qsizetype(*index)];
    }
    return PKCE{verifier, codeChallenge(verifier)};
}

QString GoogleDriveOAuthService::codeChallenge(const QString& verifier)
{
    return QString::fromLatin1(Crypto::base64Url(Crypto::sha256(verifier.toUtf8())));
}

void GoogleDriveOAuthService::startAuthorization(const QString& clientId, const QString& clientSecret,
                                                 TokensCompletion done)
{
    const std::optional<PKCE> pkce = generatePKCE();
    const auto started = m_listener.startListener();
    if (!started) {
        QMetaObject::invokeMethod(
            &m_listener, [done, error = started.error()] { done(std::unexpected(error)); }, Qt::QueuedConnection);
        return;
    }
    const GoogleOAuthLoopbackListener::Run run = started->run;
    const QString redirectUri = u"http://127.0.0.1:%1"_s.arg(started->port);
    const std::optional<QByteArray> stateBytesDrawn = Crypto::randomBytes(stateBytes);
    const QString state = stateBytesDrawn ? QString::fromLatin1(Crypto::base64Url(*stateBytesDrawn)) : QString();
    const QString verifier = pkce ? pkce->verifier : QString();

    const SafeContinuation wait(&m_listener, [=, this](SafeContinuation::Result code) {
        if (!code) {
            m_listener.stopListener(run);
            done(std::unexpected(code.error()));
            return;
        }
        // The browser may still ask for its favicon; the stop acts on this listener only.
        m_scheduler.after(1s, [this, run] { m_listener.stopListener(run); }, &m_listener);
        exchangeCodeForTokens(*code, verifier, clientId, clientSecret, redirectUri, done);
    });
    m_listener.awaitRedirect(state, wait);

    const std::optional<QUrl> url = pkce && stateBytesDrawn
                                        ? authorizationURL(m_endpoints, clientId, redirectUri, pkce->challenge, state)
                                        : std::nullopt;
    if (!url) {
        wait.resumeThrowing(CloudError::signingFailed(u"Could not construct authorization URL"_s));
        return;
    }
    // The URL names the client and the redirect port: kept out of the log.
    qCInfo(lcOAuth, "Opening authorization URL: %s", "<private>");
    // No browser to hand the URL to (a desktop without one set): the wait would only time out.
    if (!m_opener.open(*url))
        wait.resumeThrowing(CloudError::signingFailed(L10n::CloudOperation::noBrowserForSignIn()));
}

void GoogleDriveOAuthService::exchangeCodeForTokens(const QString& code, const QString& verifier,
                                                    const QString& clientId, const QString& clientSecret,
                                                    const QString& redirectUri, TokensCompletion done)
{
    requestTokens(m_session, endpoint(m_endpoints.token, u"/token"_s),
                  {
                      {u"code"_s, code},
                      {u"client_id"_s, clientId},
                      {u"client_secret"_s, clientSecret},
                      {u"redirect_uri"_s, redirectUri},
                      {u"grant_type"_s, u"authorization_code"_s},
                      {u"code_verifier"_s, verifier},
                  },
                  {"Token exchange failed: %ld, body: %s", u"Token exchange failed: "_s, std::nullopt}, std::move(done));
}

void GoogleDriveOAuthService::refreshAccessToken(const QString& refreshToken, const QString& clientId,
                                                 const QString& clientSecret, TokensCompletion done)
{
    requestTokens(m_session, endpoint(m_endpoints.token, u"/token"_s),
                  {
                      {u"grant_type"_s, u"refresh_token"_s},
                      {u"refresh_token"_s, refreshToken},
                      {u"client_id"_s, clientId},
                      {u"client_secret"_s, clientSecret},
                  },
                  {"Token refresh failed: %ld, body: %s", u"Token refresh failed: "_s, refreshToken}, std::move(done));
}

void GoogleDriveOAuthService::fetchUserEmail(const QString& accessToken, EmailCompletion done)
{
    URLRequest request;
    request.request = QNetworkRequest(endpoint(m_endpoints.userInfo, u"/oauth2/v2/userinfo"_s));
    request.request.setRawHeader("Authorization", "Bearer " + accessToken.toUtf8());
    m_session.data(request, [done = std::move(done)](URLSessionProtocol::Result result) {
        if (!result) {
            done(std::unexpected(CloudError::networkError(result.error())));
            return;
        }
        if (result->statusCode == 200) {
            const QJsonDocument document = QJsonDocument::fromJson(result->body);
            if (const QJsonValue email = document.object().value(u"email"); document.isObject() && email.isString()) {
                done(email.toString());
                return;
            }
        }
        done(std::unexpected(CloudError::invalidResponse()));
    });
}
