#pragma once

#include "Shared/Styles/AppearanceMode.h"

#include <QMargins>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

// A top-level editor window whose close requests (title-bar button, window manager, Alt+F4) go to
// `onCloseRequest`; it closes only through closeNow(), which emits willClose() once. Its level
// among the program's windows (WindowLevel) follows its activation: the active-editor level, above
// other windows (_NET_WM_STATE_ABOVE), while it is the active window; its resting level (normal, or
// floating and still above while pinned) otherwise. It stays inside the available area of its
// screen (ScreenFittedWindow): its first frame, and its minimum size at every scale. GUI thread.
class EditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // The content rectangle for content of `preferred` size on a screen of `available` geometry,
    // the window's frame adding `frame`: the size limited to the area less the frame, the frame
    // centred in the area. Without a screen, `preferred` at the origin.
    static QRect fittedContentRect(QSize preferred, const std::optional<QRect>& available, const QMargins& frame = {});
    // Keeps the window, once the window manager has framed it on its first show, inside
    // `available` in place of its screen's area: where the frame runs beyond it, the content
    // shrinks and the frame is centred again (fittedContentRect). Called before the first show.
    void fitFirstFrameInto(const QRect& available);
    // The window's own minimum content size; smaller where its screen's area cannot hold it.
    void setFittedMinimumSize(QSize minimum);
    // Puts `content` over the whole window. In a window lower or narrower than the content's own
    // minimum (a small screen at a high scale) the content keeps that size and scrolls, so that
    // every control stays reachable; the window owns it.
    void setContent(QWidget* content);
    // Whether `widget` is the scroll area setContent() put the content in.
    bool isContentScrollArea(const QWidget* widget) const;

    // Shows the window in front of the others, focused: again once it has mapped, since a window
    // manager neither raises nor focuses a window that is still mapping (a new editor would open
    // behind another that stays above while it is active).
    void bringToFront();

    // Fills the window with the surface of `appearance()` (WindowSurfacePalette): the application
    // palette's window colour when following the system, else the light or dark base; taken again
    // whenever the palette changes (a switch of the theme while the window is open).
    void followAppearance(std::function<AppearanceMode()> appearance);

    // A request to close; empty: the request is ignored.
    std::function<void()> onCloseRequest;
    // Closes without asking.
    void closeNow();
    bool isClosed() const { return m_closed; }

    bool isAbove() const { return m_isAbove; }
    // A shown window changes its window-manager state in place (QWidget::setWindowFlag would
    // hide it to re-create it).
    void setAbove(bool above);

    // The level it stands at now (WindowLevel).
    int windowLevel() const { return m_level; }
    // Takes the active-editor level while it is the active window, its resting level otherwise;
    // above other windows at any level over the normal one. Run at each change of activation.
    void syncLevelWithFocusState();

signals:
    // The window is closing now (after closeNow()).
    void willClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Runs as the window closes, before willClose().
    virtual void windowClosing() {}
    // The level it rests at while not active (WindowLevel::normal or floating); taken at once.
    void setRestingWindowLevel(int level);

private:
    bool m_isAbove = false;
    int m_restingLevel;
    int m_level;
    bool m_closing = false;
    bool m_closed = false;
    bool m_frontWhenExposed = false;
    std::function<AppearanceMode()> m_appearance;

    void applySurface();
};
