#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;
class QWindow;

// Whether the pointer is over a widget, read from where the pointer is rather than from the Enter
// and Leave events Qt sends the widget. Qt sends those from its own idea of the widget under the
// pointer, which goes astray when widgets move, show or hide under a still pointer: a widget
// shown from inside another's Enter gets its Enter but never its Leave, and a widget that slides
// away from a still pointer keeps it until the pointer moves. The answer is worked out anew on each
// pointer event of the widget's window (its Enter, its Leave, every move, press and release) and
// on each move, resize, show or hide of the widget or of one of its parents. As with Qt's own
// crossings, it does not change while a mouse button is held, only at the release. GUI thread.
class PointerHover final : public QObject {
    Q_OBJECT
public:
    explicit PointerHover(QWidget* widget);

    bool isHovering() const { return m_hovering; }
    // Works the answer out again now, for a change the watch does not see.
    void refresh();
    // Reads where the pointer is for every window and works every answer out again: for the end of
    // something that held the pointer (a drag) and so kept its moves from the windows. A closing
    // menu does this by itself.
    static void resyncAll();

signals:
    void hoveringChanged(bool hovering);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void watch();
    bool pointerOverWidget() const;

    QWidget* m_widget;
    QList<QPointer<QObject>> m_watched;
    QPointer<QWindow> m_window;
    bool m_hovering = false;
};
