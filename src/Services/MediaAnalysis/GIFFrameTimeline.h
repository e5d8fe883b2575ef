#pragma once

#include <optional>
#include <variant>
#include <vector>

// Turns decoded video frames, in presentation order, into GIF frames on a fixed grid of
// 1 / fps seconds: each grid point shows the newest frame at or before its time, and a frame kept
// over several grid points becomes one GIF frame whose delay runs to the point where another
// frame takes over. Pure; one thread.
class GIFFrameTimeline {
public:
    // Render decoded frame `sampleIndex` as the next GIF frame.
    struct Begin {
        int sampleIndex = 0;
        bool operator==(const Begin&) const = default;
    };
    // Write the begun frame, shown for `delayCentiseconds` hundredths of a second.
    struct Flush {
        int delayCentiseconds = 0;
        bool operator==(const Flush&) const = default;
    };
    using Event = std::variant<Begin, Flush>;

    // fps below 1 counts as 1.
    GIFFrameTimeline(double durationSeconds, int fps);

    // Records the newest decoded frame.
    void setCurrent(int sampleIndex) { m_currentSample = sampleIndex; }
    // Resolves every grid point strictly before `seconds`; call before the frame at `seconds`
    // becomes current.
    std::vector<Event> advance(double seconds);
    // Resolves the remaining grid points and writes what is pending; the last decoded frame, when
    // it came after the last grid point, is shown for one interval after the grid.
    std::vector<Event> finish();

    double interval() const { return m_interval; }
    int gridCount() const { return m_gridCount; }

    // max(2, round(b × 100) − round(a × 100)), each rounded half away from zero.
    static int delay(double from, double to);

private:
    void resolveGridPoint(int index, std::vector<Event>& events);
    double gridTime(int index) const { return m_interval * index; }

    double m_interval = 1;
    int m_gridCount = 1;
    int m_gridIndex = 0;
    std::optional<int> m_currentSample;
    std::optional<int> m_pendingSample;
    double m_pendingStart = 0;
};
