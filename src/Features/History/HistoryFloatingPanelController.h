#pragma once

#include "Features/History/HistoryPanelAnimator.h"
#include "Shared/Extensions/ScreenUtility.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QSizeF>

#include <functional>
#include <memory>
#include <optional>

enum class HistoryPanelPosition;
class HistoryFloatingContainerView;
class HistoryFloatingPanel;
class ThemeManager;
class UserDefaults;

// What the controller reads of the desktop; desktop() reads the real one.
struct HistoryPanelEnvironment {
    std::function<QList<ScreenGeometry>()> screens;  // Qt top-left global coordinates
    std::function<QPoint()> pointer;
    std::function<bool()> reduceMotion;  // none: motion allowed
    std::function<bool()> compositing;   // none: translucent windows possible

    static HistoryPanelEnvironment desktop();
};

// Owns the one floating history panel: builds a `HistoryFloatingPanel` for every show on the
// screen under the pointer, hosts the given content in its container, slides and fades it in and
// out (fades only with reduced motion), moves and resizes it, and queues show and hide requests
// that arrive while an animation runs:
//
//   state    show(p)                   hide()                    animation ends
//   hidden   build and show: showing   drop pending show         -
//   showing  pending show = p          pending hide              visible; pending hide, else show
//   visible  re-lay out (same window)  hiding                    -
//   hiding   pending show = p          drop pending show         panel closed, hidden; pending show
//
// A show cancels a pending hide and a hide a pending show. The content stays the caller's: it is
// taken back (hidden, without parent) when a panel closes. GUI thread.
class HistoryFloatingPanelController : public QObject {
    Q_OBJECT
public:
    enum class State { hidden, showing, visible, hiding };

    struct Dependencies {
        UserDefaults& defaults;  // the background style
        ThemeManager* theme = nullptr;  // light without one
        HistoryPanelEnvironment environment;
        std::shared_ptr<HistoryPanelAnimator> animator;  // none: Qt's property animations
        // Runs on every new panel before it shows (key command hooks).
        std::function<void(HistoryFloatingPanel&)> configurePanel = {};
    };

    explicit HistoryFloatingPanelController(Dependencies dependencies, QObject* parent = nullptr);
    ~HistoryFloatingPanelController() override;

    void show(QWidget* content, QSizeF size, HistoryPanelPosition position, double cornerRadius);
    void hide();
    // Showing or visible.
    bool isPresenting() const { return m_state == State::showing || m_state == State::visible; }
    // Any state but hidden.
    bool isVisible() const { return m_state != State::hidden; }
    State state() const { return m_state; }
    // Stores the position and moves a shown panel there (not while it hides; after the show
    // animation while it shows).
    void updatePosition(HistoryPanelPosition position);
    // The pin, for the panel that exists and every later one.
    void updatePinnedState(bool isPinned);
    // Activates the panel when it exists and is not active.
    void focusPanel();
    // Called on a later turn when the panel stopped being active while showing or visible.
    std::function<void()> onPanelDidResignKey;

    HistoryFloatingPanel* panel() const;
    HistoryFloatingContainerView* containerView() const;
    HistoryPanelPosition position() const { return m_position; }
    // Where a panel of `size` stands now, in Qt top-left global coordinates.
    QRect targetFrame(QSizeF size, HistoryPanelPosition position) const;

private:
    struct Presentation {
        QPointer<QWidget> content;
        QSizeF size;
        HistoryPanelPosition position;
        double cornerRadius;
    };

    void requestShow(Presentation presentation);
    void performShow(const Presentation& presentation);
    void finishShow();
    void performHide();
    void finishHide();
    void applyPresentation(const Presentation& presentation, bool animated);
    void repositionPanel();
    void updatePanelChrome(double cornerRadius);
    void handlePanelDidResignKey(const HistoryFloatingPanel* from);
    bool reduceMotion() const;
    void animate(const HistoryPanelAnimation& animation, std::function<void()> done);

    Dependencies m_d;
    QPointer<HistoryFloatingPanel> m_panel;
    // Hidden panels waiting for their deferred deletion; the controller's end deletes them with it,
    // so none outlives the settings store its views read.
    QList<QPointer<HistoryFloatingPanel>> m_retiredPanels;
    QPointer<HistoryFloatingContainerView> m_container;
    HistoryPanelPosition m_position{};  // topCenter
    State m_state = State::hidden;
    std::optional<Presentation> m_pendingPresentation;
    bool m_pendingHide = false;
    bool m_pendingReposition = false;
    bool m_isPinned = false;
};
