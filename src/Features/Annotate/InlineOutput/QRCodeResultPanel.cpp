#include "Features/Annotate/InlineOutput/QRCodeResultPanel.h"

#include "Features/Annotate/InlineOutput/OutputPanelWindow.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Shared/Localization/L10nCapture.h"
#include "Shared/Localization/L10nCommon.h"
#include "Shared/Styles/OvetDadevovizaTheme.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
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
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(10);
    layout->addLayout(outputPanelTitleRow(L10n::ResultPanels::qrPanelTitle(), this));
    connect(&m_model, &QRCodeResultPanelModel::phaseChanged, this, &QRCodeResultPanelView::rebuild);
    rebuild();
}

void QRCodeResultPanelView::rebuild()
{
    if (m_content) {
        layout()->removeWidget(m_content);
        m_content->deleteLater();
    }
    const QRCodeResultPanelModel::Phase& phase = m_model.phase();
    if (std::holds_alternative<QRCodeResultPanelModel::Reading>(phase)) {
        m_content = outputPanelStatus(L10n::ResultPanels::qrPanelReading(), true);
    } else if (std::holds_alternative<QRCodeResultPanelModel::NotFound>(phase)) {
        m_content = outputPanelStatus(L10n::ResultPanels::qrPanelNoQRCode(), false);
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
        m_content = scroll;
    }
    static_cast<QVBoxLayout*>(layout())->addWidget(m_content, 1);
}

QWidget* QRCodeResultPanelView::payloadRow(const QRCodeDetection& detection, bool isDefault)
{
    const ColorScheme scheme = OvetDadevovizaTheme::colorScheme(palette());
    const std::optional<QUrl> url = QRCodeResultPanelModel::openURL(detection);

    auto* row = new QFrame;
    row->setObjectName(u"payloadRow"_s);
    row->setStyleSheet(u"QFrame#payloadRow { border: 1px solid %1; border-radius: 6px; }"_s
                           .arg(OvetDadevovizaTheme::divider(scheme).name(QColor::HexArgb)));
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
    payload->setMaximumHeight(QFontMetrics(font).lineSpacing() * 4);
    payload->setStyleSheet(u"color: %1; border: none;"_s.arg(
        (url ? OvetDadevovizaTheme::brandBlue() : OvetDadevovizaTheme::icon(scheme)).name(QColor::HexArgb)));
    if (url)
        payload->setToolTip(url->toString());
    column->addWidget(payload);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch();
    if (url) {
        auto* open = outputPanelButton(L10n::Common::open(), false, u"openPayload"_s);
        open->setToolTip(url->toString());
        connect(open, &QPushButton::clicked, this, [this, detection] { m_model.openPayload(detection); });
        buttons->addWidget(open);
    }
    auto* copy = outputPanelButton(QRCodeResultPanelModel::isLink(detection) ? L10n::OCR::copyLink()
                                                                              : L10n::ResultPanels::copyTextShort(),
                                   true, u"copyPayload"_s);
    if (isDefault) {
        copy->setDefault(true);
        copy->setShortcut(Qt::Key_Return);
    }
    connect(copy, &QPushButton::clicked, this, [this, detection] { m_model.copyPayload(detection); });
    buttons->addWidget(copy);
    column->addLayout(buttons);
    return row;
}

// QRCodeResultPanel --------------------------------------------------------------------------------

QWidget* QRCodeResultPanel::detect(const QImage& image, const QRect& besideScreenRect, QRCodeResultPanelDependencies dependencies)
{
    auto* content = new QWidget;
    auto* model = new QRCodeResultPanelModel(std::move(dependencies), content);
    auto* layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QRCodeResultPanelView(*model, content));
    QWidget* panel = presentOutputPanel(content, panelSize, besideScreenRect);
    // The panel shows its progress before the detection starts.
    QTimer::singleShot(0, model, [model, image] { model->detect(image); });
    return panel;
}

void QRCodeResultPanel::detect(const QImage& image, const QRect& besideScreenRect)
{
    DiagnosticLogger& logger = DiagnosticLogger::shared();
    detect(image, besideScreenRect,
           {.logger = logger,
            .detect = [](const QImage& image) { return QRCodeService::shared().detect(image); },
            .copyText = [&logger](const QString& text) { copyOutputPanelText(text, logger); },
            .openURL = [](const QUrl& url) { QDesktopServices::openUrl(url); }});
}
