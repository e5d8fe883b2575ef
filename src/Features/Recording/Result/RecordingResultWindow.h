#pragma once

#include "Features/Recording/Result/RecordingResultActions.h"
#include "Shared/Styles/ColorScheme.h"

#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <cstdint>
#include <optional>

class RecordingResultModel;
class RecordingResultView;

// The floating card a finished recording ends in, over the recorded area: the preview, the seek
// bar and the control strip (RecordingResultView). The card is the video's size plus 72 points
// (seek bar and strip); the window is the card with a 16-point margin on every side, where the
// card's shadow is drawn.
//
// Window: frameless Qt::Tool, above every window and on every desktop. Once on screen it takes the
// keyboard focus without activating the program (so that Space, Return, Ctrl+S and Escape reach
// the card), and a click gives it the focus again; hidden, it hands the focus back to the program
// the user typed in.
// Translucent with a compositing manager; without one its shape is cut to the card's rounded
// rectangle (no shadow). X11 cannot keep it out of screen grabs: the recording engine leaves the
// program's windows out of recordings, and screenshots hide them while they grab.
//
// Size and place are fixed when it is made. It holds no state of the result: the controller
// owns the model and this window, shows it with orderFrontRegardless() and closes it with
// close(). GUI thread only.
class RecordingResultWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr double margin = 16;
    // The seek bar and the control strip under the video.
    static constexpr double controlsHeight = 72;

    struct Dependencies {
        // Read once, here.
        ColorScheme colorScheme = ColorScheme::light;
        bool compositing = true;
    };
    // The scheme in effect and the platform's compositor status.
    static Dependencies defaultDependencies();

    // `anchorRect`: the recorded area, bottom-left global points. Sized, placed and filled, not
    // shown.
    RecordingResultWindow(RecordingResultModel& model, const QRectF& anchorRect, RecordingResultActions actions,
                          Dependencies dependencies = defaultDependencies());
    ~RecordingResultWindow() override;

    const QRectF& anchorRect() const { return m_anchorRect; }
    // The card, bottom-left global points.
    const QRectF& chromeFrame() const { return m_chromeFrame; }
    RecordingResultView* resultView() const { return m_view; }
    uint32_t windowNumber() const;

    // Shows it above every other window.
    void orderFrontRegardless();
    // Takes the keys back, keeping the note of the program to hand them to, right after a window of
    // ours that had them (a save panel) has closed. Nothing while another shown window of ours has
    // them, or while it is hidden.
    void takeFocusBack();
    // Hiding hands the focus back first: the window manager would give it elsewhere once the
    // focused window has gone.
    void setVisible(bool visible) override;
    bool canBecomeKey() const { return true; }

    // The card's size for a recording of `anchorSize` on a screen whose usable area is
    // `screenFrame`: as wide as the recording within 480 … 960 (less where the screen is narrower),
    // the video at the recording's aspect (16:9 without one) and at most the screen's height less
    // 132 (never below 160), plus 72; whole points.
    static QSizeF chromeSize(QSizeF anchorSize, const QRectF& screenFrame);
    // The card's bottom-left corner: centred on the area, kept 10 points inside `screenFrame`,
    // the left and bottom margins winning where it does not fit.
    static QPointF chromeOrigin(QSizeF size, const QRectF& anchorRect, const QRectF& screenFrame);

    struct Screen {
        QRectF frame;
        QRectF visibleFrame;
    };
    // The usable area the card goes on: that of the first screen (in the system's order) whose
    // frame meets the area, else that of the active screen; none without screens.
    static std::optional<QRectF> visibleFrameFor(const QRectF& anchorRect, const QList<Screen>& screens,
                                                 std::optional<qsizetype> activeScreen);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool m_takesFocusWhenExposed = false;
    QRectF m_anchorRect;
    QRectF m_chromeFrame;
    RecordingResultActions m_actions;
    Dependencies m_dependencies;
    RecordingResultView* m_view = nullptr;
};
