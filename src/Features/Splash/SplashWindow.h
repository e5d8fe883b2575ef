#pragma once

#include <QRect>
#include <QSize>
#include <QWidget>

// The splash window: an ordinary, resizable window in the window manager's frame, sized to 85 %
// of the screen's visible area (at most 1200 × 800), centred on it, at least 700 × 500 where the
// area holds that and never larger than the area. It starts
// fully transparent; its owner fades it in. Closing it (the frame's close button) only hides it;
// the owner deletes it.
class SplashWindow final : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize kMaximumContentSize {1200, 800};
    static constexpr QSize kMinimumSize {700, 500};

    // `visibleFrame`: the screen's available geometry, in Qt's top-left global coordinates.
    explicit SplashWindow(const QRect& visibleFrame);

    // The content size for a visible area of `visible`.
    static QSize contentSize(QSize visible);
    // Puts `view` over the whole content area, resizing with it.
    void attachContent(QWidget* view);
    QWidget* content() const { return m_content; }

signals:
    // The window is closing, by its owner or by the user.
    void willClose();

protected:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QWidget* m_content = nullptr;
};
