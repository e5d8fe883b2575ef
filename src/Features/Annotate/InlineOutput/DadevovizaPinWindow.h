#pragma once

#include "Common/Components/AppToastManager.h"
#include "Common/Components/PinnedImageWindow.h"
#include "Services/Capture/ImageFormat.h"

#include <QHash>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <expected>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class DadevovizaPinController;

// What a pinned screenshot reaches outside itself. GUI thread.
struct DadevovizaPinServices {
    // Pixels on the clipboard as PNG and TIFF; `done` gets whether the clipboard took them.
    std::function<void(const QImage& image, double scale, std::function<void(bool copied)> done)> copyBitmap;
    // The save of the download action in `format` (it names the file and reports failures itself).
    std::function<void(const QImage& image, double scale, ImageFormat format)> download;
    // Writes a new PNG capture into the temporary captures folder, announcing nothing; the file's
    // path, or the error's description.
    std::function<void(const QImage& image, double scale, std::function<void(std::expected<QString, QString>)> done)>
        saveForEditing;
    std::function<void(const QString& path)> openEditor;
    std::function<void(const QString& message, AppToastStyle style, AppToastVariant variant, double seconds)> toast;
    // The stored CaptureSettingKeys::dadevovizaFormat value.
    std::function<std::optional<QString>()> formatSetting;
    bool compositing = false;
};

// The window of one pinned screenshot: drag to move, double click or Escape to close, wheel or
// pinch to zoom around the pointer, Ctrl+C to copy, the context menu for the rest.
class DadevovizaPinPanel final : public PinnedImageWindow {
    Q_OBJECT
public:
    DadevovizaPinPanel(DadevovizaPinController& controller, bool compositing);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPointer<DadevovizaPinController> m_controller;
};

// One pinned screenshot: its rotation and zoom, and the menu's actions. Rectangles and points are
// Qt desktop coordinates (logical pixels).
class DadevovizaPinController final : public QObject {
    Q_OBJECT
public:
    static constexpr double maximumZoom = 8;

    DadevovizaPinController(QImage image, double scaleFactor, const QRect& frame, DadevovizaPinServices services);
    ~DadevovizaPinController() override;

    // Runs once when the window is about to close.
    std::function<void()> onClose;

    DadevovizaPinPanel& panel() const { return *m_panel; }
    const QImage& displayImage() const { return m_displayImage; }
    double zoom() const { return m_zoom; }
    int quarterTurns() const { return m_quarterTurns; }
    double scaleFactor() const { return m_scaleFactor; }
    // The size at zoom 1 in the current rotation.
    QSizeF baseSize() const;
    double minimumZoom() const;

    // Clamps and applies `zoom`, keeping `anchor` (the window's centre when none) over the same
    // point of the image.
    void setZoom(double zoom, std::optional<QPointF> anchor = std::nullopt);
    // Nothing for a factor that is not finite or not positive.
    void zoom(double factor, const QPointF& around);
    std::unique_ptr<QMenu> makeContextMenu();

    void copyImage();
    void downloadImage();
    void editImage();
    void rotate();
    void restoreImageSize();
    void close();

    // The encoder of a stored CaptureSettingKeys::dadevovizaFormat value: PNG unless it is "jpeg" (quality 0.9) or "webp".
    static ImageFormat preferredFormat(const std::optional<QString>& setting);
    // The image turned clockwise by `quarterTurns` × 90°, pixel for pixel; none when it cannot be made.
    static std::optional<QImage> rotatedClockwise(const QImage& image, int quarterTurns);

private:
    friend class DadevovizaPinPanel;
    void windowWillClose();

    const QImage m_originalImage;
    const double m_scaleFactor;
    const QSizeF m_originalPointSize;
    QImage m_displayImage;
    int m_quarterTurns = 0;
    double m_zoom = 1;
    DadevovizaPinServices m_services;
    std::unique_ptr<DadevovizaPinPanel> m_panel;
};

// Keeps every pinned screenshot alive until its window closes. GUI thread.
class DadevovizaPinManager final : public QObject {
    Q_OBJECT
public:
    explicit DadevovizaPinManager(std::function<DadevovizaPinServices()> services);
    ~DadevovizaPinManager() override;

    // The program's: ClipboardHelper, CaptureDownloadService, ScreenCaptureManager's save into
    // the temporary captures folder, AnnotateManager, AppToastManager and the user defaults (App's
    // wiring builds it).
    static DadevovizaPinManager& shared();

    // A window of `image` (`scaleFactor` pixels per point) exactly over `frame`, brought to the
    // front without taking the keyboard.
    DadevovizaPinController& pin(const QImage& image, double scaleFactor, const QRect& frame);

    qsizetype count() const { return m_controllers.size(); }
    QList<DadevovizaPinController*> controllers() const;
    // Deletes every pin at once: the application is ending.
    void deleteWindows();

private:
    std::function<DadevovizaPinServices()> m_services;
    QHash<DadevovizaPinController*, std::shared_ptr<DadevovizaPinController>> m_controllers;
};
