// In-place annotation as the user runs it: the resident program on an X server of the bench's
// own, showing the desktop screenshot (mirrored tile by tile on larger screens). Each session is
// the area hot key (Ctrl+Shift+A, through XTest), the frozen panels on screen, a drag selection,
// Return, the panels gone and the image on the clipboard; forty sessions a size, so the resident
// memory over forty copy sessions is read too.
//
// Iteration time: hot key to the panels on screen (the first pixel of the dimmed frozen frame
// read back from the server: the mode bar over the frozen frame). Counters, medians in
// milliseconds: "visible_ms" (the same), "gone_ms" (Return to the unmap of the last of the
// session's windows up at Return; where some stay mapped, the desktop's pixels back),
// "desktop_ms" (Return to the desktop's pixels read back again, which includes the desktop
// program's repaint), "copied_ms" (Return to the program's log of the clipboard write);
// "windows_left" (the most of those windows still mapped with the desktop back); resident memory
// in MiB after the first and the last session and the growth between them.

#include "BenchDesktop.h"
#include "Platform/KeyCodeMapping.h"
#include "Platform/ShortcutConfig.h"
#include "Platform/UserDefaults.h"

#include <benchmark/benchmark.h>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRasterWindow>
#include <QScreen>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <set>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

double median(std::vector<double> values)
{
    if (values.empty())
        return -1;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The user's side: XTest input, root pixels read back, the maps and unmaps of the root's children
// (the panels are override-redirect windows).
class User {
public:
    explicit User(const QString& display)
    {
        m_c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, m_root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(m_c);
    }
    ~User() { xcb_disconnect(m_c); }

    uint32_t pixel(QPoint at)
    {
        auto* r = xcb_get_image_reply(m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(at.x()), int16_t(at.y()), 1, 1, ~0u),
                                      nullptr);
        uint32_t value = 0;
        if (r && xcb_get_image_data_length(r) >= 4)
            std::memcpy(&value, xcb_get_image_data(r), 4);
        std::free(r);
        return value & 0xffffff;
    }
    // The pixels of a root rectangle as the server shows them now.
    QByteArray pixels(const QRect& area)
    {
        auto* r = xcb_get_image_reply(m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(area.x()), int16_t(area.y()),
                                                         uint16_t(area.width()), uint16_t(area.height()), ~0u),
                                      nullptr);
        QByteArray bytes = r ? QByteArray(reinterpret_cast<const char*>(xcb_get_image_data(r)), xcb_get_image_data_length(r)) : QByteArray();
        std::free(r);
        return bytes;
    }
    void keys(std::initializer_list<uint8_t> held)
    {
        for (const uint8_t k : held)
            xcb_test_fake_input(m_c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        for (auto it = std::rbegin(held); it != std::rend(held); ++it)
            xcb_test_fake_input(m_c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
    }
    void move(QPoint to)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(to.x()), int16_t(to.y()), 0);
        sync();
    }
    void drag(QPoint from, QPoint to)
    {
        move(from);
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
        for (int step = 1; step <= 8; ++step) {
            move(from + (to - from) * step / 8);
            QThread::msleep(4);
        }
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
    }
    // Windows mapped from now on are the session's.
    void forgetWindows()
    {
        takeEvents();
        m_mapped.clear();
    }
    // The windows mapped since forgetWindows() and still mapped.
    std::set<xcb_window_t> mappedWindows()
    {
        takeEvents();
        return m_mapped;
    }
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

private:
    void takeEvents()
    {
        while (xcb_generic_event_t* e = xcb_poll_for_event(m_c)) {
            const uint8_t type = e->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY)
                m_mapped.insert(reinterpret_cast<xcb_map_notify_event_t*>(e)->window);
            else if (type == XCB_UNMAP_NOTIFY)
                m_mapped.erase(reinterpret_cast<xcb_unmap_notify_event_t*>(e)->window);
            else if (type == XCB_DESTROY_NOTIFY)
                m_mapped.erase(reinterpret_cast<xcb_destroy_notify_event_t*>(e)->window);
            std::free(e);
        }
    }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
    std::set<xcb_window_t> m_mapped;
};

void inPlaceCopySessions(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    BenchDesk desk({.size = size, .readyLogLine = u"Registered shortcut area"_s, .settings = [](UserDefaults& defaults) {
                        defaults.set(u"shortcuts.ovetDefaults.v1"_s, true);
                        defaults.set(u"areaShortcut"_s, ShortcutConfig::defaultArea.toJson());
                        // The dim covers the whole frozen screen until a drag, whatever lies under the pointer.
                        defaults.set(u"dadevoviza.autoDetectWindowUnderCursor"_s, false);
                        defaults.set(u"dadevoviza.showMagnifierByDefault"_s, false);
                    }});
    if (const QString failure = desk.start(); !failure.isEmpty()) {
        state.SkipWithError(failure.toStdString().c_str());
        return;
    }
    User user(desk.display());
    const uint8_t a = KeyCodeMapping::xKeycode(ShortcutConfig::defaultArea.keyCode).value_or(38);
    constexpr uint8_t control = 37, shift = 50, returnKey = 36;
    // The mode bar of the selecting phase shows at the top centre of the display; the dim covers
    // `outside` once an area is selected.
    const QRect modeBarStrip(size.width() / 2 - 200, 0, 400, 80);
    const QPoint outside(size.width() / 8, size.height() / 2);
    const QPoint dragFrom(size.width() * 3 / 10, size.height() * 3 / 10), dragTo(size.width() * 6 / 10, size.height() * 6 / 10);

    std::vector<double> visible, gone, desktopBack, copied;
    size_t windowsLeft = 0;  // the most windows up at Return still mapped once the desktop was back
    double rssFirst = -1, rssLast = -1;
    int sessions = 0;
    for (auto _ : state) {
        user.move(QPoint(size.width() / 2, size.height() * 3 / 4));
        const QByteArray desktopStrip = user.pixels(modeBarStrip);
        const uint32_t desktopOutside = user.pixel(outside);
        user.forgetWindows();

        QElapsedTimer timer;
        timer.start();
        user.keys({control, shift, a});
        if (!benchWaitFor([&] { return user.pixels(modeBarStrip) != desktopStrip; }, 10000)) {
            state.SkipWithError("the panels never showed");
            return;
        }
        const double shown = timer.nsecsElapsed() / 1e6;
        state.SetIterationTime(shown / 1000);
        visible.push_back(shown);

        user.drag(dragFrom, dragTo);
        if (!benchWaitFor([&] { return user.pixel(outside) != desktopOutside; }, 10000)) {
            state.SkipWithError("the drag selected nothing");
            return;
        }
        QThread::msleep(100);  // the toolbar and the tools are up
        const std::set<xcb_window_t> panels = user.mappedWindows();
        if (panels.empty()) {
            state.SkipWithError("the session mapped no window of its own");
            return;
        }
        const int copiesBefore = int(desk.log().count(u"Bitmap written to clipboard"_s));

        timer.restart();
        user.keys({returnKey});
        // Gone: the last of the windows up at Return unmapped (a notice shown after it is not one).
        const auto panelsUp = [&] {
            const std::set<xcb_window_t> now = user.mappedWindows();
            return size_t(std::ranges::count_if(panels, [&](xcb_window_t w) { return now.contains(w); }));
        };
        double unmapped = -1;
        if (!benchWaitFor([&] {
                if (unmapped < 0 && panelsUp() == 0)
                    unmapped = timer.nsecsElapsed() / 1e6;
                return user.pixel(outside) == desktopOutside && user.pixels(modeBarStrip) == desktopStrip;
            }, 10000)) {
            state.SkipWithError("the panels stayed");
            return;
        }
        desktopBack.push_back(timer.nsecsElapsed() / 1e6);
        windowsLeft = std::max(windowsLeft, panelsUp());
        if (unmapped < 0)
            unmapped = desktopBack.back();
        gone.push_back(unmapped);
        if (!benchWaitFor([&] { return desk.log().count(u"Bitmap written to clipboard"_s) > copiesBefore; }, 10000)) {
            state.SkipWithError("nothing reached the clipboard");
            return;
        }
        copied.push_back(timer.nsecsElapsed() / 1e6);  // the log is polled: an upper bound

        ++sessions;
        QThread::msleep(200);
        const double rss = residentMiB(desk.programPid());
        if (sessions == 1)
            rssFirst = rss;
        rssLast = rss;
    }
    state.counters["visible_ms"] = median(visible);
    state.counters["gone_ms"] = median(gone);
    state.counters["desktop_ms"] = median(desktopBack);
    state.counters["copied_ms"] = median(copied);
    state.counters["rss_first_MiB"] = rssFirst;
    state.counters["rss_last_MiB"] = rssLast;
    state.counters["rss_growth_MiB"] = rssLast - rssFirst;
    state.counters["sessions"] = sessions;
    state.counters["windows_left"] = double(windowsLeft);
}

} // namespace

BENCHMARK(inPlaceCopySessions)->ArgNames({"width", "height"})->Args({1920, 1080})->Args({3840, 2160})->Iterations(40)
    ->UseManualTime()->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--show-desktop") == 0)
        return showBenchDesktop(argc, argv);
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(u"Xvfb"_s).isEmpty() || QStandardPaths::findExecutable(u"dbus-daemon"_s).isEmpty()) {
        std::puts("InlineAreaEndToEndBench needs Xvfb and dbus-daemon; skipped.");
        return 0;
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
