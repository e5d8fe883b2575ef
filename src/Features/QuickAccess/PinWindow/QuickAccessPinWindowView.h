#pragma once

#include "Features/QuickAccess/PinWindow/QuickAccessPinDragHandle.h"

#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <vector>

class PinWindowZoomPicker;
class QAbstractButton;
class QVariantAnimation;
class QuickAccessPinWindowState;

// The whole content of one pinned window: the image at the current zoom in a rounded shape, and
// its controls: close (top left), the zoom menu (top centre), the lock (top right) and the drag
// handle (bottom centre). Locked, only the lock shows and the image fades while the pointer is
// over it. Every control is marked so that pressing it never moves the window. GUI thread.
class QuickAccessPinWindowView : public QWidget {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> onClose;
        std::function<void(QSizeF)> onZoomSizeChange;
        std::function<void()> onLockChanged;
        // Whether the desktop asks for less motion: the image's fades then jump. None: motion allowed.
        std::function<bool()> reduceMotion;
    };

    // The image's fade when the pointer comes over a locked window or leaves it.
    static constexpr int imageFadeMilliseconds = 140;
    static constexpr double fadedImageOpacity = 0.18;

    static constexpr double cornerRadius = 24;
    static constexpr double dragHandleCornerRadius = 8;
    static constexpr int controlInset = 12;
    // The zoom button's hover and open look eases in and out over this time.
    static constexpr int zoomButtonAnimationMilliseconds = 150;

    // The soft shadow of a shown control, painted beneath it: black at `opacity` under the rounded
    // rectangle `shape` (view coordinates), blurred by `blurRadius`, `offsetY` points down.
    struct ControlShadow {
        QRectF shape;
        double cornerRadius = 0;
        double blurRadius = 0;
        double offsetY = 0;
        double opacity = 0;
    };
    std::vector<ControlShadow> controlShadows() const;
    // The zoom button's hover and open look, 0 at rest to 1.
    double zoomButtonActiveProgress() const;

    QuickAccessPinWindowView(QuickAccessPinWindowState& state, Callbacks callbacks,
                             QuickAccessPinDragHandle::Dependencies dragDependencies, QWidget* parent = nullptr);

    QAbstractButton* closeButton() const { return m_close; }
    QAbstractButton* lockButton() const { return m_lock; }
    QAbstractButton* zoomButton() const { return m_zoom; }
    QuickAccessPinDragHandle* dragHandle() const { return m_handle; }
    // The picker while it is open, else null.
    PinWindowZoomPicker* zoomPicker() const;
    // The image layer's opacity now, on its way to `targetImageOpacity` while it fades.
    double imageOpacity() const { return m_imageOpacity; }
    double targetImageOpacity() const;

    void openZoomPicker();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void layoutControls();

    QuickAccessPinWindowState& m_state;
    Callbacks m_callbacks;
    QAbstractButton* m_close = nullptr;
    QAbstractButton* m_lock = nullptr;
    QAbstractButton* m_zoom = nullptr;
    QuickAccessPinDragHandle* m_handle = nullptr;
    QPointer<PinWindowZoomPicker> m_picker;
    bool m_isDragActive = false;
    double m_imageOpacity = 1.0;
    QVariantAnimation* m_imageFade = nullptr;
};
