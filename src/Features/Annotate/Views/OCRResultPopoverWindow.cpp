#include "Features/Annotate/Views/OCRResultPopoverWindow.h"

#include "Common/Components/AppToastManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/Localization/AppLanguageManager.h"
#include "Services/MediaAnalysis/OfflineToolsPreparer.h"
#include "Services/TextRecognition/OCRLinkDetector.h"
#include "Services/TextRecognition/OCRService.h"
#include "Shared/Localization/L10nCapture.h"
#include "Shared/Localization/L10nCommon.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "Shared/Styles/SymbolIcon.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace {

constexpr int kPanelPadding = 14;
constexpr int kContentSpacing = 10;
constexpr int kPanelGap = 12;

// A centred column: an optional spinner above the message in the 13-point system font.
QWidget* statusView(const QString& message, bool showsSpinner)
{
    auto* view = new QWidget;
    auto* layout = new QVBoxLayout(view);
    layout->addStretch();
    if (showsSpinner) {
        auto* spinner = new QProgressBar;
        spinner->setRange(0, 0);
        spinner->setTextVisible(false);
        spinner->setFixedSize(48, 6);
        layout->addWidget(spinner, 0, Qt::AlignHCenter);
    }
    auto* label = new QLabel(message);
    label->setObjectName(u"statusMessage"_s);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setPointSizeF(13);
    label->setFont(font);
    layout->addWidget(label);
    layout->addStretch();
    return view;
}

// The detected links: each shown in full (plain text, wrapped), with copy and open buttons.
// Opening goes through the model, which refuses anything but http and https.
QWidget* linksSection(const ImageToTextPanelModel& model, const QList<QUrl>& links)
{
    auto* section = new QWidget;
    section->setObjectName(u"linksSection"_s);
    auto* layout = new QVBoxLayout(section);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* title = new QLabel(L10n::CaptureOutput::linksDetected());
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    for (const QUrl& link : links) {
        auto* row = new QHBoxLayout;
        auto* address = new QLabel(link.toString(QUrl::FullyEncoded));
        address->setObjectName(u"linkAddress"_s);
        address->setTextFormat(Qt::PlainText);
        address->setTextInteractionFlags(Qt::TextSelectableByMouse);
        address->setWordWrap(true);
        row->addWidget(address, 1);
        auto* copy = new QToolButton;
        copy->setObjectName(u"copyLink"_s);
        copy->setIcon(SymbolIcon::named(u"doc.on.doc"_s));
        copy->setToolTip(L10n::Common::copy());
        QObject::connect(copy, &QToolButton::clicked, section, [&model, link] {
            if (model.dependencies().copyText)
                model.dependencies().copyText(link.toString(QUrl::FullyEncoded));
        });
        row->addWidget(copy);
        auto* open = new QToolButton;
        open->setObjectName(u"openLink"_s);
        open->setIcon(SymbolIcon::named(u"safari"_s));
        open->setToolTip(L10n::Common::open());
        QObject::connect(open, &QToolButton::clicked, section, [&model, link] { model.openLink(link); });
        row->addWidget(open);
        layout->addLayout(row);
    }
    return section;
}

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

void ImageToTextPanelModel::apply(const QString& text, const QList<QUrl>& links)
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(kPanelPadding, kPanelPadding, kPanelPadding, kPanelPadding);
    layout->setSpacing(kContentSpacing);

    auto* header = new QHBoxLayout;
    auto* title = new QLabel(L10n::CaptureOutput::imageToTextTitle());
    title->setObjectName(u"panelTitle"_s);
    QFont titleFont = title->font();
    titleFont.setBold(true);
    title->setFont(titleFont);
    header->addWidget(title, 1);
    auto* close = new QToolButton;
    close->setObjectName(u"closePanel"_s);
    close->setIcon(SymbolIcon::named(u"xmark"_s));
    close->setAutoRaise(true);
    connect(close, &QToolButton::clicked, this, [this] { window()->close(); });
    header->addWidget(close);
    layout->addLayout(header);

    connect(&m_model, &ImageToTextPanelModel::phaseChanged, this, &ImageToTextPanelView::rebuild);
    rebuild();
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
        m_content = statusView(message.isEmpty() ? L10n::OCR::extractingContent() : message, true);
    } else if (std::holds_alternative<ImageToTextPanelModel::NoText>(phase)) {
        m_content = statusView(L10n::CaptureOutput::noTextFound(), false);
    } else if (const auto* failed = std::get_if<ImageToTextPanelModel::Failed>(&phase)) {
        m_content = statusView(failed->message, false);
    } else {
        const auto& recognized = std::get<ImageToTextPanelModel::Recognized>(phase);
        m_content = new QWidget;
        auto* column = new QVBoxLayout(m_content);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(kContentSpacing);

        auto* text = new QPlainTextEdit(recognized.text);
        text->setObjectName(u"recognizedText"_s);
        text->setReadOnly(true);
        text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
        text->setFrameShape(QFrame::NoFrame);
        QFont font = text->font();
        font.setPointSizeF(13);
        text->setFont(font);
        const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(palette());
        text->setStyleSheet(u"QPlainTextEdit { background: transparent; border: 1px solid %1; border-radius: 6px; padding: 8px 6px; }"_s
                                .arg(OvetDadevovizaTheme::divider(scheme).name(QColor::HexArgb)));
        m_model.textViewController().setTextView(text);
        column->addWidget(text, 1);

        if (!recognized.links.isEmpty())
            column->addWidget(linksSection(m_model, recognized.links));

        auto* buttons = new QHBoxLayout;
        buttons->setSpacing(8);
        buttons->addStretch();
        auto* selectAll = new QPushButton(L10n::CaptureOutput::selectAllText());
        selectAll->setObjectName(u"selectAllText"_s);
        selectAll->setAutoDefault(false);
        connect(selectAll, &QPushButton::clicked, this, [this] { m_model.selectAllText(); });
        buttons->addWidget(selectAll);
        auto* copy = new QPushButton(L10n::CaptureOutput::copyText());
        copy->setObjectName(u"copyText"_s);
        copy->setDefault(true);
        copy->setShortcut(Qt::Key_Return);
        copy->setStyleSheet(u"QPushButton { background: %1; color: white; border-radius: 6px; padding: 4px 12px; }"_s
                                .arg(OvetDadevovizaTheme::brandBlue().name()));
        connect(copy, &QPushButton::clicked, this, [this] { m_model.copyText(); });
        buttons->addWidget(copy);
        column->addLayout(buttons);

        // The text view takes the focus once it is in the window.
        QTimer::singleShot(0, text, [text] { text->setFocus(Qt::OtherFocusReason); });
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(m_content, 1);
}

// OCRResultPopoverWindow ---------------------------------------------------------------------------

OCRResultPopoverWindow::OCRResultPopoverWindow(std::function<ImageToTextPanelDependencies()> dependencies)
    : m_dependencies(std::move(dependencies))
{
}

OCRResultPopoverWindow& OCRResultPopoverWindow::shared()
{
    static OCRResultPopoverWindow instance([] {
        return ImageToTextPanelDependencies{
            .logger = DiagnosticLogger::shared(),
            .recognize = imageToTextRecognition([](const QImage& image) {
                return OCRService::shared().recognizeText(image, AppLanguageManager::shared().activeOCRLanguageIdentifier(),
                                                          OCRContentType::interfaceText);
            }),
            .copyText =
                [](const QString& text) {
                    if (QClipboard* clipboard = QGuiApplication::clipboard()) {
                        clipboard->clear();
                        clipboard->setText(text);
                    }
                    AppToastManager::shared().show(L10n::Common::copiedToClipboard(), AppToastStyle::success,
                                                   AppToastPosition::bottomCenter, 1.5, AppToastVariant::regular,
                                                   AppToastIconMode::symbol);
                },
            .openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); },
            .recognitionProgressMessage = [] { return OfflineToolsPreparer::shared().recognitionProgressMessage(); },
        };
    });
    return instance;
}

QRect OCRResultPopoverWindow::panelFrame(const QRect& anchor, const QSize& size, const QRect& available)
{
    QRect frame(QPoint(0, 0), size);
    const int anchorEnd = anchor.left() + anchor.width();
    if (anchorEnd + kPanelGap + size.width() <= available.left() + available.width())
        frame.moveLeft(anchorEnd + kPanelGap);
    else if (anchor.left() - kPanelGap - size.width() >= available.left())
        frame.moveLeft(anchor.left() - kPanelGap - size.width());
    else
        frame.moveLeft(anchor.center().x() - size.width() / 2);
    frame.moveTop(anchor.top());
    frame.moveLeft(std::clamp(frame.left(), available.left(), std::max(available.left(), available.right() - size.width() + 1)));
    frame.moveTop(std::clamp(frame.top(), available.top(), std::max(available.top(), available.bottom() - size.height() + 1)));
    return frame;
}

ImageToTextPanelModel* OCRResultPopoverWindow::showPanel(const QRect& anchor, QScreen* screen)
{
    if (m_panel)
        m_panel->close();
    // Outside the window manager's stacking, like the in-place capture's panels it may open from,
    // and raised once shown, so it shows above them.
    auto* panel = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::X11BypassWindowManagerHint);
    panel->setObjectName(u"imageToTextPanel"_s);
    panel->setAttribute(Qt::WA_DeleteOnClose);
    panel->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* model = new ImageToTextPanelModel(m_dependencies(), panel);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new ImageToTextPanelView(*model, panel));

    if (!screen)
        screen = QGuiApplication::screenAt(anchor.center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(QPoint(0, 0), panelSize);
    panel->setGeometry(panelFrame(anchor, panelSize, available));
    panel->show();
    panel->raise();
    panel->activateWindow();
    m_panel = panel;
    return model;
}

void OCRResultPopoverWindow::recognize(const QImage& image, const QRect& besideScreenRect)
{
    ImageToTextPanelModel* model = showPanel(besideScreenRect, nullptr);
    // The panel shows its progress before the recognition starts.
    QTimer::singleShot(0, model, [model, image] { model->recognize(image); });
}

void OCRResultPopoverWindow::present(const QString& text, const QList<QUrl>& detectedURLs, const QRect& fromRect, QScreen* screen)
{
    ImageToTextPanelModel* model = showPanel(fromRect, screen);
    model->apply(text, detectedURLs);
}
