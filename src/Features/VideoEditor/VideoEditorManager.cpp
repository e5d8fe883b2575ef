#include "Features/VideoEditor/VideoEditorManager.h"

#include "Features/VideoEditor/Managers/VideoEditorWindow.h"
#include "Features/VideoEditor/VideoEditorFileType.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Services/Activation/ApplicationExtensions.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/QuickAccess/QuickAccessItem.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Localization/Texts/VideoEditor.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <QWindow>

using namespace Qt::Literals::StringLiterals;

namespace {

QString managerStandardizedPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

}  // namespace

VideoEditorManager::VideoEditorManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
}

VideoEditorManager::~VideoEditorManager()
{
    // Also the released controllers whose save still runs or whose deletion is pending.
    const QList<VideoEditorWindowController*> controllers = findChildren<VideoEditorWindowController*>(Qt::FindDirectChildrenOnly);
    m_windowControllers.clear();
    m_urlWindowControllers.clear();
    m_emptyWindowController = nullptr;
    qDeleteAll(controllers);
}

VideoEditorManager& VideoEditorManager::shared()
{
    return ProcessWiring<&VideoEditorManager::shared>::make();
}

QList<VideoEditorWindowController*> VideoEditorManager::windowControllers() const
{
    QList<VideoEditorWindowController*> all = m_windowControllers.values() + m_urlWindowControllers.values();
    if (m_emptyWindowController)
        all.append(m_emptyWindowController.data());
    return all;
}

bool VideoEditorManager::isVideoFile(const QString& path) const
{
    return m_deps.isVideoFile ? m_deps.isVideoFile(path) : isVideoEditorFile(path);
}

void VideoEditorManager::becomeRegularApp()
{
    if (m_deps.activation.policy() != ActivationPolicy::regular)
        m_deps.activation.setPolicy(ActivationPolicy::regular);
}

void VideoEditorManager::becomeAccessoryAppIfNeeded()
{
    const QPointer<VideoEditorManager> self = this;
    QTimer::singleShot(0, this, [self] {
        if (!self || self->hasOpenWindows())
            return;
        if (self->m_deps.annotateHasOpenWindows && self->m_deps.annotateHasOpenWindows())
            return;
        const QList<QWindow*> windows = self->m_deps.windows ? self->m_deps.windows() : QGuiApplication::topLevelWindows();
        revertActivationPolicyToAccessoryIfNeeded(nullptr, self->m_deps.defaults, self->m_deps.activation, self->m_deps.logger,
                                                  windows);
    });
}

void VideoEditorManager::openEditor(const QuickAccessItem& item)
{
    if (!item.isVideo())
        return;
    const QString idText = item.id.toString(QUuid::WithoutBraces).toUpper();
    if (VideoEditorWindowController* open = m_windowControllers.value(item.id)) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Video editor reused"_s, {{u"itemId"_s, idText}});
        open->showWindow();
        return;
    }
    becomeRegularApp();
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Opening video editor"_s, {{u"itemId"_s, idText}});
    auto* controller = new VideoEditorWindowController(m_deps.controllerDependencies(), item, this);
    const QUuid id = item.id;
    m_windowControllers.insert(id, controller);
    if (m_deps.quickAccess.pauseCountdownForEditingItem)
        m_deps.quickAccess.pauseCountdownForEditingItem(id);
    const QPointer<VideoEditorManager> self = this;
    const AnnotateQuickAccessLink link = m_deps.quickAccess;
    connect(controller, &VideoEditorWindowController::windowWillClose, this, [self, id, controller, link] {
        if (self) {
            self->cleanupWindow(id);
            self->becomeAccessoryAppIfNeeded();
        }
        controller->releaseWhenIdle();
        if (link.resumeCountdownForEditingItem)
            link.resumeCountdownForEditingItem(id);
    });
    controller->showWindow();
    if (link.setWindowOpen)
        link.setWindowOpen(id, true);
}

std::expected<void, VideoEditorOpenError> VideoEditorManager::openEditor(const QString& url, const std::optional<QString>& originalUrl)
{
    if (!isVideoFile(url))
        return std::unexpected(VideoEditorOpenError{L10n::VideoEditor::selectValidVideoOrGIFFile()});
    openFileEditor(url, originalUrl);
    return {};
}

VideoEditorWindowController* VideoEditorManager::openFileEditor(const QString& url, const std::optional<QString>& originalUrl)
{
    if (m_deps.quickAccess.items) {
        const QString path = managerStandardizedPath(url);
        for (const QuickAccessItem& item : m_deps.quickAccess.items()) {
            if (managerStandardizedPath(item.url) == path) {
                openEditor(item);
                return nullptr;
            }
        }
    }
    const QString fileName = QFileInfo(url).fileName();
    if (VideoEditorWindowController* open = m_urlWindowControllers.value(url)) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Video editor reused"_s, {{u"file"_s, fileName}});
        open->showWindow();
        return nullptr;
    }
    becomeRegularApp();
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Opening video editor for URL"_s,
                      {{u"file"_s, fileName}});
    auto* controller = new VideoEditorWindowController(m_deps.controllerDependencies(), url, originalUrl, this);
    m_urlWindowControllers.insert(url, controller);
    const QPointer<VideoEditorManager> self = this;
    connect(controller, &VideoEditorWindowController::windowWillClose, this, [self, url, controller] {
        if (self) {
            self->cleanupURLWindow(url);
            self->becomeAccessoryAppIfNeeded();
        }
        controller->releaseWhenIdle();
    });
    controller->showWindow();
    return controller;
}

void VideoEditorManager::openEmptyEditor()
{
    if (m_emptyWindowController) {
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Empty video editor reused"_s);
        m_emptyWindowController->showWindow();
        return;
    }
    becomeRegularApp();
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::editor, u"Opening empty video editor"_s);
    auto* controller = new VideoEditorWindowController(m_deps.controllerDependencies(), this);
    const QPointer<VideoEditorManager> self = this;
    const QPointer<VideoEditorWindowController> weakController = controller;
    controller->onVideoLoaded = [self, weakController](const VideoEditorDroppedFile& file) {
        if (self)
            self->handleVideoLoaded(file, weakController);
    };
    m_emptyWindowController = controller;
    connect(controller, &VideoEditorWindowController::windowWillClose, this, [self, controller] {
        if (self && self->m_emptyWindowController == controller) {
            self->m_emptyWindowController = nullptr;
            self->becomeAccessoryAppIfNeeded();
        }
        controller->releaseWhenIdle();
    });
    controller->showWindow();
}

void VideoEditorManager::handleVideoLoaded(const VideoEditorDroppedFile& file, VideoEditorWindowController* from)
{
    // The empty window goes first, so the file's editor does not count it as open.
    if (m_emptyWindowController == from)
        m_emptyWindowController = nullptr;
    VideoEditorWindowController* opened = isVideoFile(file.url) ? openFileEditor(file.url, file.originalURL) : nullptr;
    if (file.workingFolder) {
        if (opened)
            opened->setWorkingFolder(*file.workingFolder);
        else
            QDir(*file.workingFolder).removeRecursively();
    }
    if (from && from->window())
        from->window()->closeNow();
}

void VideoEditorManager::cleanupWindow(const QUuid& id)
{
    m_windowControllers.remove(id);
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::editor, u"Video editor window closed"_s,
                      {{u"itemId"_s, id.toString(QUuid::WithoutBraces).toUpper()}});
}

void VideoEditorManager::cleanupURLWindow(const QString& url)
{
    m_urlWindowControllers.remove(url);
}
