#include "Features/Annotate/InlineOutput/TranslatePanel.h"

#include "Features/Annotate/InlineOutput/CaptureOutputButton.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/InlineOutput/CaptureOutputStatusView.h"
#include "Platform/Text/ApertiumProcess.h"
#include "Platform/Text/DominantLanguageDetector.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Translation/ApertiumTranslationBackend.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/OCR.h"
#include "support/TestLogger.h"

#include <QApplication>
#include <QComboBox>
#include <QPlainTextEdit>
#include <QPromise>
#include <QTest>
#include <QTextCursor>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using Model = TranslatePanelModel;
using Language = DadevovizaTranslationLanguage;

// Answers each batch when the test says so, and keeps what it was asked.
class ScriptedBackend final : public TranslationBackend {
public:
    struct Call {
        QList<TranslationRequest> requests;
        QString target;
        std::shared_ptr<QPromise<Outcome>> answer;
    };
    std::vector<Call> calls;

    QFuture<AvailabilityOutcome> availability(const QString&, const QString&) override
    {
        return QtFuture::makeReadyFuture(AvailabilityOutcome(TranslationPairStatus::installed));
    }
    QFuture<Outcome> translate(const QList<TranslationRequest>& requests, const QString& target) override
    {
        auto promise = std::make_shared<QPromise<Outcome>>();
        promise->start();
        calls.push_back({requests, target, promise});
        return promise->future();
    }
    static void answer(const Call& call, Outcome outcome)
    {
        call.answer->addResult(std::move(outcome));
        call.answer->finish();
    }
    // Every non-blank line, as "<target>:<line>".
    static Outcome echo(const Call& call)
    {
        QList<TranslationResponse> responses;
        for (const TranslationRequest& request : call.requests)
            responses.append({request.clientIdentifier, call.target + u':' + request.text});
        return responses;
    }
};

// Names the language it is told to, for every text.
class FixedLanguage final : public DominantLanguageDetector {
public:
    std::optional<QString> language;
    std::optional<QString> dominantLanguage(const QString&) const override { return language; }
};

OCRService::Outcome recognized(const QString& text)
{
    return OCRResult{OCREngine::vision, u"test"_s, text, {}, 1};
}

struct TranslatePanelTest : testing::Test {
    TestLogger log;
    UserDefaults defaults{QString()};
    ScriptedBackend backend;
    FixedLanguage detector;
    CaptureOutputPanelPresenter presenter{{}};
    QStringList copied;
    std::optional<OCRService::Outcome> recognition;  // none: the recognition never answers
    TranslationBackend* backendInUse = &backend;
    const DominantLanguageDetector* detectorInUse = &detector;

    void SetUp() override { defaults.set(QStringLiteral("translate.targetLanguage"), u"es"_s); }
    void TearDown() override
    {
        presenter.dismiss();
        QApplication::processEvents();
    }

    TranslatePanelDependencies dependencies()
    {
        return {.logger = log,
                .recognize = [this](const OCRRequest&) {
                    if (recognition)
                        return QtFuture::makeReadyFuture(*recognition);
                    return QPromise<OCRService::Outcome>().future();
                },
                .preferredLanguageIdentifier = u"en"_s,
                .backend = backendInUse,
                .languageDetector = *detectorInUse,
                .defaults = defaults,
                .copyText = [this](const QString& text) { copied.append(text); },
                .recognitionProgressMessage = {}};
    }
    Model& open()
    {
        TranslatePanel::translate(QImage(8, 8, QImage::Format_RGB32), QRectF(100, 500, 200, 100), presenter, dependencies());
        QApplication::processEvents();
        return *presenter.panel()->findChild<Model*>();
    }
    // Lets the posted answers land.
    static void settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
    CaptureOutputStatusView* status() const { return presenter.panel()->findChild<CaptureOutputStatusView*>(); }
    CaptureOutputButton* button(const QString& name) const { return presenter.panel()->findChild<CaptureOutputButton*>(name); }
    QStringList loggedFailures() { return log.lines().filter(u"failed"_s); }
};

TEST_F(TranslatePanelTest, PhasesFollowRecognitionDetectionAndTranslation)
{
    using Outcome = TranslationBackend::Outcome;
    struct Case {
        const char* name;
        OCRService::Outcome recognition;
        std::optional<QString> detected;
        bool hasBackend;
        std::optional<Outcome> translation;  // none: no batch is asked for
        Model::Phase phase;
        QString status;   // empty: the text area is shown
        QString logged;   // empty: nothing logged
        bool buttonRow;
    };
    const OCRProviderError engineFailure{OCRError::recognitionFailed({u"tesseract"_s, 3, u"engine stopped"_s})};
    const Case cases[] = {
        {"blank text", recognized(u" \n\t\n"_s), std::nullopt, true, std::nullopt, Model::NoTranslatableContent{},
         L10n::CaptureOutput::noTranslatableContent(), {}, false},
        {"no text found", std::unexpected(OCRProviderError{OCRError::noTextFound()}), std::nullopt, true, std::nullopt,
         Model::NoTranslatableContent{}, L10n::CaptureOutput::noTranslatableContent(), {}, false},
        {"recognition failed", std::unexpected(engineFailure), std::nullopt, true, std::nullopt, Model::Failed{},
         L10n::CaptureOutput::unableToTranslate(), u"Translate OCR failed: "_s, false},
        {"already in the target", recognized(u"  Hola amigo  "_s), u"es"_s, true, std::nullopt, Model::Translated{u"Hola amigo"_s}, {}, {},
         true},
        {"no translator", recognized(u"Hello"_s), u"en"_s, false, std::nullopt, Model::Failed{}, L10n::CaptureOutput::unableToTranslate(),
         {}, true},
        {"translated", recognized(u"Hello"_s), u"en"_s, true, Outcome(QList<TranslationResponse>{{u"0"_s, u"Hola"_s}}),
         Model::Translated{u"Hola"_s}, {}, {}, true},
        {"nothing to translate", recognized(u"Hello"_s), std::nullopt, true,
         Outcome(std::unexpected(TranslationError(TranslationError::Code::nothingToTranslate))), Model::NoTranslatableContent{},
         L10n::CaptureOutput::noTranslatableContent(), u"Dezavovuru translation failed: "_s, true},
        {"source not identified", recognized(u"Hello"_s), std::nullopt, true,
         Outcome(std::unexpected(TranslationError(TranslationError::Code::unableToIdentifyLanguage))), Model::NoTranslatableContent{},
         L10n::CaptureOutput::noTranslatableContent(), u"Dezavovuru translation failed: "_s, true},
        {"translator failed", recognized(u"Hello"_s), u"en"_s, true,
         Outcome(std::unexpected(TranslationError(TranslationError::Code::translatorFailed))), Model::Failed{},
         L10n::CaptureOutput::unableToTranslate(), u"Dezavovuru translation failed: "_s, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestLogger caseLog;
        ScriptedBackend caseBackend;
        recognition = c.recognition;
        detector.language = c.detected;
        backendInUse = c.hasBackend ? &caseBackend : nullptr;
        TranslatePanelDependencies deps = dependencies();
        TranslatePanel::translate(QImage(8, 8, QImage::Format_RGB32), QRectF(100, 500, 200, 100), presenter,
                                  {.logger = caseLog,
                                   .recognize = deps.recognize,
                                   .preferredLanguageIdentifier = deps.preferredLanguageIdentifier,
                                   .backend = deps.backend,
                                   .languageDetector = deps.languageDetector,
                                   .defaults = deps.defaults,
                                   .copyText = deps.copyText});
        ASSERT_NE(status(), nullptr);
        EXPECT_EQ(status()->message(), L10n::OCR::extractingContent());
        EXPECT_TRUE(status()->showsSpinner());
        settle();
        Model& model = *presenter.panel()->findChild<Model*>();
        if (c.translation) {
            ASSERT_EQ(caseBackend.calls.size(), 1u);
            EXPECT_EQ(model.phase(), Model::Phase(Model::Translating{}));
            EXPECT_EQ(status()->message(), L10n::CaptureOutput::translating());
            ScriptedBackend::answer(caseBackend.calls[0], *c.translation);
            settle();
        } else {
            EXPECT_TRUE(caseBackend.calls.empty());
        }
        EXPECT_EQ(model.phase(), c.phase);
        if (c.status.isEmpty()) {
            EXPECT_EQ(status(), nullptr);
            auto* text = presenter.panel()->findChild<QPlainTextEdit*>(u"shownText"_s);
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(text->toPlainText(), std::get<Model::Translated>(c.phase).text);
        } else {
            ASSERT_NE(status(), nullptr);
            EXPECT_EQ(status()->message(), c.status);
            EXPECT_FALSE(status()->showsSpinner());
        }
        const QStringList failures = caseLog.lines().filter(u"failed"_s);
        EXPECT_EQ(failures.size(), c.logged.isEmpty() ? 0 : 1) << failures.join(u'\n').toStdString();
        if (!c.logged.isEmpty() && !failures.isEmpty()) {
            EXPECT_TRUE(failures[0].contains(c.logged));
            if (c.translation)
                EXPECT_TRUE(failures[0].contains(u"target"_s) && failures[0].contains(u"es"_s));
        }
        EXPECT_EQ(button(u"copyShownText"_s) != nullptr, c.buttonRow);
        presenter.dismiss();
        QApplication::processEvents();
    }
}

TEST_F(TranslatePanelTest, ABlankMiddleLineIsKeptAndOnlyTheOtherLinesAreSent)
{
    recognition = recognized(u"Good morning\n \t\nSee you soon"_s);
    Model& model = open();
    settle();
    ASSERT_EQ(backend.calls.size(), 1u);
    EXPECT_EQ(backend.calls[0].target, u"es"_s);
    EXPECT_EQ(backend.calls[0].requests,
              (QList<TranslationRequest>{{u"Good morning"_s, u"0"_s}, {u"See you soon"_s, u"2"_s}}));
    // Answers for lines that are not there are left out.
    QList<TranslationResponse> responses = *ScriptedBackend::echo(backend.calls[0]);
    responses.append({u"7"_s, u"stray"_s});
    responses.append({u"one"_s, u"stray"_s});
    ScriptedBackend::answer(backend.calls[0], responses);
    settle();
    EXPECT_EQ(model.phase(), Model::Phase(Model::Translated{u"es:Good morning\n \t\nes:See you soon"_s}));
}

TEST_F(TranslatePanelTest, ChangingTheTargetMidTranslationStoresItAndDropsTheFirstAnswer)
{
    recognition = recognized(u"Hello"_s);
    Model& model = open();
    settle();
    ASSERT_EQ(backend.calls.size(), 1u);

    auto* menu = presenter.panel()->findChild<QComboBox*>(u"targetLanguage"_s);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->count(), qsizetype(Language::allCases().size()));
    EXPECT_EQ(menu->currentData().toString(), u"es"_s);
    const int french = menu->findData(u"fr"_s);
    menu->setCurrentIndex(french);
    emit menu->activated(french);

    EXPECT_EQ(defaults.string(QStringLiteral("translate.targetLanguage")), u"fr"_s);
    ASSERT_EQ(backend.calls.size(), 2u);
    EXPECT_EQ(backend.calls[1].target, u"fr"_s);
    ScriptedBackend::answer(backend.calls[0], ScriptedBackend::echo(backend.calls[0]));
    settle();
    EXPECT_EQ(model.phase(), Model::Phase(Model::Translating{}));
    ScriptedBackend::answer(backend.calls[1], ScriptedBackend::echo(backend.calls[1]));
    settle();
    EXPECT_EQ(model.phase(), Model::Phase(Model::Translated{u"fr:Hello"_s}));
    EXPECT_TRUE(loggedFailures().isEmpty());

    // The next panel starts in the stored language.
    EXPECT_EQ(Model(dependencies()).target(), Language(Language::Case::french));

    // Switching to the text's own language shows it at once, without a batch.
    detector.language = u"en"_s;
    model.setTarget(Language::Case::english);
    EXPECT_EQ(backend.calls.size(), 2u);
    EXPECT_EQ(model.phase(), Model::Phase(Model::Translated{u"Hello"_s}));
    EXPECT_EQ(model.request(), std::nullopt);
    EXPECT_EQ(menu->currentData().toString(), u"en"_s);
}

TEST_F(TranslatePanelTest, TheOriginalCanBeShownAndCopiedWhileTranslatingOrAfterAFailure)
{
    recognition = recognized(u"Hello world"_s);
    Model& model = open();
    settle();
    ASSERT_NE(button(u"copyShownText"_s), nullptr);
    EXPECT_FALSE(button(u"copyShownText"_s)->isEnabled());
    button(u"toggleOriginal"_s)->click();
    EXPECT_EQ(button(u"toggleOriginal"_s)->text(), L10n::CaptureOutput::viewTranslation());
    EXPECT_TRUE(button(u"copyShownText"_s)->isEnabled());
    EXPECT_EQ(model.displayedText(), u"Hello world"_s);

    ScriptedBackend::answer(backend.calls[0], std::unexpected(TranslationError(TranslationError::Code::translatorFailed)));
    settle();
    EXPECT_EQ(model.phase(), Model::Phase(Model::Failed{}));
    auto* text = presenter.panel()->findChild<QPlainTextEdit*>(u"shownText"_s);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), u"Hello world"_s);

    // A selection copies alone; without one the whole text goes.
    QTextCursor cursor = text->textCursor();
    cursor.setPosition(6);
    cursor.setPosition(11, QTextCursor::KeepAnchor);
    text->setTextCursor(cursor);
    button(u"copyShownText"_s)->click();
    cursor.clearSelection();
    text->setTextCursor(cursor);
    button(u"copyShownText"_s)->click();
    EXPECT_EQ(copied, (QStringList{u"world"_s, u"Hello world"_s}));
}

TEST_F(TranslatePanelTest, TheProgressTextFollowsThePreparationOfRecognition)
{
    QString progress = u"Preparing"_s;
    TranslatePanelDependencies deps = dependencies();
    deps.recognitionProgressMessage = [&progress] { return progress; };
    TranslatePanel::translate(QImage(8, 8, QImage::Format_RGB32), QRectF(100, 500, 200, 100), presenter, std::move(deps));
    settle();
    Model& model = *presenter.panel()->findChild<Model*>();
    ASSERT_NE(status(), nullptr);
    EXPECT_EQ(status()->message(), u"Preparing"_s);
    progress.clear();
    model.progressMessageChanged();
    EXPECT_EQ(status()->message(), L10n::OCR::extractingContent());
}

TEST_F(TranslatePanelTest, ApertiumTranslatesTheRecognisedLinesIntoSpanish)
{
    ApertiumTranslationBackend apertium(ApertiumProcess::shared(), DominantLanguageDetector::shared());
    backendInUse = &apertium;
    detectorInUse = &DominantLanguageDetector::shared();
    recognition = recognized(u"The cat is on the table.\n\nI would like to buy a new house."_s);
    Model& model = open();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !std::holds_alternative<Model::Translating>(model.phase()); }, 60000));
    const auto* translated = std::get_if<Model::Translated>(&model.phase());
    ASSERT_NE(translated, nullptr) << loggedFailures().join(u'\n').toStdString();
    const QStringList lines = translated->text.split(u'\n');
    ASSERT_EQ(lines.size(), 3) << translated->text.toStdString();
    EXPECT_TRUE(lines[0].contains(u"gato"_s)) << lines[0].toStdString();
    EXPECT_TRUE(lines[1].isEmpty());
    EXPECT_TRUE(lines[2].contains(u"casa"_s)) << lines[2].toStdString();
}

}  // namespace
