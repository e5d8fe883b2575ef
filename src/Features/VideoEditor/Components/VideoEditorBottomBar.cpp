#include "Features/VideoEditor/Components/VideoEditorBottomBar.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Components/AnnotateBottomBarView.h"
#include "Features/VideoEditor/Components/VideoEditorColors.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Platform/Desktop/NotificationCenter.h"
#include "Services/Cloud/CloudManaging.h"
#include "Services/Diagnostics/DiagnosticError.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Shared/Localization/Texts/AnnotateUI.h"
#include "Shared/Localization/Texts/Common.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

// The one-point line above the bar's row.
class BottomBarTopDivider : public QWidget {
public:
    explicit BottomBarTopDivider(QWidget* parent) : QWidget(parent) { setFixedHeight(1); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), palette().color(QPalette::Mid));
    }
};

} // namespace

const QString VideoEditorBottomBar::cloudUploadNotification = u"videoEditorCloudUpload"_s;

VideoEditorCloudButtonLook videoEditorCloudButtonLook(const std::optional<QUrl>& cloudURL,
                                                      const std::optional<QString>& cloudKey, bool isUploading)
{
    if (cloudURL)
        return {u"checkmark.icloud"_s, L10n::AnnotateUI::uploadedToCloud(), false, 0.6};
    if (cloudKey)
        return {u"icloud.and.arrow.up"_s, L10n::AnnotateUI::reuploadToCloud(), !isUploading, 1.0};
    return {u"icloud.and.arrow.up"_s, L10n::AnnotateUI::uploadToCloud(), !isUploading, 1.0};
}

// --- VideoEditorUploadProgressLine

VideoEditorUploadProgressLine::VideoEditorUploadProgressLine(QWidget* parent) : QWidget(parent)
{
    setFixedHeight(lineHeight);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void VideoEditorUploadProgressLine::setValue(double value)
{
    m_value = std::clamp(value, 0.0, 1.0);
    update();
}

void VideoEditorUploadProgressLine::setActive(bool active)
{
    m_active = active;
    update();
}

void VideoEditorUploadProgressLine::paintEvent(QPaintEvent*)
{
    if (!m_active)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), withOpacity(palette().color(QPalette::Mid), 0.3));
    painter.fillRect(QRectF(0, 0, width() * m_value, height()), ZoomColors::primary());
}

// --- the upload of one click

// What an upload carries to its end, so that it finishes when the bar is gone. GUI thread.
struct VideoEditorBottomBar::Run {
    QPointer<VideoEditorBottomBar> bar;
    QPointer<VideoEditorState> state;
    DiagnosticLogger* logger = nullptr;
    std::function<void(const QString&)> copyText;
    std::function<void(QStringView)> playSound;
    std::function<void(const QUuid&, const QUrl&, const QString&)> setCloudURL;
    std::function<void(const DiagnosticErrorInfo&)> showUploadError;
    std::optional<QUuid> card;
    QString fileName;
    QElapsedTimer started;
    ScopedAccess access;
};

// --- VideoEditorBottomBar

VideoEditorBottomBar::VideoEditorBottomBar(Dependencies dependencies, VideoEditorState& state, QString primaryActionTitle,
                                           std::function<void()> onCancel, std::function<void()> onConvert,
                                           std::function<void()> closeWindow, QWidget* parent)
    : QWidget(parent),
      m_deps(std::move(dependencies)),
      m_state(state),
      m_onCancel(std::move(onCancel)),
      m_onConvert(std::move(onConvert)),
      m_closeWindow(std::move(closeWindow))
{
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(new BottomBarTopDivider(this));

    auto* row = new QHBoxLayout;
    row->setContentsMargins(16, 12, 16, 12);
    row->setSpacing(12);
    m_cancel = new QPushButton(L10n::Common::cancel(), this);
    m_cancel->setAutoDefault(false);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        if (m_onCancel)
            m_onCancel();
    });
    row->addWidget(m_cancel);
    row->addStretch(1);
    m_cloudButton = new BottomBarButton(u"icloud.and.arrow.up"_s, L10n::AnnotateUI::uploadToCloud(),
                                        [this] { cloudButtonClicked(); }, this);
    row->addWidget(m_cloudButton);
    m_primary = new QPushButton(primaryActionTitle, this);
    m_primary->setAutoDefault(false);
    m_primary->setDefault(true);
    connect(m_primary, &QPushButton::clicked, this, [this] {
        if (m_onConvert)
            m_onConvert();
    });
    row->addWidget(m_primary);
    column->addLayout(row);

    m_progressLine = new VideoEditorUploadProgressLine(this);
    column->addWidget(m_progressLine);

    // Ctrl+S presses the primary button, also while an upload runs.
    auto* save = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_S), this);
    save->setContext(Qt::WindowShortcut);
    connect(save, &QShortcut::activated, m_primary, &QPushButton::click);

    m_deps.center.addObserver(
        cloudUploadNotification, [self = QPointer(this)](const Notification&) {
            if (self)
                self->handleCloudUploadNotification();
        },
        static_cast<const void*>(&m_state), this);
    connect(&m_state, &VideoEditorState::cloudChanged, this, &VideoEditorBottomBar::refresh);
    if (m_deps.observeCloudButtonInputs)
        m_deps.observeCloudButtonInputs(this, [this] { refresh(); });
    refresh();
}

VideoEditorBottomBar::~VideoEditorBottomBar() = default;

bool VideoEditorBottomBar::shouldShowCloudButton() const
{
    return m_deps.cloud.isConfigured() && m_deps.isUploadActionEnabled && m_deps.isUploadActionEnabled();
}

double VideoEditorBottomBar::cloudUploadProgress() const { return m_progressLine->value(); }

void VideoEditorBottomBar::refresh()
{
    m_cloudButton->setVisible(shouldShowCloudButton());
    const VideoEditorCloudButtonLook look = videoEditorCloudButtonLook(m_state.cloudURL(), m_state.cloudKey(), m_isUploading);
    m_cloudButton->setSymbol(look.symbol);
    m_cloudButton->setToolTip(look.tooltip);
    m_cloudButton->setContentOpacity(look.opacity);
    m_cloudButton->setEnabled(look.isEnabled);
}

void VideoEditorBottomBar::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refresh();
}

void VideoEditorBottomBar::cloudButtonClicked()
{
    refresh();
    if (m_isUploading || m_state.cloudURL())
        return;
    if (!m_state.cloudKey()) {
        handleCloudUpload(false);
        return;
    }
    AnnotateAlertRequest request;
    request.style = AnnotateAlertRequest::Style::warning;
    request.message = L10n::AnnotateUI::overwriteCloudFileTitle();
    request.informativeText = L10n::AnnotateUI::overwriteCloudFileMessage();
    request.buttons = {L10n::Common::overwrite(), L10n::Common::cancel()};
    request.defaultButton = 0;
    request.escapeButton = 1;
    const QPointer<VideoEditorBottomBar> self(this);
    const AnnotateAlertAnswer answer = m_deps.dialogs.runAlert(window(), request);
    // The alert turned the event loop: the bar may be gone, or another upload may have begun.
    if (!self || answer.button != 0 || m_isUploading)
        return;
    handleCloudUpload(true);
}

void VideoEditorBottomBar::handleCloudUploadNotification()
{
    refresh();
    if (!shouldShowCloudButton() || m_isUploading || m_state.cloudURL())
        return;
    cloudButtonClicked();
}

void VideoEditorBottomBar::handleCloudUpload(bool overwrite)
{
    if (m_isUploading)
        return;
    if (!m_deps.cloud.isConfigured()) {
        AnnotateAlertRequest request;
        request.style = AnnotateAlertRequest::Style::informational;
        request.message = L10n::AnnotateUI::cloudNotConfiguredTitle();
        request.informativeText = L10n::AnnotateUI::cloudNotConfiguredMessage();
        request.buttons = {L10n::Common::ok()};
        request.escapeButton = 0;
        m_deps.dialogs.runAlert(window(), request);
        return;
    }

    const QString file = m_state.sourceURL();
    auto run = std::make_shared<Run>();
    run->bar = this;
    run->state = &m_state;
    run->logger = &m_deps.logger;
    run->copyText = m_deps.copyText;
    run->playSound = m_deps.playSound;
    run->setCloudURL = m_deps.setCloudURL;
    run->showUploadError = m_deps.showUploadError;
    run->card = m_state.quickAccessItemId();
    run->fileName = QFileInfo(file).fileName();

    setUploading(true);
    if (m_progressAnimation)
        m_progressAnimation->stop();
    setProgress(0);
    run->started.start();
    animateProgress(progressUpValue, progressUpMilliseconds, true);

    run->access = m_deps.fileAccess.beginAccessingURL(file);
    const std::optional<QString> existingKey = overwrite ? m_state.cloudKey() : std::nullopt;
    m_deps.cloud.upload(file, existingKey, std::nullopt, [run](std::expected<CloudUploadResult, CloudError> result) {
        if (result) {
            finishSuccess(run, result->publicURL, result->key);
            return;
        }
        run->access.stop();
        if (run->bar) {
            run->bar->setUploading(false);
            if (run->bar->m_progressAnimation)
                run->bar->m_progressAnimation->stop();
            run->bar->setProgress(0);
        }
        run->logger->logError(DiagnosticLogCategory::cloud, result.error(), u"Video editor cloud upload failed"_s,
                              {{u"fileName"_s, run->fileName}});
        // Shown over the bar's window, so only while the bar is there.
        if (run->bar && run->showUploadError)
            run->showUploadError(diagnosticErrorInfo(result.error()));
    });
}

void VideoEditorBottomBar::finishSuccess(const std::shared_ptr<Run>& run, const QUrl& publicURL, const QString& key)
{
    if (run->state) {
        run->state->setCloudURL(publicURL);
        run->state->setCloudKey(key);
    }
    if (run->copyText)
        run->copyText(publicURL.toString(QUrl::FullyEncoded));
    if (run->bar)
        run->bar->animateProgress(1.0, progressDoneMilliseconds, false);

    auto finish = [run, publicURL, key] {
        if (run->bar)
            run->bar->setUploading(false);
        if (run->playSound)
            run->playSound(u"Pop");
        const std::optional<QUuid> card = run->state ? run->state->quickAccessItemId() : run->card;
        if (card && run->setCloudURL)
            run->setCloudURL(*card, publicURL, key);
        run->logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::cloud, u"Video editor cloud upload completed"_s,
                         {{u"fileName"_s, run->fileName}});
        // The window closes through its controller's own close check; a bar gone by then closes nothing.
        if (VideoEditorBottomBar* bar = run->bar) {
            QTimer::singleShot(closeDelayMilliseconds, bar, [bar] {
                if (bar->m_closeWindow)
                    bar->m_closeWindow();
            });
        }
        run->access.stop();
    };
    const qint64 remaining = minimumVisibleMilliseconds - run->started.elapsed();
    if (remaining > 0)
        QTimer::singleShot(int(remaining), std::move(finish));
    else
        finish();
}

void VideoEditorBottomBar::setUploading(bool uploading)
{
    m_isUploading = uploading;
    m_progressLine->setActive(uploading);
    refresh();
}

void VideoEditorBottomBar::setProgress(double value) { m_progressLine->setValue(value); }

void VideoEditorBottomBar::animateProgress(double to, int milliseconds, bool easeOut)
{
    if (!m_progressAnimation) {
        m_progressAnimation = new QVariantAnimation(this);
        connect(m_progressAnimation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant& value) { setProgress(value.toDouble()); });
    }
    m_progressAnimation->stop();
    m_progressAnimation->setStartValue(m_progressLine->value());
    m_progressAnimation->setEndValue(to);
    m_progressAnimation->setDuration(milliseconds);
    m_progressAnimation->setEasingCurve(easeOut ? QEasingCurve::OutCubic : QEasingCurve::InCubic);
    m_progressAnimation->start();
}
