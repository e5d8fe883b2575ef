#pragma once

#include "Features/Recording/Components/OvetRecordPanelDependencies.h"
#include "Features/Recording/Models/RecordingAnnotationState.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/ScreenTopology.h"
#include "Shared/Styles/ColorScheme.h"

#include <QPointer>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class QTimer;
class ScreenRecordingManager;
class UserDefaults;

// Which content the toolbar window hosts.
enum class RecordingToolbarMode { preRecord, recording };

// The one floating window of a recording session: before the recording it hosts the record panel
// beside or inside the recording rectangle (the anchor), while it runs the recording bar, below
// the rectangle (on another display where the frames would show it over the rectangle) or where
// the user last dragged it (RecordingSettingKeys::hoverBarFrameOrigin).
// The setting RecordingSettingKeys::hoverBarVisible hides the bar and is applied again whenever it
// changes.
//
// A frameless tool window above other windows on every desktop that never activates the program. It
// keeps a 16-point margin around the hosted chrome: with a compositing manager the margin is
// transparent and holds the shadow; without one the window is cut to the chrome's rounded shape.
// The margin lets the pointer through either way.
//
// Rectangles and points of its interface are bottom-left global points (y up). GUI thread only;
// the callbacks run on it, from the hosted views' clicks.
class RecordingToolbarWindow final : public QWidget {
    Q_OBJECT
public:
    // The record panel for the window's state in the colour scheme in effect; `onRecord` calls the
    // window's onRecord while the window exists. The window owns what it returns.
    using RecordPanelFactory =
        std::function<QWidget*(RecordingToolbarState& state, std::function<void()> onRecord, ColorScheme scheme)>;

    struct Dependencies {
        // Settings: the toolbar state's choices, the bar's visibility and its remembered origin.
        UserDefaults& defaults;
        // For the session's drawing state.
        RecordingAnnotationState::Dependencies annotation;
        // The displays now, with frames and visible frames in bottom-left points; the root pixels
        // of a display and its scale are how points become Qt's window coordinates.
        std::function<ScreenTopology()> screens;
        // The pointer in bottom-left global points.
        std::function<QPointF()> pointer;
        // Whether a compositing manager runs now.
        std::function<bool()> isCompositing;
        // The colour scheme in effect, read each time content is set.
        std::function<ColorScheme()> colorScheme;
        // Empty: a plain panel with a record button stands in.
        RecordPanelFactory makeRecordPanel;
        // Whether the recording's frames leave the program's windows out (empty: they do); where
        // they show them, the bar goes clear of the recorded area, to another display if need be.
        std::function<bool()> framesLeaveOutOwnWindows = {};
    };
    // The screens and the pointer as Qt reports them (visible frames from
    // QScreen::availableGeometry()), the rest as given.
    static Dependencies qtDependencies(UserDefaults& defaults, RecordingAnnotationState::Dependencies annotation,
                                       std::function<bool()> isCompositing, std::function<ColorScheme()> colorScheme,
                                       RecordPanelFactory makeRecordPanel = {});
    static ScreenTopology qtScreenTopology();
    // The record panel (OvetRecordPanelView) over `dependencies`, in the window's colour scheme and
    // without a shadow of its own: the window keeps the margin and draws the shadow.
    static RecordPanelFactory recordPanelFactory(OvetRecordPanelDependencies dependencies);

    // A new window for `anchorRect`, already showing the record panel. Without a state it makes
    // one from the settings. A new drawing state comes with every window.
    RecordingToolbarWindow(Dependencies dependencies, const QRectF& anchorRect, std::unique_ptr<RecordingToolbarState> state = {});
    ~RecordingToolbarWindow() override;

    // Set by the session controller; each may be empty.
    std::function<void()> onRecord;
    std::function<void()> onStop;
    std::function<void(double)> onAnnotateButtonOffsetChanged;

    RecordingToolbarState& state() const { return *m_state; }
    RecordingAnnotationState& annotationState() const { return *m_annotationState; }
    RecordingToolbarMode mode() const { return m_mode; }
    QRectF anchorRect() const { return m_anchorRect; }
    // The annotate button's last reported centre, in points from the bar chrome's left edge.
    double annotateButtonCenterXOffset() const { return m_annotateButtonCenterXOffset; }
    // The window, margin included, and the chrome inside the margin.
    QRectF frame() const;
    QRectF chromeFrame() const;
    // The hosted content's size with its margin, as measured when it was set; none before.
    std::optional<QSizeF> cachedContentSize() const { return m_cachedContentSize; }
    // The hosted panel or bar.
    QWidget* content() const { return m_content; }
    // The X window, to leave out of recordings.
    uint32_t windowNumber() const;
    // Whether the margin is see-through now (else the window is cut to the chrome).
    bool isTranslucent() const { return m_translucent; }

    // Hosts a new record panel, placed for the anchor, and brings the window to the front. Also
    // the way back from a failed or cancelled start.
    void showRecordPanel();
    // Hosts the recording bar for `recorder` (which must outlive the bar or be the window's for
    // its life) and applies `visible`, the value of RecordingSettingKeys::hoverBarVisible.
    void showRecordingBar(ScreenRecordingManager& recorder, bool visible);
    // Stores the rectangle and moves the window to the default place of its mode; nothing moves
    // before content was set. Visibility and order stay.
    void updateAnchorRect(const QRectF& rect);
    // Shows the window above the others (the region overlays shown after it included) without
    // activating the program; the record panel takes the keyboard focus.
    void orderFront();
    // Hides the window, which keeps its content and place, and gives the keyboard back to the
    // program that had it.
    void orderOut();

signals:
    // The window moved (a drag, a placement): what is attached to the bar follows it.
    void frameMoved();

protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void configureWindow();
    void giveKeyboardBack();
    void takeKeyboardIfPending();
    void setContent(QWidget* view);
    void applyShape();
    void positionPanel();
    void positionBar();
    void applyRecordingBarVisibility(bool visible);
    void hoverBarVisibilityPreferenceChanged(const QString& key);
    void recordingToolbarDidMove();
    std::optional<QPointF> persistedOrigin() const;
    std::optional<QSizeF> chromeSize() const;
    QRectF screenFrame(const QRectF& rect) const;
    void setFrameOrigin(const QPointF& origin);

    Dependencies m_d;
    QRectF m_anchorRect;
    RecordingToolbarMode m_mode = RecordingToolbarMode::preRecord;
    std::optional<QSizeF> m_cachedContentSize;
    QPointer<ScreenRecordingManager> m_recorder;
    double m_annotateButtonCenterXOffset = 0;
    std::unique_ptr<RecordingToolbarState> m_state;
    std::unique_ptr<RecordingAnnotationState> m_annotationState;
    QPointer<QTimer> m_pendingOriginSave;
    QPointer<QWidget> m_content;
    bool m_movableByBackground = false;
    bool m_observesMoves = false;
    bool m_translucent = false;
    // The user dragged the bar since it was shown: its moves are the user's (the window manager
    // reports a move after the release that ended it).
    bool m_dragging = false;
    // The record panel was ordered front and takes the keys once its window is exposed.
    bool m_takesKeyboardWhenExposed = false;
};
