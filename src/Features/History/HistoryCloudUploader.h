#pragma once

#include "Services/History/CaptureHistoryRecord.h"

#include <QObject>
#include <QUuid>

#include <functional>
#include <map>
#include <memory>
#include <optional>

class AppToastManager;
class CloudManaging;
class DiagnosticLogger;
class HistoryFloatingManager;
class ClipboardReader;
class QClipboard;
class QuickAccessCountdownSleep;
class QuickAccessCountdownTimerClock;
class SandboxFileAccessing;
class SoundManager;
struct CloudError;
struct CloudUploadReservation;
struct CloudUploadResult;

// Uploads a history record's file to the cloud storage from the history panel and keeps the
// record's upload state in the manager: uploading while it runs, completed for 1.4 s after a
// success, none after a failure. The link goes onto the clipboard as early as the storage can
// reserve it (withdrawn again when the upload fails), else at the end; toasts, the "Pop" sound and
// log entries tell the outcome. Several records may upload at once, one run per record.
// GUI thread only; the upload runs on later turns of the event loop.
class HistoryCloudUploader : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        CloudManaging& cloud;
        SandboxFileAccessing& fileAccess;
        AppToastManager& toasts;
        SoundManager& sounds;
        DiagnosticLogger& logger;
        QClipboard& clipboard;
        // Counts the program's own clipboard writes (see CloudLinkClipboard); may be empty.
        std::function<qint64()> clipboardChangeCount;
        // Reads what an early copy of a link replaces; null: only the program's own contents are kept.
        ClipboardReader* clipboardReader = nullptr;
        // Times the 1.4 s display of a completed upload.
        std::shared_ptr<QuickAccessCountdownTimerClock> clock;
    };

    static constexpr double completedDisplaySeconds = 1.4;

    HistoryCloudUploader(HistoryFloatingManager& manager, Dependencies dependencies, QObject* parent = nullptr);
    ~HistoryCloudUploader() override;

    // The real services of the process, from App's wiring.
    static Dependencies defaultDependencies();

    // Starts an upload of the record unless one is running (logged) or the cloud is not
    // configured (a warning toast); returns at once.
    void uploadToCloud(const CaptureHistoryRecord& record);
    // Shows the record as uploaded, and clears that 1.4 s later unless a new upload starts.
    void markCloudUploadCompleted(const QUuid& recordId);

    bool isUploading(const QUuid& recordId) const { return m_runs.contains(recordId); }

private:
    struct Run;

    // The record's run when it is still the one numbered `serial`.
    Run* currentRun(const QUuid& id, quint64 serial) const;
    void runUpload(const QUuid& id, quint64 serial);
    void startUpload(const QUuid& id, quint64 serial, std::optional<CloudUploadReservation> reservation);
    void succeed(const QUuid& id, const CloudUploadResult& result);
    void fail(const QUuid& id, const CloudError& error);

    HistoryFloatingManager& m_manager;
    Dependencies m_d;
    std::map<QUuid, std::unique_ptr<Run>> m_runs;
    std::map<QUuid, std::unique_ptr<QuickAccessCountdownSleep>> m_clears;
    quint64 m_serial = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
