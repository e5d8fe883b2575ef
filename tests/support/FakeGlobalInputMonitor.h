#pragma once

#include "Platform/GlobalInputMonitor.h"

// A monitor whose events the test sends; it runs while someone is subscribed. With
// `ownWindows`, it also follows the program's windows through Qt as the real one does.
class FakeGlobalInputMonitor : public GlobalInputMonitor {
public:
    explicit FakeGlobalInputMonitor(bool ownWindows = false) : m_ownWindows(ownWindows) {}

    bool isRunning() const override { return m_running; }

    // Events as the display server reports them, at `time` (ms); a move without a time comes
    // after every move before it.
    void key(const GlobalKeyPress& key, uint32_t time = 0) { reportKey(Source::displayServer, time, key); }
    void keyRelease(const GlobalKeyPress& key, uint32_t time = 0) { reportKeyRelease(Source::displayServer, time, key); }
    void scroll(const GlobalScrollEvent& event) { deliverScroll(event); }
    void button(Qt::MouseButton button, bool pressed, uint32_t time = 0, QPoint at = {})
    {
        reportButton(Source::displayServer, time, at, button, pressed);
    }
    void motion(uint32_t time = 0, QPoint at = {}) { reportMotion(Source::displayServer, time ? time : ++m_motionTime, at); }
    // A move as Qt reports it for one of our windows.
    void windowMotion(uint32_t time, QPoint at) { reportMotion(Source::ownWindows, time, at); }

protected:
    void applyNeeds(unsigned needs) override
    {
        m_running = needs != 0;
        if (m_ownWindows)
            watchOwnWindows(m_running);
    }

private:
    bool m_ownWindows;
    bool m_running = false;
    uint32_t m_motionTime = 0;
};
