#pragma once

#include "Features/Annotate/Components/DragFallbackSignature.h"
#include "Features/Annotate/Managers/AnnotateWindowEventRouter.h"
#include "Features/Annotate/State/AnnotateState.h"

#include <QMimeData>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

class AppPaths;
class DiagnosticLogger;
class QDrag;
class UserDefaults;

// The pre-rendered drag files: <application support>/Captures/AnnotateDrag, or
// <temporary>/DidoRazozavoru_Captures/AnnotateDrag when there is no application-support folder.
QString annotateDragFallbackRootDirectory(const AppPaths& paths);
// Removes every folder named by a UUID under <capturesDir>/AnnotateDrag (files kept for accepted
// drags of earlier runs); other entries stay. The number of folders removed. Run once at start,
// before any editor opens.
int sweepAnnotateDragFolders(const QString& capturesDir);
// "png", "jpg" or "webp" from CaptureSettingKeys::dadevovizaFormat ("png", "jpeg", "webp"; PNG for anything else).
QString annotateDragFormatExtension(const UserDefaults& defaults);

// What a drag out of the editor carries: the file's URL as text/uri-list and, read only when a
// receiver asks, the file's bytes under its image type. X11 has no file promises, so the file is
// always a real one: the pre-rendered copy, or the source file when it needs no rendering.
class AnnotateDragMimeData : public QMimeData {
    Q_OBJECT
public:
    explicit AnnotateDragMimeData(QString filePath);

    const QString& filePath() const { return m_filePath; }
    // "image/png", "image/jpeg" or "image/webp" by the file's extension.
    QString imageMimeType() const { return m_imageMimeType; }

    QStringList formats() const override;
    bool hasFormat(const QString& mimeType) const override;

protected:
    QVariant retrieveData(const QString& mimeType, QMetaType type) const override;

private:
    QString m_filePath;
    QString m_imageMimeType;
};

// The spot of the editor's bottom bar from which the edited image is dragged into another program.
// It draws nothing (the bar paints the slot) and keeps AnnotateState::dragToAppPreparationState up
// to date: whenever what the image looks like changes (its DragFallbackSignature), it renders a
// copy into a new UUID folder under the fallback root on a later turn of the event loop, so that a
// drag normally starts with the file written. A press starts the drag at once and posts
// "annotateDragStarted" and, after it, "annotateDragEnded" ("success") through the window's router:
// for an accepted drop only once the receiver has finished reading the data.
// GUI thread only.
class AnnotateDragHandleView : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        UserDefaults& defaults;  // CaptureSettingKeys::dadevovizaFormat, read at every use
        DiagnosticLogger& logger;
        QString fallbackRootDirectory;
        // Runs the drag; the accepted action, Qt::IgnoreAction when refused or cancelled.
        // QDrag::exec(Qt::CopyAction) when empty. A drag still there after an accepted drop is
        // the platform's until the receiver has its data: the platform deletes it then.
        std::function<Qt::DropAction(QDrag&)> execDrag = {};
        // Writes one "[AnnotateDrag]" debugging line; the standard output when empty.
        std::function<void(const QString& line)> printLine = {};
    };
    // The process's defaults, logger and paths (App's wiring builds them).
    static Dependencies defaultDependencies();

    static constexpr QSize dragImageSize{120, 80};
    // How long after an accepted drop the end waits for a receiver that never says it has finished.
    static constexpr std::chrono::milliseconds receiverGracePeriod{3000};

    AnnotateDragHandleView(AnnotateState& state, const AnnotateWindowEventRouter& router, Dependencies dependencies,
                           QWidget* parent = nullptr);
    ~AnnotateDragHandleView() override;

    // Takes the editor's signature; a changed one schedules a new fallback file.
    void updateState();
    // The drag a press starts at `position` (widget coordinates): false when none started (no
    // image, a drag running, or no file could be made yet).
    bool beginDrag(QPoint position);

    bool isDragging() const { return m_isDragging; }
    const std::optional<QString>& generatedFallbackFile() const { return m_generatedFallbackFile; }
    bool hasScheduledPreparation() const { return m_preparationTimer.isActive(); }

    // The file a drag started now would carry: the prepared copy when current, else one rendered
    // now; none when the source file serves or no copy could be made.
    std::optional<QString> fallbackFileForDragStart();
    // The data a drag carries: the fallback file, else the source file when it needs no
    // rendering; none when there is neither.
    static std::unique_ptr<AnnotateDragMimeData> makeMimeData(const std::optional<QString>& fallbackFile,
                                                             const std::optional<QUrl>& sourceURL,
                                                             bool requiresRenderedOutput);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void scheduleFallbackPreparationIfNeeded();
    std::optional<QString> prepareConcreteFallbackFile(const DragFallbackSignature& signature);
    void cleanupGeneratedFallbackFileIfNeeded();
    void awaitReceiver(QDrag& drag, Qt::DropAction action);
    void receiverFinished();
    void dragEnded(Qt::DropAction action);
    bool sourceFileServes() const;
    QString fallbackFileName() const;
    void setPreparationState(AnnotateState::DragToAppPreparationState state);
    void print(const QString& line) const;

    AnnotateState& m_state;
    AnnotateWindowEventRouter m_router;
    Dependencies m_deps;
    bool m_isDragging = false;
    std::optional<QString> m_generatedFallbackFile;
    std::optional<DragFallbackSignature> m_currentSignature;
    std::optional<DragFallbackSignature> m_preparedSignature;
    std::optional<DragFallbackSignature> m_scheduledSignature;
    quint64 m_generationSequence = 0;
    quint64 m_scheduledSequence = 0;
    std::optional<QString> m_activeDragFallbackFile;
    bool m_shouldRetainGeneratedFallbackFile = false;
    QTimer m_preparationTimer;  // the deferred preparation: one turn later
    QTimer m_refreshTimer;      // coalesces the state's change signals into one updateState()
    std::optional<Qt::DropAction> m_handedOverAction;  // an accepted drop whose receiver may still read
    QMetaObject::Connection m_receiverFinished;
    QTimer m_receiverGrace;
};
