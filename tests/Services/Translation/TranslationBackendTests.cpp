#include "Platform/Text/ApertiumProcess.h"
#include "Platform/Text/DominantLanguageDetector.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/Translation/ApertiumTranslationBackend.h"
#include "Services/Translation/EndpointTranslationBackend.h"
#include "Services/Translation/TranslationBackendFactory.h"
#include "support/LoopbackHttpServer.h"
#include "support/MemoryKeychain.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Code = TranslationError::Code;

template <class T>
T awaitResult(QFuture<T> future)
{
    EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 60000));
    return future.result();
}

QStringList ids(const QList<TranslationResponse>& responses)
{
    QStringList list;
    for (const TranslationResponse& response : responses)
        list.append(response.clientIdentifier);
    return list;
}

const QString english = u"The weather is very nice today and we are going to the beach with our friends."_s;

// The user's server, reached through the real network session over a server of the test's own.
struct Endpoint {
    LoopbackHttpServer server;
    QNetworkAccessManager manager;
    NetworkURLSession session{manager};
    MemoryKeychain keychain;

    EndpointTranslationBackend backend(const QString& path = u"/"_s)
    {
        return EndpointTranslationBackend(server.url(path), session, keychain, DominantLanguageDetector::shared());
    }
    QJsonObject sentJson() const { return QJsonDocument::fromJson(server.received.back().body).object(); }
};

struct PairCase {
    QString source, target;
    TranslationPairStatus status;
};

void expectStatuses(TranslationBackend& backend, std::initializer_list<PairCase> cases)
{
    for (const PairCase& c : cases) {
        const auto status = awaitResult(backend.availability(c.source, c.target));
        ASSERT_TRUE(status.has_value()) << status.error().description().toStdString();
        EXPECT_EQ(*status, c.status) << c.source.toStdString() << " to " << c.target.toStdString();
    }
}

void storeKey(MemoryKeychain& keychain, const QByteArray& key)
{
    keychain.items.insert({QString::fromLatin1(EndpointTranslationBackend::keychainService),
                           QString::fromLatin1(EndpointTranslationBackend::keychainAccount)},
                          key);
}

} // namespace

TEST(ApertiumTranslationBackend, TranslatesABatchIntoSpanishKeepingClientIdentifiers)
{
    ApertiumTranslationBackend backend(ApertiumProcess::shared(), DominantLanguageDetector::shared());
    const QList<TranslationRequest> requests{
        {u"Hello world"_s, u"0"_s},
        {u"   "_s, u"1"_s},
        {u"Good morning, my friend."_s, u"2"_s},
        {QString(), u"3"_s},
        {u"The cat is on the table\nand the dog is in the garden."_s, u"4"_s},
        {u"I would like to buy a new house near the city."_s, u"7"_s},
    };
    const auto outcome = awaitResult(backend.translate(requests, u"es"_s));
    ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
    EXPECT_EQ(ids(*outcome), (QStringList{u"0"_s, u"2"_s, u"4"_s, u"7"_s}));
    EXPECT_TRUE((*outcome)[0].targetText.toLower().startsWith(u"hola mund"_s)) << (*outcome)[0].targetText.toStdString();
    EXPECT_TRUE((*outcome)[1].targetText.contains(u"amigo"_s)) << (*outcome)[1].targetText.toStdString();
    EXPECT_TRUE((*outcome)[2].targetText.contains(u"gato"_s)) << (*outcome)[2].targetText.toStdString();
    EXPECT_TRUE((*outcome)[2].targetText.contains(u"perro"_s)) << (*outcome)[2].targetText.toStdString();
    EXPECT_TRUE((*outcome)[3].targetText.contains(u"casa"_s)) << (*outcome)[3].targetText.toStdString();
}

TEST(ApertiumTranslationBackend, BatchesItCannotTranslateAreTheirErrors)
{
    ApertiumTranslationBackend backend(ApertiumProcess::shared(), DominantLanguageDetector::shared());
    const struct {
        QList<TranslationRequest> requests;
        QString target;
        std::optional<Code> error;  // none: translated
        QStringList texts;
    } cases[] = {
        {{}, u"es"_s, Code::nothingToTranslate, {}},
        {{{u" \t"_s, u"0"_s}, {QString(), u"1"_s}}, u"es"_s, Code::nothingToTranslate, {}},
        {{{u"Hi"_s, u"0"_s}}, u"es"_s, Code::unableToIdentifyLanguage, {}},
        {{{english, u"0"_s}}, u"vi"_s, Code::unsupportedPair, {}},
        // Already in the target language: given back as it is.
        {{{english, u"0"_s}}, u"en"_s, std::nullopt, {english}},
    };
    for (const auto& c : cases) {
        const auto outcome = awaitResult(backend.translate(c.requests, c.target));
        if (c.error) {
            ASSERT_FALSE(outcome.has_value()) << c.target.toStdString();
            EXPECT_EQ(outcome.error().code, *c.error) << outcome.error().description().toStdString();
        } else {
            ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
            ASSERT_EQ(outcome->size(), c.texts.size());
            EXPECT_EQ(outcome->front().targetText, c.texts.front());
        }
    }
}

TEST(ApertiumTranslationBackend, PairsAreInstalledPackagedOrUnsupported)
{
    ApertiumTranslationBackend backend(ApertiumProcess::shared(), DominantLanguageDetector::shared());
    ASSERT_FALSE(ApertiumProcess::shared().installedModes().contains(u"fra-spa"_s));
    expectStatuses(backend, {
                                {u"en"_s, u"es"_s, TranslationPairStatus::installed},
                                {u"es"_s, u"en"_s, TranslationPairStatus::installed},
                                {u"fr"_s, u"es"_s, TranslationPairStatus::supported},
                                {u"es"_s, u"pt-BR"_s, TranslationPairStatus::supported},
                                {u"it"_s, u"es"_s, TranslationPairStatus::supported},
                                {u"en"_s, u"vi"_s, TranslationPairStatus::unsupported},
                                {u"vi"_s, u"en"_s, TranslationPairStatus::unsupported},
                                {u"en"_s, u"ja"_s, TranslationPairStatus::unsupported},
                                {u"en"_s, u"zh-Hans"_s, TranslationPairStatus::unsupported},
                            });
}

TEST(EndpointTranslationBackend, PostsTheBatchAsJsonWithTheKeyAndReadsTheTranslations)
{
    for (const bool withKey : {true, false}) {
        Endpoint endpoint;
        if (withKey)
            storeKey(endpoint.keychain, "k-123");
        endpoint.server.contentType = "application/json";
        endpoint.server.reply = R"({"translatedText":["Hace muy buen tiempo hoy.","Hola"]})";
        auto backend = endpoint.backend(u"/api/"_s);
        const auto outcome = awaitResult(backend.translate({{english, u"0"_s}, {u" "_s, u"1"_s}, {u"Hello"_s, u"2"_s}}, u"es"_s));
        ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
        EXPECT_EQ(*outcome, (QList<TranslationResponse>{{u"0"_s, u"Hace muy buen tiempo hoy."_s}, {u"2"_s, u"Hola"_s}}));

        ASSERT_EQ(endpoint.server.received.size(), 1u);
        const LoopbackHttpServer::Received& sent = endpoint.server.received.back();
        EXPECT_EQ(sent.method, "POST");
        EXPECT_EQ(sent.path, "/api/translate");
        EXPECT_EQ(sent.header("content-type"), "application/json");
        const QJsonObject body = endpoint.sentJson();
        EXPECT_EQ(body[u"q"_s].toArray(), (QJsonArray{english, u"Hello"_s}));
        EXPECT_EQ(body[u"source"_s].toString(), u"en"_s);
        EXPECT_EQ(body[u"target"_s].toString(), u"es"_s);
        EXPECT_EQ(body[u"format"_s].toString(), u"text"_s);
        EXPECT_EQ(body.contains(u"api_key"_s), withKey);
        if (withKey)
            EXPECT_EQ(body[u"api_key"_s].toString(), u"k-123"_s);
    }
}

TEST(EndpointTranslationBackend, AKeychainThatCannotAnswerStopsTheRequest)
{
    Endpoint endpoint;
    endpoint.keychain.unavailable = true;
    auto backend = endpoint.backend();
    const auto outcome = awaitResult(backend.translate({{english, u"0"_s}}, u"es"_s));
    ASSERT_FALSE(outcome.has_value());
    EXPECT_EQ(outcome.error().code, Code::keyUnreadable);
    EXPECT_TRUE(outcome.error().description().contains(u"keychain"_s)) << outcome.error().description().toStdString();
    EXPECT_TRUE(endpoint.server.received.empty());
}

TEST(EndpointTranslationBackend, AnUnidentifiedSourceIsLeftToTheServer)
{
    Endpoint endpoint;
    endpoint.server.reply = R"({"translatedText":["Hola"]})";
    auto backend = endpoint.backend();
    const auto outcome = awaitResult(backend.translate({{u"Hi"_s, u"a"_s}}, u"es"_s));
    ASSERT_TRUE(outcome.has_value()) << outcome.error().description().toStdString();
    EXPECT_EQ(endpoint.sentJson()[u"source"_s].toString(), u"auto"_s);
}

TEST(EndpointTranslationBackend, RefusalsRedirectsAndBadAnswersAreErrorsWithoutTheBody)
{
    const struct {
        int status;
        QByteArray reply;
        Code code;
        QString inDescription;
    } cases[] = {
        {400, R"({"error":"secret-body-400"})", Code::rejected, u"HTTP 400"_s},
        {403, R"({"error":"secret-body-403"})", Code::rejected, u"API key"_s},
        {500, "secret-body-500", Code::serverFailed, u"HTTP 500"_s},
        {302, "secret-body-302", Code::redirected, u"redirect"_s},
        {200, "secret-body-not-json", Code::malformedResponse, u"could not be read"_s},
        {200, R"({"translatedText":["secret-body-one","two"]})", Code::malformedResponse, u"could not be read"_s},
    };
    for (const auto& c : cases) {
        Endpoint endpoint;
        storeKey(endpoint.keychain, "k-123");
        endpoint.server.status = c.status;
        endpoint.server.reply = c.reply;
        if (c.status == 302)
            endpoint.server.headers = {{"Location", endpoint.server.url(u"/elsewhere"_s).toEncoded()}};
        auto backend = endpoint.backend();
        const auto outcome = awaitResult(backend.translate({{english, u"0"_s}}, u"es"_s));
        ASSERT_FALSE(outcome.has_value()) << c.status;
        EXPECT_EQ(outcome.error().code, c.code) << c.status;
        EXPECT_EQ(outcome.error().httpStatus, c.code == Code::malformedResponse ? 0 : c.status);
        const QString description = outcome.error().description();
        EXPECT_TRUE(description.contains(c.inDescription)) << description.toStdString();
        EXPECT_FALSE(description.contains(u"secret"_s)) << description.toStdString();
        EXPECT_FALSE(description.contains(u"k-123"_s)) << description.toStdString();
        // The redirect is not followed.
        EXPECT_EQ(endpoint.server.received.size(), 1u) << c.status;
    }
}

TEST(EndpointTranslationBackend, OnlyHttpsOrHttpToThisComputerIsUsed)
{
    const struct {
        QString url;
        bool allowed;
    } cases[] = {
        {u"https://translate.example.com"_s, true},
        {u"https://translate.example.com:8443/api/"_s, true},
        {u"http://127.0.0.1:5000"_s, true},
        {u"http://127.8.9.10"_s, true},
        {u"http://localhost:5000/"_s, true},
        {u"http://[::1]:5000"_s, true},
        {u"http://translate.example.com"_s, false},
        {u"http://192.168.1.20:5000"_s, false},
        {u"http://localhost.example.com"_s, false},
        {u"ftp://localhost/"_s, false},
        {u"file:///tmp/x"_s, false},
        {u"https://user:password@translate.example.com"_s, false},
        {u"translate.example.com"_s, false},
        {QString(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EndpointTranslationBackend::isAllowedEndpoint(QUrl(c.url)), c.allowed) << c.url.toStdString();

    // A refused endpoint is never contacted.
    Endpoint endpoint;
    QUrl plain = endpoint.server.url(u"/"_s);
    plain.setHost(u"192.0.2.1"_s);
    EndpointTranslationBackend backend(plain, endpoint.session, endpoint.keychain, DominantLanguageDetector::shared());
    const auto translated = awaitResult(backend.translate({{english, u"0"_s}}, u"es"_s));
    ASSERT_FALSE(translated.has_value());
    EXPECT_EQ(translated.error().code, Code::insecureEndpoint);
    const auto available = awaitResult(backend.availability(u"en"_s, u"es"_s));
    ASSERT_FALSE(available.has_value());
    EXPECT_EQ(available.error().code, Code::insecureEndpoint);
}

TEST(EndpointTranslationBackend, ListedPairsAreInstalled)
{
    Endpoint endpoint;
    endpoint.server.reply =
        R"([{"code":"en","name":"English","targets":["es","vi","zh-Hans"]},{"code":"vi","name":"Vietnamese","targets":["en"]}])";
    auto backend = endpoint.backend();
    expectStatuses(backend, {
                                {u"en"_s, u"vi"_s, TranslationPairStatus::installed},
                                {u"vi"_s, u"en"_s, TranslationPairStatus::installed},
                                {u"en"_s, u"zh-Hans"_s, TranslationPairStatus::installed},
                                {u"en"_s, u"ja"_s, TranslationPairStatus::unsupported},
                                {u"ja"_s, u"en"_s, TranslationPairStatus::unsupported},
                            });
    ASSERT_EQ(endpoint.server.received.size(), 5u);
    for (const LoopbackHttpServer::Received& asked : endpoint.server.received) {
        EXPECT_EQ(asked.method, "GET");
        EXPECT_EQ(asked.path, "/languages");
    }

    endpoint.server.status = 500;
    const auto failed = awaitResult(backend.availability(u"en"_s, u"vi"_s));
    ASSERT_FALSE(failed.has_value());
    EXPECT_EQ(failed.error().code, Code::serverFailed);
}

TEST(TranslationBackendFactory, ChoosesTheUsersServerThenApertiumThenNone)
{
    QNetworkAccessManager manager;
    NetworkURLSession session(manager);
    MemoryKeychain keychain;
    ApertiumProcess::Setup absentSetup;
    absentSetup.program = u"/nonexistent/apertium"_s;
    const ApertiumProcess absent(absentSetup);

    const struct {
        std::optional<QString> endpoint;
        const ApertiumProcess& apertium;
        QString expected;
    } cases[] = {
        {u"https://translate.example.com"_s, ApertiumProcess::shared(), u"endpoint"_s},
        {u"http://translate.example.com"_s, absent, u"endpoint"_s},
        {u"  "_s, ApertiumProcess::shared(), u"apertium"_s},
        {std::nullopt, ApertiumProcess::shared(), u"apertium"_s},
        {std::nullopt, absent, u"none"_s},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        if (c.endpoint)
            defaults.set(QString::fromLatin1(translationEndpointKey), *c.endpoint);
        const auto backend =
            makeTranslationBackend({defaults, keychain, session, c.apertium, DominantLanguageDetector::shared()});
        const QString chosen = !backend                                                       ? u"none"_s
                               : dynamic_cast<EndpointTranslationBackend*>(backend.get()) ? u"endpoint"_s
                               : dynamic_cast<ApertiumTranslationBackend*>(backend.get()) ? u"apertium"_s
                                                                                           : u"other"_s;
        EXPECT_EQ(chosen, c.expected) << c.endpoint.value_or(u"(unset)"_s).toStdString();
    }
}
