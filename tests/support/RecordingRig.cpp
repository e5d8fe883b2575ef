#include "support/RecordingRig.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <xcb/xcb.h>

#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <numbers>

using namespace Qt::StringLiterals;

namespace {

int64_t rigMonotonicNs()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec;
}

void rigSleepUntil(int64_t ns)
{
    timespec ts{time_t(ns / 1'000'000'000), long(ns % 1'000'000'000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

// The stripe `bit` (0 = leftmost = bit 15) of row `row` within `area`.
QRectF rigStripe(const QRect& area, int row, int bit)
{
    const double w = double(area.width()) / FrameCounterCode::kBits;
    const double h = area.height() / 2.0;
    return QRectF(area.x() + bit * w, area.y() + row * h, w, h);
}

// Mean grey of a small box around `centre` (a third of the stripe each way), clipped to the image.
int rigGreyAround(const QImage& image, const QRectF& stripe)
{
    const QPointF c = stripe.center();
    const int rx = std::max(0, int(stripe.width() / 6)), ry = std::max(0, int(stripe.height() / 6));
    long sum = 0, n = 0;
    for (int y = int(c.y()) - ry; y <= int(c.y()) + ry; ++y)
        for (int x = int(c.x()) - rx; x <= int(c.x()) + rx; ++x)
            if (image.valid(x, y)) {
                sum += qGray(image.pixel(x, y));
                ++n;
            }
    return n ? int(sum / n) : -1;
}

}  // namespace

void FrameCounterCode::paint(QImage& image, const QRect& area, int counter)
{
    const uint32_t value = uint32_t(counter) & 0xFFFF;
    const uint32_t rows[2] = {value, ~value & 0xFFFF};
    for (int row = 0; row < 2; ++row)
        for (int bit = 0; bit < kBits; ++bit) {
            const bool set = (rows[row] >> (kBits - 1 - bit)) & 1;
            const QRectF s = rigStripe(area, row, bit);
            const QRect cells(QPoint(int(std::round(s.left())), int(std::round(s.top()))),
                              QPoint(int(std::round(s.right())) - 1, int(std::round(s.bottom())) - 1));
            const QRgb colour = set ? qRgb(kSetGrey, kSetGrey, kSetGrey) : qRgb(0, 0, 0);
            for (int y = std::max(0, cells.top()); y <= std::min(image.height() - 1, cells.bottom()); ++y)
                for (int x = std::max(0, cells.left()); x <= std::min(image.width() - 1, cells.right()); ++x)
                    image.setPixel(x, y, colour);
        }
}

std::optional<int> FrameCounterCode::read(const QImage& image, const QRect& area)
{
    if (area.width() < kBits || area.height() < 2)
        return std::nullopt;
    uint32_t rows[2] = {0, 0};
    for (int row = 0; row < 2; ++row)
        for (int bit = 0; bit < kBits; ++bit) {
            const int grey = rigGreyAround(image, rigStripe(area, row, bit));
            if (grey < 0)
                return std::nullopt;
            // Between black and the set grey: neither is a frame painted whole.
            if (grey > kSetGrey / 4 && grey < kSetGrey * 3 / 4)
                return std::nullopt;
            rows[row] = (rows[row] << 1) | (grey >= kSetGrey / 2 ? 1u : 0u);
        }
    if ((rows[0] ^ rows[1]) != 0xFFFF)
        return std::nullopt;
    return int(rows[0]);
}

bool FrameCounterCode::isWhite(const QImage& image, const QRect& area, int minimumGrey)
{
    const QRect inside = area.intersected(image.rect());
    if (inside.isEmpty())
        return false;
    constexpr int steps = 8;
    for (int j = 0; j < steps; ++j)
        for (int i = 0; i < steps; ++i) {
            const int x = inside.x() + (inside.width() - 1) * i / (steps - 1);
            const int y = inside.y() + (inside.height() - 1) * j / (steps - 1);
            if (qGray(image.pixel(x, y)) < minimumGrey)
                return false;
        }
    return true;
}

// ---------------------------------------------------------------------------------------------

namespace {

QStringList recordingRigModules(RecordingAudioRig::Microphone microphone)
{
    QStringList modules{u"module-null-sink sink_name=speaker rate=48000 channels=2"_s,
                        u"module-sine sink=speaker frequency=%1"_s.arg(RecordingAudioRig::kSpeakerHz)};
    if (microphone == RecordingAudioRig::Microphone::bursts)
        return modules << u"module-sine-source source_name=microphone rate=48000 frequency=%1"_s.arg(RecordingAudioRig::kMicrophoneHz);
    return modules << u"module-null-sink sink_name=microphone_feed rate=48000 channels=2"_s
                   << u"module-remap-source master=microphone_feed.monitor source_name=microphone"_s
                   << u"module-sine sink=microphone_feed frequency=%1"_s.arg(RecordingAudioRig::kMicrophoneHz);
}

}  // namespace

RecordingAudioRig::RecordingAudioRig(Microphone microphone) : m_pulse(recordingRigModules(microphone))
{
    const bool steady = microphone == Microphone::steady;
    if (!m_pulse.isRunning() || !m_pulse.pactl({u"set-default-sink"_s, u"speaker"_s}))
        return;
    // The only streams yet are the tones (amplitude 0.5; the sine source's too): bring each to
    // kToneAmplitude.
    const std::optional<QByteArray> inputs = m_pulse.pactl({u"list"_s, u"short"_s, u"sink-inputs"_s});
    if (!inputs)
        return;
    int tones = 0;
    // A linear factor (pactl reads a number with a point as one).
    const QString volume = QString::number(kToneAmplitude / 0.5, 'f', 3);
    for (const QByteArray& line : inputs->split('\n')) {
        const QByteArray index = line.split('\t').value(0).trimmed();
        if (index.isEmpty())
            continue;
        if (!m_pulse.pactl({u"set-sink-input-volume"_s, QString::fromLatin1(index), volume}))
            return;
        ++tones;
    }
    if (tones != (steady ? 2 : 1))
        return;
    if (!steady && !m_pulse.pactl({u"set-source-volume"_s, u"microphone"_s, volume}))
        return;
    // A null sink renders as far ahead as its streams allow (two seconds with only the tones), so
    // its monitor would deliver in bursts: a low-latency stream on each keeps the blocks short.
    m_player = std::thread([this, server = m_pulse.server()] { playLoop(server, u"speaker"_s, true); });
    if (steady)
        m_feeder = std::thread([this, server = m_pulse.server()] { playLoop(server, u"microphone_feed"_s, false); });
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_playerOpen || m_playerDone; });
    m_ready = m_playerOpen && !m_playerDone;
}

RecordingAudioRig::~RecordingAudioRig()
{
    m_stop = true;
    if (m_player.joinable())
        m_player.join();
    if (m_feeder.joinable())
        m_feeder.join();
}

void RecordingAudioRig::playLoop(const QString& server, const QString& sink, bool beeps)
{
    constexpr int rate = 48000, channels = 2, blockFrames = 240;  // 5 ms blocks
    const pa_sample_spec spec{PA_SAMPLE_FLOAT32LE, rate, channels};
    const uint32_t bytesPerMs = rate / 1000 * channels * sizeof(float);
    pa_buffer_attr attr{};
    attr.maxlength = uint32_t(-1);
    attr.tlength = 20 * bytesPerMs;
    attr.prebuf = uint32_t(-1);
    attr.minreq = 5 * bytesPerMs;
    attr.fragsize = uint32_t(-1);
    const QByteArray address = server.toUtf8(), device = sink.toUtf8();
    int error = 0;
    pa_simple* stream = pa_simple_new(address.constData(), "dz-recording-rig", PA_STREAM_PLAYBACK, device.constData(),
                                      beeps ? "beep" : "pace", &spec, nullptr, &attr, &error);
    if (!beeps) {
        std::vector<float> silence(240 * channels);
        while (stream && !m_stop && pa_simple_write(stream, silence.data(), silence.size() * sizeof(float), &error) >= 0) {
        }
        if (stream)
            pa_simple_free(stream);
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_playerOpen = stream != nullptr;
        m_playerDone = stream == nullptr;
    }
    m_changed.notify_all();
    if (!stream)
        return;

    std::vector<float> block(blockFrames * channels);
    int beepLeft = 0;
    long beepIndex = 0;
    while (!m_stop) {
        if (beepLeft == 0 && m_beepAsked.exchange(false)) {
            // Everything written so far plays first: the beep's first sample sounds after it.
            const pa_usec_t latency = pa_simple_get_latency(stream, &error);
            std::lock_guard lock(m_mutex);
            m_beepDue = rigMonotonicNs() + int64_t(latency) * 1000;
            beepLeft = int(kBeepSeconds * rate);
            beepIndex = 0;
            m_changed.notify_all();
        }
        for (int i = 0; i < blockFrames; ++i) {
            float v = 0;
            if (beepLeft > 0) {
                v = float(kBeepAmplitude * std::sin(2 * std::numbers::pi * kSpeakerHz * double(beepIndex++) / rate));
                --beepLeft;
            }
            block[i * channels] = block[i * channels + 1] = v;
        }
        if (pa_simple_write(stream, block.data(), block.size() * sizeof(float), &error) < 0)
            break;
    }
    pa_simple_free(stream);
    std::lock_guard lock(m_mutex);
    m_playerDone = true;
    m_changed.notify_all();
}

std::optional<int64_t> RecordingAudioRig::beep()
{
    std::unique_lock lock(m_mutex);
    if (!m_ready || m_playerDone)
        return std::nullopt;
    m_beepDue.reset();
    m_beepAsked = true;
    m_changed.wait_for(lock, std::chrono::seconds(5), [this] { return m_beepDue.has_value() || m_playerDone; });
    return m_beepDue;
}

bool RecordingAudioRig::unloadMicrophone()
{
    const std::optional<int> module = m_pulse.moduleIndex(u"module-remap-source master=microphone_feed.monitor"_s);
    if (!module || !m_pulse.unloadModule(*module))
        return false;
    return QTest::qWaitFor([this] { return !m_pulse.lists(u"sources"_s, u"microphone"_s); }, 10000);
}

// ---------------------------------------------------------------------------------------------

FrameCounterWindow::FrameCounterWindow(const Options& options) : m_options(options)
{
    QString display = options.display.isEmpty() ? qEnvironmentVariable("DISPLAY") : options.display;
    if (display.isEmpty() || options.rect.width() < FrameCounterCode::kSize.width()
        || options.rect.height() < FrameCounterCode::kSize.height())
        return;
    m_thread = std::thread([this, display] { run(display); });
    std::unique_lock lock(m_mutex);
    m_changed.wait_for(lock, std::chrono::seconds(20), [this] { return m_started; });
    m_running = m_counter >= 0;
}

FrameCounterWindow::~FrameCounterWindow()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}

int FrameCounterWindow::lastCounter() const
{
    std::lock_guard lock(m_mutex);
    return m_counter;
}

std::optional<int64_t> FrameCounterWindow::paintedAt(int counter) const
{
    std::lock_guard lock(m_mutex);
    if (counter < 0 || size_t(counter) >= m_painted.size())
        return std::nullopt;
    return m_painted[size_t(counter)];
}

bool FrameCounterWindow::waitForCounter(int counter, std::chrono::milliseconds timeout) const
{
    std::unique_lock lock(m_mutex);
    return m_changed.wait_for(lock, timeout, [&] { return m_counter >= counter || (m_started && !m_running); })
           && m_counter >= counter;
}

std::optional<int64_t> FrameCounterWindow::flash(std::chrono::milliseconds duration, const std::function<void()>& onFlash)
{
    std::unique_lock lock(m_mutex);
    if (!m_running)
        return std::nullopt;
    m_flashedAt.reset();
    m_onFlash = onFlash;
    m_flashAsked = duration;
    if (!m_changed.wait_for(lock, std::chrono::seconds(10), [this] { return m_flashedAt.has_value(); })) {
        // Never taken up: the callback must not run after its caller has gone.
        m_flashAsked.reset();
        m_onFlash = {};
    }
    return m_flashedAt;
}

QImage FrameCounterWindow::backgroundPattern(QSize size)
{
    QImage pattern(size, QImage::Format_RGB32);
    for (int y = 0; y < pattern.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(pattern.scanLine(y));
        for (int x = 0; x < pattern.width(); ++x)
            line[x] = qRgb((x * 255) / std::max(1, size.width() - 1), (y * 255) / std::max(1, size.height() - 1),
                           ((x / 32 + y / 32) % 2) * 200 + ((x * y) % 55));
    }
    return pattern;
}

QImage FrameCounterWindow::picture(const QImage& pattern, int64_t tick)
{
    QImage image(pattern.size(), QImage::Format_RGB32);
    const int width = pattern.width();
    if (width <= 0)
        return image;
    const int offset = backgroundOffset(tick, width);
    const size_t pixel = sizeof(QRgb);
    for (int y = 0; y < pattern.height(); ++y) {
        const uchar* from = pattern.constScanLine(y);
        uchar* to = image.scanLine(y);
        std::memcpy(to, from + size_t(offset) * pixel, size_t(width - offset) * pixel);
        std::memcpy(to + size_t(width - offset) * pixel, from, size_t(offset) * pixel);
    }
    const QRect code(QPoint(0, 0), FrameCounterCode::kSize);
    for (int y = 0; y < std::min(code.height(), image.height()); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < std::min(code.width(), width); ++x)
            line[x] = qRgb(0, 0, 0);
    }
    FrameCounterCode::paint(image, code, int(tick));
    return image;
}

void FrameCounterWindow::run(QString display)
{
    const QByteArray name = display.toLocal8Bit();
    int screenIndex = 0;
    xcb_connection_t* c = xcb_connect(name.constData(), &screenIndex);
    auto announce = [this](bool painted) {
        std::lock_guard lock(m_mutex);
        m_started = true;
        if (!painted)
            m_running = false;
        m_changed.notify_all();
    };
    if (xcb_connection_has_error(c)) {
        xcb_disconnect(c);
        announce(false);
        return;
    }
    const xcb_setup_t* setup = xcb_get_setup(c);
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(setup);
    for (int i = 0; i < screenIndex && it.rem; ++i)
        xcb_screen_next(&it);
    const xcb_screen_t* screen = it.data;
    const QRect r = m_options.rect;
    const auto sync = [c] { std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr)); };

    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t values[] = {m_options.repaintsWhole ? uint32_t(XCB_BACK_PIXMAP_NONE) : screen->black_pixel, 1,
                               XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, int16_t(r.x()), int16_t(r.y()), uint16_t(r.width()),
                      uint16_t(r.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                      (m_options.repaintsWhole ? XCB_CW_BACK_PIXMAP : XCB_CW_BACK_PIXEL) | XCB_CW_OVERRIDE_REDIRECT | XCB_CW_EVENT_MASK,
                      values);
    const xcb_gcontext_t gc = xcb_generate_id(c);
    const uint32_t gcValues[] = {0xFFFFFF, 0};
    xcb_create_gc(c, gc, window, XCB_GC_FOREGROUND | XCB_GC_GRAPHICS_EXPOSURES, gcValues);
    xcb_map_window(c, window);
    xcb_flush(c);
    // Override-redirect: the server maps it at once and says so.
    for (xcb_generic_event_t* e = nullptr; (e = xcb_wait_for_event(c));) {
        const bool mapped = (e->response_type & 0x7F) == XCB_MAP_NOTIFY;
        std::free(e);
        if (mapped)
            break;
    }
    const uint32_t raise[] = {XCB_STACK_MODE_ABOVE};
    xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, raise);

    const uint8_t depth = screen->root_depth;
    const uint32_t maxBytes = xcb_get_maximum_request_length(c) * 4 - 64;
    const auto putImage = [&](xcb_drawable_t target, const QImage& image, int dx, int dy) {
        const int rowsPerRequest = std::max(1, int(maxBytes / uint32_t(image.bytesPerLine())));
        for (int y = 0; y < image.height(); y += rowsPerRequest) {
            const int rows = std::min(rowsPerRequest, image.height() - y);
            xcb_put_image(c, XCB_IMAGE_FORMAT_Z_PIXMAP, target, gc, uint16_t(image.width()), uint16_t(rows),
                          int16_t(dx), int16_t(dy + y), 0, depth, uint32_t(rows * image.bytesPerLine()),
                          image.constScanLine(y));
        }
    };

    // Scrolling background: twice the window's width, copied from a moving offset each tick.
    xcb_pixmap_t background = 0;
    if (m_options.movingBackground) {
        background = xcb_generate_id(c);
        xcb_create_pixmap(c, depth, background, window, uint16_t(std::min(2 * r.width(), 32767)), uint16_t(r.height()));
        const QImage pattern = backgroundPattern(r.size());
        putImage(background, pattern, 0, 0);
        putImage(background, pattern, r.width(), 0);
    }

    QImage code(m_options.repaintsWhole ? r.size() : FrameCounterCode::kSize, QImage::Format_RGB32);
    const xcb_rectangle_t whole{0, 0, uint16_t(r.width()), uint16_t(r.height())};
    const int64_t period = std::max<int64_t>(1'000'000, m_options.period.count());
    const int64_t start = rigMonotonicNs();
    int64_t flashUntil = 0;
    for (int64_t tick = 0; !m_stop; ++tick) {
        rigSleepUntil(start + tick * period);
        std::function<void()> onFlash;
        bool flashStarts = false;
        {
            std::lock_guard lock(m_mutex);
            if (m_flashAsked) {
                flashUntil = rigMonotonicNs() + std::chrono::nanoseconds(*m_flashAsked).count();
                m_flashAsked.reset();
                onFlash = std::move(m_onFlash);
                flashStarts = true;
            }
        }
        const bool white = flashStarts || rigMonotonicNs() < flashUntil;
        if (white) {
            const uint32_t fg[] = {0xFFFFFF};
            xcb_change_gc(c, gc, XCB_GC_FOREGROUND, fg);
            xcb_poly_fill_rectangle(c, window, gc, 1, &whole);
        } else {
            if (background)
                xcb_copy_area(c, background, window, gc, int16_t(backgroundOffset(tick, r.width())), 0, 0, 0, uint16_t(r.width()),
                              uint16_t(r.height()));
            code.fill(Qt::black);
            FrameCounterCode::paint(code, QRect(QPoint(0, 0), FrameCounterCode::kSize), int(tick));
            putImage(window, code, 0, 0);
        }
        sync();
        const int64_t paintedNs = rigMonotonicNs();
        if (flashStarts && onFlash)
            onFlash();
        {
            std::lock_guard lock(m_mutex);
            m_painted.push_back(paintedNs);
            m_counter = int(tick);
            if (flashStarts)
                m_flashedAt = paintedNs;
            if (!m_started) {
                m_started = true;
                m_running = !xcb_connection_has_error(c);
            }
        }
        m_changed.notify_all();
        if (xcb_connection_has_error(c))
            break;
    }
    if (background)
        xcb_free_pixmap(c, background);
    xcb_destroy_window(c, window);
    xcb_flush(c);
    xcb_disconnect(c);
    announce(true);
}

// ---------------------------------------------------------------------------------------------

RecordingRig::RecordingRig(const FrameCounterWindow::Options& options, RecordingAudioRig::Microphone microphone)
    : audio(microphone), window(options)
{
}

std::optional<FlashMoments> RecordingRig::flash(std::chrono::milliseconds duration)
{
    std::optional<int64_t> beepDue;
    const std::optional<int64_t> white = window.flash(duration, [&] { beepDue = audio.beep(); });
    if (!white || !beepDue)
        return std::nullopt;
    return FlashMoments{*white, *beepDue};
}
