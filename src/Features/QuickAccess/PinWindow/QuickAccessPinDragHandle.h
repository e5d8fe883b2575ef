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
class PinWindowHoverProgress;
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
    // The active look's progress, 0 to 1: it eases in and out over 0.15 s, or jumps where the
    // desktop asks for less motion (`reduceMotion`; none: motion allowed).
    static constexpr int activeAnimationMilliseconds = 150;
    double activeProgress() const;
    void setReduceMotion(std::function<bool()> reduceMotion) { m_reduceMotion = std::move(reduceMotion); }
    // The handle's body (its rounded rectangle, corner radius 8) in the parent's coordinates as
    // drawn now, scaled up to 1.015 about its centre while active, and the opacity of its shadow
    // (black, radius 7, 2 points down), which the parent paints beneath it.
    static constexpr double cornerRadius = 8;
    QRectF bodyInParent() const;
    double shadowOpacity() const;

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
    void updateActiveLook();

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
    PinWindowHoverProgress* m_activeLook = nullptr;
    std::function<bool()> m_reduceMotion;
};
