#pragma once

#include "Features/QuickAccess/PinWindow/QuickAccessPinDragHandle.h"

#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <functional>

class QAbstractButton;
#include <QMenu>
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
    };

    static constexpr double cornerRadius = 24;
    static constexpr double dragHandleCornerRadius = 8;
    static constexpr int controlInset = 12;

    QuickAccessPinWindowView(QuickAccessPinWindowState& state, Callbacks callbacks,
                             QuickAccessPinDragHandle::Dependencies dragDependencies, QWidget* parent = nullptr);

    QAbstractButton* closeButton() const { return m_close; }
    QAbstractButton* lockButton() const { return m_lock; }
    QAbstractButton* zoomButton() const { return m_zoom; }
    QuickAccessPinDragHandle* dragHandle() const { return m_handle; }
    // The picker while it is open, else null.
    QMenu* zoomPicker() const { return m_picker; }
    // The image layer's opacity now.
    double imageOpacity() const;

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
    QPointer<QMenu> m_picker;
    bool m_isDragActive = false;
};
