#pragma once

#include "Platform/DragSourceWindow.h"
#include "Services/FileAccess/ScopedAccess.h"

#include <QImage>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

class DiagnosticLogger;
class SandboxFileAccessing;

// The file a pinned window's image is dragged out as: a fresh copy of the image the window shows,
// in "PinDrags" inside the temporary captures folder.
namespace PinDragFile {

// The copy's extension: the pinned file's, lower-cased; "png" when it has none.
QString preferredFileExtension(const QString& pinnedFile);
// Writes `image` as "<name>-pinned.<ext>" (then "_2", "_3" … before the full stop) in
// `tempCaptureDirectory`/PinDrags, encoded for the extension (WebP, JPEG at 0.9, PNG otherwise,
// 72 dpi times the image's scale), atomically. None when the folder or the file cannot be
// written (logged) or the image does not encode.
std::optional<QString> makeCurrentImageDragFile(const QString& tempCaptureDirectory, const QString& pinnedFile,
                                                const QImage& image, DiagnosticLogger& logger);

}  // namespace PinDragFile

// The handle at the bottom of a pinned window: a press starts a copy drag of the window's image
// as a file at once. Where the platform lets a drag's window hide, the window leaves the screen
// during the drag and comes back in its old frame; elsewhere it stays up. A copy whose drop was
// refused is deleted again. Never takes the keyboard focus.
class QuickAccessPinDragHandle : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        QString tempCaptureDirectory;
        DiagnosticLogger& logger;
        SandboxFileAccessing& fileAccess;
        bool windowHidesDuringDrag = dragSourceWindowMayHideDuringDrag();
    };

    QuickAccessPinDragHandle(QString fileURL, QImage image, QImage thumbnail,
                             std::function<void(bool)> onDragStateChanged, Dependencies dependencies,
                             QWidget* parent = nullptr);
    ~QuickAccessPinDragHandle() override;

    // Takes new values; a drag in progress keeps the ones it started with.
    void setValues(QString fileURL, QImage image, QImage thumbnail, std::function<void(bool)> onDragStateChanged);

    bool isDragging() const { return m_isDragging; }
    // Drawn active (hovered or dragging).
    bool isActive() const { return m_isHovering || m_isDragging; }

    QSize sizeHint() const override { return {72, 32}; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void beginFileDrag(QPoint pointer);
    void restoreDraggingWindow();
    void cleanupActiveDragFileIfNeeded();

    QString m_fileURL;
    QImage m_image;
    QImage m_thumbnail;
    std::function<void(bool)> m_onDragStateChanged;
    Dependencies m_deps;
    ScopedAccess m_sourceAccess;
    bool m_isDragging = false;
    bool m_isHovering = false;
    QPointer<QWidget> m_draggingWindow;
    std::optional<QRect> m_savedWindowFrame;
    std::optional<QString> m_activeDragFileURL;
    bool m_shouldRetainActiveDragFile = false;
};
