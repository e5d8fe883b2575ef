#pragma once

#include "support/PrivatePulseAudio.h"
#include "support/TestVideos.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// The frame counter's picture: two rows of 16 stripes, the counter's low 16 bits above and their
// complement below, bit 15 leftmost; a set bit is grey, a clear one black. A frame caught half
// painted or blurred past reading fails the complement and reads as nothing.
namespace FrameCounterCode {

inline constexpr int kBits = 16;
inline constexpr QSize kSize{384, 96};
inline constexpr int kSetGrey = 160;

// Paints `counter` over `area` of `image` (any size; stripes scale with the area).
void paint(QImage& image, const QRect& area, int counter);
// The counter (low 16 bits) shown in `area` of `image`, read at the stripes' centres.
std::optional<int> read(const QImage& image, const QRect& area);
// Whether every sampled point of `area` is near white (the flash).
bool isWhite(const QImage& image, const QRect& area, int minimumGrey = 220);

}  // namespace FrameCounterCode

// The moments of one flash on CLOCK_MONOTONIC, in nanoseconds: when the X server had painted the
// window white, and when the beep's first sample was due to be played on the speaker.
struct FlashMoments {
    int64_t whiteNs = 0;
    int64_t beepNs = 0;
    // How much later the beep sounded than the flash showed.
    double beepAfterFlashSeconds() const { return double(beepNs - whiteNs) / 1e9; }
};

// A private PulseAudio daemon laid out like a desk: the default sink "speaker" plays a quiet
// 1 kHz tone without end, and the source "microphone" (a null sink's monitor remapped, so it is
// no monitor itself) carries a quiet 440 Hz tone. A playback stream of its own on "speaker" plays
// silence until asked for a beep: 100 ms of a loud 1 kHz tone. With Microphone::bursts the
// "microphone" is a sine source instead, which hands over two seconds at a time (the last two
// seconds when a stream connects).
// The environment points PULSE_SERVER at the daemon while it lives.
class RecordingAudioRig {
public:
    enum class Microphone { steady, bursts };

    static constexpr double kSpeakerHz = 1000;
    static constexpr double kMicrophoneHz = 440;
    // Peak amplitude of each steady tone, and of the beep, in full scale.
    static constexpr double kToneAmplitude = 0.05;
    static constexpr double kBeepAmplitude = 0.8;
    static constexpr double kBeepSeconds = 0.1;

    explicit RecordingAudioRig(Microphone microphone = Microphone::steady);
    ~RecordingAudioRig();
    RecordingAudioRig(const RecordingAudioRig&) = delete;
    RecordingAudioRig& operator=(const RecordingAudioRig&) = delete;

    // Whether the daemon runs with both tones playing and the beep stream open.
    bool isReady() const { return m_ready; }
    PrivatePulseAudio& pulse() { return m_pulse; }

    // Unloads the module behind "microphone" (as when it is unplugged) and waits until the source
    // is gone.
    bool unloadMicrophone();
    // Starts a beep at the beep stream's next block; answers when its first sample will sound.
    std::optional<int64_t> beep();

private:
    void playLoop(const QString& server, const QString& sink, bool beeps);

    PrivatePulseAudio m_pulse;
    bool m_ready = false;
    std::thread m_player, m_feeder;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_beepAsked{false};
    std::mutex m_mutex;
    std::optional<int64_t> m_beepDue;
    bool m_playerOpen = false;
    bool m_playerDone = false;
    std::condition_variable m_changed;
};

// An override-redirect window of the test's own X client and thread, repainting a frame counter
// every `period`: each tick shows the next number (FrameCounterCode at the window's top-left,
// FrameCounterCode::kSize), over black or a background that scrolls each tick; with
// `repaintsWhole` each tick paints the whole window in one request. `flash()` turns
// the whole window white for a while and calls `onFlash` once the server has painted it.
class FrameCounterWindow {
public:
    struct Options {
        QString display;  // empty: $DISPLAY
        QRect rect{40, 40, FrameCounterCode::kSize.width(), FrameCounterCode::kSize.height()};
        std::chrono::nanoseconds period = std::chrono::nanoseconds(1'000'000'000 / 60);
        bool movingBackground = false;
        // No background, as the window of a video player: what lay over the window stays on the
        // screen until the next tick, which repaints the whole window (the code over black).
        bool repaintsWhole = false;
    };

    explicit FrameCounterWindow(const Options& options);
    ~FrameCounterWindow();
    FrameCounterWindow(const FrameCounterWindow&) = delete;
    FrameCounterWindow& operator=(const FrameCounterWindow&) = delete;

    // Whether the window is shown and the counter runs.
    bool isRunning() const { return m_running; }
    QRect rect() const { return m_options.rect; }
    // The counter's picture in root pixels.
    QRect codeRect() const { return QRect(m_options.rect.topLeft(), FrameCounterCode::kSize); }

    // The last number shown, and when the server had painted a number (monotonic ns).
    int lastCounter() const;
    std::optional<int64_t> paintedAt(int counter) const;
    // Waits until the window has shown `counter`.
    bool waitForCounter(int counter, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

    // Turns the window white for `duration` at its next tick; answers the moment the server had
    // painted it, after `onFlash` (called on the window's thread) has run.
    std::optional<int64_t> flash(std::chrono::milliseconds duration, const std::function<void()>& onFlash = {});

    // The moving background of a window of `size`: red ramps left to right, green top to bottom,
    // blue a 32-pixel checker with a fine texture. Format_RGB32.
    static QImage backgroundPattern(QSize size);
    // How far left the background is shifted at `tick`, wrapping at `width`.
    static int backgroundOffset(int64_t tick, int width) { return int((tick * 8) % width); }
    // What a window with the moving background (not repaintsWhole) shows at `tick` (no flash): `pattern` shifted by
    // backgroundOffset, the counter over black at the top left. The image has the pattern's size.
    static QImage picture(const QImage& pattern, int64_t tick);

private:
    void run(QString display);

    Options m_options;
    std::thread m_thread;
    std::atomic<bool> m_stop{false};
    bool m_running = false;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    bool m_started = false;
    int m_counter = -1;
    std::vector<int64_t> m_painted;
    // Flash request and its answer.
    std::optional<std::chrono::milliseconds> m_flashAsked;
    std::function<void()> m_onFlash;
    std::optional<int64_t> m_flashedAt;
};

// The audio rig and a frame counter window together; `flash()` beeps as the window turns white.
class RecordingRig {
public:
    explicit RecordingRig(const FrameCounterWindow::Options& window,
                          RecordingAudioRig::Microphone microphone = RecordingAudioRig::Microphone::steady);
    RecordingAudioRig audio;
    FrameCounterWindow window;

    bool isReady() const { return audio.isReady() && window.isRunning(); }
    std::optional<FlashMoments> flash(std::chrono::milliseconds duration = std::chrono::milliseconds(100));
};

#define DZ_REQUIRE_FFMPEG()                                                                       \
    DZ_REQUIRE_SESSION_PART(!TestVideos::available(), "ffmpeg is not installed; scripts/deps.sh " \
                            "test installs it", "needs ffmpeg")
