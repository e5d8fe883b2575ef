#include "Features/Annotate/Views/OCRResultPopoverWindow.h"

#include "Features/Annotate/InlineOutput/CaptureOutputButton.h"
#include "Features/Annotate/InlineOutput/CaptureOutputLinksSection.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelChrome.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/InlineOutput/CaptureOutputStatusView.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/TextRecognition/OCRLinkDetector.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kContentSpacing = 10;

}  // namespace

// SelectableTextViewController ---------------------------------------------------------------------

QPlainTextEdit* SelectableTextViewController::textView() const
{
    return m_textView;
}

void SelectableTextViewController::setTextView(QPlainTextEdit* view)
{
    m_textView = view;
}

std::optional<QString> SelectableTextViewController::selectedText() const
{
    if (!m_textView)
        return std::nullopt;
    const QString selected = m_textView->textCursor().selectedText();
    if (selected.isEmpty())
        return std::nullopt;
    // QTextCursor marks line breaks as paragraph separators.
    return QString(selected).replace(QChar::ParagraphSeparator, u'\n');
}

void SelectableTextViewController::selectAll()
{
    if (!m_textView)
        return;
    m_textView->setFocus(Qt::OtherFocusReason);
    m_textView->selectAll();
}

ImageToTextRecognition imageToTextRecognition(
    std::function<QFuture<std::expected<QString, OCRProviderError>>(const QImage& image)> recognizeText)
{
    return [recognizeText = std::move(recognizeText)](const QImage& image,
                                                      std::function<void(std::variant<QString, ImageToTextError>)> done) {
        recognizeText(image).then(QCoreApplication::instance(), [done](std::expected<QString, OCRProviderError> outcome) {
            if (outcome)
                return done(*outcome);
            const auto* own = std::get_if<OCRError>(&outcome.error().error);
            if (own && own->kind() == OCRError::Kind::noTextFound)
                return done(ImageToTextError{ImageToTextError::Code::noTextFound, own->description()});
            done(ImageToTextError{ImageToTextError::Code::recognitionFailed, outcome.error().description()});
        });
    };
}

// ImageToTextPanelModel ----------------------------------------------------------------------------

ImageToTextPanelModel::ImageToTextPanelModel(ImageToTextPanelDependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

void ImageToTextPanelModel::setPhase(Phase phase)
{
    m_phase = std::move(phase);
    emit phaseChanged();
}

void ImageToTextPanelModel::recognize(const QImage& image)
{
    setPhase(Recognizing{});
    if (!m_deps.recognize) {
        setPhase(Failed{FeatureAvailability::message(u"Text recognition"_s)});
        return;
    }
    m_deps.recognize(image, [self = QPointer<ImageToTextPanelModel>(this)](std::variant<QString, ImageToTextError> result) {
        if (!self)
            return;
        if (const auto* text = std::get_if<QString>(&result)) {
            self->apply(*text, OCRLinkDetector::detectWebLinks(*text, recognizedLinkLimit));
            return;
        }
        const auto& error = std::get<ImageToTextError>(result);
        if (error.code == ImageToTextError::Code::noTextFound) {
            self->setPhase(NoText{});
            return;
        }
        if (error.code == ImageToTextError::Code::recognitionFailed)
            self->m_deps.logger.logError(DiagnosticLogCategory::ocr, error, u"Image to Text failed"_s);
        self->setPhase(Failed{error.description()});
    });
}

void ImageToTextPanelModel::apply(const QString& text, const QList<OCRWebLink>& links)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        setPhase(NoText{});
    else
        setPhase(Recognized{trimmed, links});
}

void ImageToTextPanelModel::copyText()
{
    const auto* recognized = std::get_if<Recognized>(&m_phase);
    if (!recognized || !m_deps.copyText)
        return;
    m_deps.copyText(m_textViewController.selectedText().value_or(recognized->text));
}

void ImageToTextPanelModel::selectAllText()
{
    m_textViewController.selectAll();
}

bool ImageToTextPanelModel::isWebLink(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http"_L1 || scheme == "https"_L1) && !url.host().isEmpty();
}

bool ImageToTextPanelModel::openLink(const QUrl& url) const
{
    if (!isWebLink(url) || !m_deps.openURL)
        return false;
    m_deps.openURL(url);
    return true;
}

// ImageToTextPanelView -----------------------------------------------------------------------------

ImageToTextPanelView::ImageToTextPanelView(ImageToTextPanelModel& model, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(u"imageToTextPanel"_s);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kContentSpacing);
    connect(&m_model, &ImageToTextPanelModel::phaseChanged, this, &ImageToTextPanelView::rebuild);
    rebuild();
}

void ImageToTextPanelView::keyPressEvent(QKeyEvent* event)
{
    // "Copy Text" is the panel's default action.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && std::holds_alternative<ImageToTextPanelModel::Recognized>(m_model.phase())) {
        event->accept();
        m_model.copyText();
        return;
    }
    QWidget::keyPressEvent(event);
}

void ImageToTextPanelView::rebuild()
{
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    const ImageToTextPanelModel::Phase& phase = m_model.phase();
    if (std::holds_alternative<ImageToTextPanelModel::Recognizing>(phase)) {
        const auto& progress = m_model.dependencies().recognitionProgressMessage;
        const QString message = progress ? progress() : QString();
        m_content = new CaptureOutputStatusView(message.isEmpty() ? L10n::OCR::extractingContent() : message, true);
    } else if (std::holds_alternative<ImageToTextPanelModel::NoText>(phase)) {
        m_content = new CaptureOutputStatusView(L10n::CaptureOutput::noTextFound(), false);
    } else if (const auto* failed = std::get_if<ImageToTextPanelModel::Failed>(&phase)) {
        m_content = new CaptureOutputStatusView(failed->message, false);
    } else {
        const auto& recognized = std::get<ImageToTextPanelModel::Recognized>(phase);
        m_content = new QWidget;
        auto* column = new QVBoxLayout(m_content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(kContentSpacing);

        auto* text = new QPlainTextEdit(recognized.text);
        text->setObjectName(u"recognizedText"_s);
        styleCaptureOutputTextBox(*text);
        QFont font = text->font();
        font.setPixelSize(13);
        text->setFont(font);
        m_model.textViewController().setTextView(text);
        column->addWidget(text, 1);

        if (!recognized.links.isEmpty()) {
            const ImageToTextPanelDependencies& deps = m_model.dependencies();
            CaptureOutputLinksSection::Actions actions;
            if (deps.copyText)
                actions.copy = deps.copyText;
            // The model refuses anything but http and https with a host.
            actions.open = [model = &m_model](const QUrl& url) { return model->openLink(url); };
            column->addWidget(new CaptureOutputLinksSection(recognized.links, std::move(actions)));
        }

        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        buttons->addStretch();
        auto* selectAll = new CaptureOutputButton(L10n::CaptureOutput::selectAllText(), false, [this] { m_model.selectAllText(); });
        selectAll->setObjectName(u"selectAllText"_s);
        buttons->addWidget(selectAll);
        auto* copy = new CaptureOutputButton(L10n::CaptureOutput::copyText(), true, [this] { m_model.copyText(); });
        copy->setObjectName(u"copyText"_s);
        buttons->addWidget(copy);
        column->addLayout(buttons);

        // The text view takes the focus once it is in the window.
        QTimer::singleShot(0, text, [text] { text->setFocus(Qt::OtherFocusReason); });
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(m_content, 1);
}

// OCRResultPopoverWindow ---------------------------------------------------------------------------

OCRResultPopoverWindow::OCRResultPopoverWindow(std::function<ImageToTextPanelDependencies()> dependencies,
                                               CaptureOutputPanelPresenter& presenter)
    : m_dependencies(std::move(dependencies)), m_presenter(presenter)
{
}

OCRResultPopoverWindow& OCRResultPopoverWindow::shared()
{
    return ProcessWiring<&OCRResultPopoverWindow::shared>::make();
}

ImageToTextPanelModel* OCRResultPopoverWindow::showPanel(const QRectF& beside, QScreen* screen, const QRectF& keepClear)
{
    auto* view = new ImageToTextPanelView(*new ImageToTextPanelModel(m_dependencies()));
    // The model lives as long as its view.
    view->model().setParent(view);
    auto* chrome = new CaptureOutputPanelChrome(L10n::CaptureOutput::imageToTextTitle(), view);
    m_presenter.present(chrome, QSizeF(panelSize), beside, screen, keepClear);
    m_panel = m_presenter.panel();
    return &view->model();
}

void OCRResultPopoverWindow::recognize(const QImage& image, const QRectF& besideScreenRect, const QRectF& keepClear)
{
    ImageToTextPanelModel* model = showPanel(besideScreenRect, nullptr, keepClear);
    // The panel shows its progress before the recognition starts.
    QTimer::singleShot(0, model, [model, image] { model->recognize(image); });
}

void OCRResultPopoverWindow::present(const QString& text, const QList<QUrl>& detectedURLs, const QRectF& fromRect, QScreen* screen)
{
    ImageToTextPanelModel* model = showPanel(fromRect, screen);
    model->apply(text, QList<OCRWebLink>(detectedURLs.begin(), detectedURLs.end()));
}
