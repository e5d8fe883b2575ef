#pragma once

#include "Features/Recording/Toolbar/RecordingAnnotationToolbarWindowGeometry.h"
#include "Shared/Styles/ColorScheme.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class AnnotateShortcutManager;
class FirstMouseVisualEffectView;
class RecordingAnnotationState;
class RecordingAnnotationToolbarView;

// The small window that shows the live drawing palette while live drawing is on, and hides while
// it is off. It is anchored to the recording bar's window: centred on the bar's annotate button,
// just above or below the bar (whichever half of the screen has room), and it follows the bar
// while shown. The palette's arrow band is a see-through margin on the side of the bar.
//
// Window: frameless Qt::Tool, above and on every desktop, never activated; translucent with a
// compositing manager, cut to the palette's rounded body without one. GUI thread only; the state's
// switch arrives one event-loop pass after it is made.
class RecordingAnnotationToolbarWindow : public QWidget {
    Q_OBJECT
public:
    struct Dependencies {
        const AnnotateShortcutManager& shortcutManager;
        // Read once, when the palette is built.
        ColorScheme colorScheme = ColorScheme::light;
        bool compositing = true;
    };
    // The editor's shared shortcuts, the scheme in effect and the platform's compositor status.
    static Dependencies defaultDependencies();

    // Hidden; the palette appears when live drawing is switched on.
    RecordingAnnotationToolbarWindow(RecordingAnnotationState& annotationState, Dependencies dependencies, QWidget* parent = nullptr);
    ~RecordingAnnotationToolbarWindow() override;

    // The bar's window (margin included) and its annotate button's centre, in points from the left
    // edge of the bar's visible chrome (16 points inside the window). Null: placed on the main screen.
    void setAnchor(QWidget* anchorWindow, double annotateButtonCenterXOffset);
    // A new button centre from the bar: stored, and the palette placed again while drawing is on.
    void setAnchorButtonCenterXOffset(double offset);
    QWidget* anchorWindow() const { return m_anchorWindow; }
    double anchorButtonCenterXOffset() const { return m_anchorButtonCenterXOffset; }
    // The recorded area, in bottom-left points. Without a compositing manager nothing keeps the
    // palette out of the frames, so it is placed clear of the area where the screen has room.
    void setRecordedArea(std::optional<QRectF> area);

    // Rebuilds the palette, places it, shows it and follows the anchor.
    void showPopover();
    // Places the window by the anchor (see RecordingAnnotationToolbarWindowGeometry).
    void positionRelativeToAnchor();
    // Raises the bar's window and then the palette while shown (over the drawing canvas, which
    // the window manager raises when it takes a click).
    void raiseAboveOverlay();

    AnnotationPopoverArrowEdge arrowEdge() const { return m_arrowEdge; }
    double arrowCenterX() const { return m_arrowCenterX; }
    RecordingAnnotationToolbarView* paletteView() const { return m_hostingView; }
    // Whether the window follows the anchor's moves now.
    bool isAttachedToAnchor() const { return m_attached; }
    // How often the palette was built.
    int contentBuildCount() const { return m_buildCount; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuildContent();
    void observeToggle();
    void applyEnabled(bool enabled);
    void attachToAnchor();
    void detachFromAnchor();
    std::optional<RecordingAnnotationToolbarWindowGeometry::Anchor> anchorGeometry() const;
    void updateShape();

    RecordingAnnotationState& m_state;
    QPointer<RecordingAnnotationState> m_stateGuard;
    Dependencies m_dependencies;
    QPointer<QWidget> m_anchorWindow;
    double m_anchorButtonCenterXOffset = 0;
    std::optional<QRectF> m_recordedArea;
    FirstMouseVisualEffectView* m_body = nullptr;
    RecordingAnnotationToolbarView* m_hostingView = nullptr;
    AnnotationPopoverArrowEdge m_arrowEdge = AnnotationPopoverArrowEdge::top;
    double m_arrowCenterX = 0;
    bool m_attached = false;
    bool m_observing = false;
    int m_buildCount = 0;
};
