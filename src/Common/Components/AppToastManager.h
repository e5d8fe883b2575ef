#pragma once

#include "Shared/Extensions/ScreenUtility.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

struct AppToastPresentation;
class AppToastView;
class AppToastViewModel;
class QPropertyAnimation;
class QVariantAnimation;
class QTimer;

// The tone of a toast: its icon and icon colours.
enum class AppToastStyle { info, success, warning, error };
// The edge of the screen the toast stands at.
enum class AppToastPosition { topCenter, bottomCenter };
// Size class: fonts, insets, minimum size, lines shown.
enum class AppToastVariant { regular, compact };
// The style's symbol, or a spinning ring for work in progress.
enum class AppToastIconMode { symbol, spinner };

// Names one presentation of a toast; what show() answers.
struct AppToastHandle {
    QUuid id;
    bool operator==(const AppToastHandle&) const = default;
};

// What a toast offers beside its message. A toast with a control takes clicks; one without lets
// them through to the window below.
struct AppToastControls {
    QString actionTitle;           // the button's title; empty: no button
    std::function<void()> action;  // runs on a click of the button, once the toast is closing
    bool closable = false;         // a close control that dismisses the toast
};

// What the toast manager reads of the desktop; the shared manager reads the real one.
struct AppToastEnvironment {
    std::function<QList<ScreenGeometry>()> screens;
    std::function<QPoint()> pointer;
    std::function<bool()> compositing;  // translucent windows possible
};

// Animation lengths of the toast, in milliseconds.
struct AppToastTiming {
    int fade = 160;
    int move = 200;
    int contentChange = 280;
};

// One short, transient message at a time, in a small floating panel near the bottom (or top)
// edge of the screen that holds the pointer, without taking focus; it catches clicks only when it
// has controls (an action button, a close control). A toast that dismisses itself is shown for its
// time, and one with a close control until it is closed: another toast shown meanwhile waits and
// follows it, so that each is read. A toast that stays until its caller changes it (work in
// progress) gives way to a newer one at once, and the same toast again takes over at once. A
// caller's handle updates or dismisses only its own toast, on screen or waiting. GUI thread only.
class AppToastManager : public QObject {
    Q_OBJECT
public:
    using Environment = AppToastEnvironment;
    using Timing = AppToastTiming;

    explicit AppToastManager(AppToastEnvironment environment, AppToastTiming timing = AppToastTiming(), QObject* parent = nullptr);
    ~AppToastManager() override;

    static AppToastManager& shared();

    // Shows `message` (trimmed of white space and line breaks), now or once the toast on screen
    // has been said (see above). With a duration (seconds, at least 0.8) it dismisses itself,
    // without one it stays until updated, dismissed or replaced. None when the message is blank or
    // there is no screen. A toast with controls shows its whole message, however many lines it takes.
    // Of the toasts waiting, the newest few are kept.
    std::optional<AppToastHandle> show(const QString& message, AppToastStyle style, AppToastPosition position,
                                       std::optional<double> duration, AppToastVariant variant, AppToastIconMode iconMode,
                                       AppToastControls controls = {});
    // Changes the handle's toast in place while it is the active one, or while it waits; the handle
    // stays valid. A missing position keeps the toast's position, a missing variant its variant,
    // and without a duration it stays until dismissed or replaced; the controls are the ones given now.
    void update(const AppToastHandle& handle, const QString& message, AppToastStyle style, std::optional<AppToastPosition> position,
                std::optional<double> duration, std::optional<AppToastVariant> variant, AppToastIconMode iconMode,
                AppToastControls controls = {});
    // Fades the handle's toast out while it is the active one (the next waiting one takes the panel
    // instead), drops it while it waits; otherwise does nothing.
    void dismiss(const AppToastHandle& handle);

    // The toast window: absent until the first toast, then kept and reused.
    QWidget* panel() const;
    // Where the toast stands (or is moving to).
    QRect panelFrame() const { return m_frame; }
    QUuid activePresentationID() const { return m_activePresentationID; }
    AppToastPosition activePosition() const { return m_activePosition; }
    // The delay of the pending auto-dismiss, if one is pending.
    std::optional<int> pendingDismissMilliseconds() const;
    // Toasts waiting for the one on screen, at most this many.
    static constexpr int maximumWaiting = 3;
    int waitingCount() const;

private:
    // A toast shown while another still had to be read.
    struct Waiting;
    // The toast on screen is still to be read: its time runs, or it waits to be closed.
    bool activeToastHolds() const;
    // The first waiting toast that can be placed takes the panel; false when none waits.
    bool presentNextWaiting();

    void present(const AppToastPresentation& presentation, AppToastPosition position, std::optional<double> duration,
                 std::function<void()> action, const QUuid& presentationID, const QRect& frame);
    // The action button's click: the toast closes, then its action runs.
    void runAction();
    void dismissIfNeeded(const QUuid& presentationID);
    void cancelDismiss();
    std::optional<ScreenGeometry> targetScreen() const;
    std::optional<QRect> frameForToast(const AppToastPresentation& presentation, AppToastPosition position) const;
    AppToastViewModel& resolveViewModel(const AppToastPresentation& presentation);

    Environment m_environment;
    Timing m_timing;
    // Created with the first toast, then kept; the view model first, as the view observes it.
    std::unique_ptr<AppToastViewModel> m_viewModel;
    std::unique_ptr<AppToastView> m_panel;
    QTimer* m_dismissTimer;
    QUuid m_dismissTarget;
    QUuid m_activePresentationID;
    AppToastPosition m_activePosition = AppToastPosition::bottomCenter;
    std::function<void()> m_action;  // of the active presentation
    bool m_activeIsClosable = false;
    bool m_activeIsFading = false;    // dismissed, fading out
    std::vector<Waiting> m_waiting;   // oldest first
    // Counts presentations, so that a fade-out finishing late hides only its own one.
    quint64 m_presentationSerial = 0;
    QPointer<QVariantAnimation> m_fade;
    QPointer<QPropertyAnimation> m_move;
    QRect m_frame;
};
