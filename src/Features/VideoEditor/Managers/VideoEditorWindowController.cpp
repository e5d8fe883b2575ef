#include "Features/VideoEditor/Managers/VideoEditorWindowController.h"

#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/VideoEditor/Components/VideoEditorEmptyStateView.h"
#include "Features/VideoEditor/Managers/VideoEditorWindow.h"
#include "Features/VideoEditor/VideoEditorState.h"
#include "Features/VideoEditor/VideoEditorWorkingFolder.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/QuickAccess/QuickAccessItem.h"
#include "Shared/Localization/Texts/Actions.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/VideoEditor.h"
#include "Platform/X11/WindowOpacity.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

VideoEditorWindowController::VideoEditorWindowController(Dependencies dependencies, const QuickAccessItem& item,
                                                         QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_quickAccessItemID(item.id)
{
    m_sourceFileAccess = m_deps.fileAccess.beginAccessingURL(item.url);
    m_state = m_deps.makeState(item.url, std::nullopt);
    m_state->setQuickAccessItemId(item.id);
    m_state->setCloudURL(item.cloudURL);
    m_state->setCloudKey(item.cloudKey);
    createWindow();
    setupContent();
}

VideoEditorWindowController::VideoEditorWindowController(Dependencies dependencies, const QString& url,
                                                         const std::optional<QString>& originalURL, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    m_sourceFileAccess = m_deps.fileAccess.beginAccessingURL(url);
    if (originalURL && *originalURL != url)
        m_originalFileAccess = m_deps.fileAccess.beginAccessingURL(*originalURL);
    m_state = m_deps.makeState(url, originalURL);
    createWindow();
    setupContent();
}

VideoEditorWindowController::VideoEditorWindowController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    createWindow();
    setupEmptyContent();
}

VideoEditorWindowController::~VideoEditorWindowController()
{
    if (m_window) {
        m_window->onCloseRequest = {};
        disconnect(m_window.get(), nullptr, this, nullptr);
    }
    const QString source = m_state ? m_state->sourceURL() : QString();
    // The views go before the state they show.
    m_window.reset();
    m_saveFlow.reset();
    m_state.reset();
    if (m_sourceFileAccess)
        m_sourceFileAccess->stop();
    if (m_originalFileAccess)
        m_originalFileAccess->stop();
    if (m_workingFolder && !m_workingFolder->removeOwnFiles(source))
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Video editor working folder kept"_s,
                          {{u"folder"_s, QFileInfo(m_workingFolder->folder()).fileName()}});
}

void VideoEditorWindowController::setWorkingFolder(const QString& folder)
{
    if (!folder.isEmpty())
        m_workingFolder = std::make_unique<VideoEditorWorkingFolder>(folder);
}

void VideoEditorWindowController::createWindow()
{
    std::optional<QRect> screen = m_deps.mainScreenFrame ? m_deps.mainScreenFrame() : std::nullopt;
    if (!m_deps.mainScreenFrame) {
        if (QScreen* primary = QGuiApplication::primaryScreen())
            screen = primary->availableGeometry();
    }
    m_window = std::make_unique<VideoEditorWindow>(videoEditorWindowFrame(screen));
    if (screen)
        m_window->fitFirstFrameInto(*screen);
    m_window->followAppearance(m_deps.appearance ? m_deps.appearance : [] { return AppearanceMode::system; });
    const QPointer<VideoEditorWindowController> self = this;
    m_window->onCloseRequest = [self] {
        if (self)
            self->windowShouldClose();
    };
    connect(m_window.get(), &VideoEditorWindow::willClose, this, &VideoEditorWindowController::onWindowWillClose);
}

QString VideoEditorWindowController::primaryActionTitle() const
{
    return m_saveFlow && m_saveFlow->isTempCaptureSource() ? L10n::VideoEditor::save() : L10n::VideoEditor::convert();
}

void VideoEditorWindowController::setupContent()
{
    if (!m_state) {
        setupEmptyContent();
        return;
    }
    const QPointer<VideoEditorWindowController> self = this;
    m_saveFlow = std::make_unique<VideoEditorSaveFlow>(
        m_deps.saveFlow(), *m_state, m_quickAccessItemID,
        [self]() -> QWidget* { return self && self->m_window && !self->m_window->isClosed() ? self->m_window.get() : nullptr; },
        [self] {
            if (self)
                self->forceClose();
        });
    bindDocumentEditedState();
    VideoEditorMainView::Parts parts = m_deps.mainViewParts();
    parts.closeWindow = [self] {
        if (self && self->m_window)
            self->m_window->close();
    };
    parts.bottomBar.showUploadError = [self](const DiagnosticErrorInfo& error) {
        if (self && self->m_saveFlow)
            self->m_saveFlow->showExportError(error);
    };
    auto* root = new VideoEditorMainView(
        *m_state, primaryActionTitle(),
        [self] {
            if (self)
                self->showSaveConfirmation();
        },
        [self] {
            if (self)
                self->handleCancel();
        },
        std::move(parts));
    m_window->setContent(root);
    const auto updateTitle = [this] { m_window->setWindowTitle(QFileInfo(m_state->sourceURL()).fileName() + u"[*]"_s); };
    updateTitle();
    connect(&m_state->file(), &VideoEditorFile::sourceURLChanged, this, updateTitle);
    // After the loading's own reactions (the strip), not inside them: the alert turns the event loop.
    connect(m_state.get(), &VideoEditorState::metadataLoaded, this, [this] {
        if (m_state && m_state->loadError())
            QMetaObject::invokeMethod(this, &VideoEditorWindowController::closeUnreadableFile, Qt::QueuedConnection);
    });
}

void VideoEditorWindowController::closeUnreadableFile()
{
    if (!m_state || !m_state->loadError() || !m_window || m_window->isClosed())
        return;
    const VideoEditorAssetError& error = *m_state->loadError();
    const QString fileName = QFileInfo(m_state->sourceURL()).fileName();
    m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::editor, u"Video editor closed; file cannot be read"_s,
                      {{u"fileName"_s, fileName}});
    const QString message = error.kind == VideoEditorAssetError::Kind::unreadable
        ? L10n::VideoEditor::fileCannotBeOpened(fileName)
        : L10n::VideoEditor::failedToLoadFile(error.description());
    const QPointer<VideoEditorWindowController> self = this;
    m_deps.dialogs.showError(m_window.get(), L10n::VideoEditor::invalidFileTitle(), message);
    if (self)
        self->forceClose();
}

void VideoEditorWindowController::setupEmptyContent()
{
    bindDocumentEditedState();
    const QPointer<VideoEditorWindowController> self = this;
    auto* root = new VideoEditorEmptyStateView(
        {.logger = m_deps.logger, .dialogs = m_deps.dialogs},
        [self](const VideoEditorDroppedFile& file) {
            if (self && self->onVideoLoaded)
                self->onVideoLoaded(file);
        },
        [self] {
            if (self && self->m_window)
                self->m_window->close();
        });
    m_window->setContent(root);
    m_window->setWindowTitle(L10n::Actions::openVideoEditor());
}

void VideoEditorWindowController::bindDocumentEditedState()
{
    if (!m_state) {
        m_window->setWindowModified(false);
        return;
    }
    m_window->setWindowModified(m_state->hasUnsavedChanges());
    connect(m_state.get(), &VideoEditorState::hasUnsavedChangesChanged, m_window.get(),
            [this] { m_window->setWindowModified(m_state->hasUnsavedChanges()); });
}

void VideoEditorWindowController::showWindow()
{
    if (m_window)
        m_window->bringToFront();
}

void VideoEditorWindowController::windowShouldClose()
{
    if (!m_window)
        return;
    if (m_state && m_state->hasUnsavedChanges()) {
        showUnsavedChangesAlert();
        return;
    }
    if (m_state)
        m_state->pause();
    m_window->closeNow();
}

void VideoEditorWindowController::handleCancel()
{
    if (!m_window)
        return;
    if (m_state && m_state->hasUnsavedChanges())
        showUnsavedChangesAlert();
    else
        forceClose();
}

void VideoEditorWindowController::showUnsavedChangesAlert()
{
    const QPointer<VideoEditorWindowController> self = this;
    const AnnotateAlertAnswer answer = m_deps.dialogs.runAlert(
        m_window.get(), {.style = AnnotateAlertRequest::Style::warning,
                         .message = L10n::VideoEditor::unsavedChangesTitle(),
                         .informativeText = L10n::VideoEditor::unsavedChangesMessage(),
                         .buttons = {L10n::VideoEditor::save(), L10n::VideoEditor::dontSave(), L10n::Common::cancel()},
                         .defaultButton = 0,
                         .escapeButton = 2});
    if (!self || !self->m_window || self->m_window->isClosed())
        return;
    if (answer.button == 0)
        showSaveConfirmation();
    else if (answer.button == 1)
        forceClose();
}

void VideoEditorWindowController::showSaveConfirmation()
{
    // A file that could not be read is never written over. The flow refuses a second save while
    // one runs.
    if (m_state && m_state->loadError())
        return;
    if (m_saveFlow)
        m_saveFlow->showSaveConfirmation();
}

void VideoEditorWindowController::forceClose()
{
    if (m_state) {
        m_state->pause();
        m_state->discardUnsavedChanges();
    }
    if (m_window)
        m_window->closeNow();
}

void VideoEditorWindowController::onWindowWillClose()
{
    WindowOpacity::set(*m_window, 0);
    if (m_quickAccessItemID && m_deps.quickAccess.setWindowOpen)
        m_deps.quickAccess.setWindowOpen(*m_quickAccessItemID, false);
    emit windowWillClose();
}

void VideoEditorWindowController::releaseWhenIdle()
{
    if (m_releasing)
        return;
    m_releasing = true;
    if (m_saveFlow && m_saveFlow->isBusy()) {
        connect(m_saveFlow.get(), &VideoEditorSaveFlow::idle, this, &QObject::deleteLater, Qt::QueuedConnection);
        return;
    }
    deleteLater();
}
