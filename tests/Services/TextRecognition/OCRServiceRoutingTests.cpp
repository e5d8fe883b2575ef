#include "Platform/Text/TextRecognitionEngine.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Network/NetworkURLSession.h"
#include "Services/TextRecognition/CustomOCRModelStore.h"
#include "Services/TextRecognition/OCRKeychainStore.h"
#include "Services/TextRecognition/OCRModelResolver.h"
#include "Services/TextRecognition/OCRService.h"
#include "Services/TextRecognition/RemoteOCRProvider.h"
#include "support/LoopbackHttpServer.h"
#include "support/MemoryKeychain.h"
#include "support/TestLogger.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QUuid kRemoteModelId = QUuid::fromString(u"0F8FAD5B-D9CB-469F-A165-70867728950E"_s);
const QString kLower = u"custom:0f8fad5b-d9cb-469f-a165-70867728950e"_s;
const QString kUpper = u"custom:0F8FAD5B-D9CB-469F-A165-70867728950E"_s;

CustomOCRModel remoteModel(const QString& baseURL = u"https://api.example.com/v1"_s)
{
    const QDateTime at = QDateTime::fromMSecsSinceEpoch(1'700'000'000'000, Qt::UTC);
    return {kRemoteModelId, u"Remote"_s, baseURL, u"vision-1"_s, std::nullopt, false, at, at};
}

// Answers one line for every image.
struct OneLineEngine final : TextRecognitionEngine {
    std::expected<QList<TextRecognitionLine>, TextRecognitionFailure> recognize(const QImage&, const TextRecognitionSettings&) const override
    {
        return QList<TextRecognitionLine>{{QRectF(0.1, 0.4, 0.8, 0.2), 0.9f, {{u"Hello world from the engine"_s, 0.9f}}, {}}};
    }
};

// Names the provider it was asked for.
struct NamedProvider final : OCRProvider {
    OCREngine kind;
    QString name;
    NamedProvider(OCREngine k, QString n) : kind(k), name(std::move(n)) {}
    OCREngine engine() const override { return kind; }
    QFuture<Outcome> recognize(const OCRRequest&) override { return QtFuture::makeReadyFuture(Outcome(OCRResult{kind, name, name, {}, 1})); }
};

TEST(OCRModelResolver, StoredSelections)
{
    const QByteArray list = CustomOCRModel::encodeList({remoteModel()});
    const QByteArray idOnly = R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E","name":"a","baseURL":"b"}])";
    const QString warning = u"OCR model selection unavailable; falling back to built-in"_s;
    const struct {
        const char* name;
        std::optional<QString> selected;
        std::optional<QByteArray> models;
        QString provider;                 // "vision" or the remote model's name
        OCRModelSelection selection;
        std::optional<QString> storedAfter;
        bool warns;
    } cases[] = {
        {"nothing stored", std::nullopt, list, u"vision"_s, OCRModelSelection::builtIn(), std::nullopt, false},
        {"builtin", u"builtin"_s, list, u"vision"_s, OCRModelSelection::builtIn(), u"builtin"_s, false},
        {"capital B", u"Builtin"_s, list, u"vision"_s, OCRModelSelection::builtIn(), u"builtin"_s, false},
        {"no UUID", u"custom:nope"_s, list, u"vision"_s, OCRModelSelection::builtIn(), u"builtin"_s, false},
        {"upper-case model", kUpper, list, u"Remote"_s, OCRModelSelection::custom(kRemoteModelId), kUpper, false},
        {"lower-case model", kLower, list, u"Remote"_s, OCRModelSelection::custom(kRemoteModelId), kLower, false},
        {"model gone", kUpper, CustomOCRModel::encodeList({}), u"vision"_s, OCRModelSelection::builtIn(), u"builtin"_s, true},
        {"no list", kUpper, std::nullopt, u"vision"_s, OCRModelSelection::builtIn(), u"builtin"_s, true},
        {"unreadable list", kUpper, QByteArray("broken"), u"vision"_s, OCRModelSelection::builtIn(), u"builtin"_s, true},
        {"entry without a model identifier", kUpper, idOnly, u"vision"_s, OCRModelSelection::custom(kRemoteModelId), kUpper, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TestLogger log;
        UserDefaults defaults{QString()};
        if (c.selected)
            defaults.set(u"ocr.selectedModel"_s, *c.selected);
        if (c.models)
            defaults.set(u"ocr.customModels"_s, *c.models);
        const OCRModelResolver resolver(defaults, log, {
            .onDevice = [] { return std::make_shared<NamedProvider>(OCREngine::vision, u"vision"_s); },
            .remote = [](const CustomOCRModel& m) { return std::make_shared<NamedProvider>(OCREngine::remote, m.name); },
        });
        const OCRModelResolution resolution = resolver.resolveStoredSelection();
        EXPECT_EQ(static_cast<NamedProvider&>(*resolution.provider).name, c.provider);
        EXPECT_EQ(resolution.selection, c.selection);
        EXPECT_EQ(defaults.string(u"ocr.selectedModel"_s), c.storedAfter);
        const QStringList warnings = log.lines().filter(warning);
        ASSERT_EQ(warnings.size(), c.warns ? 1 : 0);
        if (c.warns) {
            EXPECT_TRUE(warnings[0].contains(u"selection"_s) && warnings[0].contains(kUpper)) << warnings[0].toStdString();
            EXPECT_TRUE(warnings[0].contains(u"custom model missing"_s)) << warnings[0].toStdString();
        }
    }
}

TEST(UserDefaultsOCRModelAvailability, ReadsOnlyTheIds)
{
    const struct { QByteArray list; bool exists; } cases[] = {
        {R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E"}])", true},
        {R"([{"id":"0f8fad5b-d9cb-469f-a165-70867728950e","extra":1}])", true},
        {R"([{"id":"5D2D4A64-0D0B-4C8E-9B7B-8B1B2D8C1E11"}])", false},
        {R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E"},{"name":"no id"}])", false},
        {R"([{"id":"0F8FAD5B-D9CB-469F-A165-70867728950E"},{"id":"x"}])", false},
        {"broken", false},
        {"{}", false},
    };
    for (const auto& c : cases) {
        UserDefaults defaults{QString()};
        defaults.set(u"ocr.customModels"_s, c.list);
        EXPECT_EQ(UserDefaultsOCRModelAvailability(defaults).customModelExists(kRemoteModelId), c.exists) << c.list.constData();
    }
    UserDefaults empty{QString()};
    EXPECT_FALSE(UserDefaultsOCRModelAvailability(empty).customModelExists(kRemoteModelId));
}

// The service over a real settings store, a keychain store in memory and the real Qt session.
struct Service {
    TestLogger log;
    UserDefaults defaults{QString()};
    MemoryKeychain keychain;
    OCRKeychainStore keys{keychain, log};
    QNetworkAccessManager manager;
    NetworkURLSession session{manager};
    OneLineEngine engine;
    OCRService service{{engine, log, defaults, keys, session}};

    template <typename T>
    T await(QFuture<T> future)
    {
        EXPECT_TRUE(QTest::qWaitFor([&] { return future.isFinished(); }, 20000));
        return future.result();
    }
};

OCRRequest blankRequest()
{
    QImage image(120, 40, QImage::Format_RGB32);
    image.fill(Qt::white);
    return {image, u"en"_s, OCRContentType::interfaceText};
}

TEST(OCRService, TheBuiltInSelectionRunsTheOnDeviceCascade)
{
    for (const std::optional<QString>& selected : {std::optional<QString>(), std::optional(u"builtin"_s), std::optional(kUpper)}) {
        Service s;
        if (selected)
            s.defaults.set(u"ocr.selectedModel"_s, *selected);
        const OCRService::Outcome outcome = s.await(s.service.recognize(blankRequest()));
        EXPECT_EQ(outcome, s.service.recognizeWithVisionBlocking(blankRequest()));
    }
}

TEST(OCRService, ASelectedRemoteModelAnswersAndIsNeverReplacedByTheOnDeviceEngine)
{
    LoopbackHttpServer server;
    server.reply = QJsonDocument(QJsonObject{{u"choices"_s, QJsonArray{QJsonObject{{u"message"_s, QJsonObject{{u"content"_s, u"Remote text"_s}}}}}}}).toJson();
    Service s;
    s.defaults.set(u"ocr.customModels"_s, CustomOCRModel::encodeList({remoteModel(server.url(u"/v1"_s).toString())}));
    s.defaults.set(u"ocr.selectedModel"_s, kLower);
    const OCRService::Outcome outcome = s.await(s.service.recognize(blankRequest()));
    ASSERT_TRUE(outcome) << outcome.error().description().toStdString();
    EXPECT_EQ(outcome->engine, OCREngine::remote);
    EXPECT_EQ(outcome->text, u"Remote text"_s);
    EXPECT_EQ(s.await(s.service.recognizeText(blankRequest().image, u"en"_s, OCRContentType::interfaceText)), u"Remote text"_s);
    EXPECT_EQ(server.received.size(), 2u);
    EXPECT_FALSE(server.received[0].header("Authorization"));

    // The endpoint is gone: its error is the answer.
    quint16 closedPort = 0;
    {
        LoopbackHttpServer gone;
        closedPort = gone.port();
    }
    s.defaults.set(u"ocr.customModels"_s, CustomOCRModel::encodeList({remoteModel(u"http://127.0.0.1:%1"_s.arg(closedPort))}));
    const OCRService::Outcome unreachable = s.await(s.service.recognize(blankRequest()));
    ASSERT_FALSE(unreachable);
    EXPECT_TRUE(unreachable.error().description().startsWith(u"The custom OCR endpoint could not be reached: "_s));
    EXPECT_EQ(s.defaults.string(u"ocr.selectedModel"_s), kLower);
}

TEST(OCRService, AnImageThatCannotBeReadFailsWithTheConversionError)
{
    Service s;
    const OCRService::TextOutcome outcome = s.await(s.service.recognizeText(QImage(), std::nullopt, OCRContentType::interfaceText));
    ASSERT_FALSE(outcome);
    EXPECT_EQ(outcome.error(), OCRProviderError{OCRError::imageConversionFailed()});
    EXPECT_EQ(outcome.error().description(), u"Failed to convert image for OCR processing"_s);
    EXPECT_EQ(s.log.lines().filter(u"NSImage to CGImage conversion failed"_s).size(), 1);
}

}  // namespace
