#pragma once

#include <QList>
#include <QMargins>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <functional>
#include <optional>

class ApplicationActivation;
class DiagnosticLogger;
class QEasingCurve;
class QScreen;
class QVariantAnimation;
class QWindow;
class UserDefaults;
class VuroMotionPreferences;

// The feature tour's one window: an ordinary window in the window manager's frame, made at each
// opening, faded in, kept at the preferred size of the screen it is on, faded out when its view
// asks to close, and forgotten once closed. While it is open the program has a task-bar entry;
// when it closes the entry goes again where the settings ask for that and no other ordinary
// window remains. GUI thread.
class VuroOnboardingWindowController : public QObject {
    Q_OBJECT
public:
    static constexpr int presentDurationMs = 400;
    static constexpr int dismissDurationMs = 180;
    static constexpr int followUpDelayMs = 120;

    struct Dependencies {
        ApplicationActivation& activation;
        UserDefaults& defaults;  // GeneralSettingKeys::showDockIcon
        DiagnosticLogger& logger;
        const VuroMotionPreferences& motion;
        // The window's content; `close` fades the window out.
        std::function<QWidget*(std::function<void()> close)> makeContent;
        // The program's windows; empty: every top-level window.
        std::function<QList<QWindow*>()> windows = {};
    };

    explicit VuroOnboardingWindowController(Dependencies dependencies, QObject* parent = nullptr);
    ~VuroOnboardingWindowController() override;

    // Over the process's capture manager, shortcuts, language manager, activation and settings
    // (App's wiring builds it).
    static VuroOnboardingWindowController& shared();

    // Opens the tour, or brings it to the front when it is open.
    void show();
    // Fades the window out (closes it at once under reduce motion); nothing without a window or
    // while it fades out.
    void close();
    // Called after the window has closed, before closed().
    std::function<void()> onClose;

    QWidget* window() const { return m_window; }
    bool isPresenting() const { return m_isPresenting; }

    // The screen's available area; the primary screen's, else the first screen's, else
    // (0, 0, 1440, 900), when none is given.
    static QRect visibleFrame(const QScreen* screen);
    // The content area: at most 600 x 720; with the window manager's `decorations` around it,
    // 16 points inside each edge of `visible` and centred in it; 1 where less is left.
    static QRect preferredFrame(QRect visible, QMargins decorations = {});
    // The same for `window` on its screen, with its frame as the window manager draws it.
    static QRect preferredFrame(const QWidget* window);

signals:
    // The window has closed (after onClose).
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* makeWindow();
    void presentAnimated(QWidget* window);
    void dismissAnimated(QWidget* window);
    // Animates the window's opacity to `opacity`; `done` runs at the end while the window lives.
    void fade(QWidget* window, int durationMs, const QEasingCurve& curve, double opacity, std::function<void(QWidget*)> done);
    // Re-sizes the window to the preferred frame of its screen when its size differs from it.
    void fitWithinScreen(QWidget* window);
    // Sets the frame and pins the window to its size.
    static void placeFixed(QWidget* window, const QRect& frame);
    // placeFixed, and for a shown window whose size changes, screen changes are not fitted until
    // the window system reports the new size.
    void placeShown(QWidget* window, const QRect& frame);
    void windowWillClose(QWidget* window);

    Dependencies m_d;
    QPointer<QWidget> m_window;
    QPointer<QVariantAnimation> m_fade;
    bool m_isPresenting = false;
    bool m_isDismissing = false;
    // Shown, and not exposed since: the window manager's frame is not known yet.
    bool m_awaitingExposure = false;
    // The size a re-size started from, while the window system has not reported another since.
    std::optional<QSize> m_resizingFrom;
    // A button is held in the window (a drag of its background), and a screen change came meanwhile.
    bool m_buttonHeld = false;
    bool m_fitOnRelease = false;
};
