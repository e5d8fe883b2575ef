#pragma once

#include "Services/QuickAccess/QuickAccessItem.h"

#include <QEasingCurve>
#include <QObject>
#include <QUuid>

#include <map>
#include <memory>
#include <optional>

class AppToastManager;
struct CloudError;
struct CloudUploadReservation;
struct CloudUploadResult;
class CloudManaging;
class DiagnosticLogger;
class ClipboardReader;
class QClipboard;
class QuickAccessCardOperationsHost;
class QuickAccessCountdownTimerClock;
class SandboxFileAccessing;

// Uploads a card's file to the cloud storage and attaches the public link and object key to the
// card. Around the upload it puts the link on the clipboard (early when the storage can reserve
// it, else at the end; a failure withdraws an early link), holds the card's countdown for the
// whole run, keeps the progress ring up for at least 0.6 s, deletes the object of an earlier
// upload of the card once the new one is stored, and tells the user with an error toast when a
// failed upload's link was already copied.
//
// One run per card at a time; its state (uploading, ring progress) is published per card id.
// GUI thread only; the upload itself runs on later turns of the event loop.
class QuickAccessCloudUpload : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        QuickAccessCardOperationsHost& host;
        CloudManaging& cloud;
        SandboxFileAccessing& fileAccess;
        AppToastManager& toasts;
        DiagnosticLogger& logger;
        QClipboard& clipboard;
        // Reads what an early copy of a link replaces; null: only the program's own contents are kept.
        ClipboardReader* clipboardReader = nullptr;
        // Measures the minimum display time and sleeps for its rest.
        std::shared_ptr<QuickAccessCountdownTimerClock> clock;
    };

    // Where the ring goes and how it gets there.
    struct Progress {
        double value = 0;           // fraction, 0 to 1
        int animationMs = 0;        // length of the move to `value`; 0: at once
        QEasingCurve::Type curve = QEasingCurve::Linear;
        bool operator==(const Progress&) const = default;
    };

    static constexpr double minimumDisplaySeconds = 0.6;

    explicit QuickAccessCloudUpload(Dependencies dependencies, QObject* parent = nullptr);
    ~QuickAccessCloudUpload() override;

    // The card has a link that is not stale.
    static bool alreadyUploadedToCloud(const QuickAccessItem& card);
    // Whether the card's upload action is offered: the cloud is configured, the card is not
    // already uploaded and no upload of it runs.
    bool isActionEnabled(const QuickAccessItem& card) const;

    // Starts the upload of the card's file and returns at once; a card that is uploading or
    // already uploaded is only logged. `reduceMotion` is the card's, for the finishing sound.
    void uploadToCloud(const QuickAccessItem& card, bool reduceMotion);

    bool isCloudUploading(const QUuid& id) const;
    // The ring's target while the card uploads; zero otherwise.
    Progress cloudUploadProgress(const QUuid& id) const;

signals:
    // The card's uploading flag or ring progress changed.
    void cloudUploadStateChanged(const QUuid& id);

private:
    struct Run;

    void runUpload(const QUuid& id);
    void startUpload(const QUuid& id, std::optional<CloudUploadReservation> reservation);
    void succeed(const QUuid& id, const CloudUploadResult& result);
    void finish(const QUuid& id);
    void fail(const QUuid& id, const CloudError& error);
    Run* findRun(const QUuid& id) const;
    std::unique_ptr<Run> takeRun(const QUuid& id);
    void setProgress(Run& run, Progress progress);

    Dependencies m_deps;
    std::map<QUuid, std::unique_ptr<Run>> m_runs;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
