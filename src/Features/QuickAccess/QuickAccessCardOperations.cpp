#include "Features/QuickAccess/QuickAccessCardOperations.h"

#include "Features/QuickAccess/QuickAccessLogging.h"
#include "Features/QuickAccess/PinWindow/QuickAccessPinWindowManaging.h"
#include "Platform/Desktop/FileManagerReveal.h"
#include "Services/Capture/TempCaptureManager.h"
#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/History/CaptureHistoryRecord.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Shared/Extensions/ClipboardChangeCount.h"
#include "Shared/Localization/Texts/ScreenCapture.h"

#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QMimeData>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

using QuickAccessLog::fileName;
using QuickAccessLog::itemId;

} // namespace

QuickAccessCardOperations::QuickAccessCardOperations(QuickAccessCardOperationsHost& host, Dependencies dependencies)
    : m_host(host), m_deps(std::move(dependencies)), m_alive(std::make_shared<bool>(true))
{
}

QuickAccessCardOperations::~QuickAccessCardOperations()
{
    *m_alive = false;
}

void QuickAccessCardOperations::later(std::function<void()> task)
{
    QTimer::singleShot(0, &m_context, std::move(task));
}

// The removal steps shared by remove, dismiss and save.
void QuickAccessCardOperations::takeOut(const QUuid& id, bool clearCachedSession)
{
    m_host.cancelDismissTimer(id);
    m_deps.pinWindows.close(id);
    m_host.releaseHolds(id);
    if (clearCachedSession && m_deps.sessions.clearCachedSession)
        m_deps.sessions.clearCachedSession(id);
    m_host.removeFromStack(id);
}

void QuickAccessCardOperations::removeItem(const QUuid& id)
{
    const std::optional<QuickAccessItem> card = m_host.item(id);
    if (!card) {
        m_host.cancelDismissTimer(id);
        m_host.releaseHolds(id);
        m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::action,
                          u"Quick access remove requested for missing item"_s, {{u"itemId"_s, itemId(id)}});
        return;
    }
    const bool isTemp = m_deps.tempCaptures.isTempFile(card->url);
    takeOut(id, true);
    scheduleDismissCleanup(card->url, isTemp);
}

void QuickAccessCardOperations::dismissCard(const QUuid& id)
{
    m_deps.logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::action,
                      u"Quick access card dismissed without deleting file"_s, {{u"itemId"_s, itemId(id)}});
    takeOut(id, true);
}

void QuickAccessCardOperations::deleteItem(const QUuid& id)
{
    const std::optional<QuickAccessItem> card = m_host.item(id);
    if (!card) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action, u"Quick access delete missed item"_s,
                          {{u"itemId"_s, itemId(id)}});
        return;
    }
    const QString path = card->url;
    const bool isTemp = m_deps.tempCaptures.isTempFile(path);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Quick access delete requested"_s,
                      {{u"fileName"_s, fileName(path)}, {u"temp"_s, isTemp}});
    if (m_deps.history.removeByFilePath)
        m_deps.history.removeByFilePath(path);
    if (m_deps.sessions.deleteSession)
        m_deps.sessions.deleteSession(path);
    removeItem(id);
    if (!isTemp) {
        const bool isVideo = card->isVideo();
        later([this, path, isVideo] { trash(path, isVideo); });
    }
}

void QuickAccessCardOperations::trash(const QString& path, bool isVideo)
{
    ScopedAccess fileAccess = m_deps.fileAccess.beginAccessingURL(path);
    ScopedAccess folderAccess = m_deps.fileAccess.beginAccessingURL(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.moveToTrash()) {
        if (isVideo && m_deps.deleteRecordingMetadata)
            m_deps.deleteRecordingMetadata(path);
    } else {
        const DiagnosticErrorInfo error{u"QFileDevice"_s, qint64(file.error()), file.errorString(), std::nullopt};
        qCCritical(lcQuickAccessManager, "Failed to delete item %s: %s", qUtf8Printable(fileName(path)),
                   qUtf8Printable(error.description));
        m_deps.logger.logError(DiagnosticLogCategory::fileAccess, error, u"Quick access delete failed"_s,
                               {{u"fileName"_s, fileName(path)}});
    }
    folderAccess.stop();
    fileAccess.stop();
}

void QuickAccessCardOperations::copyToClipboard(const QUuid& id)
{
    const std::optional<QuickAccessItem> card = m_host.item(id);
    if (!card) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::clipboard,
                          u"Quick access clipboard copy missed item"_s, {{u"itemId"_s, itemId(id)}});
        return;
    }
    const DiagnosticContext context{{u"fileName"_s, fileName(card->url)}};
    if (card->cloudURL) {
        ClipboardChangeCount::writeText(card->cloudURL->toString(QUrl::FullyEncoded));
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::clipboard,
                          u"Quick access copied cloud link to clipboard"_s, context);
    } else if (card->isVideo()) {
        m_deps.clipboard.copyMediaFile(QUrl::fromLocalFile(card->url));
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::clipboard,
                          u"Quick access copied video file to clipboard"_s, context);
    } else {
        m_deps.clipboard.copyImage(QUrl::fromLocalFile(card->url));
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::clipboard,
                          u"Quick access copied image to clipboard"_s, context);
    }
    dismissCard(id);
    m_host.playCopySound(false);
}

QuickAccessCardOperations::History QuickAccessCardOperations::historyOver(std::function<CaptureHistoryStore&()> store,
                                                                         UserDefaults& defaults)
{
    return {
        .isEnabled = [&defaults] { return didorazozavoruHistoryEnabled(defaults); },
        .hasRecord = [store](const QString& path) { return store().hasRecord(path); },
        .removeByFilePath = [store](const QString& path) { store().removeByFilePath(path); },
        .updateFilePath = [store](const QString& from, const QString& to) { store().updateFilePath(from, to); },
    };
}

void QuickAccessCardOperations::saveItem(const QUuid& id)
{
    const std::optional<QuickAccessItem> card = m_host.item(id);
    if (!card) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action, u"Quick access save missed item"_s,
                          {{u"itemId"_s, itemId(id)}});
        return;
    }
    const QString from = card->url;
    const Session session = m_deps.sessions.cachedSession ? m_deps.sessions.cachedSession(id) : nullptr;
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Quick access manual save requested"_s,
                      {{u"fileName"_s, fileName(from)}});
    // The file moves before the card goes, so a failed move leaves the card for the user to act on.
    const std::optional<QString> to = m_deps.tempCaptures.saveToExportLocation(from);
    if (!to) {
        m_deps.logger.log(DiagnosticLogLevel::error, DiagnosticLogCategory::fileAccess, u"Quick access manual save failed"_s,
                          {{u"fileName"_s, fileName(from)}});
        if (m_deps.showError)
            m_deps.showError(L10n::ScreenCapture::saveFailed(fileName(from)));
        return;
    }
    takeOut(id, false);
    const bool isVideo = card->isVideo();
    later([this, id, from, to = *to, isVideo, session] { finishSave(id, from, to, isVideo, session); });
}

void QuickAccessCardOperations::finishSave(const QUuid& id, const QString& from, const QString& to, bool isVideo,
                                           const Session& session)
{
    if (m_deps.history.updateFilePath)
        m_deps.history.updateFilePath(from, to);
    const bool moved = m_deps.sessions.moveSession && m_deps.sessions.moveSession(from, to);
    if (!moved && session && m_deps.sessions.shouldPersist && m_deps.sessions.shouldPersist(to) && m_deps.sessions.persist)
        m_deps.sessions.persist(session, to);
    if (m_deps.copyEditedCaptureIfEnabled)
        m_deps.copyEditedCaptureIfEnabled(isVideo ? CaptureType::recording : CaptureType::screenshot, to);
    revealFile(to);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Quick access manual save completed"_s,
                      {{u"fileName"_s, fileName(to)}});
    if (m_deps.sessions.clearCachedSession)
        m_deps.sessions.clearCachedSession(id);
}

void QuickAccessCardOperations::revealFile(const QString& path)
{
    auto access = std::make_shared<ScopedAccess>(m_deps.fileAccess.beginAccessingURL(path));
    m_deps.reveal.reveal(path, [access](bool) { access->stop(); });
}

void QuickAccessCardOperations::openInFinder(const QUuid& id)
{
    const std::optional<QuickAccessItem> card = m_host.item(id);
    if (!card) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action,
                          u"Quick access reveal in Finder missed item"_s, {{u"itemId"_s, itemId(id)}});
        return;
    }
    removeItem(id);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Quick access reveal in Finder requested"_s,
                      {{u"fileName"_s, fileName(card->url)}});
    const QString path = card->url;
    later([this, path] { revealFile(path); });
}

void QuickAccessCardOperations::scheduleDismissCleanup(const QString& path, bool isTempFile)
{
    if (!isTempFile) {
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                          u"Quick access item dismissed; saved file retained"_s, {{u"fileName"_s, fileName(path)}});
        return;
    }
    later([this, path] {
        const DiagnosticContext context{{u"fileName"_s, fileName(path)}};
        const bool historyOn = m_deps.history.isEnabled && m_deps.history.isEnabled();
        if (historyOn && m_deps.history.hasRecord && m_deps.history.hasRecord(path)) {
            m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                              u"Quick access item dismissed; temp file preserved for history"_s, context);
            return;
        }
        if (ClipboardHelper::isReferencedByGeneralPasteboard(QUrl::fromLocalFile(path))) {
            m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                              u"Quick access item dismissed; temp file preserved while referenced by pasteboard"_s, context);
            return;
        }
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action,
                          u"Quick access item dismissed; temp file auto-delete requested"_s, context);
        if (m_deps.sessions.deleteSession)
            m_deps.sessions.deleteSession(path);
        m_deps.tempCaptures.deleteTempFile(path);
    });
}

void QuickAccessCardOperations::togglePin(const QUuid& id)
{
    const std::optional<QuickAccessItem> card = m_host.item(id);
    if (!card) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action,
                          u"Quick access toggle pin missed item"_s, {{u"itemId"_s, itemId(id)}});
        return;
    }
    setPinState(id, !card->isPinned, true);
}

void QuickAccessCardOperations::pinDadevoviza(const QUuid& id)
{
    setPinState(id, true, false);
}

void QuickAccessCardOperations::setPinState(const QUuid& id, bool isPinned, bool closePinWindow)
{
    std::optional<QuickAccessItem> card = m_host.item(id);
    if (!card) {
        if (closePinWindow)
            m_deps.pinWindows.close(id);
        return;
    }
    if (card->isVideo()) {
        card->isPinned = false;
        m_host.replaceItem(*card);
        m_deps.pinWindows.close(id);
        return;
    }
    card->isPinned = isPinned;
    m_host.replaceItem(*card);
    const DiagnosticContext context{{u"itemId"_s, itemId(id)}};
    if (!isPinned) {
        if (closePinWindow)
            m_deps.pinWindows.close(id);
        if (m_host.autoDismissEnabled())
            m_host.startDismissTimer(id);
        m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Quick access item unpinned"_s, context);
        return;
    }
    std::weak_ptr<bool> alive = m_alive;
    const bool shown = m_deps.pinWindows.show(*card, [this, alive](const QUuid& closed) {
        if (auto a = alive.lock(); a && *a)
            handlePinWindowClosed(closed);
    });
    if (!shown) {
        card->isPinned = false;
        m_host.replaceItem(*card);
        return;
    }
    m_host.cancelDismissTimer(id);
    m_host.setWindowOpen(id, true);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Quick access item pinned"_s, context);
}

void QuickAccessCardOperations::handlePinWindowClosed(const QUuid& id)
{
    std::optional<QuickAccessItem> card = m_host.item(id);
    if (!card)
        return;
    card->isPinned = false;
    m_host.replaceItem(*card);
    if (m_host.autoDismissEnabled())
        m_host.startDismissTimer(id);
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Pin window closed, item unpinned"_s,
                      {{u"itemId"_s, itemId(id)}});
}

void QuickAccessCardOperations::pinDadevoviza(const QString& path, ItemCompletion done)
{
    auto finish = [done](std::optional<QuickAccessItem> item) {
        if (done)
            done(std::move(item));
    };
    if (const std::optional<QuickAccessItem> card = m_host.item(path)) {
        pinDadevoviza(card->id);
        finish(m_host.item(card->id).value_or(*card));
        return;
    }
    auto access = std::make_shared<ScopedAccess>(m_deps.fileAccess.beginAccessingURL(path));
    if (!QFileInfo::exists(path)) {
        m_deps.logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::action,
                          u"Quick access direct pin skipped; file missing"_s, {{u"fileName"_s, fileName(path)}});
        access->stop();
        finish(std::nullopt);
        return;
    }
    auto withThumbnail = [this, path, access, finish](ThumbnailResult result) {
        QImage thumbnail = result.image.value_or(QImage());
        if (thumbnail.isNull() && m_deps.placeholderThumbnail)
            thumbnail = m_deps.placeholderThumbnail(thumbnailSize);
        pinTransient(path, std::move(thumbnail), finish);
        access->stop();
    };
    if (m_deps.makeThumbnail)
        m_deps.makeThumbnail(path, thumbnailSize, &m_context, std::move(withThumbnail));
    else
        withThumbnail({});
}

void QuickAccessCardOperations::pinTransient(const QString& path, QImage thumbnail, ItemCompletion done)
{
    QuickAccessItem item = QuickAccessItem::dadevoviza(path, std::move(thumbnail));
    DiagnosticLogger& logger = m_deps.logger;
    const bool shown = m_deps.pinWindows.show(item, [&logger](const QUuid& closed) {
        logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::action, u"Transient pinned screenshot closed"_s,
                   {{u"itemId"_s, itemId(closed)}});
    });
    if (!shown) {
        done(std::nullopt);
        return;
    }
    m_deps.logger.log(DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Dezavovuru URL pinned directly"_s,
                      {{u"fileName"_s, fileName(path)}, {u"itemId"_s, itemId(item.id)}});
    done(std::move(item));
}
