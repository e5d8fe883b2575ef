#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class AnnotateColorPaletteStore;
class AnnotateShortcutManager;
class AnnotateState;
class AnnotateWindowDialogs;
class AnnotateWindowEventRouter;
class SystemWallpaperManager;
class QFrame;
class QGraphicsOpacityEffect;
class QHBoxLayout;
class QPropertyAnimation;
class UserDefaults;

// The root view of an editor window, top to bottom: the toolbar, a divider, the quick properties
// bar (full width, 48 points high, present even when empty), a divider (all three hidden in
// preview mode); the sidebar column beside the canvas, which takes the rest (the sidebar while it
// is shown, which holds the combine controls; without a sidebar part the column shows only the
// combine controls while combine mode is on); a divider and the bottom bar. No editing logic:
// each part observes the state. GUI thread.
class AnnotateMainView : public QWidget {
    Q_OBJECT
public:
    static constexpr int quickPropertiesBarHeight = 48;
    static constexpr int sidebarWidth = 240;
    // toggleSidebarVisibility() moves the sidebar in or out from the left edge, easing in and out.
    static constexpr int sidebarTransitionMilliseconds = 200;
    // When the quick properties bar starts or stops showing properties, its new content fades in,
    // easing in and out.
    static constexpr int quickPropertiesTransitionMilliseconds = 140;

    // Builds one part of the view; empty: a placeholder named after the part.
    using PartFactory = std::function<QWidget*(AnnotateState& state, const AnnotateWindowEventRouter& router)>;
    struct Parts {
        PartFactory toolbar = {};
        PartFactory quickPropertiesBar = {};
        PartFactory sidebar = {};
        PartFactory canvas = {};
        PartFactory bottomBar = {};
        // Shown at the bottom of the sidebar column while combine mode is on, when no sidebar part
        // is given (the sidebar holds its own).
        PartFactory combineControls = {};
    };
    // The editor's own views over the process's services, stores and dialogs (App's wiring builds them).
    static Parts defaultParts();
    // The views that need only the given stores: the quick properties bar, the canvas host and
    // the combine controls; the toolbar and the bottom bar stay placeholders.
    static Parts partsOver(UserDefaults& defaults, AnnotateColorPaletteStore& paletteStore,
                           AnnotateShortcutManager& shortcuts);
    // The background sidebar with the combine controls inside, over the given services.
    static PartFactory sidebarOver(SystemWallpaperManager& wallpapers, AnnotateColorPaletteStore& paletteStore,
                                   AnnotateWindowDialogs& dialogs);

    AnnotateMainView(AnnotateState& state, const AnnotateWindowEventRouter& router, Parts parts = defaultParts(),
                     QWidget* parent = nullptr);

    QWidget* toolbar() const { return m_toolbar; }
    QWidget* quickPropertiesBar() const { return m_quickPropertiesBar; }
    QWidget* sidebar() const { return m_sidebar; }
    // Null when the sidebar leaves them out.
    QWidget* combineControls() const { return m_combineControls; }
    QWidget* canvas() const { return m_canvas; }
    QWidget* bottomBar() const { return m_bottomBar; }
    // Animates the sidebar column's maximum width; stopped while no toggle is under way.
    QPropertyAnimation* sidebarTransition() const { return m_sidebarTransition; }
    // Animates the quick properties bar's opacity; stopped (and the bar drawn as it is) while no
    // change is under way.
    QPropertyAnimation* quickPropertiesTransition() const { return m_quickPropertiesTransition; }

private:
    void updateLayout();
    void quickPropertiesContentDidChange();
    QWidget* makePart(const PartFactory& factory, const char* placeholderName);

    AnnotateState& m_state;
    const AnnotateWindowEventRouter& m_router;
    QWidget* m_toolbar = nullptr;
    QFrame* m_toolbarDivider = nullptr;
    QWidget* m_quickPropertiesRow = nullptr;
    QWidget* m_quickPropertiesBar = nullptr;
    QFrame* m_quickPropertiesDivider = nullptr;
    QGraphicsOpacityEffect* m_quickPropertiesFade = nullptr;
    QPropertyAnimation* m_quickPropertiesTransition = nullptr;
    QWidget* m_sidebarColumn = nullptr;
    QWidget* m_sidebar = nullptr;
    // The sidebar's own combine controls, else the column's.
    QWidget* m_combineControls = nullptr;
    bool m_columnHoldsCombineControls = false;
    QFrame* m_sidebarDivider = nullptr;
    QPropertyAnimation* m_sidebarTransition = nullptr;
    bool m_isColumnShown = false;
    QWidget* m_canvas = nullptr;
    QWidget* m_bottomBar = nullptr;
};
