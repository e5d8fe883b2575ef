#include "Features/Annotate/Managers/AnnotateWindowController.h"

#include "Features/Annotate/AnnotateMainView.h"
#include "Features/Annotate/Components/DrawingCanvasView.h"
#include "Features/Annotate/Managers/AnnotateEditorOutputs.h"
#include "Features/Annotate/Managers/AnnotateManager.h"
#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Common/Dialogs/AnnotateWindowDialogs.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Features/Annotate/Services/AnnotateExporter.h"
#include "Features/Annotate/Services/AnnotateShortcutManager.h"
#include "Features/Annotate/Services/AnnotateToolPreference.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/X11/WindowOpacity.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/QuickAccess/QuickAccessItem.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Extensions/ProcessWiring.h"
#include "Shared/Settings/AnnotateSettings.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QVBoxLayout>

using namespace Qt::Literals::StringLiterals;

namespace {

QImage blankImage()
{
    QImage image(AnnotateWindowController::blankImageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

QImage scaledThumbnail(const QImage& image)
{
    const int max = AnnotateWindowController::thumbnailMaxSize;
    if (image.isNull() || (image.width() <= max && image.height() <= max))
        return image;
    return image.scaled(max, max, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

}  // namespace

AnnotateWindowController::Dependencies AnnotateWindowController::defaultDependencies(AnnotateManager& manager)
{
    return ProcessWiring<&AnnotateWindowController::defaultDependencies>::make(manager);
}

AnnotateWindowController::AnnotateWindowController(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    m_state = makeState(std::nullopt, true);
    m_state->setIsManualImportSession(true);
    createWindow();
}

AnnotateWindowController::AnnotateWindowController(Dependencies dependencies, std::vector<CombineImage> combineImages,
                                                   QObject* parent)
    : AnnotateWindowController(std::move(dependencies), parent)
{
    if (combineImages.empty())
        return;
    for (std::size_t i = 0; i < combineImages.size(); ++i) {
        auto& [path, opened] = combineImages[i];
        // The first is the base image, the others are embedded with their bytes.
        m_state->importOpenedImage(QUrl::fromLocalFile(path), opened.image,
                                   i == 0 ? std::nullopt : std::optional<QByteArray>(std::move(opened.bytes)));
    }
    m_state->activateCombineMode(CombineImagesMode::autoStitch);
}

AnnotateWindowController::AnnotateWindowController(Dependencies dependencies, const QString& path, Session sessionData,
                                                   QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    openImage(path, sessionData, std::nullopt, {.url = QUrl::fromLocalFile(path)});
    createWindow();
}

AnnotateWindowController::AnnotateWindowController(Dependencies dependencies, const QString& path,
                                                   AnnotateOpenedImageFile opened, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    m_sourceFileAccess = m_deps.fileAccess.beginAccessingURL(path);
    m_originalImageData = std::move(opened.bytes);
    m_state = makeState(AnnotateState::OpeningImage{.image = std::move(opened.image), .url = QUrl::fromLocalFile(path)}, true);
    createWindow();
}

AnnotateWindowController::AnnotateWindowController(Dependencies dependencies, const QuickAccessItem& item,
                                                   Session sessionData, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies)), m_quickAccessItemId(item.id)
{
    openImage(item.url, sessionData, item.thumbnail,
              {.url = QUrl::fromLocalFile(item.url),
               .quickAccessItemId = item.id,
               .cloudURL = item.cloudURL,
               .cloudKey = item.cloudKey,
               .isCloudStale = item.isCloudStale});
    createWindow();
}

AnnotateWindowController::~AnnotateWindowController()
{
    m_outputs.reset();
    if (m_sourceFileAccess)
        m_sourceFileAccess->stop();
    if (m_window) {
        m_window->setInteractionState(nullptr);
        m_window->onEscape = {};
        m_window->onCloseRequest = {};
    }
    m_window.reset();
}

AnnotateWindow* AnnotateWindowController::window() const
{
    return m_window.get();
}

std::unique_ptr<AnnotateState> AnnotateWindowController::makeState(std::optional<AnnotateState::OpeningImage> opening,
                                                                   bool appliesDefault)
{
    AnnotateState::Dependencies deps =
        m_deps.stateDependencies ? m_deps.stateDependencies() : AnnotateState::defaultDependencies(m_deps.defaults);
    if (opening)
        return std::make_unique<AnnotateState>(std::move(deps), std::move(*opening), appliesDefault);
    return std::make_unique<AnnotateState>(std::move(deps), appliesDefault);
}

void AnnotateWindowController::openImage(const QString& path, const Session& sessionData, std::optional<QImage> fallback,
                                         AnnotateState::OpeningImage opening)
{
    m_sourceFileAccess = m_deps.fileAccess.beginAccessingURL(path);
    const std::optional<double> scale =
        m_deps.mainScreenScale ? m_deps.mainScreenScale() : AnnotateImageLoading::mainScreenBackingScale();
    const auto loadFile = [&]() -> QImage {
        QImage image = AnnotateImageLoading::loadImageWithCorrectScale(path, m_deps.fileAccess, scale);
        if (!image.isNull())
            return image;
        // Something the editor could not read is at the path: the edits of its stand-in are never
        // saved over it (saving asks for a new file instead). A missing file may be written anew.
        const QFileInfo info(path);
        if (info.exists() || info.isSymLink()) {
            m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action,
                              u"Annotate source file unreadable; it will not be saved over"_s,
                              {{u"fileName"_s, info.fileName()}});
            opening.url = QUrl();
        }
        return fallback && !fallback->isNull() ? *fallback : blankImage();
    };
    if (!sessionData) {
        opening.image = loadFile();
        m_originalImageData = AnnotateImageLoading::readImageData(path, m_deps.fileAccess);
        m_state = makeState(std::move(opening), true);
        return;
    }
    QImage image = AnnotateImageLoading::decodeImage(sessionData->originalImageData);
    if (!image.isNull())
        image = restoredSessionImage(std::move(image), sessionData->sourceLogicalSize, scale);
    else if (fallback && !fallback->isNull())
        image = *fallback;  // a card's thumbnail; its file is not tried
    else
        image = loadFile();
    opening.image = image;
    m_originalImageData = sessionData->originalImageData;
    m_state = makeState(std::move(opening), false);
    restoreSession(*m_state, *sessionData);
}

QImage AnnotateWindowController::restoredSessionImage(QImage image, std::optional<QSizeF> sourceLogicalSize,
                                                      std::optional<double> mainScreenScale)
{
    if (sourceLogicalSize && sourceLogicalSize->width() > 0 && sourceLogicalSize->height() > 0) {
        image.setDevicePixelRatio(image.width() / sourceLogicalSize->width());
        return image;
    }
    if (const auto size = AnnotateImageLoading::normalizedRetinaLogicalSizeIfNeeded(image, mainScreenScale.value_or(2.0)))
        image.setDevicePixelRatio(image.width() / size->width());
    return image;
}

void AnnotateWindowController::restoreSession(AnnotateState& state, const AnnotationSessionData& session)
{
    state.restoreEmbeddedImageAssets(session.embeddedImageAssetsData);
    state.setAnnotations(session.annotations);
    state.applyCanvasEffects(session.canvasEffects, session.selectedCanvasPresetId, session.isSelectedCanvasPresetDirty);
    state.setCropRect(session.cropRect);
    state.setIsCropActive(false);
    state.restoreBackgroundCutout(session.isCutoutApplied, session.cutoutImageData, session.didCutoutAutoApplyCrop,
                                  session.cutoutAutoAppliedCropRect);
    if (session.combineSession)
        state.restoreCombineSession(*session.combineSession);
}

void AnnotateWindowController::createWindow()
{
    std::optional<QRect> screen = m_deps.mainScreenFrame ? m_deps.mainScreenFrame() : std::nullopt;
    if (!m_deps.mainScreenFrame) {
        if (QScreen* primary = QGuiApplication::primaryScreen())
            screen = primary->availableGeometry();
    }
    const QRect frame = screen.value_or(QRect(0, 0, 1440, 900));
    // The default size where it fits the screen's available area, frame and all.
    m_window = std::make_unique<AnnotateWindow>(EditorWindow::fittedContentRect(defaultContentSize, frame), m_deps.shortcuts,
                                                m_deps.center);
    m_window->fitFirstFrameInto(frame);
    m_window->followAppearance(m_deps.appearance ? m_deps.appearance : [] { return AppearanceMode::system; });
    m_window->setInteractionState(m_state.get());
    connect(m_window.get(), &AnnotateWindow::willClose, this, &AnnotateWindowController::windowWillClose);
    applyStartupToolPreference();
    setupContent();
    setupKeyboardShortcutObservers();
    setupSourceURLObservation();
}

void AnnotateWindowController::applyStartupToolPreference()
{
    m_state->setSelectedTool(AnnotateToolPreference::initialTool(m_deps.defaults));
    UserDefaults& defaults = m_deps.defaults;
    m_state->setOnToolActivated([&defaults](AnnotationToolType tool) { AnnotateToolPreference::remember(tool, defaults); });
}

void AnnotateWindowController::setupContent()
{
    m_router = std::make_unique<AnnotateWindowEventRouter>(m_window.get(), m_deps.center);
    setupOutputs();
    auto* root = new AnnotateMainView(*m_state, *m_router, m_deps.rootViewParts ? *m_deps.rootViewParts : AnnotateMainView::defaultParts());
    m_window->setContent(root);
    m_window->setPanSurface(root->canvas());
    const QPointer<AnnotateWindowController> self = this;
    m_window->onEscape = [self] { return self && self->discardEditsAndClose(); };
    m_window->onCloseRequest = [self] {
        if (self)
            self->windowShouldClose();
    };
}

void AnnotateWindowController::setupOutputs()
{
    const QPointer<AnnotateWindowController> self = this;
    const AnnotateQuickAccessLink link = m_deps.quickAccess;
    AnnotateEditorOutputContext context{
        .state = *m_state,
        .window = [self]() -> QWidget* { return self ? self->window() : nullptr; },
        .dialogs = m_deps.dialogs,
        .defaults = m_deps.defaults,
        .logger = m_deps.logger,
        .cloud = m_deps.cloud,
        .fileAccess = m_deps.fileAccess,
        .clipboard = m_deps.clipboard,
    };
    context.makeSessionSnapshot = [self]() -> AnnotateSessionSnapshot {
        if (!self)
            return nullptr;
        auto snapshot = self->makeSessionSnapshot();
        return snapshot ? std::make_shared<const AnnotationSessionData>(std::move(*snapshot)) : nullptr;
    };
    context.saveSessionCache = [self](AnnotateSessionSnapshot session) {
        if (self && session)
            self->saveSessionCache(*session);
    };
    context.persistCommittedSession = [self](AnnotateSessionSnapshot session, const QString& path) {
        if (self && session)
            self->persistCommittedSession(*session, path);
    };
    AnnotationSessionStore* store = &m_deps.sessionStore;
    context.persistCommittedSessionOffMain = [store](AnnotateSessionSnapshot session, const QString& path,
                                                     std::function<void()> done) {
        if (session && store->shouldPersist(path)) {
            store->persistOffMain(*session, path, [done = std::move(done)](bool) {
                if (done)
                    done();
            });
        } else if (done) {
            done();
        }
    };
    context.forceClose = [self] {
        if (self)
            self->forceClose();
    };
    context.quickAccess.updateItemThumbnail = [link](const QUuid& id, const QImage& image) {
        if (link.updateItemThumbnail)
            link.updateItemThumbnail(id, scaledThumbnail(image), image, std::nullopt);
    };
    context.quickAccess.markCloudStale = link.markCloudStale;
    context.quickAccess.dismissCard = link.dismissCard;
    context.quickAccess.setCloudURL = link.setCloudURL;
    if (CaptureHistoryStore* history = m_deps.history)
        context.markFileChanged = [history](const QString& path) { history->markFileChanged(path); };
    context.playSound = m_deps.playSound;
    context.copyEditedCaptureIfEnabled = m_deps.copyEditedCaptureIfEnabled;
    context.isCaptureInOwnFolders = m_deps.isCaptureInOwnFolders;
    context.privateFolder = m_deps.privateFolder;
    context.saveFolder = m_deps.saveFolder;
    context.beep = [] { QApplication::beep(); };
    context.copyImage = [](const QImage& image) { ClipboardHelper::shared().copyImage(image); };
    context.copyText = [](const QString& text) { ClipboardChangeCount::writeText(text); };
    context.showError = m_deps.showErrorToast;
    context.setRestingLevel = [self](AnnotateWindowLevel level) {
        if (self && self->window())
            self->window()->setRestingLevel(level == AnnotateWindowLevel::floating ? AnnotateWindowRestingLevel::floating
                                                                                  : AnnotateWindowRestingLevel::normal);
    };
    context.activateApplication = [self] {
        if (self && self->window()) {
            self->window()->raise();
            self->window()->activateWindow();
        }
    };
    m_outputs = std::make_unique<AnnotateEditorOutputs>(std::move(context));
}

void AnnotateWindowController::setupKeyboardShortcutObservers()
{
    const QPointer<AnnotateWindowController> self = this;
    const auto observe = [&](const QString& name, std::function<void(AnnotateWindowController&, const QVariantMap&)> run) {
        m_router->subscribe(name, this, [self, run = std::move(run)](const QVariantMap& userInfo) {
            if (self)
                run(*self, userInfo);
        });
    };
    observe(AnnotateNotification::save, [](auto& c, auto&) { c.performSave(); });
    observe(AnnotateNotification::saveAs, [](auto& c, auto&) { c.performSaveAs(); });
    observe(AnnotateNotification::copyAndClose, [](auto& c, auto&) { c.performCopy(); });
    observe(AnnotateNotification::autoRedactSensitiveData, [](auto& c, auto&) { c.state().autoRedactSensitiveData(); });
    observe(AnnotateNotification::pasteImage, [](auto& c, auto&) { c.performPasteImage(true); });
    observe(AnnotateNotification::addImage, [](auto& c, auto&) { c.performAddImages(); });
    observe(AnnotateNotification::togglePin, [](auto& c, auto&) { c.togglePin(); });
    observe(AnnotateNotification::dragStarted, [](auto& c, auto&) { c.handleDragStarted(); });
    observe(AnnotateNotification::dragEnded, [](auto& c, const QVariantMap& info) {
        const QVariant success = info.value(u"success"_s);
        c.handleDragEnded(success.metaType().id() == QMetaType::Bool && success.toBool());
    });
}

void AnnotateWindowController::setupSourceURLObservation()
{
    connect(m_state.get(), &AnnotateState::sourceURLChanged, this, [this] { refreshSourceAccess(m_state->sourceURL()); });
    refreshSourceAccess(m_state->sourceURL());
}

void AnnotateWindowController::refreshSourceAccess(const std::optional<QUrl>& url)
{
    if (m_sourceFileAccess)
        m_sourceFileAccess->stop();
    m_sourceFileAccess.reset();
    if (url && url->isLocalFile())
        m_sourceFileAccess = m_deps.fileAccess.beginAccessingURL(url->toLocalFile());
}

bool AnnotateWindowController::shouldCloseAfterDrag() const
{
    return AnnotateDragOutCommit::shouldCloseAfterDrag(m_deps.defaults);
}

bool AnnotateWindowController::shouldBringForwardAfterDrag() const
{
    return AnnotateDragOutCommit::shouldBringForwardAfterDrag(m_deps.defaults);
}

void AnnotateWindowController::showWindow()
{
    if (m_window)
        m_window->bringToFront();
}

// Closing ----------------------------------------------------------------------------------------

bool AnnotateWindowController::windowShouldClose()
{
    if (m_state->hasUnsavedChanges())
        showUnsavedChangesAlert();
    else
        forceClose();
    return false;
}

bool AnnotateWindowController::discardEditsAndClose()
{
    DiagnosticContext context;
    if (m_quickAccessItemId)
        context.insert(u"itemId"_s, m_quickAccessItemId->toString(QUuid::WithoutBraces).toUpper());
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Annotate window close request via Esc"_s, context);
    if (!m_window)
        return false;
    windowShouldClose();
    return true;
}

bool AnnotateWindowController::keepUnsavedSessionForTermination()
{
    if (!m_state->hasUnsavedChanges() || m_state->isManualImportSession())
        return false;
    const std::optional<QUrl> url = m_state->sourceURL();
    if (!url || !url->isLocalFile())
        return false;
    const QString path = url->toLocalFile();
    if (!m_deps.sessionStore.shouldPersist(path))
        return false;
    const std::optional<AnnotationSessionData> session = makeSessionSnapshot();
    if (!session || !m_deps.sessionStore.persist(*session, path, AnnotationSessionStore::PersistReason::keptAtQuit))
        return false;
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, u"Unsaved annotate edits kept for next start"_s,
                      {{u"fileName"_s, QFileInfo(path).fileName()}});
    return true;
}

void AnnotateWindowController::showUnsavedChangesAlert()
{
    const QPointer<AnnotateWindowController> self = this;
    const AnnotateUnsavedChangesAnswer answer = m_deps.dialogs.askUnsavedChanges(m_window.get());
    if (!self)
        return;
    switch (answer) {
    case AnnotateUnsavedChangesAnswer::save: performSaveAndClose(); break;
    case AnnotateUnsavedChangesAnswer::discard: forceClose(); break;
    case AnnotateUnsavedChangesAnswer::cancel: break;
    }
}

void AnnotateWindowController::performSaveAndClose()
{
    if (combineSaveNeedsDialog()) {
        performCombineSave();
        return;
    }
    if (!requiresCloudOverwriteConfirmation()) {
        executeSaveAndClose();
        return;
    }
    const QPointer<AnnotateWindowController> self = this;
    showCloudOverwriteAlert([self] {
        if (self)
            self->performCloudReUploadAndClose();
    });
}

void AnnotateWindowController::executeSaveAndClose()
{
    if (!m_state->sourceURL()) {
        AnnotateExportEnvironment env = m_outputs->context().exportEnvironment();
        const QPointer<AnnotateWindowController> self = this;
        env.closeKeyWindow = [self] {
            if (self)
                self->forceClose();
        };
        AnnotateWindowDialogs& dialogs = m_deps.dialogs;
        env.chooseSavePath = [self, &dialogs](const QString& directory, const QString& suggestedName,
                                              const QStringList& extensions) {
            return dialogs.runSavePanel(self ? self->window() : nullptr, {.title = {}, .directory = directory,
                                                                          .proposedName = suggestedName,
                                                                          .fileExtensions = extensions});
        };
        AnnotateExporter::saveAs(*m_state, true, env);
        return;
    }
    // The edited image is written over the source file before the window closes, so a failed
    // write keeps the window with its edits (the save command's own path).
    m_outputs->saving().executeSave();
}

void AnnotateWindowController::forceClose(const void*)
{
    m_state->setHasUnsavedChanges(false);
    if (!m_window)
        return;
    WindowOpacity::set(*m_window, 0);
    if (m_quickAccessItemId && m_deps.quickAccess.setWindowOpen)
        m_deps.quickAccess.setWindowOpen(*m_quickAccessItemId, false);
    m_window->closeNow();
}

std::optional<QImage> AnnotateWindowController::captureCanvasThumbnail() const
{
    if (!m_window)
        return std::nullopt;
    QWidget* target = m_window->findChild<DrawingCanvasView*>();
    if (!target)
        target = m_window.get();
    if (target->rect().isEmpty())
        return std::nullopt;
    const QImage image = target->grab().toImage();
    if (image.isNull())
        return std::nullopt;
    return scaledThumbnail(image);
}

// Session cache ------------------------------------------------------------------------------------

std::optional<AnnotationSessionData> AnnotateWindowController::makeSessionSnapshot() const
{
    return m_deps.manager.makeSessionData(*m_state, m_originalImageData);
}

void AnnotateWindowController::saveSessionCache(const std::optional<AnnotationSessionData>& sessionData)
{
    if (!m_quickAccessItemId || !sessionData)
        return;
    QElapsedTimer timer;
    timer.start();
    const qint64 snapshotMs = timer.elapsed();
    qint64 embeddedBytes = 0;
    for (const auto& [id, bytes] : sessionData->embeddedImageAssetsData)
        embeddedBytes += bytes.size();
    m_deps.manager.saveSessionData(std::make_shared<const AnnotationSessionData>(*sessionData), *m_quickAccessItemId);
    const qint64 totalMs = timer.elapsed();
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::annotate, u"Session cache updated"_s,
                      {{u"itemId"_s, m_quickAccessItemId->toString(QUuid::WithoutBraces).toUpper()},
                       {u"annotations"_s, QString::number(sessionData->annotations.size())},
                       {u"embeddedAssets"_s, QString::number(sessionData->embeddedImageAssetsData.size())},
                       {u"embeddedBytes"_s, QString::number(embeddedBytes)},
                       {u"snapshotMs"_s, QString::number(snapshotMs)},
                       {u"totalMs"_s, QString::number(totalMs)}});
}

void AnnotateWindowController::persistCommittedSession(const std::optional<AnnotationSessionData>& sessionData,
                                                       const QString& path) const
{
    if (sessionData && m_deps.sessionStore.shouldPersist(path))
        m_deps.sessionStore.persist(*sessionData, path);
}

void AnnotateWindowController::persistCommittedSessionOffMain(const std::optional<AnnotationSessionData>& sessionData,
                                                              const QString& path, std::function<void()> done) const
{
    m_outputs->context().persistCommittedSessionOffMain(
        sessionData ? std::make_shared<const AnnotationSessionData>(*sessionData) : nullptr, path, std::move(done));
}

// Commands: the window's output commands do the work --------------------------------------------------

void AnnotateWindowController::performSave() { m_outputs->saving().performSave(); }
void AnnotateWindowController::performSaveAs() { m_outputs->saving().performSaveAs(); }
void AnnotateWindowController::performCombineSave() { m_outputs->saving().performCombineSave(); }
void AnnotateWindowController::performCopy() { m_outputs->copyAndPin().performCopy(); }
void AnnotateWindowController::togglePin() { m_outputs->copyAndPin().togglePin(); }
void AnnotateWindowController::performPasteImage(bool beepOnFailure, std::function<void(bool)> done)
{
    m_outputs->clipboardImages().performPasteImage(beepOnFailure, std::move(done));
}
void AnnotateWindowController::performAddImages() { m_outputs->clipboardImages().performAddImages(); }
void AnnotateWindowController::handleManualOpenClipboardImageBehavior()
{
    m_outputs->clipboardImages().handleManualOpenClipboardImageBehavior();
}
void AnnotateWindowController::handleDragStarted() { m_outputs->dragOut().handleDragStarted(); }
void AnnotateWindowController::handleDragEnded(bool success) { m_outputs->dragOut().handleDragEnded(success); }
void AnnotateWindowController::performCloudReUploadAndClose() { m_outputs->cloudReupload().performCloudReUploadAndClose(); }

bool AnnotateWindowController::combineSaveNeedsDialog() const
{
    return AnnotateOutputSteps::combineSaveNeedsDialog(*m_state, m_deps.defaults);
}

bool AnnotateWindowController::requiresCloudOverwriteConfirmation() const
{
    return AnnotateOutputSteps::requiresCloudOverwriteConfirmation(*m_state);
}

void AnnotateWindowController::showCloudOverwriteAlert(std::function<void()> onOverwrite)
{
    const QPointer<AnnotateWindowController> self = this;
    const bool overwrite = AnnotateOutputSteps::askCloudOverwrite(m_outputs->context());
    if (self && overwrite && onOverwrite)
        onOverwrite();
}
