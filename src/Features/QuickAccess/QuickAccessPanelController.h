#pragma once

#include "Features/QuickAccess/QuickAccessPanel.h"
#include "Features/QuickAccess/QuickAccessPanelGeometry.h"
#include "Features/QuickAccess/QuickAccessPanelPresenting.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

class DiagnosticLogger;
class QAbstractAnimation;

class QWidget;

// One screen as the panel sees it, in Qt's top-left global coordinates.
struct QuickAccessPanelScreen {
    QString id;  // ScreenUtility::displayID
    QRect frame;
    QRect visibleFrame;
    bool primary = false;
};

// What the controller reads of the desktop; defaultEnvironment() reads the real one.
struct QuickAccessPanelEnvironment {
    std::function<QList<QuickAccessPanelScreen>()> screens;
    std::function<QPoint()> pointer;
    std::function<bool()> reduceMotion;  // none: motion allowed
    std::function<bool()> compositing;   // none: translucent windows possible

    static QuickAccessPanelEnvironment defaultEnvironment();
};

// Owns the floating card panel: makes a new one on the screen under the pointer for every show,
// puts the content in, slides it in from beyond the screen's side to its corner and out again (a
// fade with reduce motion), follows the pointer to another screen when cards arrive, moves it on a
// corner change and resizes it on a scale change. Show and hide are tracked transitions: each
// start, end or abandonment raises a token, and a finish carrying an older one does nothing; a
// fallback finishes 0.5 s after the nominal length should the animation never end. GUI thread.
class QuickAccessPanelController final : public QObject, public QuickAccessPanelPresenting {
    Q_OBJECT
public:
    using ContentFactory = std::function<QWidget*(QWidget* panel)>;

    struct Dependencies {
        DiagnosticLogger& logger;
        QuickAccessPanelEnvironment environment;
        ContentFactory makeContent;  // none: an empty panel
    };

    explicit QuickAccessPanelController(Dependencies dependencies, QObject* parent = nullptr);
    ~QuickAccessPanelController() override;

    bool isVisible() const override { return m_panel != nullptr; }
    bool isDismissing() const override { return m_activeTransition == Phase::exiting; }
    void show(QSizeF size, int visibleItemCount, double scale) override;
    void hide() override;
    void moveToActiveScreenIfNeeded() override;
    void updatePosition(QuickAccessPosition position) override;
    void updateSize(QSizeF size) override;
    void updateInteractionMetrics(int visibleItemCount, double scale) override;
    void suspendMouseMonitors() override;
    void resumeMouseMonitors() override;
    void reinstallMouseMonitors() override;
    bool reducesMotion() const override { return reduceMotion(); }
    // Deletes the panel at once, without a transition: the application is ending.
    void deleteWindows();

    QuickAccessPanel* panel() const { return m_panel; }
    QuickAccessPosition position() const { return m_position; }
    bool isAnimating() const { return m_activeTransition.has_value(); }
    uint64_t transitionToken() const { return m_transitionToken; }
    // Where the shown panel rests on its screen (Qt top-left global coordinates).
    std::optional<QRect> restingFrame() const;

private:
    using Phase = QuickAccessPanelGeometry::Transition::Phase;

    std::optional<QuickAccessPanelScreen> activeScreen() const;
    // The anchored screen; the active one when that display is gone.
    std::optional<QuickAccessPanelScreen> anchoredScreen() const;
    QRectF primaryFrame() const;
    QuickAccessPanelGeometry::Placement placementOn(const QuickAccessPanelScreen& screen, QSizeF size) const;
    bool reduceMotion() const;
    void slideIn(const QuickAccessPanelScreen& screen, QSizeF size);
    // Starts a tracked transition; `done` runs once, when the animation or the fallback ends it
    // while its token is still the current one.
    void runTransition(Phase phase, const QuickAccessPanelGeometry::Transition& timing, QAbstractAnimation* animation,
                       std::function<void()> done);
    void forceClosePanel(const QString& reason);
    void closePanel(QuickAccessPanel* panel);
    void handMetrics();

    Dependencies m_d;
    QPointer<QuickAccessPanel> m_panel;
    QuickAccessPosition m_position = QuickAccessPosition::bottomRight;
    std::optional<Phase> m_activeTransition;
    uint64_t m_transitionToken = 0;
    // The size asked for; on a screen too small for it the panel is shorter (fittedSize).
    QSizeF m_size;
    int m_visibleItemCount = 0;
    double m_overlayScale = 1.0;
    std::optional<QString> m_anchoredDisplay;
};
