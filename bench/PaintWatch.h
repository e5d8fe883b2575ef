#pragma once

#include <QApplication>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>

// Notes when a widget, or one inside it, is painted: the first frame after a step.
class PaintWatch : public QObject {
public:
    PaintWatch() { qApp->installEventFilter(this); }
    ~PaintWatch() override { qApp->removeEventFilter(this); }

    // Watches `widget` from now on, forgetting earlier paints.
    void watch(QWidget* widget)
    {
        m_widget = widget;
        m_painted = false;
    }
    bool painted() const { return m_painted; }
    QWidget* widget() const { return m_widget; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && m_widget && watched->isWidgetType()
            && (watched == m_widget || m_widget->isAncestorOf(static_cast<QWidget*>(watched))))
            m_painted = true;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    bool m_painted = false;
};
