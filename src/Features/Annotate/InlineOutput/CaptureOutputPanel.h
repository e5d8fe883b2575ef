#pragma once

#include <QSize>
#include <QWidget>

class QCloseEvent;
class QKeyEvent;
class QScrollArea;

// The borderless floating window of one capture output (image to text, QR code, translation):
// a frameless Qt::Tool that stays on top on every desktop, takes the keyboard without becoming the
// program's main window, and can be dragged by its background. Escape and Ctrl+W close it (Ctrl
// alone: Ctrl+Shift+W and the like are left to the widgets); Ctrl+C and Ctrl+A go to the focused
// widget. Without a compositing manager the rounded corners are cut with a mask. GUI thread.
class CaptureOutputPanel : public QWidget {
    Q_OBJECT
public:
    // Stacking levels: above the in-place capture's panels (1000) while that capture runs, else
    // an ordinary floating window that stays on top.
    static constexpr int raisedLevel = 1001;
    static constexpr int floatingLevel = 3;
    static constexpr int cornerRadius = 8;

    // A panel of `size` (device-independent pixels), at level raisedLevel, not yet shown.
    // `translucent` while a compositing manager runs: the corners are then see-through, else the
    // window's shape is cut to them.
    explicit CaptureOutputPanel(QSize size, bool translucent = false);
    ~CaptureOutputPanel() override;

    int level() const { return m_level; }
    void setLevel(int level);

    // Puts `content` (owned from now on) in the panel, centred at exactly `size`. In a panel lower
    // than that, content with a layout takes the panel's height, down to its layout's minimum;
    // below that minimum (or without a layout) it keeps its height and scrolls up and down, so
    // that all of it stays reachable, beside the scroll bar (as in a narrower panel).
    void setContent(QWidget* content, QSize size);
    QWidget* content() const { return m_content; }

signals:
    // Once, when the panel is about to close for any reason.
    void willClose(CaptureOutputPanel* panel);
    void levelChanged(int level);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateShape();
    void layoutContent();
    // The lowest the content can be laid out at `width`, at most its requested height.
    int contentMinimumHeight(int width) const;

    int m_level = raisedLevel;
    QWidget* m_content = nullptr;
    QScrollArea* m_scroll = nullptr;
    QSize m_contentSize;
    bool m_closing = false;
};

// The key rule of the panel, over Qt's key and modifiers: close for Escape and for Ctrl+W; copy
// and select all for Ctrl+C and Ctrl+A; with any modifier beside Ctrl (Shift, Alt, Meta, keypad)
// and for every other key, none.
enum class CaptureOutputPanelKeyAction { none, close, copy, selectAll };
CaptureOutputPanelKeyAction captureOutputPanelKeyAction(int key, Qt::KeyboardModifiers modifiers);
