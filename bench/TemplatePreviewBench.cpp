// Typing a file-name template, beside Flameshot's Filename Editor, whose preview also follows
// typing: with both programs resident and both windows open side by side, a key typed into each
// one's template field through XTest is timed until the X server reports the first drawing
// (XDamage) over that window's preview. Ours stores the template after every keystroke, a 60 Hz
// frame after the repaint, so the write falls in the quiet wait before the next key; Flameshot
// stores on Save. Before timing, one key per window finds
// its preview: the drawing it causes away from the field's own line. The two windows alternate,
// each typing a letter and then erasing it. Needs a session bus (run it inside `dbus-run-session`);
// runs itself on an X server of its own when $DISPLAY is not set.
// Usage: dz_bench_TemplatePreview [dezavovuru binary] [--benchmark…]

#include "DesktopProgramsBench.h"
#include "PrivateDisplayBench.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QPoint>
#include <QRect>

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include <poll.h>

namespace {

constexpr xcb_keysym_t kLetter = 'x';
constexpr xcb_keysym_t kBackSpace = 0xff08;

// One step of reaching a window's template field, in coordinates of the window.
struct Step {
    enum class Kind { click, scrollDown };
    Kind kind;
    QPoint at;
    int count = 1;
};

struct Target {
    const char* name;
    DesktopCommand open;
    QList<Step> reach;  // from the opened window to the field on screen
    QPoint field;
    xcb_window_t window = 0;
    QRect preview {};  // found by the first key
    QList<double> keystrokes {};
};

// XTest input and XDamage reports over one connection.
class Input {
public:
    explicit Input(const DesktopWindows& windows) : m_windows(windows), m_c(windows.connection())
    {
        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(m_c, &xcb_damage_id);
        if (!damage || !damage->present)
            return;
        m_damageEvent = damage->first_event + XCB_DAMAGE_NOTIFY;
        std::free(xcb_damage_query_version_reply(m_c, xcb_damage_query_version(m_c, 1, 1), nullptr));
        m_ok = true;
        readKeyboardMapping();
    }
    bool ok() const { return m_ok; }

    void watch(xcb_window_t window)
    {
        xcb_damage_create(m_c, xcb_generate_id(m_c), window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        xcb_flush(m_c);
    }

    void click(xcb_window_t window, QPoint at)
    {
        const QPoint root = onRoot(window, at);
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_windows.root(), int16_t(root.x()), int16_t(root.y()), 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
    }
    void scrollDown(xcb_window_t window, QPoint at, int count)
    {
        const QPoint root = onRoot(window, at);
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_windows.root(), int16_t(root.x()), int16_t(root.y()), 0);
        for (int i = 0; i < count; ++i) {
            xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 5, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
            xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 5, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        }
        xcb_flush(m_c);
    }
    bool type(xcb_keysym_t keysym)
    {
        const auto code = keycode(keysym);
        if (!code)
            return false;
        xcb_test_fake_input(m_c, XCB_KEY_PRESS, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_KEY_RELEASE, *code, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(m_c);
        return true;
    }

    // Reads damage reports of `window` (rectangles in its coordinates) until `done` says so or
    // the time runs out; false on a time-out.
    bool readDamage(xcb_window_t window, int timeoutMs, const std::function<bool(const QRect&)>& done)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
                bool finished = false;
                if ((event->response_type & 0x7f) == m_damageEvent) {
                    const auto* damage = reinterpret_cast<xcb_damage_notify_event_t*>(event);
                    if (damage->drawable == window)
                        finished = done(QRect(damage->area.x, damage->area.y, damage->area.width, damage->area.height));
                }
                std::free(event);
                if (finished)
                    return true;
            }
            if (timer.elapsed() > timeoutMs)
                return false;
            // Woken by the report itself, so the time read is not rounded up to a sleep.
            pollfd connection {.fd = xcb_get_file_descriptor(m_c), .events = POLLIN, .revents = 0};
            ::poll(&connection, 1, int(std::max<qint64>(1, timeoutMs - timer.elapsed())));
        }
    }
    // Until no window has been drawn to for `quietMs` (at most two seconds).
    void waitUntilQuiet(int quietMs = 150)
    {
        QElapsedTimer quiet, total;
        quiet.start();
        total.start();
        while (quiet.elapsed() < quietMs && total.elapsed() < 2000) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
                if ((event->response_type & 0x7f) == m_damageEvent)
                    quiet.restart();
                std::free(event);
            }
            QThread::usleep(500);
        }
    }

private:
    QPoint onRoot(xcb_window_t window, QPoint at) const
    {
        const auto origin = m_windows.origin(window).value_or(std::pair {0, 0});
        return {origin.first + at.x(), origin.second + at.y()};
    }
    void readKeyboardMapping()
    {
        const xcb_setup_t* setup = xcb_get_setup(m_c);
        m_minKeycode = setup->min_keycode;
        const int count = setup->max_keycode - setup->min_keycode + 1;
        auto* reply = xcb_get_keyboard_mapping_reply(m_c, xcb_get_keyboard_mapping(m_c, setup->min_keycode, uint8_t(count)), nullptr);
        if (!reply)
            return;
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(reply);
        m_perCode = reply->keysyms_per_keycode;
        m_keysyms.assign(syms, syms + xcb_get_keyboard_mapping_keysyms_length(reply));
        std::free(reply);
    }
    std::optional<xcb_keycode_t> keycode(xcb_keysym_t keysym) const
    {
        for (size_t i = 0; m_perCode && i < m_keysyms.size(); i += m_perCode)
            if (m_keysyms[i] == keysym)
                return xcb_keycode_t(m_minKeycode + i / m_perCode);
        return std::nullopt;
    }

    const DesktopWindows& m_windows;
    xcb_connection_t* m_c;
    bool m_ok = false;
    uint8_t m_damageEvent = 0;
    xcb_keycode_t m_minKeycode = 0;
    size_t m_perCode = 0;
    std::vector<xcb_keysym_t> m_keysyms;
};

struct Rig : DesktopProgramsRig {
    std::optional<Input> input;
    QList<Target> targets;

    QString setUp(const QString& program)
    {
        if (QString failure = DesktopProgramsRig::setUp(program); !failure.isEmpty())
            return failure;
        input.emplace(windows);
        if (!input->ok())
            return u"the X server has no DAMAGE extension"_s;
        // Places measured on the bench's own X server (1920×1080, openbox, DejaVu fonts).
        targets = {
            Target {.name = "dezavovuru",
                    .open = {dezavovuru, {u"--action=openPreferences"_s}, u"General"_s},
                    .reach = {{Step::Kind::click, {61, 115}}, {Step::Kind::scrollDown, {500, 300}, 8}},
                    .field = {622, 291}},
            Target {.name = "flameshot",
                    .open = {flameshotPath, {u"config"_s}, u"Configuration"_s},
                    .reach = {{Step::Kind::click, {189, 25}}},
                    .field = {271, 591}},
        };
        int left = 40;
        for (Target& target : targets) {
            const auto shown = openWindow(target.open);
            if (!shown)
                return u"the %1 window did not appear"_s.arg(QLatin1String(target.name));
            target.window = shown->first;
            // Side by side: the preview of one is never under the other. A window manager
            // still placing a window just mapped may undo the first request.
            const auto placed = [&] {
                const auto origin = windows.origin(target.window);
                return origin && std::abs(origin->first - left) < 20 && std::abs(origin->second - 60) < 40;
            };
            for (int attempt = 0; attempt < 10 && !placed(); ++attempt) {
                windows.move(target.window, left, 60);
                settle(300);
            }
            if (!placed()) {
                const auto origin = windows.origin(target.window).value_or(std::pair {-1, -1});
                return u"the %1 window stays at %2,%3, not at %4,60"_s.arg(QLatin1String(target.name))
                    .arg(origin.first)
                    .arg(origin.second)
                    .arg(left);
            }
            left += 900;
            settle(200);
            input->watch(target.window);
            for (const Step& step : target.reach) {
                if (step.kind == Step::Kind::click)
                    input->click(target.window, step.at);
                else
                    input->scrollDown(target.window, step.at, step.count);
                settle(500);
            }
            if (QString failure = findPreview(target); !failure.isEmpty())
                return failure;
        }
        return {};
    }

    QString findPreview(Target& target)
    {
        input->click(target.window, target.field);
        input->waitUntilQuiet(300);
        input->type(kLetter);
        QRect preview;
        const int band = 12;
        input->readDamage(target.window, 600, [&](const QRect& area) {
            if (area.bottom() < target.field.y() - band || area.top() > target.field.y() + band)
                preview |= area;
            return false;
        });
        input->type(kBackSpace);
        input->waitUntilQuiet(300);
        if (preview.isEmpty())
            return u"typing into the %1 field drew no preview (is the field at %2,%3?)"_s.arg(QLatin1String(target.name))
                .arg(target.field.x())
                .arg(target.field.y());
        target.preview = preview;
        std::printf("%s: preview at %d,%d %dx%d\n", target.name, preview.x(), preview.y(), preview.width(), preview.height());
        return {};
    }

    // Milliseconds from the key to the first drawing over the preview; negative on a time-out.
    double keystroke(Target& target)
    {
        input->click(target.window, target.field);
        input->waitUntilQuiet();
        QElapsedTimer timer;
        timer.start();
        input->type(kLetter);
        const bool drawn = input->readDamage(target.window, 2000, [&](const QRect& area) { return area.intersects(target.preview); });
        const double ms = double(timer.nsecsElapsed()) / 1e6;
        input->waitUntilQuiet();
        input->type(kBackSpace);
        input->readDamage(target.window, 2000, [&](const QRect& area) { return area.intersects(target.preview); });
        input->waitUntilQuiet();
        return drawn ? ms : -1;
    }
};

Rig* g_rig = nullptr;

double percentile(QList<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    return values[std::min<qsizetype>(values.size() - 1, qsizetype(fraction * values.size()))];
}

void BM_TemplateKeystroke(benchmark::State& state)
{
    for (auto _ : state) {
        double ours = 0;
        for (Target& target : g_rig->targets) {
            const double ms = g_rig->keystroke(target);
            if (ms < 0) {
                state.SkipWithError("a keystroke drew no preview");
                return;
            }
            target.keystrokes << ms;
            if (&target == &g_rig->targets.front())
                ours = ms;
        }
        state.SetIterationTime(ours / 1000);
    }
    for (const Target& target : g_rig->targets) {
        state.counters[std::string(target.name) + "_median_ms"] = percentile(target.keystrokes, 0.5);
        state.counters[std::string(target.name) + "_p99_ms"] = percentile(target.keystrokes, 0.99);
    }
    state.counters["ratio"] = percentile(g_rig->targets[0].keystrokes, 0.5) / percentile(g_rig->targets[1].keystrokes, 0.5);
}
BENCHMARK(BM_TemplateKeystroke)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runDesktopProgramsBench(argc, argv, "TemplatePreviewBench", g_rig);
}
