#pragma once

#include "Features/Shortcuts/ShortcutOverlayModels.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class EscapeKeyGrab;
class QScreen;

// The shortcut cheat sheet: a full-screen overlay on the screen under the pointer that never takes
// the keyboard focus. While it shows, Escape is grabbed from every program and closes it; it is
// released when the sheet hides. The sections are a snapshot read when it opens. GUI thread only.
class ShortcutOverlayManager : public QObject {
    Q_OBJECT
public:
    struct Dependencies {
        std::function<bool()> isRecordingActive;           // empty: never
        std::function<ShortcutOverlaySettings()> settings;  // read at every show
        std::function<QScreen*()> activeScreen;            // null: nothing is shown
        std::unique_ptr<EscapeKeyGrab> escape;             // null: Escape works only with the focus
        std::function<void()> openShortcutSettings;        // the preferences on their shortcuts tab
        // Whether a compositing manager runs (read at every show); empty: never. Without one the
        // sheet paints a picture of the screen beneath its dimming.
        std::function<bool()> isCompositing;
    };

    explicit ShortcutOverlayManager(Dependencies dependencies, QObject* parent = nullptr);
    ~ShortcutOverlayManager() override;

    // Over the live shortcut stores, the active screen and the display's Escape grab (App's
    // wiring builds it).
    static ShortcutOverlayManager& shared();
    // What the shared sheet shows: the process's global, overlay, card and editor shortcut stores
    // as they are now (App's wiring reads them).
    static ShortcutOverlaySettings liveSettings();

    // The panel exists and is visible.
    bool isVisible() const;
    // Shows the cheat sheet on the active screen, unless a recording is active. Showing again
    // replaces the content and keeps the panel.
    void show();
    // Releases Escape, hides and drops the panel.
    void hide();
    // Deletes the panel at once: the application is ending.
    void deleteWindows();
    // Hides it when visible, else shows it.
    void toggle();

    // Set by the application shell: how "Customize in Settings…" opens the shortcut settings.
    void setOpenShortcutSettings(std::function<void()> open) { m_deps.openShortcutSettings = std::move(open); }

    // The panel while the sheet exists (for tests and the window-state checks).
    QWidget* panel() const { return m_panel; }
    bool isEscapeGrabbed() const;

private:
    Dependencies m_deps;
    QPointer<QWidget> m_panel;
};
