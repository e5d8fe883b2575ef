#include "Features/Annotate/InlineOutput/QRCodeResultPanel.h"

#include "Features/Annotate/InlineOutput/CaptureOutputButton.h"
#include "Features/Annotate/InlineOutput/CaptureOutputClipboard.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelChrome.h"
#include "Features/Annotate/InlineOutput/CaptureOutputPanelPresenter.h"
#include "Features/Annotate/InlineOutput/CaptureOutputStatusView.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/Texts/CaptureOutput.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/OCR.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"
#include "Shared/Styles/TextColour.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

QRCodeResultPanelModel::QRCodeResultPanelModel(QRCodeResultPanelDependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

void QRCodeResultPanelModel::detect(const QImage& image)
{
    // The answer lands on the GUI thread; a closed panel's model is gone and skips it.
    m_deps.detect(image).then(QCoreApplication::instance(), [self = QPointer(this)](const QRCodeService::DetectOutcome& outcome) {
        if (self)
            self->apply(outcome);
    });
}

void QRCodeResultPanelModel::apply(const QRCodeService::DetectOutcome& outcome)
{
    if (!outcome) {
        m_deps.logger.logError(DiagnosticLogCategory::ocr, outcome.error(), u"Read QR code failed"_s);
        setPhase(NotFound{});
    } else if (outcome->detections.empty()) {
        setPhase(NotFound{});
    } else {
        setPhase(Decoded{outcome->detections});
    }
}

std::optional<QUrl> QRCodeResultPanelModel::openURL(const QRCodeDetection& detection)
{
    if (detection.classification.kind != QRPayloadClassification::Kind::webURL)
        return std::nullopt;
    const QUrl url(detection.payload.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != u"http"_s && scheme != u"https"_s) || url.host().isEmpty())
        return std::nullopt;
    return url;
}

bool QRCodeResultPanelModel::isLink(const QRCodeDetection& detection)
{
    return detection.classification.kind != QRPayloadClassification::Kind::plainText;
}

void QRCodeResultPanelModel::copyPayload(const QRCodeDetection& detection) const
{
    if (m_deps.copyText)
        m_deps.copyText(detection.payload);
}

bool QRCodeResultPanelModel::openPayload(const QRCodeDetection& detection) const
{
    const std::optional<QUrl> url = openURL(detection);
    if (!url || !m_deps.openURL)
        return false;
    m_deps.openURL(*url);
    return true;
}

void QRCodeResultPanelModel::setPhase(Phase phase)
{
    if (phase == m_phase)
        return;
    m_phase = std::move(phase);
    emit phaseChanged();
}

// QRCodeResultPanelView ----------------------------------------------------------------------------

QRCodeResultPanelView::QRCodeResultPanelView(QRCodeResultPanelModel& model, QWidget* parent)
    : QWidget(parent), m_model(model)
{
    setObjectName(u"qrCodeResultPanel"_s);
    m_body = new QWidget;
    auto* bodyLayout = new QVBoxLayout(m_body);
    bodyLayout->setContentsMargins(0, 0, 0, 0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new CaptureOutputPanelChrome(L10n::CaptureOutput::readQRCodeTitle(), m_body));
    connect(&m_model, &QRCodeResultPanelModel::phaseChanged, this, &QRCodeResultPanelView::rebuild);
    rebuild();
}

void QRCodeResultPanelView::rebuild()
{
    if (m_content) {
        // Out of the panel at once; deleted later, as its own button may be what changed the phase.
        m_body->layout()->removeWidget(m_content);
        m_content->hide();
        m_content->setParent(nullptr);
        m_content->deleteLater();
    }
    const QRCodeResultPanelModel::Phase& phase = m_model.phase();
    if (std::holds_alternative<QRCodeResultPanelModel::Reading>(phase)) {
        m_content = new CaptureOutputStatusView(L10n::CaptureOutput::readingQRCode(), true);
    } else if (std::holds_alternative<QRCodeResultPanelModel::NotFound>(phase)) {
        m_content = new CaptureOutputStatusView(L10n::CaptureOutput::noQRCodeDetected(), false);
    } else {
        const auto& decoded = std::get<QRCodeResultPanelModel::Decoded>(phase);
        auto* scroll = new QScrollArea;
        scroll->setObjectName(u"payloadRows"_s);
        scroll->setWidgetResizable(true);
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        auto* rows = new QWidget;
        auto* column = new QVBoxLayout(rows);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(10);
        for (size_t i = 0; i < decoded.detections.size(); ++i)
            column->addWidget(payloadRow(decoded.detections[i], i == 0));
        column->addStretch();
        scroll->setWidget(rows);
        // The rows sit on the panel's own background.
        scroll->viewport()->setAutoFillBackground(false);
        rows->setAutoFillBackground(false);
        m_content = scroll;
    }
    static_cast<QVBoxLayout*>(m_body->layout())->addWidget(m_content, 1);
}

QWidget* QRCodeResultPanelView::payloadRow(const QRCodeDetection& detection, bool isDefault)
{
    const std::optional<QUrl> url = QRCodeResultPanelModel::openURL(detection);

    auto* row = new QFrame;
    row->setObjectName(u"payloadRow"_s);
    followPalette(row, [row] {
        const QColor line = OvetDadevovizaTheme::divider(OvetDadevovizaTheme::colorScheme(inheritedPalette(row)));
        const QString sheet = u"QFrame#payloadRow { background: transparent; border: 1px solid %1; border-radius: 6px; }"_s.arg(
            line.name(QColor::HexArgb));
        if (row->styleSheet() != sheet)
            row->setStyleSheet(sheet);
    });
    auto* column = new QVBoxLayout(row);
    column->setContentsMargins(10, 10, 10, 10);
    column->setSpacing(8);

    // At most four lines of the payload, as decoded.
    auto* payload = new QLabel(detection.payload);
    payload->setObjectName(u"payload"_s);
    payload->setTextFormat(Qt::PlainText);
    payload->setWordWrap(true);
    payload->setTextInteractionFlags(Qt::TextSelectableByMouse);
    payload->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont font = payload->font();
    font.setPixelSize(13);
    payload->setFont(font);
    // Four whole lines as this label lays them out (a selectable label's text has its own margins).
    QLabel fourLines(u"X\nX\nX\nX"_s);
    fourLines.setTextFormat(Qt::PlainText);
    fourLines.setTextInteractionFlags(Qt::TextSelectableByMouse);
    fourLines.setFont(font);
    fourLines.setStyleSheet(u"border: none;"_s);
    payload->setMaximumHeight(fourLines.sizeHint().height());
    followPalette(payload, [payload, isLink = url.has_value()] {
        const QColor ink = isLink ? OvetDadevovizaTheme::brandBlue()
                                  : OvetDadevovizaTheme::icon(OvetDadevovizaTheme::colorScheme(inheritedPalette(payload)));
        const QString sheet = u"color: %1; border: none;"_s.arg(ink.name(QColor::HexArgb));
        if (payload->styleSheet() != sheet)
            payload->setStyleSheet(sheet);
    });
    if (url)
        payload->setToolTip(url->toString());
    column->addWidget(payload);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    if (url) {
        auto* open = new CaptureOutputButton(L10n::Common::open(), false, [this, detection] { m_model.openPayload(detection); });
        open->setObjectName(u"openPayload"_s);
        // The whole address, so the user sees where it goes before opening it.
        open->setToolTip(url->toString());
        buttons->addWidget(open);
    }
    auto* copy = new CaptureOutputButton(QRCodeResultPanelModel::isLink(detection) ? L10n::OCR::copyLink()
                                                                                    : L10n::CaptureOutput::copyTextLowercase(),
                                         true, [this, detection] { m_model.copyPayload(detection); });
    copy->setObjectName(u"copyPayload"_s);
    if (isDefault)
        copy->setShortcut(Qt::Key_Return);
    buttons->addWidget(copy);
    column->addLayout(buttons);
    return row;
}

// QRCodeResultPanel --------------------------------------------------------------------------------

void QRCodeResultPanel::detect(const QImage& image, const QRectF& besideScreenRect, CaptureOutputPanelPresenter& presenter,
                               QRCodeResultPanelDependencies dependencies, const QRectF& keepClear)
{
    auto* content = new QWidget;
    auto* model = new QRCodeResultPanelModel(std::move(dependencies), content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QRCodeResultPanelView(*model, content));
    presenter.present(content, panelSize, besideScreenRect, nullptr, keepClear);
    // The panel shows its progress before the detection starts.
    QTimer::singleShot(0, model, [model, image] { model->detect(image); });
}

void QRCodeResultPanel::detect(const QImage& image, const QRectF& besideScreenRect, const QRectF& keepClear)
{
    detect(image, besideScreenRect, CaptureOutputPanelPresenter::shared(),
           {.logger = DiagnosticLogger::shared(),
            .detect = [](const QImage& image) { return QRCodeService::shared().detect(image); },
            .copyText = [](const QString& text) { CaptureOutputClipboard::copy(text); },
            .openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); }},
           keepClear);
}
