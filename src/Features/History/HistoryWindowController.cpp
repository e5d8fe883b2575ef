#include "Features/History/HistoryWindowController.h"

#include "Common/Components/AppToastManager.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/FileAccess/SandboxFileAccessing.h"
#include "Shared/Localization/Texts/Common.h"
#include "Shared/Localization/Texts/PreferencesHistory.h"

#include <QFileInfo>
#include <QPointer>
#include <QSet>

using namespace Qt::StringLiterals;

namespace {

QString typeOf(const CaptureHistoryRecord& record)
{
    return toRaw(record.captureType).toString();
}

}  // namespace

HistoryWindowController::HistoryWindowController(HistoryWindowControllerDependencies dependencies) : m_d(std::move(dependencies)) {}

QList<CaptureHistoryRecord> HistoryWindowController::uniqueRecords(const QList<CaptureHistoryRecord>& records)
{
    QSet<QUuid> seen;
    QList<CaptureHistoryRecord> unique;
    for (const CaptureHistoryRecord& r : records)
        if (!seen.contains(r.id)) {
            seen.insert(r.id);
            unique.append(r);
        }
    return unique;
}

void HistoryWindowController::openItem(const CaptureHistoryRecord& record)
{
    if (!record.fileExists()) {
        m_d.logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::history, u"History open skipped; file missing"_s,
                        {{u"fileName"_s, record.fileName}, {u"type"_s, typeOf(record)}});
        return;
    }
    if (m_d.hidePanel)
        m_d.hidePanel();
    if (!m_d.restoreHistoryItem)
        return;
    DiagnosticLogger* logger = m_d.logger;
    auto openAnnotation = m_d.openAnnotation;
    auto openVideoEditor = m_d.openVideoEditor;
    m_d.restoreHistoryItem(record, [record, logger, openAnnotation, openVideoEditor](std::optional<QUuid> itemId) {
        if (!itemId)
            return;
        const QString item = itemId->toString(QUuid::WithoutBraces).toUpper();
        if (record.captureType == CaptureHistoryType::dadevoviza) {
            logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::history, u"History opening screenshot through quick access"_s,
                        {{u"fileName"_s, record.fileName}, {u"itemId"_s, item}});
            if (openAnnotation)
                openAnnotation(*itemId);
        } else {
            // A GIF comes back as a video card: it opens in the video editor.
            logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::history, u"History opening media through quick access"_s,
                        {{u"fileName"_s, record.fileName}, {u"type"_s, typeOf(record)}, {u"itemId"_s, item}});
            if (openVideoEditor)
                openVideoEditor(*itemId);
        }
    });
}

void HistoryWindowController::copyToClipboard(const QList<CaptureHistoryRecord>& records)
{
    QList<CaptureHistoryRecord> existing;
    for (const CaptureHistoryRecord& r : records)
        if (r.fileExists())
            existing.append(r);
    const QString requested = QString::number(records.size());
    if (existing.isEmpty()) {
        m_d.logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::clipboard,
                        u"History clipboard copy skipped; no existing files"_s, {{u"requestedCount"_s, requested}});
        return;
    }
    if (existing.size() == 1) {
        const CaptureHistoryRecord& only = existing.front();
        if (only.captureType == CaptureHistoryType::video)
            m_d.copyMediaFile(only.fileURL());
        else
            m_d.copyImage(only.fileURL());
    } else {
        QList<QUrl> files;
        for (const CaptureHistoryRecord& r : existing)
            files.append(r.fileURL());
        m_d.copyFileURLs(files);
    }
    if (m_d.showToast)
        m_d.showToast(L10n::Common::copiedToClipboard(), AppToastStyle::success, 1.6);
    m_d.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::clipboard, u"History copied selection to clipboard"_s,
                    {{u"requestedCount"_s, requested},
                     {u"copiedCount"_s, QString::number(existing.size())},
                     {u"multiItem"_s, existing.size() >= 2 ? u"true"_s : u"false"_s}});
}

int HistoryWindowController::deleteRecords(const QList<CaptureHistoryRecord>& records, bool asksConfirmation)
{
    const QList<CaptureHistoryRecord> unique = uniqueRecords(records);
    if (unique.isEmpty())
        return 0;
    if (asksConfirmation && !(m_d.confirmDelete && m_d.confirmDelete(int(unique.size())))) {
        m_d.logger->log(DiagnosticLogLevel::debug, DiagnosticLogCategory::history, u"History delete cancelled by user"_s,
                        {{u"recordCount"_s, QString::number(unique.size())}});
        return 0;
    }

    QList<ScopedAccess> accesses;
    if (m_d.fileAccess)
        for (const CaptureHistoryRecord& r : unique)
            accesses.append(m_d.fileAccess->beginAccessingURL(r.filePath));

    // Each file to the Trash first: a record goes only when its file went (or was gone already).
    QList<CaptureHistoryRecord> removed;
    int trashed = 0, kept = 0;
    for (const CaptureHistoryRecord& r : unique) {
        if (!r.fileExists()) {
            removed.append(r);
            continue;
        }
        if (m_d.moveToTrash && m_d.moveToTrash(r.filePath)) {
            ++trashed;
            removed.append(r);
            continue;
        }
        ++kept;
        m_d.logger->log(DiagnosticLogLevel::warning, DiagnosticLogCategory::history,
                        u"History delete kept a record; its file could not be moved to Trash"_s,
                        {{u"fileName"_s, r.fileName}, {u"type"_s, typeOf(r)}});
    }

    QList<QUuid> ids;
    for (const CaptureHistoryRecord& r : removed)
        ids.append(r.id);
    if (!ids.isEmpty() && m_d.removeRecords)
        m_d.removeRecords(ids);
    for (const QUuid& id : ids)
        if (m_d.deleteThumbnail)
            m_d.deleteThumbnail(id);
    for (const CaptureHistoryRecord& r : removed)
        if (r.captureType == CaptureHistoryType::dadevoviza && m_d.deleteAnnotationSession)
            m_d.deleteAnnotationSession(r.filePath);

    if (m_d.showToast) {
        if (kept > 0)
            m_d.showToast(L10n::PreferencesHistory::keptCaptures(kept), AppToastStyle::error, 3.0);
        else
            m_d.showToast(L10n::PreferencesHistory::deletedCaptures(removed.size()), AppToastStyle::success, 1.7);
    }
    m_d.logger->log(DiagnosticLogLevel::info, DiagnosticLogCategory::history, u"History records deleted"_s,
                    {{u"recordCount"_s, QString::number(removed.size())}, {u"fileCount"_s, QString::number(trashed)}});
    for (ScopedAccess& access : accesses)
        access.stop();
    return int(removed.size());
}
