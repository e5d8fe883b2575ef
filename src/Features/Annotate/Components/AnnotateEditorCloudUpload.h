#pragma once

#include "Features/Annotate/Models/AnnotationSessionData.h"
#include "Services/Diagnostics/DiagnosticContext.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QUuid>

#include <functional>
#include <optional>

class AnnotateState;
class Clock;
class CloudManaging;
class DiagnosticLogger;
class QClipboard;
class QVariantAnimation;
class SandboxFileAccessing;
class UserDefaults;

// Deletes the object an upload of the edited image replaced; a failure is only logged. The cloud
// manager answers on a later turn of the event loop; `logger` must outlive it.
void removeReplacedCloudObject(CloudManaging& cloud, const QString& key, DiagnosticLogger& logger);

// The editor's upload of its image to the cloud: it saves the current edit into the image's file
// (a combined canvas without a file of its own into a temporary PNG) and keeps the card's session
// cache and the stored session in step with it (a picture that is no capture of the program's own
// folders is left alone: a private copy of the edit is uploaded), uploads that file as a new
// object, and on success puts the link on the clipboard, keeps link and key in the editor, marks
// the document saved, updates the quick-access card, deletes the previously uploaded object in the
// background and closes the window. At most one upload runs at a time. GUI thread; the cloud
// manager answers on a later turn of the event loop.
class AnnotateEditorCloudUpload : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        CloudManaging& cloud;
        SandboxFileAccessing& fileAccess;
        DiagnosticLogger& logger;
        UserDefaults& defaults;  // HistorySettingKeys::enabled
        const Clock& clock;
        QClipboard& clipboard;
        // The user's own folder (0700) a combined picture or a private copy is written into for its
        // upload; empty: none could be made, and such an upload is refused.
        QString temporaryDirectory;
        // Whether the upload may write the edit over the source file: only a capture in the
        // program's own folders is rewritten; empty: none is.
        std::function<bool(const QString& path)> isCaptureInOwnFolders = {};
        // The restorable session of the editor; none when no original bytes are at hand.
        std::function<std::optional<AnnotationSessionData>(AnnotateState&)> makeSessionData = {};
        std::function<bool(const QString& path)> hasHistoryRecord = {};
        std::function<void(const AnnotationSessionData&, const QString& path)> persistSession = {};
        // The session cache of a quick-access card's editor, which a reopened editor takes first.
        std::function<void(const AnnotationSessionData&, const QUuid& card)> saveSessionCache = {};
        // Writes the rendered image over the editor's source file; false when it failed.
        std::function<bool(const QImage&, const AnnotateState&)> saveToSourceFile = {};
        std::function<void(const QUuid& card, const QImage& image)> updateQuickAccessThumbnail = {};
        std::function<void(const QUuid& card, const QUrl& url, const QString& key)> setQuickAccessCloudURL = {};
        // A system sound by name, played only while sounds are on.
        std::function<void(QStringView name)> playSound = {};
        // Runs `task` after `milliseconds` on the GUI thread (QTimer by default).
        std::function<void(int milliseconds, QObject* context, std::function<void()> task)> after = {};
        // Progress moves over 0.4 s and 0.15 s; false sets the values at once.
        bool animates = true;
    };
    // What the hosting bar shows and closes.
    struct Presentation {
        // "Cloud Not Configured".
        std::function<void()> showNotConfigured;
        // The edit could not be saved, so nothing was uploaded.
        std::function<void(const QString& message)> showRenderFailed;
        // Closes the hosting window without the unsaved-changes question.
        std::function<void()> closeWindow;
    };

    static constexpr int minimumVisibleMilliseconds = 600;
    static constexpr int closeDelayMilliseconds = 150;

    AnnotateEditorCloudUpload(AnnotateState& state, Dependencies dependencies, Presentation presentation,
                              QObject* parent = nullptr);
    ~AnnotateEditorCloudUpload() override;

    // Starts an upload; nothing while one runs.
    void start();

    bool isUploading() const { return m_isUploading; }
    // 0 … 1; the upload reports no real progress, the line only shows that work goes on.
    double progress() const { return m_progress; }
    const std::optional<QString>& lastError() const { return m_lastError; }

    // A PNG "combined-<UUID>.png" in `directory`, written atomically and readable by the owner
    // alone; none when it could not be encoded or written (a write failure is logged) or no
    // directory is given.
    static std::optional<QString> writeRenderedImageToTemporaryFile(const QImage& image, const QString& directory,
                                                                    DiagnosticLogger& logger);

signals:
    void uploadingChanged();
    void progressChanged();

private:
    struct Run;
    void finishFailure(const Run& run, const QString& message);
    void finishSuccess(const Run& run, const QUrl& publicURL, const QString& key);
    void stopRenderFailed(const QString& logMessage, const DiagnosticContext& context = {});
    void setUploading(bool uploading);
    void animateProgress(double to, int milliseconds, bool easeOut);
    void setProgress(double value);
    void later(int milliseconds, std::function<void()> task);

    AnnotateState& m_state;
    Dependencies m_deps;
    Presentation m_presentation;
    bool m_isUploading = false;
    double m_progress = 0;
    std::optional<QString> m_lastError;
    QVariantAnimation* m_progressAnimation = nullptr;
};
