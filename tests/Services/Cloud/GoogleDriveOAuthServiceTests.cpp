#include "Platform/Core/Crypto.h"
#include "Platform/Desktop/UrlOpener.h"
#include "Services/Cloud/GoogleDriveOAuthService.h"
#include "Services/Network/NetworkURLSession.h"
#include "support/LoopbackHttpServer.h"
#include "support/ManualDelayScheduler.h"
#include "support/RawHttpClient.h"

#include <QNetworkAccessManager>
#include <QTest>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

using TokensResult = std::expected<GoogleDriveTokens, CloudError>;

class RecordingUrlOpener final : public UrlOpener {
public:
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        return opens;
    }
    std::vector<QUrl> opened;
    bool opens = true;
};

// Names and decoded values of a query or form body, in order.
std::vector<std::pair<QString, QString>> pairsOf(const QByteArray& encoded)
{
    std::vector<std::pair<QString, QString>> pairs;
    for (const QByteArray& pair : encoded.split('&')) {
        const qsizetype equals = pair.indexOf('=');
        pairs.emplace_back(QString::fromUtf8(pair.left(equals)), QUrl::fromPercentEncoding(pair.mid(equals + 1)));
    }
    return pairs;
}

std::map<QString, QString> mapOf(const QByteArray& encoded)
{
    const auto pairs = pairsOf(encoded);
    return {pairs.begin(), pairs.end()};
}

LoopbackHttpServer::Reply json(int status, const QByteArray& body)
{
    return {status, body, {}, "application/json"};
}

template <typename T>
T await(std::optional<T>& result)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return result.has_value(); }, 20000));
    return result.value_or(std::unexpected(CloudError::notConfigured()));
}

// The token endpoint answers `reply`; the call ends with `expected`.
struct TokenCase {
    const char* name;
    LoopbackHttpServer::Reply reply;
    TokensResult expected;
};

class GoogleDriveOAuth : public ::testing::Test {
protected:
    LoopbackHttpServer google;
    QNetworkAccessManager manager;
    NetworkURLSession session{manager};
    RecordingUrlOpener browser;
    ManualDelayScheduler scheduler;
    GoogleDriveOAuthService service{session, endpoints(), browser, scheduler};

    GoogleEndpoints endpoints() const
    {
        const QUrl origin = google.url(QString());
        return {origin, origin, origin, origin, origin};
    }

    // What the browser was sent to: the query's items in order.
    std::vector<std::pair<QString, QString>> consentQuery(std::size_t index = 0) const
    {
        return pairsOf(browser.opened.at(index).query(QUrl::FullyEncoded).toLatin1());
    }

    QString consentItem(const QString& name, std::size_t index = 0) const
    {
        for (const auto& [n, v] : consentQuery(index))
            if (n == name)
                return v;
        return {};
    }

    quint16 redirectPort(std::size_t index = 0) const { return QUrl(consentItem(u"redirect_uri"_s, index)).port(); }

    // The browser coming back from Google with `query` (its own state added unless given).
    RawHttpReply redirect(const QByteArray& query, std::size_t index = 0)
    {
        QByteArray target = "/?" + query;
        if (!query.contains("state="))
            target += "&state=" + consentItem(u"state"_s, index).toLatin1();
        return sendRawHttp(redirectPort(index), "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n",
                           [this] { scheduler.advance(500ms); });
    }

    // A whole authorisation whose token endpoint answers `reply`.
    TokensResult authorize(const LoopbackHttpServer::Reply& reply, const QByteArray& code = "c0de")
    {
        google.script = [reply](const LoopbackHttpServer::Received&) { return reply; };
        std::optional<TokensResult> result;
        service.startAuthorization(u"client-id"_s, u"s3cr/t+&="_s, [&](TokensResult r) { result = std::move(r); });
        EXPECT_EQ(browser.opened.size(), 1u);
        if (browser.opened.empty())
            return std::unexpected(CloudError::notConfigured());
        EXPECT_EQ(redirect("code=" + code).status(), 200);
        return await(result);
    }
};

} // namespace

TEST(GoogleDriveOAuthPKCE, VerifiersAndChallengesHaveTheirForm)
{
    EXPECT_EQ(GoogleDriveOAuthService::codeChallenge(u"dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk"_s),
              u"E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM"_s);
    const QString alphabet = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~"_s;
    QString seen;
    for (int i = 0; i < 50; ++i) {
        const auto pkce = GoogleDriveOAuthService::generatePKCE();
        ASSERT_TRUE(pkce.has_value());
        EXPECT_EQ(pkce->verifier.size(), 64);
        for (const QChar c : pkce->verifier) {
            EXPECT_TRUE(alphabet.contains(c)) << pkce->verifier;
            if (!seen.contains(c))
                seen += c;
        }
        EXPECT_EQ(pkce->challenge.size(), 43);
        EXPECT_EQ(pkce->challenge, GoogleDriveOAuthService::codeChallenge(pkce->verifier));
    }
    EXPECT_EQ(seen.size(), alphabet.size());  // 3200 draws miss one of 66 characters with odds of 1e-19
}

TEST_F(GoogleDriveOAuth, AuthorizesThroughTheBrowserAndExchangesTheCode)
{
    const TokensResult tokens = authorize(json(200, R"({"access_token":"ya29.a","refresh_token":"1//r","expires_in":3599,
        "token_type":"Bearer","scope":"x"})"),
                                          "4%2F0Ab%2Bc%26d%3De%3Af");
    ASSERT_TRUE(tokens.has_value()) << tokens.error().description();
    EXPECT_EQ(*tokens, (GoogleDriveTokens{u"ya29.a"_s, u"1//r"_s, 3599}));

    const QUrl consent = browser.opened.front();
    EXPECT_EQ(consent.path(), u"/o/oauth2/v2/auth"_s);
    EXPECT_TRUE(consent.query(QUrl::FullyEncoded).contains(u"drive.file%20https"_s));
    std::vector<QString> names;
    for (const auto& [name, value] : consentQuery())
        names.push_back(name);
    EXPECT_EQ(names, (std::vector<QString>{u"response_type"_s, u"client_id"_s, u"redirect_uri"_s, u"scope"_s,
                                           u"access_type"_s, u"prompt"_s, u"code_challenge"_s,
                                           u"code_challenge_method"_s, u"state"_s}));
    EXPECT_EQ(consentItem(u"response_type"_s), u"code"_s);
    EXPECT_EQ(consentItem(u"client_id"_s), u"client-id"_s);
    EXPECT_EQ(consentItem(u"redirect_uri"_s), u"http://127.0.0.1:%1"_s.arg(redirectPort()));
    EXPECT_EQ(consentItem(u"scope"_s),
              u"https://www.googleapis.com/auth/drive.file https://www.googleapis.com/auth/userinfo.email"_s);
    EXPECT_EQ(consentItem(u"access_type"_s), u"offline"_s);
    EXPECT_EQ(consentItem(u"prompt"_s), u"consent"_s);
    EXPECT_EQ(consentItem(u"code_challenge_method"_s), u"S256"_s);
    EXPECT_EQ(consentItem(u"state"_s).size(), 43);
    EXPECT_FALSE(consent.toString().contains(u"s3cr"_s));

    ASSERT_EQ(google.received.size(), 1u);
    const auto& exchange = google.received.front();
    EXPECT_EQ(exchange.method, "POST");
    EXPECT_EQ(exchange.path, "/token");
    EXPECT_EQ(exchange.header("Content-Type"), "application/x-www-form-urlencoded");
    EXPECT_TRUE(exchange.body.contains("code=4%2F0Ab%2Bc%26d%3De%3Af"));
    const auto form = mapOf(exchange.body);
    EXPECT_EQ(form, (std::map<QString, QString>{
                        {u"code"_s, u"4/0Ab+c&d=e:f"_s},
                        {u"client_id"_s, u"client-id"_s},
                        {u"client_secret"_s, u"s3cr/t+&="_s},
                        {u"redirect_uri"_s, consentItem(u"redirect_uri"_s)},
                        {u"grant_type"_s, u"authorization_code"_s},
                        {u"code_verifier"_s, form.contains(u"code_verifier"_s) ? form.at(u"code_verifier"_s) : QString()},
                    }));
    EXPECT_EQ(GoogleDriveOAuthService::codeChallenge(form.at(u"code_verifier"_s)), consentItem(u"code_challenge"_s));

    // The browser may still ask for its icon for a second; then the listener is gone.
    EXPECT_TRUE(acceptsConnections(redirectPort()));
    scheduler.advance(1s);
    EXPECT_FALSE(acceptsConnections(redirectPort()));
}

TEST_F(GoogleDriveOAuth, ExchangeFailuresEndTheAuthorizationAndStillStopTheListener)
{
    const TokenCase cases[] = {
        {"no refresh token", json(200, R"({"access_token":"a","expires_in":3599,"token_type":"Bearer"})"),
         std::unexpected(CloudError::signingFailed(
             u"No refresh token received. Ensure prompt=consent or access_type=offline is set."_s))},
        {"status 400, empty body", json(400, ""),
         std::unexpected(CloudError::uploadFailed(400, u"Token exchange failed: "_s))},
        {"status 401 with a body", json(401, R"({"error":"invalid_client"})"),
         std::unexpected(CloudError::uploadFailed(401, u"Token exchange failed: {\"error\":\"invalid_client\"}"_s))},
        {"no expires_in", json(200, R"({"access_token":"a","refresh_token":"r","token_type":"Bearer"})"),
         std::unexpected(CloudError::invalidResponse())},
        {"no token_type", json(200, R"({"access_token":"a","refresh_token":"r","expires_in":1})"),
         std::unexpected(CloudError::invalidResponse())},
        {"not JSON", json(200, "<html>"), std::unexpected(CloudError::invalidResponse())},
    };
    for (const TokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(authorize(c.reply), c.expected);
        EXPECT_TRUE(acceptsConnections(redirectPort()));
        scheduler.advance(1s);
        EXPECT_FALSE(acceptsConnections(redirectPort()));
        browser.opened.clear();
    }
}

TEST_F(GoogleDriveOAuth, ErrorRedirectStopsTheListenerAtOnce)
{
    std::optional<TokensResult> result;
    service.startAuthorization(u"id"_s, u"secret"_s, [&](TokensResult r) { result = std::move(r); });
    const RawHttpReply reply = redirect("error=access_denied");
    EXPECT_EQ(reply.status(), 400);
    EXPECT_TRUE(reply.body().contains("<strong>access_denied</strong>"));
    const TokensResult ended = await(result);
    ASSERT_FALSE(ended.has_value());
    EXPECT_EQ(ended.error(), CloudError::signingFailed(u"Google OAuth error: access_denied"_s));
    EXPECT_FALSE(acceptsConnections(redirectPort()));
    EXPECT_TRUE(google.received.empty());
}

TEST_F(GoogleDriveOAuth, ABrowserThatCannotBeOpenedEndsTheAuthorizationAtOnce)
{
    browser.opens = false;
    std::optional<TokensResult> result;
    service.startAuthorization(u"id"_s, u"secret"_s, [&](TokensResult r) { result = std::move(r); });
    const TokensResult ended = await(result);
    ASSERT_FALSE(ended.has_value());
    EXPECT_EQ(ended.error(), CloudError::signingFailed(u"No web browser could be opened for Google's sign-in page"_s));
    EXPECT_FALSE(acceptsConnections(redirectPort()));
}

TEST_F(GoogleDriveOAuth, NewAuthorizationEndsTheWaitingOneAndRunsOnItsOwn)
{
    google.script = [](const LoopbackHttpServer::Received&) {
        return json(200, R"({"access_token":"a2","refresh_token":"r2","expires_in":60,"token_type":"Bearer"})");
    };
    std::optional<TokensResult> first, second;
    service.startAuthorization(u"id"_s, u"secret"_s, [&](TokensResult r) { first = std::move(r); });
    service.startAuthorization(u"id"_s, u"secret"_s, [&](TokensResult r) { second = std::move(r); });
    ASSERT_EQ(browser.opened.size(), 2u);
    const TokensResult ended = await(first);
    ASSERT_FALSE(ended.has_value());
    EXPECT_EQ(ended.error(), CloudError::signingFailed(u"Authorization was cancelled because a new one started"_s));
    EXPECT_FALSE(second.has_value());

    EXPECT_EQ(redirect("code=c", 0).status(), 0);  // the first listener is gone
    EXPECT_EQ(redirect("code=c&state=" + consentItem(u"state"_s, 0).toLatin1(), 1).status(), 400);
    EXPECT_EQ(redirect("code=c", 1).status(), 200);
    const TokensResult tokens = await(second);
    ASSERT_TRUE(tokens.has_value()) << tokens.error().description();
    EXPECT_EQ(tokens->accessToken, u"a2"_s);
}

TEST_F(GoogleDriveOAuth, RefreshKeepsTheGivenTokenUnlessGoogleSendsOne)
{
    const TokenCase cases[] = {
        {"no refresh token", json(200, R"({"access_token":"a","expires_in":3599,"token_type":"Bearer"})"),
         GoogleDriveTokens{u"a"_s, u"1//old/token"_s, 3599}},
        {"a new refresh token", json(200, R"({"access_token":"b","refresh_token":"new","expires_in":10,"token_type":"B"})"),
         GoogleDriveTokens{u"b"_s, u"new"_s, 10}},
        {"refused", json(400, R"({"error":"invalid_grant"})"),
         std::unexpected(CloudError::uploadFailed(400, u"Token refresh failed: {\"error\":\"invalid_grant\"}"_s))},
        {"fractional expires_in", json(200, R"({"access_token":"a","expires_in":1.5,"token_type":"Bearer"})"),
         std::unexpected(CloudError::invalidResponse())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        google.script = [&c](const LoopbackHttpServer::Received&) { return c.reply; };
        google.received.clear();
        std::optional<TokensResult> result;
        service.refreshAccessToken(u"1//old/token"_s, u"id"_s, u"se/cret"_s, [&](TokensResult r) { result = std::move(r); });
        EXPECT_EQ(await(result), c.expected);
        ASSERT_EQ(google.received.size(), 1u);
        EXPECT_EQ(google.received.front().path, "/token");
        EXPECT_TRUE(google.received.front().body.contains("refresh_token=1%2F%2Fold%2Ftoken"));
        EXPECT_EQ(mapOf(google.received.front().body),
                  (std::map<QString, QString>{{u"grant_type"_s, u"refresh_token"_s}, {u"refresh_token"_s, u"1//old/token"_s},
                                              {u"client_id"_s, u"id"_s}, {u"client_secret"_s, u"se/cret"_s}}));
    }
}

TEST_F(GoogleDriveOAuth, TwoRenewalsAtOnceBothComplete)
{
    google.script = [](const LoopbackHttpServer::Received& request) {
        const QString token = mapOf(request.body).at(u"refresh_token"_s);
        return json(200, R"({"access_token":"for-)" + token.toUtf8() + R"(","expires_in":5,"token_type":"Bearer"})");
    };
    std::optional<TokensResult> one, two;
    service.refreshAccessToken(u"r1"_s, u"id"_s, u"s"_s, [&](TokensResult r) { one = std::move(r); });
    service.refreshAccessToken(u"r2"_s, u"id"_s, u"s"_s, [&](TokensResult r) { two = std::move(r); });
    EXPECT_EQ(await(one), (GoogleDriveTokens{u"for-r1"_s, u"r1"_s, 5}));
    EXPECT_EQ(await(two), (GoogleDriveTokens{u"for-r2"_s, u"r2"_s, 5}));
}

TEST_F(GoogleDriveOAuth, FetchesTheAccountEmail)
{
    const struct {
        const char* name;
        LoopbackHttpServer::Reply reply;
        std::expected<QString, CloudError> expected;
    } cases[] = {
        {"address", json(200, R"({"id":"1","email":"someone@example.com","verified_email":true})"), u"someone@example.com"_s},
        {"unauthorized", json(401, R"({"email":"someone@example.com"})"), std::unexpected(CloudError::invalidResponse())},
        {"no address", json(200, R"({"id":"1"})"), std::unexpected(CloudError::invalidResponse())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        google.script = [&c](const LoopbackHttpServer::Received&) { return c.reply; };
        std::optional<std::expected<QString, CloudError>> result;
        service.fetchUserEmail(u"ya29.token"_s, [&](std::expected<QString, CloudError> r) { result = std::move(r); });
        EXPECT_EQ(await(result), c.expected);
        EXPECT_EQ(google.received.back().method, "GET");
        EXPECT_EQ(google.received.back().path, "/oauth2/v2/userinfo");
        EXPECT_EQ(google.received.back().header("Authorization"), "Bearer ya29.token");
    }

    google.close();
    std::optional<std::expected<QString, CloudError>> result;
    service.fetchUserEmail(u"t"_s, [&](std::expected<QString, CloudError> r) { result = std::move(r); });
    const auto failed = await(result);
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().code, CloudError::Code::networkError);
}
