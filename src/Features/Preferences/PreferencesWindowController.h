#pragma once

#include "Features/Preferences/PreferencesView.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <functional>
#include <optional>

class ApplicationActivation;
class DiagnosticLogger;
class PreferencesNavigationState;
class QWidget;
class QWindow;
class UserDefaults;
enum class PreferencesTab : int;

// The one preferences window: made on the first show, then kept (closing only hides it). While
// it is in use the program has a task-bar entry; when it closes and no other ordinary window is
// left, the entry goes again where the settings ask for that. Its title follows the selected
// tab. GUI thread.
class PreferencesWindowController : public QObject {
    Q_OBJECT
public:
    static constexpr QSize kSize {800, 620};
    // The window's smallest content where the screen's area holds it.
    static constexpr QSize minimumSize {700, 520};

    struct Dependencies {
        PreferencesNavigationState& navigation;
        ApplicationActivation& activation;
        UserDefaults& defaults;  // GeneralSettingKeys::showDockIcon
        DiagnosticLogger& logger;
        PreferencesView::PaneFactory panes;
        // Placed below the sidebar when the window is made; none: nothing there.
        std::function<QWidget*()> sidebarFooter = {};
        // The program's windows; empty: every top-level window.
        std::function<QList<QWindow*>()> windows = {};
    };

    explicit PreferencesWindowController(Dependencies dependencies, QObject* parent = nullptr);
    ~PreferencesWindowController() override;

    // The process's window (App's wiring builds it, with the program's panes and sidebar footer).
    static PreferencesWindowController& shared();

    // Selects `tab` (none: the one selected now), gives the program its task-bar entry, and shows
    // the window in front, centred when it was not visible.
    void show(std::optional<PreferencesTab> tab = std::nullopt);
    QWidget* window() const { return m_window; }
    // The frame of a window opened on a screen's `available` area, its title bar and borders
    // taking `decoration`: inside the area, however small.
    static QRect placement(const QRect& available, QSize decoration);
    bool didElevateActivationPolicy() const { return m_didElevateActivationPolicy; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createWindow();
    void windowWillClose();

    Dependencies m_d;
    QPointer<QWidget> m_window;
    bool m_didElevateActivationPolicy = false;
};
