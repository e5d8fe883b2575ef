#include "Features/PostCapture/PostCaptureActionHandler.h"

#include "Services/PostCapture/VideoFileMetadata.h"

#include "Services/Clipboard/ClipboardHelper.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Diagnostics/FeatureAvailability.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Services/History/CaptureHistoryRecord.h"
#include "Services/History/CaptureHistoryStore.h"
#include "Services/Preferences/PreferencesProviding.h"
#include "Services/QuickAccess/QuickAccessManaging.h"
#include "Shared/Extensions/ProcessWiring.h"

#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QLoggingCategory>

#include <memory>
#include <utility>
#include <vector>

#include <webp/decode.h>

using namespace Qt::StringLiterals;

Q_LOGGING_CATEGORY(lcPostCapture, "dezavovuru.PostCaptureActionHandler")

namespace {

QString fileName(const QUrl& url) { return QFileInfo(url.toLocalFile()).fileName(); }

void log(DiagnosticLogger& logger, DiagnosticLogLevel level, DiagnosticLogCategory category, const QString& message,
         const DiagnosticContext& context = {})
{
    logger.log(level, category, message, context);
}

template <class T>
T& required(T* dependency)
{
    Q_ASSERT(dependency);
    return *dependency;
}

QString sizeText(std::optional<int> value) { return value ? QString::number(*value) : u"unknown"_s; }

// The pixel size from the file's header; the pixels are not decoded.
std::pair<std::optional<int>, std::optional<int>> imagePixelSize(const QString& path)
{
    QImageReader reader(path);
    const QSize size = reader.size();
    if (size.isValid())
        return {size.width(), size.height()};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray head = file.read(4096);
    int width = 0;
    int height = 0;
    if (WebPGetInfo(reinterpret_cast<const uint8_t*>(head.constData()), size_t(head.size()), &width, &height))
        return {width, height};
    return {};
}

} // namespace

struct PostCaptureActionHandler::EditedCopy {
    bool finished = false;
    std::vector<std::function<void()>> waiting;  // the next copy, once this one is done
};

PostCaptureActionHandler::PostCaptureActionHandler(PreferencesProviding& preferences, QuickAccessManaging& quickAccess,
                                                   SandboxFileAccessing& fileAccess, Services services, QObject* parent)
    : QObject(parent),
      m_preferences(preferences),
      m_quickAccess(quickAccess),
      m_fileAccess(fileAccess),
      m_services(std::move(services)),
      m_logger(required(m_services.logger)),
      m_clipboard(required(m_services.clipboard))
{
    Services& s = m_services;
    Q_ASSERT(s.history && s.isTempFile && (s.persistSession || s.availability));
    // An editor service nobody gave does nothing, and says so once in the log.
    const auto notGiven = [logger = &m_logger](const QString& service) {
        return [logger, service, said = std::make_shared<bool>(false)] {
            if (std::exchange(*said, true))
                return;
            log(*logger, DiagnosticLogLevel::warning, DiagnosticLogCategory::annotate,
                u"Post-capture editor service not given; it does nothing"_s, {{u"service"_s, service}});
        };
    };
    if (!s.applyDefaultPreset)
        s.applyDefaultPreset = [note = notGiven(u"applyDefaultPreset"_s)](const QUrl&) -> Session {
            note();
            return nullptr;
        };
    if (!s.openAnnotationForItem)
        s.openAnnotationForItem = [note = notGiven(u"openAnnotationForItem"_s)](const QuickAccessItem&) { note(); };
    if (!s.openAnnotationForFile)
        s.openAnnotationForFile = [note = notGiven(u"openAnnotationForFile"_s)](const QString&, Session) { note(); };
    if (!s.saveSessionData)
        s.saveSessionData = [note = notGiven(u"saveSessionData"_s)](Session, const QUuid&) { note(); };
    if (!s.persistSession)
        s.persistSession = [availability = s.availability](Session, const QString&) {
            availability->reportUnavailable(u"Annotation sessions"_s, DiagnosticLogCategory::annotate);
            return false;
        };
    if (!s.readVideoMetadata)
        s.readVideoMetadata = &VideoFileMetadata::read;
}

PostCaptureActionHandler::~PostCaptureActionHandler() = default;

PostCaptureActionHandler& PostCaptureActionHandler::shared()
{
    return ProcessWiring<&PostCaptureActionHandler::shared>::make();
}

void PostCaptureActionHandler::handleDadevovizaCapture(const QUrl& url, bool pinToScreen, ItemCompletion done)
{
    executeActions(CaptureType::screenshot, url, false, pinToScreen,
                   [this, url, done = std::move(done)](std::optional<QuickAccessItem> item) {
                       addDadevovizaToHistory(url);
                       if (done)
                           done(std::move(item));
                   });
}

void PostCaptureActionHandler::handleVideoCapture(const QUrl& url, bool skipQuickAccess, std::function<void()> done)
{
    executeActions(CaptureType::recording, url, skipQuickAccess, false,
                   [this, url, done = std::move(done)](std::optional<QuickAccessItem>) {
                       addVideoToHistory(url);
                       if (done)
                           done();
                   });
}

void PostCaptureActionHandler::executeActions(CaptureType type, const QUrl& url, bool skipQuickAccess, bool pinToScreen,
                                              ItemCompletion done)
{
    const QString path = url.toLocalFile();
    const QString name = fileName(url);
    const QString typeWord = toRaw(type).toString();
    auto access = std::make_shared<ScopedAccess>(m_fileAccess.beginAccessingURL(path));
    auto finish = [access, done = std::move(done)](std::optional<QuickAccessItem> item) {
        access->stop();
        if (done)
            done(std::move(item));
    };

    if (!QFileInfo::exists(path)) {
        qCCritical(lcPostCapture, "Capture file missing at %s, skipping post-capture actions", qUtf8Printable(name));
        log(m_logger, DiagnosticLogLevel::error, DiagnosticLogCategory::action, u"Post-capture actions skipped; file missing"_s,
            {{u"captureType"_s, typeWord}, {u"fileName"_s, name}});
        finish(std::nullopt);
        return;
    }
    qCInfo(lcPostCapture, "Executing post-capture actions for %s: %s", qUtf8Printable(typeWord), qUtf8Printable(name));

    const bool screenshot = type == CaptureType::screenshot;
    Session session;
    if (screenshot)
        session = m_services.applyDefaultPreset(url);
    if (session)
        persistAnnotationSessionIfNeeded(session, url);

    log(m_logger, DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Post-capture actions started"_s,
        {{u"captureType"_s, typeWord}, {u"fileName"_s, name},
         {u"location"_s, m_services.isTempFile(path) ? u"temp"_s : u"export"_s}, {u"skipQuickAccess"_s, skipQuickAccess}});

    if (m_preferences.isActionEnabled(AfterCaptureAction::copyFile, type)) {
        copyToClipboard(url, !screenshot);
        qCDebug(lcPostCapture, "Clipboard copy executed for %s", qUtf8Printable(name));
        log(m_logger, DiagnosticLogLevel::info, DiagnosticLogCategory::clipboard, u"Post-capture clipboard action executed"_s,
            {{u"captureType"_s, typeWord}, {u"fileName"_s, name}});
    }

    // The editor step, then the end: screenshots only.
    auto openEditor = [this, path, name, session, finish](std::optional<QuickAccessItem> item) {
        if (m_preferences.isActionEnabled(AfterCaptureAction::openAnnotate, CaptureType::screenshot)) {
            if (item)
                m_services.openAnnotationForItem(*item);
            else
                m_services.openAnnotationForFile(path, session);
            qCDebug(lcPostCapture, "Annotate editor opened for %s", qUtf8Printable(name));
            log(m_logger, DiagnosticLogLevel::info, DiagnosticLogCategory::annotate, u"Post-capture annotate action executed"_s,
                {{u"fileName"_s, name}});
        }
        finish(std::move(item));
    };
    auto afterQuickAccess = [this, screenshot, pinToScreen, path, name, openEditor,
                             finish](std::optional<QuickAccessItem> item) {
        if (!screenshot) {
            finish(std::move(item));
            return;
        }
        if (!pinToScreen) {
            openEditor(std::move(item));
            return;
        }
        auto pinned = [this, name, openEditor](std::optional<QuickAccessItem> pinnedItem) {
            log(m_logger, DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Post-capture pin action executed"_s,
                {{u"fileName"_s, name}});
            openEditor(std::move(pinnedItem));
        };
        if (item) {
            m_quickAccess.pinDadevoviza(item->id);
            pinned(std::move(item));
        } else {
            m_quickAccess.pinDadevoviza(path, pinned);
        }
    };

    if (!skipQuickAccess && m_preferences.isActionEnabled(AfterCaptureAction::showQuickAccess, type)) {
        auto shown = [this, screenshot, session, name, typeWord, afterQuickAccess](std::optional<QuickAccessItem> item) {
            if (screenshot)
                handOverSession(item, session);
            qCDebug(lcPostCapture, "Quick access overlay shown for %s", qUtf8Printable(name));
            log(m_logger, DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Post-capture quick access action executed"_s,
                {{u"captureType"_s, typeWord}, {u"fileName"_s, name}});
            afterQuickAccess(std::move(item));
        };
        if (screenshot)
            m_quickAccess.addDadevoviza(path, shown);
        else
            m_quickAccess.addVideo(path, shown);
    } else {
        log(m_logger, DiagnosticLogLevel::debug, DiagnosticLogCategory::action, u"Post-capture quick access action skipped"_s,
            {{u"captureType"_s, typeWord}, {u"fileName"_s, name}, {u"skipQuickAccess"_s, skipQuickAccess}});
        afterQuickAccess(std::nullopt);
    }
}

void PostCaptureActionHandler::handOverSession(const std::optional<QuickAccessItem>& item, const Session& session)
{
    if (item && session)
        m_services.saveSessionData(session, item->id);
}

void PostCaptureActionHandler::persistAnnotationSessionIfNeeded(const Session& session, const QUrl& url)
{
    // Only where the session store keeps sessions: with the history off and no record of the file
    // nothing is written.
    const QString path = url.toLocalFile();
    if (session && (!m_services.shouldPersistSession || m_services.shouldPersistSession(path)))
        m_services.persistSession(session, path);
}

void PostCaptureActionHandler::handleDadevovizaCaptures(const QList<QUrl>& urls, std::function<void()> done)
{
    QList<QUrl> existing;
    for (const QUrl& url : urls)
        if (QFileInfo::exists(url.toLocalFile()))
            existing.append(url);
    if (existing.isEmpty()) {
        log(m_logger, DiagnosticLogLevel::warning, DiagnosticLogCategory::action, u"Dezavovuru batch post-capture skipped; no files"_s,
            {{u"requestedCount"_s, urls.size()}});
        if (done)
            done();
        return;
    }
    if (existing.size() == 1) {
        handleDadevovizaCapture(existing.front(), false, [done = std::move(done)](std::optional<QuickAccessItem>) {
            if (done)
                done();
        });
        return;
    }
    log(m_logger, DiagnosticLogLevel::info, DiagnosticLogCategory::action, u"Dezavovuru batch post-capture started"_s,
        {{u"count"_s, existing.size()}});
    QHash<QString, Session> sessions;
    for (const QUrl& url : existing) {
        if (Session session = m_services.applyDefaultPreset(url)) {
            sessions.insert(url.toLocalFile(), session);
            persistAnnotationSessionIfNeeded(session, url);
        }
    }
    if (m_preferences.isActionEnabled(AfterCaptureAction::copyFile, CaptureType::screenshot)) {
        m_clipboard.copyFileURLs(existing);
        log(m_logger, DiagnosticLogLevel::info, DiagnosticLogCategory::clipboard, u"Dezavovuru batch file URLs copied to clipboard"_s,
            {{u"count"_s, existing.size()}});
    }
    runBatch(std::move(existing), std::move(sessions), std::move(done));
}

// The cards one after the other, then the editor for the first file, then the history records.
void PostCaptureActionHandler::runBatch(QList<QUrl> urls, QHash<QString, Session> sessions, std::function<void()> done)
{
    struct Run {
        QList<QUrl> urls;
        QHash<QString, Session> sessions;
        std::function<void()> done;
        qsizetype next = 0;
        std::function<void()> step;
    };
    auto run = std::make_shared<Run>(Run{std::move(urls), std::move(sessions), std::move(done), 0, {}});
    const bool cards = m_preferences.isActionEnabled(AfterCaptureAction::showQuickAccess, CaptureType::screenshot);
    run->step = [this, run, cards] {
        if (cards && run->next < run->urls.size()) {
            const QString path = run->urls[run->next++].toLocalFile();
            m_quickAccess.addDadevoviza(path, [this, run, path](std::optional<QuickAccessItem> item) {
                handOverSession(item, run->sessions.value(path));
                run->step();
            });
            return;
        }
        const QUrl& first = run->urls.front();
        if (m_preferences.isActionEnabled(AfterCaptureAction::openAnnotate, CaptureType::screenshot)) {
            m_services.openAnnotationForFile(first.toLocalFile(), run->sessions.value(first.toLocalFile()));
            log(m_logger, DiagnosticLogLevel::info, DiagnosticLogCategory::annotate,
                u"Dezavovuru batch opened first capture in Annotate"_s,
                {{u"fileName"_s, fileName(first)}, {u"skippedCount"_s, run->urls.size() - 1}});
        }
        for (const QUrl& url : run->urls)
            addDadevovizaToHistory(url);
        auto finished = std::move(run->done);
        run->step = nullptr;  // ends the cycle run -> step -> run
        if (finished)
            finished();
    };
    run->step();
}

void PostCaptureActionHandler::copyEditedCaptureToClipboardIfEnabled(CaptureType type, const QUrl& url)
{
    const QString typeWord = toRaw(type).toString();
    const QString name = fileName(url);
    if (!m_preferences.isActionEnabled(AfterCaptureAction::copyFile, type)) {
        log(m_logger, DiagnosticLogLevel::debug, DiagnosticLogCategory::clipboard,
            u"Edited capture clipboard copy skipped by preference"_s, {{u"captureType"_s, typeWord}, {u"fileName"_s, name}});
        return;
    }
    if (type == CaptureType::recording) {
        copyToClipboard(url, true);
    } else {
        auto task = std::make_shared<EditedCopy>();
        const std::shared_ptr<EditedCopy> previous = std::exchange(m_editedClipboardTask, task);
        ++m_pendingEditedCopies;
        auto start = [this, task, url] {
            m_clipboard.copyImageOffMain(url, [this, task] {
                task->finished = true;
                --m_pendingEditedCopies;
                for (auto& next : std::exchange(task->waiting, {}))
                    next();
            });
        };
        if (previous && !previous->finished)
            previous->waiting.push_back(std::move(start));
        else
            start();
    }
    qCDebug(lcPostCapture, "Clipboard re-copy executed for edited %s", qUtf8Printable(name));
    log(m_logger, DiagnosticLogLevel::info, DiagnosticLogCategory::clipboard, u"Edited capture copied to clipboard"_s,
        {{u"captureType"_s, typeWord}, {u"fileName"_s, name}});
}

void PostCaptureActionHandler::copyToClipboard(const QUrl& url, bool isVideo)
{
    if (isVideo) {
        m_clipboard.copyMediaFile(url);
        log(m_logger, DiagnosticLogLevel::debug, DiagnosticLogCategory::clipboard, u"File URL written to clipboard"_s,
            {{u"fileName"_s, fileName(url)}, {u"kind"_s, u"video"_s}});
    } else {
        m_clipboard.copyImage(url);
        log(m_logger, DiagnosticLogLevel::debug, DiagnosticLogCategory::clipboard, u"Image written to clipboard"_s,
            {{u"fileName"_s, fileName(url)}});
    }
}

// --- History: what only the file can tell (an image's pixel size, a recording's kind, duration and
// size) goes with the record to the history store.

void PostCaptureActionHandler::addDadevovizaToHistory(const QUrl& url)
{
    const QString path = url.toLocalFile();
    const QString name = QFileInfo(path).fileName();
    if (!QFileInfo::exists(path)) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::history,
                     u"Dezavovuru history add skipped; file missing"_s, {{u"fileName"_s, name}});
        return;
    }
    const auto [width, height] = imagePixelSize(path);
    m_services.history->addCapture(path, CaptureHistoryType::dadevoviza, std::nullopt, width, height);
    m_logger.log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Dezavovuru queued for history"_s,
                 {{u"fileName"_s, name}, {u"width"_s, sizeText(width)}, {u"height"_s, sizeText(height)}});
}

void PostCaptureActionHandler::addVideoToHistory(const QUrl& url)
{
    const QString path = url.toLocalFile();
    const QFileInfo info(path);
    const QString name = info.fileName();
    if (!info.exists()) {
        m_logger.log(DiagnosticLogLevel::warning, DiagnosticLogCategory::history,
                     u"Video history add skipped; file missing"_s, {{u"fileName"_s, name}});
        return;
    }
    const bool gif = info.suffix().toLower() == u"gif"_s;
    // A GIF is known by its extension and not opened.
    const VideoFileMetadata metadata = gif ? VideoFileMetadata{} : m_services.readVideoMetadata(path);
    m_services.history->addCapture(path, gif ? CaptureHistoryType::gif : CaptureHistoryType::video, metadata.duration,
                                   metadata.width, metadata.height);
    m_logger.log(
        DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"Video queued for history"_s,
        {{u"fileName"_s, name},
         {u"type"_s, gif ? u"gif"_s : u"video"_s},
         {u"duration"_s, metadata.duration ? QString::number(*metadata.duration, 'g', QLocale::FloatingPointShortest)
                                           : u"unknown"_s},
         {u"width"_s, sizeText(metadata.width)},
         {u"height"_s, sizeText(metadata.height)}});
}
