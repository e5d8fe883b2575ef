#pragma once

#include <QObject>
#include <QTimer>

#include <functional>
#include <vector>

// A pointer gesture of steps, each run from a timer once the one before has reached its
// condition, so the steps also run inside a drag's own event loop (QDrag::exec). A test presses
// and releases the buttons in the steps it chooses, and waits for done().
class XTestGesture {
public:
    struct Step {
        std::function<void()> act;
        std::function<bool()> reached;
    };
    explicit XTestGesture(std::vector<Step> steps) : m_steps(std::move(steps))
    {
        m_timer.setInterval(10);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    }
    void start()
    {
        m_steps[0].act();
        m_timer.start();
    }
    bool done() const { return m_index >= m_steps.size(); }
    size_t index() const { return m_index; }

private:
    void tick()
    {
        if (done() || !m_steps[m_index].reached())
            return;
        if (++m_index < m_steps.size())
            m_steps[m_index].act();
        else
            m_timer.stop();
    }
    std::vector<Step> m_steps;
    size_t m_index = 0;
    QTimer m_timer;
};
