#pragma once

#include "Features/VideoEditor/VideoEditorDroppedFile.h"

#include <QDir>
#include <QFuture>
#include <QString>
#include <QWidget>

#include <functional>
#include <source_location>

class AnnotateWindowDialogs;
class DiagnosticLogger;
class QMimeData;
class QPushButton;
class QVariantAnimation;
class VideoEditorDropZone;

// The whole content of a video editor window without a file: a drop zone for one video or GIF
// and a "Browse Files..." button. A dropped file is copied on a worker into a working folder of
// its own in the temporary folder and the copy is handed over, with the dragged file as its
// original; a chosen file is handed over in place, as its own original. Failures show the
// "Invalid File" alert and leave the view ready for another try. GUI thread.
class VideoEditorEmptyStateView : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        DiagnosticLogger& logger;
        AnnotateWindowDialogs& dialogs;
        // Where working folders are made.
        QString temporaryFolder = QDir::tempPath();
        // The largest dropped file copied.
        qint64 maxCopyBytes = kVideoEditorDropMaxBytes;
    };

    static constexpr int zoneWidth = 400;
    static constexpr int zoneHeight = 250;
    static constexpr int highlightMilliseconds = 200;

    // `onVideoDropped` runs on the GUI thread once a file passed the checks; after it the view
    // does nothing more. `onCancel` runs when "Cancel" is clicked or Escape pressed.
    VideoEditorEmptyStateView(Dependencies deps, std::function<void(const VideoEditorDroppedFile&)> onVideoDropped,
                              std::function<void()> onCancel, QWidget* parent = nullptr);
    ~VideoEditorEmptyStateView() override;

    // True while an acceptable drag hovers over the drop zone.
    bool isTargeted() const { return m_targeted; }
    // The highlight on its way between 0 (idle) and 1 (targeted).
    double highlight() const { return m_highlight; }

    QWidget* dropZone() const;
    QPushButton* browseButton() const { return m_browse; }
    QPushButton* cancelButton() const { return m_cancel; }

    // Whether a drag of `data` is one the drop zone accepts: its first URL is a local file whose
    // name (or, for a name that tells nothing, a regular file's content) says video or GIF. The
    // drop then checks that it is still there and a regular file.
    static bool acceptsDrag(const QMimeData& data);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Refuses the drop (false) or starts the working copy (true).
    bool handleDrop(const QMimeData& data);
    void browseForVideo();
    void validateAndLoad(const VideoEditorDroppedFile& file);
    void showError(const QString& message);
    void showErrorLater(const QString& message);
    void finishWorkingCopy(const QString& source,
                           const std::expected<VideoEditorDroppedFile, VideoEditorDropError>& result,
                           std::source_location where);
    void setTargeted(bool targeted);

    Dependencies m_deps;
    std::function<void(const VideoEditorDroppedFile&)> m_onVideoDropped;
    std::function<void()> m_onCancel;
    VideoEditorDropZone* m_zone = nullptr;
    QPushButton* m_browse = nullptr;
    QPushButton* m_cancel = nullptr;
    QVariantAnimation* m_animation = nullptr;
    bool m_targeted = false;
    double m_highlight = 0;
    // The copies in the order they were dropped: each starts when the one before has finished,
    // so their results arrive in that order.
    QFuture<void> m_copies;
};
