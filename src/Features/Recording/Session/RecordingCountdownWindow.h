#pragma once

#include <QImage>
#include <QObject>
#include <QRect>
#include <QRectF>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>

class DelayScheduler;
class RecordingCountdownView;
class ScheduledCall;
struct PlatformServices;

// What the countdown needs besides its place.
struct RecordingCountdownEnvironment {
    // Runs the 100 ms waits between the polls of the cancel flag.
    DelayScheduler& scheduler;
    // Whether a compositing manager runs; asked once, when the window is made. Empty: none runs.
    std::function<bool()> isCompositing = {};
    // What the screen shows in `area` (Qt global coordinates) now; asked only without a
    // compositor, before the window shows. Empty or null: a plain dark disc.
    std::function<QImage(const QRect& area)> screenPicture = {};

    // The GUI thread's timers, the platform's compositor status and pictures of the screen.
    static RecordingCountdownEnvironment fromPlatform(const PlatformServices& platform);
};

// The number the countdown shows.
class CountdownModel : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    int value() const { return m_value; }
    // Emits on every assignment.
    void setValue(int value)
    {
        m_value = value;
        emit valueChanged(value);
    }

signals:
    void valueChanged(int value);

private:
    int m_value = 3;
};

// The countdown before a recording starts: a 140 x 140 point window centred on the area to be
// recorded, showing a dark disc with a large white number that counts down one step a second.
// It takes no input (clicks go to the windows below), never takes the focus, plays no sound and
// stays above every other window: it is kept out of the window manager (override-redirect). It
// is never in a recording: it is gone before the recording starts, and a compositor-backed
// recording leaves the program's windows out. Without a compositing manager its shape is cut to
// the disc, painted over a picture of the screen beneath taken before it shows.
//
// One window serves one countdown. GUI thread only.
class RecordingCountdownWindow : public QWidget {
    Q_OBJECT
public:
    // `rect`: the area to be recorded, bottom-left global points. Not shown until run().
    RecordingCountdownWindow(const QRectF& rect, RecordingCountdownEnvironment environment);
    // A countdown still running answers `false` from the event loop.
    ~RecordingCountdownWindow() override;

    // Shows the window and counts from `from` down to 1, each number for ten polls 100 ms apart;
    // then hides the window and answers `completion(true)`, or `completion(false)` once a cancel is
    // noticed (at the next poll). With nothing to count (`from` below 1, or cancelled before) the
    // window shows and hides and the answer comes before run() returns. A second run while one is
    // running answers false at once and changes nothing.
    void run(int from, std::function<void(bool finished)> completion);
    // Asks the running countdown to stop; it does not close the window.
    void cancel() { m_isCancelled = true; }
    bool isCancelled() const { return m_isCancelled; }
    bool isRunning() const { return static_cast<bool>(m_completion); }
    // Hides the window.
    void close();

    // The number shown (3 before the first run).
    int value() const { return m_model.value(); }
    const CountdownModel& model() const { return m_model; }

    bool canBecomeKey() const { return false; }
    bool canBecomeMain() const { return false; }
    uint32_t windowNumber() const;
    // The frame for an area: 140 x 140 points centred on its centre (bottom-left global points).
    static QRectF frameCenteredIn(const QRectF& rect);

private:
    void orderFrontRegardless();
    void orderOut();
    void showNumber(int value);
    void poll(int value, int sleeps);
    void finish();

    RecordingCountdownEnvironment m_environment;
    CountdownModel m_model;
    RecordingCountdownView* m_view = nullptr;
    bool m_isCancelled = false;
    bool m_compositing = false;
    std::function<void(bool)> m_completion;
    std::shared_ptr<ScheduledCall> m_pendingPoll;
};
