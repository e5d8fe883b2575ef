#include "Features/Annotate/Managers/AnnotateManager.h"

#include "Features/Annotate/Managers/AnnotateWindow.h"
#include "Features/Annotate/Services/AnnotationSessionStore.h"
#include "Features/Annotate/State/AnnotateImageLoading.h"
#include "Features/Annotate/State/AnnotateState.h"
#include "Platform/Desktop/ApplicationActivation.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Activation/ApplicationExtensions.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessManager.h"
#include "Services/QuickAccess/QuickAccessItem.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFuture>
#include <QGuiApplication>
#include <QHash>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QTimer>
#include <QWindow>
#include <QtConcurrent>

using namespace Qt::Literals::StringLiterals;

namespace {

// A warning that stays until dismissed and leaves the rest of the program running.
void showAnnotateOpenFailuresBox(const AnnotateOpenFailures& failures)
{
    auto* box = new QMessageBox(QMessageBox::Warning, QString(), failures.message(), QMessageBox::Ok);
    box->setTextFormat(Qt::PlainText);
    box->setInformativeText(failures.details());
    // QMessageBox guesses the informative text's format; it may carry a system error's text.
    if (auto* informative = box->findChild<QLabel*>(u"qt_msgbox_informativelabel"_s))
        informative->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
    box->raise();
    box->activateWindow();
}

// The files of one request, checked in order by their status alone (none is opened): the first
// `limit` that pass with their places in the request, those that fail with theirs, and how many
// that pass come after the limit. A file whose normalized path is in `unchecked` passes as it is.
struct RequestedImageFiles {
    QList<std::pair<qsizetype, QString>> accepted;
    QList<std::pair<qsizetype, AnnotateImageOpenError>> failures;
    int leftOut = 0;
};

RequestedImageFiles screenRequestedImageFiles(const QStringList& paths, int limit, const QSet<QString>& unchecked)
{
    RequestedImageFiles files;
    for (qsizetype place = 0; place < paths.size(); ++place) {
        const QString& path = paths[place];
        if (unchecked.isEmpty() || !unchecked.contains(AnnotationSessionStore::normalizedPath(path))) {
            if (std::optional<AnnotateImageOpenError> error = AnnotateImageLoading::checkImageFileStatus(path)) {
                files.failures.append({place, *std::move(error)});
                continue;
            }
        }
        if (files.accepted.size() < limit)
            files.accepted.append({place, path});
        else
            ++files.leftOut;
    }
    return files;
}

}  // namespace

struct AnnotateManager::OpenRequest {
    QList<std::pair<qsizetype, AnnotateImageOpenError>> failures;  // with the file's place in the request
    int leftOut = 0;
    int unfinished = 1;  // files being opened, and the handing out of them
};

AnnotateManager::AnnotateManager(Dependencies dependencies, QObject* parent)
    : QObject(parent), m_deps(std::move(dependencies))
{
    if (!m_deps.showOpenFailures)
        m_deps.showOpenFailures = showAnnotateOpenFailuresBox;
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
    if (!session && (session = loadSession(item.url)))
        m_sessionCache.insert(item.id, session);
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
    openFileInRequest(path, 0, sessionData ? std::optional(std::move(sessionData)) : std::nullopt, newRequest());
}

void AnnotateManager::openAnnotations(const QStringList& paths)
{
    if (paths.isEmpty())
        return;
    if (!hasScreens()) {
        logNoScreens();
        return;
    }
    // A file a card holds opens the card's window, even when the file itself is gone.
    QSet<QString> cardFiles;
    if (m_deps.quickAccess.items)
        for (const QuickAccessItem& item : m_deps.quickAccess.items())
            cardFiles.insert(AnnotationSessionStore::normalizedPath(item.url));
    // The edits kept for these files are read now: what the start runs next (the history
    // retention sweep drops the sessions of files it does not keep) must not come first. A path
    // looked up here is not looked up again, found or not.
    QHash<QString, Session> sessions;
    for (const QString& path : paths.first(std::min(paths.size(), qsizetype(maxFilesPerRequest))))
        if (!sessions.contains(path))
            sessions.insert(path, loadSession(path));
    QtConcurrent::run([paths, cardFiles] { return screenRequestedImageFiles(paths, maxFilesPerRequest, cardFiles); })
        .then(this, [this, sessions](RequestedImageFiles files) {
            const Request request = newRequest(files.leftOut);
            for (auto& [place, error] : files.failures)
                addFailure(request, place, std::move(error));
            request->unfinished += int(files.accepted.size());
            for (const auto& [place, path] : files.accepted)
                openFileInRequest(path, place, sessions.contains(path) ? std::optional(sessions.value(path)) : std::nullopt,
                                  request);
            finishPart(request);
        });
}

AnnotateManager::Request AnnotateManager::newRequest(int leftOut)
{
    auto request = std::make_shared<OpenRequest>();
    request->leftOut = leftOut;
    return request;
}

AnnotateManager::Session AnnotateManager::loadSession(const QString& path) const
{
    if (auto stored = m_deps.sessionStore.load(path))
        return std::make_shared<const AnnotationSessionData>(std::move(*stored));
    return nullptr;
}

void AnnotateManager::openFileInRequest(const QString& path, qsizetype place, std::optional<Session> sessionData,
                                        const Request& request)
{
    if (!hasScreens()) {
        logNoScreens();
        finishPart(request);
        return;
    }
    if (m_deps.quickAccess.items) {
        const QString normalized = AnnotationSessionStore::normalizedPath(path);
        for (const QuickAccessItem& item : m_deps.quickAccess.items()) {
            if (AnnotationSessionStore::normalizedPath(item.url) == normalized) {
                openAnnotation(item);
                finishPart(request);
                return;
            }
        }
    }
    const Session session = sessionData ? std::move(*sessionData) : loadSession(path);
    if (!session) {
        openImageFileOffMain(path, place, request);
        return;
    }
    becomeRegularApp();
    auto* controller = new AnnotateWindowController(controllerDependencies(), path, session);
    track(m_windowControllers, QUuid::createUuid(), controller);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                      u"Annotate window opened for URL "_s + QFileInfo(path).fileName());
    controller->showWindow();
    finishPart(request);
}

void AnnotateManager::openImageFileOffMain(const QString& path, qsizetype place, const Request& request)
{
    const AnnotateWindowController::Dependencies deps = controllerDependencies();
    const std::optional<double> scale = deps.mainScreenScale ? deps.mainScreenScale() : AnnotateImageLoading::mainScreenBackingScale();
    auto access = std::make_shared<ScopedAccess>(m_deps.fileAccess.beginAccessingURL(path));
    QtConcurrent::run([path, scale] { return AnnotateImageLoading::openImageFile(path, scale); })
        .then(this, [this, path, place, access, request](std::expected<AnnotateOpenedImageFile, AnnotateImageOpenError> opened) {
            access->stop();
            if (opened)
                openEditorOnFile(path, *std::move(opened));
            else
                addFailure(request, place, opened.error());
            finishPart(request);
        });
}

void AnnotateManager::openEditorOnFile(const QString& path, AnnotateOpenedImageFile opened)
{
    if (!hasScreens()) {
        logNoScreens();
        return;
    }
    becomeRegularApp();
    auto* controller = new AnnotateWindowController(controllerDependencies(), path, std::move(opened));
    track(m_windowControllers, QUuid::createUuid(), controller);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                      u"Annotate window opened for URL "_s + QFileInfo(path).fileName());
    controller->showWindow();
}

void AnnotateManager::addFailure(const Request& request, qsizetype place, AnnotateImageOpenError error)
{
    request->failures.append({place, std::move(error)});
}

void AnnotateManager::finishPart(const Request& request)
{
    if (--request->unfinished > 0)
        return;
    std::ranges::stable_sort(request->failures, {}, [](const auto& failure) { return failure.first; });
    AnnotateOpenFailures failures{.errors = {}, .leftOut = request->leftOut, .limit = maxFilesPerRequest};
    failures.errors.reserve(request->failures.size());
    for (const auto& [place, error] : std::as_const(request->failures)) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action, u"Annotate open failed"_s,
                          {{u"fileName"_s, error.fileName}, {u"reason"_s, error.reason()}});
        failures.errors.append(error);
    }
    if (failures.leftOut > 0)
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action, u"Annotate open request over the file limit"_s,
                          {{u"leftOut"_s, qint64(failures.leftOut)}, {u"limit"_s, qint64(maxFilesPerRequest)}});
    if (!failures.isEmpty())
        m_deps.showOpenFailures(failures);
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
    QtConcurrent::run([paths] { return screenRequestedImageFiles(paths, maxFilesPerRequest, {}); })
        .then(this, [this](RequestedImageFiles files) {
            const Request request = newRequest(files.leftOut);
            for (auto& [place, error] : files.failures)
                addFailure(request, place, std::move(error));
            const AnnotateWindowController::Dependencies deps = controllerDependencies();
            const std::optional<double> scale =
                deps.mainScreenScale ? deps.mainScreenScale() : AnnotateImageLoading::mainScreenBackingScale();
            auto accesses = std::make_shared<QList<ScopedAccess>>();
            for (const auto& [place, path] : files.accepted)
                accesses->append(m_deps.fileAccess.beginAccessingURL(path));
            using Opened = std::expected<AnnotateOpenedImageFile, AnnotateImageOpenError>;
            const auto accepted = files.accepted;
            QtConcurrent::run([accepted, scale] {
                std::vector<Opened> results;
                for (const auto& [place, path] : accepted)
                    results.push_back(AnnotateImageLoading::openImageFile(path, scale));
                return results;
            }).then(this, [this, accepted, accesses, request](std::vector<Opened> results) {
                for (ScopedAccess& access : *accesses)
                    access.stop();
                std::vector<AnnotateWindowController::CombineImage> images;
                for (std::size_t i = 0; i < results.size(); ++i) {
                    const auto& [place, path] = accepted[qsizetype(i)];
                    if (results[i])
                        images.emplace_back(path, *std::move(results[i]));
                    else
                        addFailure(request, place, results[i].error());
                }
                // The editor first, so that the summary stands in front of it.
                if (!images.empty() && !hasScreens()) {
                    logNoScreens();
                } else if (!images.empty()) {
                    becomeRegularApp();
                    auto* controller = new AnnotateWindowController(controllerDependencies(), std::move(images));
                    track(m_manualWindowControllers, QUuid::createUuid(), controller);
                    controller->showWindow();
                }
                finishPart(request);
            });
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
    AnnotateState::CutoutSnapshot cutout = state.cutoutSnapshot();
    session.isCutoutApplied = cutout.isApplied;
    session.cutoutImageData = std::move(cutout.cutoutImageData);
    session.didCutoutAutoApplyCrop = cutout.didAutoApplyCrop;
    session.cutoutAutoAppliedCropRect = cutout.autoAppliedCropRect;
    session.embeddedImageAssetsData = state.embeddedImageAssetsSnapshotData();
    session.combineSession = state.combineSessionSnapshot();
    if (const auto& image = state.sourceImage())
        session.sourceLogicalSize = image->deviceIndependentSize();
    return session;
}
