#pragma once

#include <QObject>
#include <QPoint>
#include <QRegion>
#include <QTimer>

class QWidget;

// Lets a widget that repaints again and again (a field being typed into) paint at once. Under
// X11 with shared memory, Qt asks the X server for a reply before it paints over pixels it has
// sent, in case the server still reads them: a round trip in front of every keystroke's paint.
// A frame after the widget last painted, while nothing waits on the window, the settler has Qt
// take that round trip; the next paint then finds the pixels free. It touches only what the
// widget painted, and nothing once the widget has moved in its window (a scroll) since, so the
// window's pixels stay as painted. Only on X11, for windows without an alpha channel.
class BackingStoreSettler final : public QObject {
    Q_OBJECT
public:
    // Settles `widget`'s window after each of its paints; the settler is the widget's child.
    // Nothing is attached on other platforms.
    static BackingStoreSettler* attach(QWidget* widget);

    // Settles now what has been painted since the last settle; false when there was nothing it
    // could settle.
    bool settle();

signals:
    void settled();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit BackingStoreSettler(QWidget* widget);
    QPoint originInWindow() const;

    QWidget* m_widget;
    QTimer m_timer;
    // Painted since the last settle, in window coordinates, with the widget's origin then.
    QRegion m_painted;
    QPoint m_origin;
};
