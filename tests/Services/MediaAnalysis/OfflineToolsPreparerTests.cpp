#include "Platform/Core/UserDefaults.h"
#include "Services/MediaAnalysis/OfflineToolsPreparer.h"
#include "Services/Translation/TranslationBackend.h"
#include "support/TestLogger.h"

#include <QCoreApplication>
#include <QPromise>
#include <QSemaphore>
#include <QTest>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

using Tool = OfflineToolsPreparer::ToolState;
using Translation = OfflineToolsPreparer::TranslationState;
using L = DadevovizaTranslationLanguage;

// A translator whose availability answers are given by the test; it records the pairs asked.
class ScriptedTranslation final : public TranslationBackend {
public:
    AvailabilityOutcome answer = TranslationPairStatus::installed;
    QList<QPair<QString, QString>> asked;

    QFuture<AvailabilityOutcome> availability(const QString& source, const QString& target) override
    {
        asked.append({source, target});
        QPromise<AvailabilityOutcome> promise;
        promise.start();
        promise.addResult(answer);
        promise.finish();
        return promise.future();
    }
    QFuture<Outcome> translate(const QList<TranslationRequest>&, const QString&) override { return {}; }
};

const OfflineToolsPreparer::WarmUpOutcome failure =
    std::unexpected(DiagnosticErrorInfo{u"Engine"_s, 2, u"The models could not be loaded."_s, {}});

// The warm-ups of the test: each can be held at its start until the test releases it.
struct Tools {
    TestLogger log;
    UserDefaults defaults{QString()};
    ScriptedTranslation translation;
    QStringList preferredLanguages{u"fr-FR"_s};
    OfflineToolsPreparer::WarmUpOutcome textOutcome = {};
    OfflineToolsPreparer::WarmUpOutcome qrOutcome = {};
    QSemaphore textGate{1000}, qrGate{1000};
    std::atomic<int> textRuns = 0, qrRuns = 0;
    std::atomic<bool> textEndedBeforeQR = false;
    std::optional<QString> identifierSeen;
    std::atomic<bool> ranOffTheGuiThreadAtLowPriority = false;
    bool withTranslation = true;

    OfflineToolsPreparer::Dependencies dependencies()
    {
        return {
            .warmUpTextRecognition = [this](const std::optional<QString>& identifier) {
                textGate.acquire();
                identifierSeen = identifier;
                ranOffTheGuiThreadAtLowPriority =
                    QThread::currentThread() != qApp->thread() && QThread::currentThread()->priority() == QThread::LowPriority;
                ++textRuns;
                return textOutcome;
            },
            .warmUpQRDetection = [this] {
                qrGate.acquire();
                textEndedBeforeQR = textRuns == 1;
                ++qrRuns;
                return qrOutcome;
            },
            .translation = withTranslation ? &translation : nullptr,
            .defaults = defaults,
            .preferredLanguages = [this] { return preferredLanguages; },
            .logger = log.logger(),
        };
    }
};

bool settled(const OfflineToolsPreparer& preparer)
{
    return preparer.textRecognition() != Tool::preparing && preparer.qrDetection() != Tool::preparing &&
           preparer.translation() != Translation::checking;
}

QStringList linesWith(TestLogger& log, const QString& text)
{
    return log.lines().filter(text);
}

} // namespace

TEST(OfflineToolsPreparer, WarmsTextThenQRAndChecksTheTranslationPair)
{
    Tools setup;
    OfflineToolsPreparer preparer(setup.dependencies());
    int changesOffTheGuiThread = 0;
    QObject::connect(&preparer, &OfflineToolsPreparer::stateChanged,
                     [&] { changesOffTheGuiThread += QThread::currentThread() != preparer.thread(); });
    EXPECT_EQ(preparer.textRecognition(), Tool::idle);
    EXPECT_EQ(preparer.qrDetection(), Tool::idle);
    EXPECT_EQ(preparer.translation(), Translation::checking);

    preparer.start(u"ja-JP"_s);
    EXPECT_EQ(preparer.textRecognition(), Tool::preparing);
    EXPECT_EQ(preparer.qrDetection(), Tool::preparing);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(preparer); }, 60000));
    preparer.waitForWarmUp();

    EXPECT_EQ(preparer.textRecognition(), Tool::ready);
    EXPECT_EQ(preparer.qrDetection(), Tool::ready);
    EXPECT_EQ(preparer.translation(), Translation::installed);
    EXPECT_EQ(setup.identifierSeen, u"ja-JP"_s);
    EXPECT_EQ(changesOffTheGuiThread, 0);
    EXPECT_TRUE(setup.ranOffTheGuiThreadAtLowPriority);
    EXPECT_TRUE(setup.textEndedBeforeQR);
    EXPECT_TRUE(linesWith(setup.log, u"warm-up failed"_s).isEmpty());
    const QStringList status = linesWith(setup.log, u"Translation language pack status"_s);
    ASSERT_EQ(status.size(), 1);
    EXPECT_TRUE(status[0].contains(u"[INF][OCR]"_s)) << status[0].toStdString();
    EXPECT_TRUE(status[0].endsWith(u"Translation language pack status {source=en, state=installed, target=fr}"_s))
        << status[0].toStdString();
}

TEST(OfflineToolsPreparer, QuittingWaitsForTheRunningWarmUp)
{
    Tools setup;
    setup.textGate.acquire(1000);  // hold the text warm-up
    OfflineToolsPreparer preparer(setup.dependencies());
    preparer.start(std::nullopt);
    std::thread release([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        setup.textGate.release(1000);
    });
    // The application's last signal before its GUI module goes: the warm-up has ended by its return.
    ASSERT_TRUE(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
    EXPECT_EQ(setup.textRuns, 1);
    EXPECT_EQ(setup.qrRuns, 1);
    release.join();
}

TEST(OfflineToolsPreparer, StartingTwiceWarmsUpOnce)
{
    Tools setup;
    setup.textGate.acquire(1000);  // hold the text warm-up
    OfflineToolsPreparer preparer(setup.dependencies());
    int changes = 0;
    QObject::connect(&preparer, &OfflineToolsPreparer::stateChanged, [&] { ++changes; });
    preparer.start(std::nullopt);
    const int afterFirst = changes;
    preparer.start(u"en"_s);
    EXPECT_EQ(changes, afterFirst);
    EXPECT_EQ(preparer.textRecognition(), Tool::preparing);
    EXPECT_EQ(preparer.qrDetection(), Tool::preparing);

    setup.textGate.release(1000);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(preparer); }, 60000));
    preparer.start(u"en"_s);
    preparer.waitForWarmUp();
    EXPECT_EQ(setup.textRuns, 1);
    EXPECT_EQ(setup.qrRuns, 1);
    EXPECT_EQ(setup.identifierSeen, std::nullopt);
    EXPECT_EQ(setup.translation.asked.size(), 1);
}

TEST(OfflineToolsPreparer, AFailedTextWarmUpIsLoggedAndQRStillRuns)
{
    const struct {
        bool textFails, qrFails;
        Tool text, qr;
    } cases[] = {
        {true, false, Tool::failed, Tool::ready},
        {false, true, Tool::ready, Tool::failed},
        {true, true, Tool::failed, Tool::failed},
    };
    for (const auto& c : cases) {
        Tools setup;
        if (c.textFails)
            setup.textOutcome = failure;
        if (c.qrFails)
            setup.qrOutcome = failure;
        OfflineToolsPreparer preparer(setup.dependencies());
        preparer.start(std::nullopt);
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled(preparer); }, 60000));
        EXPECT_EQ(preparer.textRecognition(), c.text);
        EXPECT_EQ(preparer.qrDetection(), c.qr);
        EXPECT_EQ(setup.qrRuns, 1);
        const QStringList text = linesWith(setup.log, u"OCR warm-up failed"_s);
        const QStringList qr = linesWith(setup.log, u"QR warm-up failed"_s);
        ASSERT_EQ(text.size(), c.textFails ? 1 : 0);
        ASSERT_EQ(qr.size(), c.qrFails ? 1 : 0);
        for (const QString& line : text + qr) {
            EXPECT_TRUE(line.contains(u"[ERR][OCR]"_s)) << line.toStdString();
            EXPECT_TRUE(line.contains(u"warm-up failed: The models could not be loaded. {code=2, domain=Engine}"_s))
                << line.toStdString();
        }
    }
}

TEST(OfflineToolsPreparer, TheProgressMessageSaysFirstUseOnlyWhileTextIsPreparing)
{
    for (const bool fails : {false, true}) {
        Tools setup;
        if (fails)
            setup.textOutcome = failure;
        setup.textGate.acquire(1000);
        OfflineToolsPreparer preparer(setup.dependencies());
        EXPECT_EQ(preparer.recognitionProgressMessage(), u"Extracting content..."_s);
        preparer.start(std::nullopt);
        EXPECT_EQ(preparer.recognitionProgressMessage(),
                  u"Preparing text recognition for first use. This happens once and takes about 30 seconds..."_s);
        setup.textGate.release(1000);
        ASSERT_TRUE(QTest::qWaitFor([&] { return settled(preparer); }, 60000));
        EXPECT_EQ(preparer.recognitionProgressMessage(), u"Extracting content..."_s);
    }
}

TEST(OfflineToolsPreparer, AsksForThePairOfTheStoredTargetLanguage)
{
    const struct {
        std::optional<QString> stored;
        QStringList preferred;
        QString source, target;
    } cases[] = {
        {u"en"_s, {u"fr-FR"_s}, u"vi"_s, u"en"_s},
        {u"ja"_s, {u"fr-FR"_s}, u"en"_s, u"ja"_s},
        {std::nullopt, {u"fr-FR"_s, u"de-DE"_s}, u"en"_s, u"fr"_s},
        {std::nullopt, {u"en-GB"_s}, u"vi"_s, u"en"_s},
        {u"zh_TW"_s, {u"pt-PT"_s}, u"en"_s, u"pt-BR"_s},
    };
    for (const auto& c : cases) {
        Tools setup;
        setup.preferredLanguages = c.preferred;
        if (c.stored)
            setup.defaults.set(QStringLiteral("translate.targetLanguage"), *c.stored);
        OfflineToolsPreparer preparer(setup.dependencies());
        EXPECT_EQ(preparer.translationPair().source.rawValue(), c.source);
        EXPECT_EQ(preparer.translationPair().target.rawValue(), c.target);
        preparer.refreshTranslation();
        ASSERT_TRUE(QTest::qWaitFor([&] { return preparer.translation() != Translation::checking; }, 60000));
        ASSERT_EQ(setup.translation.asked.size(), 1);
        EXPECT_EQ(setup.translation.asked[0], (QPair<QString, QString>{c.source, c.target}));
    }
}

TEST(OfflineToolsPreparer, MapsTheTranslatorsAnswerAndHasNoneWithoutATranslator)
{
    const struct {
        TranslationBackend::AvailabilityOutcome answer;
        Translation state;
        QString logged;
    } cases[] = {
        {TranslationPairStatus::installed, Translation::installed, u"installed"_s},
        {TranslationPairStatus::supported, Translation::needsDownload, u"needsDownload"_s},
        {TranslationPairStatus::unsupported, Translation::unsupported, u"unsupported"_s},
        {std::unexpected(TranslationError{TranslationError::Code::transportFailed}), Translation::needsDownload,
         u"needsDownload"_s},
    };
    for (const auto& c : cases) {
        Tools setup;
        setup.translation.answer = c.answer;
        OfflineToolsPreparer preparer(setup.dependencies());
        preparer.refreshTranslation();
        ASSERT_TRUE(QTest::qWaitFor([&] { return preparer.translation() != Translation::checking; }, 60000));
        EXPECT_EQ(preparer.translation(), c.state);
        const QStringList status = linesWith(setup.log, u"Translation language pack status"_s);
        ASSERT_EQ(status.size(), 1);
        EXPECT_TRUE(status[0].contains(u"state="_s + c.logged + u","_s)) << status[0].toStdString();
    }

    Tools none;
    none.withTranslation = false;
    OfflineToolsPreparer preparer(none.dependencies());
    preparer.start(std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return settled(preparer); }, 60000));
    EXPECT_EQ(preparer.translation(), Translation::unavailable);
    EXPECT_TRUE(linesWith(none.log, u"Translation language pack status"_s).isEmpty());
}
