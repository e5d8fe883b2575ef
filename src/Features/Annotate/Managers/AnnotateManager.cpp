#include "Features/Annotate/Managers/AnnotateManager.h"

#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/ApplicationActivation.h"
#include "Platform/UserDefaults.h"
#include "Services/Activation/ApplicationExtensions.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/QuickAccess/QuickAccessItem.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFuture>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <QtConcurrent>

using namespace Qt::Literals::StringLiterals;

namespace {

// A warning that stays until dismissed and leaves the rest of the program running.
void showAnnotateOpenFailureBox(const AnnotateImageOpenError& error)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QString(), error.message(), QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(error.reason());
    // QMessageBox guesses the informative text's format; it may carry a system error's text.
    if (auto* informative = box->findChild<QLabel*>(u"qt_msgbox_informativelabel"_s))
        informative->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    box->raise();
    box->activateWindow();
}

}  // namespace

AnnotateManager::AnnotateManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    if (!m_deps.showOpenFailure)
        m_deps.showOpenFailure = showAnnotateOpenFailureBox;
}

AnnotateManager::~AnnotateManager()
{
    const auto controllers = windowControllers();
    m_windowControllers.clear();
    m_manualWindowControllers.clear();
    qDeleteAll(controllers);
}

AnnotateManager& AnnotateManager::shared()
{
    return ProcessWiring<&AnnotateManager::shared>::make();
}

QList<AnnotateWindowController*> AnnotateManager::windowControllers() const
{
    return m_windowControllers.values() + m_manualWindowControllers.values();
}

bool AnnotateManager::hasScreens() const
{
    return m_deps.hasScreens ? m_deps.hasScreens() : !QGuiApplication::screens().isEmpty();
}

void AnnotateManager::logNoScreens() const
{
    m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::action, u"Annotate open failed: no screens available"_s);
}

AnnotateWindowController::Dependencies AnnotateManager::controllerDependencies()
{
    return m_deps.controllerDependencies ? m_deps.controllerDependencies(*this)
                                         : AnnotateWindowController::defaultDependencies(*this);
}

void AnnotateManager::track(QHash<QUuid, AnnotateWindowController*>& map, const QUuid& key,
                            AnnotateWindowController* controller, std::function<void()> closed)
{
    map.insert(key, controller);
    const QPointer<AnnotateManager> self = this;
    connect(controller, &AnnotateWindowController::windowWillClose, this,
            [self, &map, key, controller, closed = std::move(closed)] {
                if (!self)
                    return;
                if (map.value(key) == controller)
                    map.remove(key);
                controller->deleteLater();
                self->becomeAccessoryAppIfNeeded();
                if (closed)
                    closed();
            },
            Qt::QueuedConnection);
}

void AnnotateManager::openAnnotation(const QuickAccessItem& item)
{
    const QString idText = item.id.toString(QUuid::WithoutBraces).toUpper();
    if (AnnotateWindowController* open = m_windowControllers.value(item.id)) {
        open->showWindow();
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Annotate window reused for item "_s + idText);
        return;
    }
    if (!hasScreens()) {
        logNoScreens();
        return;
    }
    becomeRegularApp();
    Session session = m_sessionCache.value(item.id);
    if (!session) {
        if (auto stored = m_deps.sessionStore.load(item.url)) {
            session = std::make_shared<const AnnotationSessionData>(std::move(*stored));
            m_sessionCache.insert(item.id, session);
        }
    }
    auto* controller = new AnnotateWindowController(controllerDependencies(), item, session);
    const QUuid id = item.id;
    const AnnotateQuickAccessLink& link = m_deps.quickAccess;
    track(m_windowControllers, id, controller, [self = QPointer(this), id] {
        if (self && self->m_deps.quickAccess.resumeCountdownForEditingItem)
            self->m_deps.quickAccess.resumeCountdownForEditingItem(id);
    });
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Annotate window opened for item "_s + idText);
    if (link.pauseCountdownForEditingItem)
        link.pauseCountdownForEditingItem(id);
    controller->showWindow();
    if (link.setWindowOpen)
        link.setWindowOpen(id, true);
}

void AnnotateManager::openAnnotation(const QString& path, Session sessionData)
{
    if (!hasScreens()) {
        logNoScreens();
        return;
    }
    if (m_deps.quickAccess.items) {
        const QString normalized = AnnotationSessionStore::normalizedPath(path);
        for (const QuickAccessItem& item : m_deps.quickAccess.items()) {
            if (AnnotationSessionStore::normalizedPath(item.url) == normalized) {
                openAnnotation(item);
                return;
            }
        }
    }
    Session session = std::move(sessionData);
    if (!session) {
        if (auto stored = m_deps.sessionStore.load(path))
            session = std::make_shared<const AnnotationSessionData>(std::move(*stored));
    }
    if (!session) {
        openImageFileOffMain(path);
        return;
    }
    becomeRegularApp();
    auto* controller = new AnnotateWindowController(controllerDependencies(), path, session);
    track(m_windowControllers, QUuid::createUuid(), controller);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                      u"Annotate window opened for URL "_s + QFileInfo(path).fileName());
    controller->showWindow();
}

void AnnotateManager::openImageFileOffMain(const QString& path)
{
    const AnnotateWindowController::Dependencies deps = controllerDependencies();
    const std::optional<double> scale = deps.mainScreenScale ? deps.mainScreenScale() : AnnotateImageLoading::mainScreenBackingScale();
    auto access = std::make_shared<ScopedAccess>(m_deps.fileAccess.beginAccessingURL(path));
    QtConcurrent::run([path, scale] { return AnnotateImageLoading::openImageFile(path, scale); })
        .then(this, [this, path, access](std::expected<AnnotateOpenedImageFile, AnnotateImageOpenError> opened) {
            access->stop();
            openEditorOnFile(path, std::move(opened));
        });
}

void AnnotateManager::openEditorOnFile(const QString& path, std::expected<AnnotateOpenedImageFile, AnnotateImageOpenError> opened)
{
    if (!opened) {
        reportOpenFailure(opened.error());
        return;
    }
    if (!hasScreens()) {
        logNoScreens();
        return;
    }
    becomeRegularApp();
    auto* controller = new AnnotateWindowController(controllerDependencies(), path, *std::move(opened));
    track(m_windowControllers, QUuid::createUuid(), controller);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                      u"Annotate window opened for URL "_s + QFileInfo(path).fileName());
    controller->showWindow();
}

void AnnotateManager::reportOpenFailure(const AnnotateImageOpenError& error)
{
    m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action, u"Annotate open failed"_s,
                      {{u"fileName"_s, error.fileName}, {u"reason"_s, error.reason()}});
    m_deps.showOpenFailure(error);
}

void AnnotateManager::openEmptyAnnotation()
{
    if (!hasScreens()) {
        logNoScreens();
        return;
    }
    becomeRegularApp();
    auto* controller = new AnnotateWindowController(controllerDependencies());
    track(m_manualWindowControllers, QUuid::createUuid(), controller);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Annotate manual window opened"_s);
    controller->showWindow();
    controller->handleManualOpenClipboardImageBehavior();
}

void AnnotateManager::openCombineImages(const QStringList& paths)
{
    if (paths.size() < 2 || !hasScreens())
        return;
    const AnnotateWindowController::Dependencies deps = controllerDependencies();
    const std::optional<double> scale = deps.mainScreenScale ? deps.mainScreenScale() : AnnotateImageLoading::mainScreenBackingScale();
    auto accesses = std::make_shared<QList<ScopedAccess>>();
    for (const QString& path : paths)
        accesses->append(m_deps.fileAccess.beginAccessingURL(path));
    using Opened = std::expected<AnnotateOpenedImageFile, AnnotateImageOpenError>;
    QtConcurrent::run([paths, scale] {
        std::vector<Opened> results;
        for (const QString& path : paths)
            results.push_back(AnnotateImageLoading::openImageFile(path, scale));
        return results;
    }).then(this, [this, paths, accesses](std::vector<Opened> results) {
        for (ScopedAccess& access : *accesses)
            access.stop();
        std::vector<AnnotateWindowController::CombineImage> images;
        for (std::size_t i = 0; i < results.size(); ++i) {
            if (results[i])
                images.emplace_back(paths[qsizetype(i)], *std::move(results[i]));
            else
                reportOpenFailure(results[i].error());
        }
        if (images.empty())
            return;
        if (!hasScreens()) {
            logNoScreens();
            return;
        }
        becomeRegularApp();
        auto* controller = new AnnotateWindowController(controllerDependencies(), std::move(images));
        track(m_manualWindowControllers, QUuid::createUuid(), controller);
        controller->showWindow();
    });
}

void AnnotateManager::saveSessionData(Session sessionData, const QUuid& itemID)
{
    if (sessionData)
        m_sessionCache.insert(itemID, std::move(sessionData));
    else
        m_sessionCache.remove(itemID);
}

AnnotateManager::Session AnnotateManager::getSessionData(const QUuid& itemID) const
{
    return m_sessionCache.value(itemID);
}

void AnnotateManager::clearSessionData(const QUuid& itemID)
{
    m_sessionCache.remove(itemID);
}

void AnnotateManager::keepUnsavedSessionsForTermination()
{
    for (AnnotateWindowController* controller : windowControllers())
        controller->keepUnsavedSessionForTermination();
}

void AnnotateManager::becomeRegularApp()
{
    if (m_deps.activation.policy() != ActivationPolicy::regular)
        m_deps.activation.setPolicy(ActivationPolicy::regular);
}

void AnnotateManager::becomeAccessoryAppIfNeeded()
{
    QTimer::singleShot(0, this, [this] {
        if (hasOpenWindows() || (m_deps.videoEditorHasOpenWindows && m_deps.videoEditorHasOpenWindows()))
            return;
        const QList<QWindow*> windows = m_deps.windows ? m_deps.windows() : QGuiApplication::topLevelWindows();
        revertActivationPolicyToAccessoryIfNeeded(nullptr, m_deps.defaults, m_deps.activation, m_deps.logger, windows);
    });
}

std::optional<QByteArray> AnnotateManager::readFileData(const QString& path) const
{
    return AnnotateImageLoading::readImageData(path, m_deps.fileAccess);
}

std::optional<AnnotationSessionData> AnnotateManager::makeSessionData(AnnotateState& state,
                                                                      const std::optional<QByteArray>& originalImageData) const
{
    std::optional<QByteArray> bytes = originalImageData;
    if (!bytes && state.quickAccessItemId()) {
        if (const Session cached = m_sessionCache.value(*state.quickAccessItemId()))
            bytes = cached->originalImageData;
    }
    if (!bytes && state.sourceURL() && state.sourceURL()->isLocalFile())
        bytes = readFileData(state.sourceURL()->toLocalFile());
    if (!bytes)
        return std::nullopt;
    return snapshot(state, *bytes);
}

AnnotationSessionData AnnotateManager::snapshot(AnnotateState& state, const QByteArray& originalImageData)
{
    AnnotationSessionData session;
    session.originalImageData = originalImageData;
    session.annotations = state.annotations();
    session.canvasEffects = state.canvasEffectsSnapshot();
    session.selectedCanvasPresetId = state.selectedCanvasPresetId();
    session.isSelectedCanvasPresetDirty = state.isSelectedCanvasPresetDirty();
    session.cropRect = state.cropRect();
    session.isCutoutApplied = state.isCutoutApplied();
    if (const auto& cutout = state.cutoutImage()) {
        QByteArray png;
        QBuffer buffer(&png);
        if (buffer.open(QIODevice::WriteOnly) && cutout->save(&buffer, "PNG"))
            session.cutoutImageData = png;
    }
    session.didCutoutAutoApplyCrop = state.didCutoutAutoApplyCrop();
    session.cutoutAutoAppliedCropRect = state.cutoutAutoAppliedCropRect();
    session.embeddedImageAssetsData = state.embeddedImageAssetsSnapshotData();
    session.combineSession = state.combineSessionSnapshot();
    if (const auto& image = state.sourceImage())
        session.sourceLogicalSize = image->deviceIndependentSize();
    return session;
}
