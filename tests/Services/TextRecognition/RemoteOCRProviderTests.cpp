#include "Services/Network/NetworkURLSession.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "Services/TextRecognition/RemoteOCRProvider.h"
#include "support/LoopbackHttpServer.h"
#include "support/MemoryKeychain.h"
#include "support/TestLogger.h"

#include <QFutureWatcher>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QUuid kLocalModelId = QUuid::fromString(u"0f8fad5b-d9cb-469f-a165-70867728950e"_s);

CustomOCRModel localModel(const QString& baseURL, std::optional<QString> prompt = std::nullopt)
{
    const QDateTime at = QDateTime::currentDateTimeUtc();
    return {kLocalModelId, u"Local"_s, baseURL, u"vision-1"_s, std::move(prompt), true, at, at};
}

QImage picture()
{
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::darkBlue);
    return image;
}

// The provider over the real Qt session, a real keychain store in memory and a loopback server.
struct Remote {
    LoopbackHttpServer server;
    TestLogger log;
    MemoryKeychain keychain;
    OCRKeychainStore keys{keychain, log};
    QNetworkAccessManager manager;
    NetworkURLSession session{manager};

    void storeKey(const QByteArray& key)
    {
        keychain.items.insert({u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(kLocalModelId)}, key);
    }

    RemoteOCRProvider provider(std::optional<QString> prompt = std::nullopt, const QString& path = u"/v1"_s)
    {
        return RemoteOCRProvider(localModel(server.url(path).toString(), std::move(prompt)), keys, session);
    }

    OCRProvider::Outcome recognize(RemoteOCRProvider provider, OCRContentType type = OCRContentType::interfaceText)
    {
        QFuture<OCRProvider::Outcome> future = provider.recognize(OCRRequest{picture(), u"en"_s, type});
        EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 20000));
        return future.result();
    }

    RemoteOCRProvider::ConnectionOutcome test(const RemoteOCRProvider& provider)
    {
        std::optional<RemoteOCRProvider::ConnectionOutcome> outcome;
        provider.testConnection([&](RemoteOCRProvider::ConnectionOutcome o) { outcome = std::move(o); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return outcome.has_value(); }, 20000));
        return outcome.value_or(std::unexpected(RemoteOCRError::of(RemoteOCRError::Kind::invalidBaseURL)));
    }
};

QByteArray reply(const QJsonValue& content)
{
    return QJsonDocument(QJsonObject{{u"choices"_s, QJsonArray{QJsonObject{{u"message"_s, QJsonObject{{u"content"_s, content}}}}}}})
        .toJson();
}

// A session that keeps what it is asked and never answers.
struct RefusingSession final : URLSessionProtocol {
    int calls = 0;
    QList<URLRequest> requests;
    void data(const URLRequest& request, std::function<void(Result)>) override
    {
        ++calls;
        requests.append(request);
    }
    void upload(const URLRequest&, const QString&, std::shared_ptr<URLSessionUploadProgressDelegate>, std::function<void(Result)>) override
    {
        ++calls;
    }
};

TEST(RemoteOCRProvider, EndpointURLs)
{
    const struct { QString base; std::optional<QString> endpoint; } cases[] = {
        {u"  https://api.example.com/v1//  "_s, u"https://api.example.com/v1/chat/completions"_s},
        {u"https://api.example.com/v1/chat/completions/"_s, u"https://api.example.com/v1/chat/completions"_s},
        {u"https://api.example.com/v2"_s, u"https://api.example.com/v2/v1/chat/completions"_s},
        {u"https://api.example.com"_s, u"https://api.example.com/v1/chat/completions"_s},
        {u"https://api.example.com/V1"_s, u"https://api.example.com/V1/v1/chat/completions"_s},
        {u" // "_s, std::nullopt},
        {u""_s, std::nullopt},
        {u"http://exa mple.com"_s, std::nullopt},
    };
    for (const auto& c : cases) {
        const std::optional<QUrl> url = RemoteOCRProvider::endpointURL(c.base);
        EXPECT_EQ(url ? std::optional(url->toString()) : std::nullopt, c.endpoint) << c.base.toStdString();
    }
}

TEST(RemoteOCRProvider, AKeyGoesOnlyOverHttpsOrPlainHttpToThisComputer)
{
    const struct { QString url; bool permitted; } cases[] = {
        {u"https://api.example.com/v1"_s, true},   {u"HTTPS://api.example.com"_s, true},
        {u"http://127.0.0.1:8080/v1"_s, true},     {u"http://127.9.8.7/v1"_s, true},
        {u"http://[::1]:11434/v1"_s, true},        {u"http://localhost:11434"_s, true},
        {u"http://LocalHost/v1"_s, true},          {u"http://api.example.com/v1"_s, false},
        {u"http://192.168.1.5/v1"_s, false},       {u"http://localhost.example.com/v1"_s, false},
        {u"http://128.0.0.1/v1"_s, false},         {u"ftp://127.0.0.1/v1"_s, false},
        {u"file:///tmp/v1"_s, false},              {u"api.example.com/v1"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoteOCRProvider::mayCarryKey(QUrl(c.url)), c.permitted) << c.url.toStdString();

    // With a key stored, plain http elsewhere is refused before anything is sent.
    TestLogger log;
    MemoryKeychain keychain;
    keychain.items.insert({u"com.vuro.dadevoviza.ocr"_s, OCRKeychainStore::account(kLocalModelId)}, "sk-secret");
    OCRKeychainStore keys(keychain, log);
    RefusingSession session;
    const QString insecure = u"The API key is sent only over https, or over plain http to this computer"_s;
    const QString invalid = u"The custom OCR endpoint URL is invalid"_s;
    for (const auto& [base, error] : {std::pair{u"http://api.example.com/v1"_s, insecure}, std::pair{u"ftp://127.0.0.1"_s, invalid}}) {
        RemoteOCRProvider provider(localModel(base), keys, session);
        QFuture<OCRProvider::Outcome> future = provider.recognize(OCRRequest{picture(), std::nullopt, OCRContentType::interfaceText});
        ASSERT_TRUE(future.isFinished());
        ASSERT_FALSE(future.result());
        EXPECT_EQ(future.result().error().description(), error);
        std::optional<RemoteOCRProvider::ConnectionOutcome> tested;
        provider.testConnection([&](RemoteOCRProvider::ConnectionOutcome o) { tested = o; });
        ASSERT_TRUE(tested && !*tested);
        EXPECT_EQ(tested->error().description(), error);
    }
    EXPECT_EQ(session.calls, 0);
    RemoteOCRProvider blank(localModel(u" / "_s), keys, session);
    EXPECT_EQ(blank.recognize(OCRRequest{picture(), std::nullopt, OCRContentType::code}).result().error().description(), invalid);
    EXPECT_EQ(session.calls, 0);

    // Without a key it goes, bare.
    keychain.items.clear();
    RemoteOCRProvider keyless(localModel(u"http://api.example.com/v1"_s), keys, session);
    keyless.testConnection([](RemoteOCRProvider::ConnectionOutcome) {});
    ASSERT_EQ(session.calls, 1);
    EXPECT_EQ(session.requests[0].request.url(), QUrl(u"http://api.example.com/v1/chat/completions"_s));
    EXPECT_FALSE(session.requests[0].request.hasRawHeader("Authorization"));
}

TEST(RemoteOCRProvider, SendsTheImageAsAJPEGDataURLWithTheKey)
{
    Remote r;
    r.storeKey("sk-se cret");
    r.server.reply = reply(u"\nHello\n"_s);
    const OCRProvider::Outcome outcome = r.recognize(r.provider(), OCRContentType::code);
    ASSERT_TRUE(outcome) << outcome.error().description().toStdString();
    EXPECT_EQ(*outcome, (OCRResult{OCREngine::remote, u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s, u"\nHello\n"_s, {}, 1.0f}));

    ASSERT_EQ(r.server.received.size(), 1u);
    const LoopbackHttpServer::Received& sent = r.server.received[0];
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(sent.path, "/v1/chat/completions");
    EXPECT_EQ(sent.header("Authorization"), "Bearer sk-se cret");
    EXPECT_EQ(sent.header("Content-Type"), "application/json");
    const QJsonObject body = QJsonDocument::fromJson(sent.body).object();
    EXPECT_EQ(body.keys(), (QStringList{u"messages"_s, u"model"_s}));
    EXPECT_EQ(body[u"model"_s].toString(), u"vision-1"_s);
    const QJsonArray messages = body[u"messages"_s].toArray();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0][u"role"_s].toString(), u"user"_s);
    const QJsonArray content = messages[0][u"content"_s].toArray();
    ASSERT_EQ(content.size(), 2);
    EXPECT_EQ(content[0].toObject(), (QJsonObject{{u"type"_s, u"text"_s}, {u"text"_s, RemoteOCRProvider::defaultPrompt(OCRContentType::code)}}));
    EXPECT_EQ(content[1][u"type"_s].toString(), u"image_url"_s);
    const QString url = content[1][u"image_url"_s][u"url"_s].toString();
    ASSERT_TRUE(url.startsWith(u"data:image/jpeg;base64,"_s));
    const QImage decoded = QImage::fromData(QByteArray::fromBase64(url.mid(23).toLatin1()), "JPEG");
    EXPECT_EQ(decoded.size(), picture().size());
    EXPECT_NEAR(qBlue(decoded.pixel(20, 10)), 128, 6);
}

TEST(RemoteOCRProvider, PromptAndKeyCases)
{
    const struct { std::optional<QString> prompt; std::optional<QByteArray> key; QString sentPrompt; std::optional<QByteArray> authorization; } cases[] = {
        {std::nullopt, std::nullopt, RemoteOCRProvider::defaultPrompt(OCRContentType::interfaceText), std::nullopt},
        {u" \n\t "_s, QByteArray(""), RemoteOCRProvider::defaultPrompt(OCRContentType::interfaceText), std::nullopt},
        {u"  Read it.\n"_s, QByteArray("k"), u"Read it."_s, QByteArray("Bearer k")},
    };
    for (const auto& c : cases) {
        Remote r;
        if (c.key)
            r.storeKey(*c.key);
        r.server.reply = reply(u"text"_s);
        ASSERT_TRUE(r.recognize(r.provider(c.prompt)));
        ASSERT_EQ(r.server.received.size(), 1u);
        EXPECT_EQ(r.server.received[0].header("Authorization"), c.authorization);
        const QJsonObject body = QJsonDocument::fromJson(r.server.received[0].body).object();
        EXPECT_EQ(body[u"messages"_s][0][u"content"_s][0][u"text"_s].toString(), c.sentPrompt);
    }
}

TEST(RemoteOCRProvider, Answers)
{
    using K = RemoteOCRError::Kind;
    const QString notFound = u"The custom OCR endpoint returned an error (HTTP 404): Not Found"_s;
    const struct {
        int status;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        std::optional<QString> text;     // recognised
        QString error;                   // else its description
        bool connectionSucceeds;
    } cases[] = {
        {200, reply(u"plain"_s), {}, u"plain"_s, {}, true},
        {200, reply(QJsonArray{QJsonObject{{u"text"_s, u"a"_s}}, QJsonObject{{u"type"_s, u"x"_s}}, QJsonObject{{u"text"_s, u"b"_s}}}), {}, u"ab"_s, {}, true},
        {200, reply(u" \n "_s), {}, std::nullopt, RemoteOCRError::of(K::invalidResponse).description(), true},
        {200, reply(QJsonValue::Null), {}, std::nullopt, RemoteOCRError::of(K::invalidResponse).description(), false},
        {200, R"({"choices":[]})", {}, std::nullopt, RemoteOCRError::of(K::invalidResponse).description(), false},
        {200, "not json", {}, std::nullopt, RemoteOCRError::of(K::invalidResponse).description(), false},
        {401, reply(u"ignored"_s), {}, std::nullopt, u"The custom OCR endpoint rejected the request — check the API key"_s, false},
        {403, "", {}, std::nullopt, RemoteOCRError::of(K::unauthorized).description(), false},
        {404, "Not Found\n", {}, std::nullopt, notFound, false},
        {500, "", {}, std::nullopt, u"The custom OCR endpoint returned an error (HTTP 500)"_s, false},
        // A redirect is not followed: the screenshot and the key go nowhere else.
        {302, "", {{"Location", "/elsewhere"}}, std::nullopt, u"The custom OCR endpoint returned an error (HTTP 302)"_s, false},
        {307, "", {{"Location", "https://other.example.com/v1/chat/completions"}}, std::nullopt,
         u"The custom OCR endpoint returned an error (HTTP 307)"_s, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        Remote r;
        r.storeKey("sk");
        r.server.status = c.status;
        r.server.reply = c.body;
        r.server.headers.append(c.headers);
        const OCRProvider::Outcome outcome = r.recognize(r.provider());
        if (c.text) {
            ASSERT_TRUE(outcome) << outcome.error().description().toStdString();
            EXPECT_EQ(outcome->text, *c.text);
        } else {
            ASSERT_FALSE(outcome);
            EXPECT_EQ(outcome.error().description(), c.error);
            EXPECT_EQ(std::get<OCREngineError>(outcome.error().error).domain, u"RemoteOCRError"_s);
        }
        const RemoteOCRProvider::ConnectionOutcome tested = r.test(r.provider());
        EXPECT_EQ(tested.has_value(), c.connectionSucceeds);
        if (!tested && !c.text) {
            EXPECT_EQ(tested.error().description(), c.error);
        }
        EXPECT_EQ(r.server.received.size(), 2u);
    }
}

TEST(RemoteOCRProvider, ConnectionTestSendsTheWhiteProbeWithTheModelsPrompt)
{
    Remote r;
    r.server.reply = reply(u""_s);
    const RemoteOCRProvider::ConnectionOutcome tested = r.test(r.provider(u"Mine"_s, u"/api/chat/completions/"_s));
    ASSERT_TRUE(tested) << tested.error().description().toStdString();
    EXPECT_GE(*tested, 0.0);
    ASSERT_EQ(r.server.received.size(), 1u);
    EXPECT_EQ(r.server.received[0].path, "/api/chat/completions");
    const QJsonArray content = QJsonDocument::fromJson(r.server.received[0].body).object()[u"messages"_s][0][u"content"_s].toArray();
    EXPECT_EQ(content[0][u"text"_s].toString(), u"Mine"_s);
    const QImage probe = QImage::fromData(QByteArray::fromBase64(content[1][u"image_url"_s][u"url"_s].toString().mid(23).toLatin1()), "JPEG");
    EXPECT_EQ(probe.size(), QSize(8, 8));
    EXPECT_EQ(probe.pixelColor(4, 4).lightness(), 255);
}

TEST(RemoteOCRProvider, UnreachableEndpoint)
{
    quint16 closedPort = 0;
    {
        LoopbackHttpServer gone;
        closedPort = gone.port();
    }
    Remote r;
    RemoteOCRProvider provider(localModel(u"http://127.0.0.1:%1/v1"_s.arg(closedPort)), r.keys, r.session);
    const OCRProvider::Outcome outcome = r.recognize(provider);
    ASSERT_FALSE(outcome);
    EXPECT_TRUE(outcome.error().description().startsWith(u"The custom OCR endpoint could not be reached: "_s))
        << outcome.error().description().toStdString();
}

TEST(RemoteOCRProvider, BodySnippets)
{
    const struct { QByteArray body; int limit; QString snippet; } cases[] = {
        {"  Not Found\n", 200, u"Not Found"_s},
        {"", 200, u""_s},
        {QByteArray(300, 'a'), 200, QString(200, u'a')},
        {"ab\xc3\xa9", 3, u""_s},     // a character cut at the limit
        {"ab\xc3\xa9", 4, u"ab\u00e9"_s},
        {"\xff\xfe", 200, u""_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RemoteOCRProvider::bodySnippet(c.body, c.limit), c.snippet) << c.body.toHex().toStdString();
}

}  // namespace
