#pragma once

#include <QWidget>

#include <functional>

// A top-level editor window whose close requests (title-bar button, window manager, Alt+F4) go to
// `onCloseRequest`; it closes only through closeNow(), which emits willClose() once. It can be
// kept above other windows (_NET_WM_STATE_ABOVE). GUI thread.
class EditorWindow : public QWidget {
    Q_OBJECT
public:
    explicit EditorWindow(QWidget* parent = nullptr);
    ~EditorWindow() override;

    // A request to close; empty: the request is ignored.
    std::function<void()> onCloseRequest;
    // Closes without asking.
    void closeNow();
    bool isClosed() const { return m_closed; }

    bool isAbove() const { return m_isAbove; }
    // A shown window changes its window-manager state in place (QWidget::setWindowFlag would
    // hide it to re-create it).
    void setAbove(bool above);

signals:
    // The window is closing now (after closeNow()).
    void willClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Runs as the window closes, before willClose().
    virtual void windowClosing() {}

private:
    bool m_isAbove = false;
    bool m_closing = false;
    bool m_closed = false;
};
