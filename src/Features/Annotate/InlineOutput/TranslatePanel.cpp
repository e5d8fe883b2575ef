#include "Features/Annotate/InlineOutput/TranslatePanel.h"

#include "Features/Annotate/InlineOutput/CaptureOutputButton.h"
#include "Features/Annotate/InlineOutput/CaptureOutputClipboard.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelChrome.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/InlineOutput/CaptureOutputStatusView.h"
#include "Platform/Text/DominantLanguageDetector.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/MediaAnalysis/OfflineToolsPreparer.h"
#include "Services/Translation/TranslationBackend.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Styles/TextColour.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

bool isBlankLine(const QString& line)
{
    return std::ranges::all_of(line, [](QChar c) { return c == u' ' || c == u'\t'; });
}

}  // namespace

TranslatePanelModel::TranslatePanelModel(TranslatePanelDependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_target(DadevovizaTranslationLanguage::stored(m_deps.defaults))
{
}

void TranslatePanelModel::setShowsOriginal(bool showsOriginal)
{
    if (showsOriginal == m_showsOriginal)
        return;
    m_showsOriginal = showsOriginal;
    emit changed();
}

void TranslatePanelModel::setTarget(DadevovizaTranslationLanguage target)
{
    if (target == m_target)
        return;
    m_target = target;
    DadevovizaTranslationLanguage::store(target, m_deps.defaults);
    emit changed();
    startTranslation();
}

std::optional<QString> TranslatePanelModel::displayedText() const
{
    if (m_showsOriginal)
        return m_sourceText;
    if (const auto* translated = std::get_if<Translated>(&m_phase))
        return translated->text;
    return std::nullopt;
}

void TranslatePanelModel::copyDisplayedText()
{
    const std::optional<QString> shown = displayedText();
    if (!shown || !m_deps.copyText)
        return;
    m_deps.copyText(m_textViewController.selectedText().value_or(*shown));
}

void TranslatePanelModel::recognize(const QImage& image)
{
    setPhase(Recognizing{});
    const OCRRequest request{.image = image,
                             .preferredLanguageIdentifier = m_deps.preferredLanguageIdentifier,
                             .contentType = OCRContentType::interfaceText};
    // The answers land on the GUI thread; a closed panel's model is gone and skips them.
    m_deps.recognize(request).then(QCoreApplication::instance(), [self = QPointer(this)](const OCRService::Outcome& outcome) {
        if (self)
            self->applyRecognition(outcome);
    });
}

void TranslatePanelModel::progressMessageChanged()
{
    if (std::holds_alternative<Recognizing>(m_phase))
        emit changed();
}

void TranslatePanelModel::applyRecognition(const OCRService::Outcome& outcome)
{
    if (outcome) {
        const QString text = outcome->text.trimmed();
        if (text.isEmpty()) {
            setPhase(NoTranslatableContent{});
            return;
        }
        m_sourceText = text;
        emit changed();
        startTranslation();
        return;
    }
    const auto* ocrError = std::get_if<OCRError>(&outcome.error().error);
    if (ocrError && ocrError->kind() == OCRError::Kind::noTextFound) {
        setPhase(NoTranslatableContent{});
        return;
    }
    m_deps.logger.logError(DiagnosticLogCategory::ocr, outcome.error(), u"Translate OCR failed"_s);
    setPhase(Failed{});
}

void TranslatePanelModel::startTranslation()
{
    if (!m_sourceText)
        return;
    m_showsOriginal = false;
    const std::optional<QString> detected = m_deps.languageDetector.dominantLanguage(*m_sourceText);
    if (detected && m_target.isSameLanguage(*detected)) {
        m_request.reset();
        setPhase(Translated{*m_sourceText});
        return;
    }
    if (!m_deps.backend) {
        setPhase(Failed{});
        return;
    }
    m_request = Request{.id = QUuid::createUuid(), .text = *m_sourceText, .target = m_target};
    setPhase(Translating{});
    translate(*m_request);
}

void TranslatePanelModel::translate(const Request& request)
{
    const QStringList lines = request.text.split(u'\n');
    QList<TranslationRequest> requests;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!isBlankLine(lines[i]))
            requests.append({.text = lines[i], .clientIdentifier = QString::number(i)});
    }
    m_deps.backend->translate(requests, request.target.rawValue())
        .then(QCoreApplication::instance(), [self = QPointer(this), request, lines](const TranslationBackend::Outcome& outcome) {
            if (self)
                self->applyTranslation(request, lines, outcome);
        });
}

void TranslatePanelModel::applyTranslation(const Request& request, const QStringList& lines,
                                           const TranslationBackend::Outcome& outcome)
{
    // A newer request, or none, replaced this one: its answer is of no use any more.
    if (m_request != request)
        return;
    if (outcome) {
        QStringList translated = lines;
        for (const TranslationResponse& response : *outcome) {
            bool isNumber = false;
            const qsizetype index = response.clientIdentifier.toLongLong(&isNumber);
            if (isNumber && index >= 0 && index < translated.size())
                translated[index] = response.targetText;
        }
        setPhase(Translated{translated.join(u'\n')});
        return;
    }
    m_deps.logger.logError(DiagnosticLogCategory::ocr, outcome.error(), u"Dezavovuru translation failed"_s,
                           {{u"target"_s, request.target.rawValue()}});
    const TranslationError::Code code = outcome.error().code;
    if (code == TranslationError::Code::nothingToTranslate || code == TranslationError::Code::unableToIdentifyLanguage)
        setPhase(NoTranslatableContent{});
    else
        setPhase(Failed{});
}

void TranslatePanelModel::setPhase(Phase phase)
{
    m_phase = std::move(phase);
    emit changed();
}

// TranslatePanelView -------------------------------------------------------------------------------

TranslatePanelView::TranslatePanelView(TranslatePanelModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(u"translatePanel"_s);
    m_body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    bodyLayout->setSpacing(10);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CaptureOutputPanelChrome(L10n::CaptureOutput::translateTitle(), m_body));

    auto* languageRow = new QHBoxLayout;
    languageRow->setSpacing(8);
    auto* label = new QLabel(L10n::CaptureOutput::translateInto());
    QFont font = label->font();
    font.setPixelSize(13);
    label->setFont(font);
    followTextColour(label, [](const QPalette& p) { return OvetDadevovizaTheme::secondaryText(OvetDadevovizaTheme::colorScheme(p)); });
    languageRow->addWidget(label);
    auto* menu = m_menu = new QComboBox;
    menu->setObjectName(u"targetLanguage"_s);
    menu->setAccessibleName(L10n::CaptureOutput::translateInto());
    menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    const auto languages = DadevovizaTranslationLanguage::allCases();
    for (const DadevovizaTranslationLanguage& language : languages)
        menu->addItem(language.displayName(), language.rawValue());
    menu->setCurrentIndex(menu->findData(m_model.target().rawValue()));
    connect(menu, &QComboBox::activated, this, [this, menu](int index) {
        if (auto language = DadevovizaTranslationLanguage::fromRawValue(menu->itemData(index).toString()))
            m_model.setTarget(*language);
    });
    languageRow->addWidget(menu);
    languageRow->addStretch();
    bodyLayout->addLayout(languageRow);

    connect(&m_model, &TranslatePanelModel::changed, this, &TranslatePanelView::rebuild);
    rebuild();
}

void TranslatePanelView::rebuild()
{
    if (m_content) {
        // Out of the panel at once; deleted later, as its own button may be what changed the phase.
        m_body->layout()->removeWidget(m_content);
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    m_menu->setCurrentIndex(m_menu->findData(m_model.target().rawValue()));
    using Model = TranslatePanelModel;
    const Model::Phase& phase = m_model.phase();
    const bool original = m_model.showsOriginal();
    const bool showsText = std::holds_alternative<Model::Translated>(phase)
                           || (original && (std::holds_alternative<Model::Translating>(phase) || std::holds_alternative<Model::Failed>(phase)));

    m_content = new QWidget;
    auto* column = new QVBoxLayout(m_content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);
    if (std::holds_alternative<Model::Recognizing>(phase)) {
        const auto& progress = m_model.dependencies().recognitionProgressMessage;
        const QString message = progress ? progress() : QString();
        column->addWidget(new CaptureOutputStatusView(message.isEmpty() ? L10n::OCR::extractingContent() : message, true), 1);
    } else if (std::holds_alternative<Model::NoTranslatableContent>(phase)) {
        column->addWidget(new CaptureOutputStatusView(L10n::CaptureOutput::noTranslatableContent(), false), 1);
    } else if (!showsText && std::holds_alternative<Model::Translating>(phase)) {
        column->addWidget(new CaptureOutputStatusView(L10n::CaptureOutput::translating(), true), 1);
    } else if (!showsText) {
        column->addWidget(new CaptureOutputStatusView(L10n::CaptureOutput::unableToTranslate(), false), 1);
    } else {
        auto* text = new QPlainTextEdit(m_model.displayedText().value_or(QString()));
        text->setObjectName(u"shownText"_s);
        styleCaptureOutputTextBox(*text);
        m_model.textViewController().setTextView(text);
        column->addWidget(text, 1);
    }

    if (m_model.sourceText()) {
        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        auto* toggle = new CaptureOutputButton(original ? L10n::CaptureOutput::viewTranslation() : L10n::CaptureOutput::viewOriginalText(),
                                               false, [this] { m_model.setShowsOriginal(!m_model.showsOriginal()); });
        toggle->setObjectName(u"toggleOriginal"_s);
        buttons->addWidget(toggle);
        buttons->addStretch();
        auto* copy = new CaptureOutputButton(L10n::Common::copy(), true, [this] { m_model.copyDisplayedText(); });
        copy->setObjectName(u"copyShownText"_s);
        copy->setShortcut(Qt::Key_Return);
        copy->setEnabled(m_model.displayedText().has_value());
        buttons->addWidget(copy);
        column->addLayout(buttons);
    }
    static_cast<QVBoxLayout*>(m_body->layout())->addWidget(m_content, 1);
}

// TranslatePanel -----------------------------------------------------------------------------------

void TranslatePanel::translate(const QImage& image, const QRectF& besideScreenRect, CaptureOutputPanelPresenter& presenter,
                               TranslatePanelDependencies dependencies, const QRectF& keepClear)
{
    auto* content = new QWidget;
    auto* model = new TranslatePanelModel(std::move(dependencies), content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new TranslatePanelView(*model, content));
    presenter.present(content, panelSize, besideScreenRect, nullptr, keepClear);
    if (model->dependencies().progressSource)
        QObject::connect(model->dependencies().progressSource, &OfflineToolsPreparer::stateChanged, model,
                         &TranslatePanelModel::progressMessageChanged);
    // The panel shows its progress before the recognition starts.
    QTimer::singleShot(0, model, [model, image] { model->recognize(image); });
}

void TranslatePanel::translate(const QImage& image, const QRectF& besideScreenRect, const QRectF& keepClear)
{
    translate(image, besideScreenRect, CaptureOutputPanelPresenter::shared(),
              {.logger = DiagnosticLogger::shared(),
               .recognize = [](const OCRRequest& request) { return OCRService::shared().recognize(request); },
               .preferredLanguageIdentifier = AppLanguageManager::shared().activeOCRLanguageIdentifier(),
               .backend = TranslationBackend::shared(),
               .languageDetector = DominantLanguageDetector::shared(),
               .defaults = UserDefaults::shared(),
               .copyText = [](const QString& text) { CaptureOutputClipboard::copy(text); },
               .recognitionProgressMessage = [] { return OfflineToolsPreparer::shared().recognitionProgressMessage(); },
               .progressSource = &OfflineToolsPreparer::shared()},
              keepClear);
}
