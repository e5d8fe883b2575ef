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
// in MiB after the first and the last session and the growth between them; "held_rss_MiB" and
// "held_pixmap_MiB", what the program holds 13 s after its first session more than before it
// (resident memory, and the bytes of its X pixmaps as the server's X-Resource counts them);
// "visible_first_ms", the hot key to the panels of the first session, 3 s after the program came up;
// "visible_after_idle_ms", the hot key to the panels of the session that follows those 13 s;
// "held_after_run_rss_MiB" and "held_after_run_pixmap_MiB", the same 15 s after the last session.
//
// The first session after a start (4K): ten fresh starts, each on a desk of its own, the hot key
// 3 s or 6 s after the program came up; the hot key to the panels, min, median and max.
//
// The peer pair (4K): the same desk with `flameshot gui` beside our program, sessions of the two
// alternating; each is a drag selection and its copy key (Return for ours, Ctrl+C for
// Flameshot), timed from the key event to the unmap of the windows up at the key ("gone") and to
// the desktop's pixels back ("desktop"), min, median and max of each side and the ratio of the
// medians (ours over Flameshot's). The copy key comes 100 ms after the drag's release (the
// toolbar up), or 2 ms after it, as a quick user presses it while the end of the drag is still
// being drawn; the quick case runs at 1080p too.

#include "BenchDesktop.h"
#include "BenchFlameshot.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Platform/Core/UserDefaults.h"

#include <benchmark/benchmark.h>

#include <xcb/res.h>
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
#include <iterator>
#include <memory>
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
    // Windows mapped from now on are the session's, but for those up now: the program hides its own
    // windows around a freeze and shows them again, which makes them no part of the session.
    void forgetWindows()
    {
        takeEvents();
        m_mapped.clear();
        m_upBefore.clear();
        auto* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, m_root), nullptr);
        if (!tree)
            return;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
            auto* a = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, children[i]), nullptr);
            if (a && a->map_state != XCB_MAP_STATE_UNMAPPED)
                m_upBefore.insert(children[i]);
            std::free(a);
        }
        std::free(tree);
    }
    // The windows mapped since forgetWindows() and still mapped, but for those up then.
    std::set<xcb_window_t> mappedWindows()
    {
        takeEvents();
        std::set<xcb_window_t> session;
        std::ranges::set_difference(m_mapped, m_upBefore, std::inserter(session, session.end()));
        return session;
    }
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    // The bytes of the pixmaps of every X client of the process, as X-Resource counts them; -1
    // when the server cannot tell.
    double pixmapBytes(qint64 pid)
    {
        xcb_res_client_id_spec_t all {XCB_NONE, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        auto* ids = xcb_res_query_client_ids_reply(m_c, xcb_res_query_client_ids(m_c, 1, &all), nullptr);
        if (!ids)
            return -1;
        double bytes = 0;
        for (auto it = xcb_res_query_client_ids_ids_iterator(ids); it.rem; xcb_res_client_id_value_next(&it)) {
            if (xcb_res_client_id_value_value_length(it.data) < 1 || qint64(*xcb_res_client_id_value_value(it.data)) != pid)
                continue;
            auto* r = xcb_res_query_client_pixmap_bytes_reply(m_c, xcb_res_query_client_pixmap_bytes(m_c, it.data->spec.client), nullptr);
            if (r)
                bytes += double(r->bytes) + double(r->bytes_overflow) * 4294967296.0;
            std::free(r);
        }
        std::free(ids);
        return bytes;
    }
    // A window's name, class and owning process, for the bench's own report.
    QString describe(xcb_window_t window)
    {
        const auto property = [&](xcb_atom_t atom) {
            auto* r = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, atom, XCB_ATOM_STRING, 0, 256), nullptr);
            QByteArray value
                = r ? QByteArray(static_cast<const char*>(xcb_get_property_value(r)), xcb_get_property_value_length(r)) : QByteArray();
            std::free(r);
            return QString::fromLatin1(value.replace('\0', ' ').trimmed());
        };
        xcb_res_client_id_spec_t spec {window, XCB_RES_CLIENT_ID_MASK_LOCAL_CLIENT_PID};
        auto* ids = xcb_res_query_client_ids_reply(m_c, xcb_res_query_client_ids(m_c, 1, &spec), nullptr);
        qint64 pid = -1;
        if (ids) {
            auto it = xcb_res_query_client_ids_ids_iterator(ids);
            if (it.rem && xcb_res_client_id_value_value_length(it.data) > 0)
                pid = *xcb_res_client_id_value_value(it.data);
            std::free(ids);
        }
        auto* geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, window), nullptr);
        const QString size = geometry
            ? QStringLiteral("%1x%2+%3+%4").arg(geometry->width).arg(geometry->height).arg(geometry->x).arg(geometry->y)
            : QString();
        std::free(geometry);
        return QStringLiteral("0x%1 \"%2\" (%3) %4 pid %5")
            .arg(window, 0, 16)
            .arg(property(XCB_ATOM_WM_NAME), property(XCB_ATOM_WM_CLASS), size)
            .arg(pid);
    }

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
    std::set<xcb_window_t> m_mapped, m_upBefore;
};

// Where a session presses and drags on a screen of `size`: the mode bar of the selecting phase
// shows at the top centre; the dim covers `outside` once an area is selected.
struct SessionPlaces {
    explicit SessionPlaces(QSize size)
        : modeBarStrip(size.width() / 2 - 200, 0, 400, 80)
        , outside(size.width() / 8, size.height() / 2)
        , dragFrom(size.width() * 3 / 10, size.height() * 3 / 10)
        , dragTo(size.width() * 6 / 10, size.height() * 6 / 10)
        , rest(size.width() / 2, size.height() * 3 / 4)
    {
    }
    QRect modeBarStrip;
    QPoint outside, dragFrom, dragTo, rest;
};

struct SessionTimes {
    double visible = -1, gone = -1, desktopBack = -1;
    std::vector<xcb_window_t> left; // windows up at the key still mapped with the desktop back
};

// From the key that ends a session (`finish`, pressed with the clock started) until the windows up
// then are unmapped and the desktop's pixels are back: empty with `failure` set when they stay.
std::optional<SessionTimes> untilGone(User& user, const SessionPlaces& at, const QByteArray& desktopStrip, uint32_t desktopOutside,
    const std::function<void()>& finish, const char*& failure)
{
    const std::set<xcb_window_t> panels = user.mappedWindows();
    if (panels.empty()) {
        failure = "the session mapped no window of its own";
        return std::nullopt;
    }
    SessionTimes times;
    const auto panelsUp = [&] {
        const std::set<xcb_window_t> now = user.mappedWindows();
        std::vector<xcb_window_t> up;
        std::ranges::copy_if(panels, std::back_inserter(up), [&](xcb_window_t w) { return now.contains(w); });
        return up;
    };
    QElapsedTimer timer;
    timer.start();
    finish();
    // Gone: the last of the windows up at the key unmapped (a notice shown after it is not one).
    if (!benchWaitFor(
            [&] {
                if (times.gone < 0 && panelsUp().empty())
                    times.gone = timer.nsecsElapsed() / 1e6;
                return user.pixel(at.outside) == desktopOutside && user.pixels(at.modeBarStrip) == desktopStrip;
            },
            10000)) {
        failure = "the panels stayed";
        return std::nullopt;
    }
    times.desktopBack = timer.nsecsElapsed() / 1e6;
    times.left = panelsUp();
    if (times.gone < 0)
        times.gone = times.desktopBack;
    return times;
}

// The copy key `keyDelayMs` after the drag's release: a quick one comes before the end of the
// drag is on screen; a slow one waits for the dim and then for the toolbar.
constexpr int slowKeyDelayMs = 100;

// One in-place session of ours up to its Return: the hot key, the frozen panels, a drag
// selection, then Return; the copy is not waited for.
std::optional<SessionTimes> ourSession(User& user, const SessionPlaces& at, uint8_t areaKey, const char*& failure,
    int keyDelayMs = slowKeyDelayMs)
{
    constexpr uint8_t control = 37, shift = 50, returnKey = 36;
    user.move(at.rest);
    const QByteArray desktopStrip = user.pixels(at.modeBarStrip);
    const uint32_t desktopOutside = user.pixel(at.outside);
    user.forgetWindows();

    QElapsedTimer timer;
    timer.start();
    user.keys({control, shift, areaKey});
    if (!benchWaitFor([&] { return user.pixels(at.modeBarStrip) != desktopStrip; }, 10000)) {
        failure = "the panels never showed";
        return std::nullopt;
    }
    const double shown = timer.nsecsElapsed() / 1e6;

    user.drag(at.dragFrom, at.dragTo);
    if (keyDelayMs >= slowKeyDelayMs && !benchWaitFor([&] { return user.pixel(at.outside) != desktopOutside; }, 10000)) {
        failure = "the drag selected nothing";
        return std::nullopt;
    }
    QThread::msleep(keyDelayMs); // slow: the toolbar and the tools are up
    std::optional<SessionTimes> times = untilGone(
        user, at, desktopStrip, desktopOutside, [&] { user.keys({returnKey}); }, failure);
    if (times)
        times->visible = shown;
    return times;
}

// The settings of a desk for our sessions: the area hot key, the dim over the whole frozen screen
// until a drag whatever lies under the pointer, and the feature introduction seen (its window
// would be hidden around each freeze and shown again, and stay up past every session).
void sessionSettings(UserDefaults& defaults)
{
    defaults.set(u"seenFeatureCampaigns"_s, QVariantList {u"smart_element_capture"_s});
    defaults.set(u"shortcuts.ovetDefaults.v1"_s, true);
    defaults.set(u"areaShortcut"_s, ShortcutConfig::defaultArea.toJson());
    defaults.set(u"dadevoviza.autoDetectWindowUnderCursor"_s, false);
    defaults.set(u"dadevoviza.showMagnifierByDefault"_s, false);
}

void reportWindowsLeft(User& user, const std::vector<xcb_window_t>& left)
{
    for (const xcb_window_t window : left)
        std::fprintf(stderr, "window up at the key still mapped with the desktop back: %s\n", qPrintable(user.describe(window)));
}

void inPlaceCopySessions(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    BenchDesk desk({.size = size, .tray = true, .readyLogLine = u"Registered shortcut area"_s, .settings = sessionSettings});
    if (const QString failure = desk.start(); !failure.isEmpty()) {
        state.SkipWithError(failure.toStdString().c_str());
        return;
    }
    User user(desk.display());
    const uint8_t a = KeyCodeMapping::xKeycode(ShortcutConfig::defaultArea.keyCode).value_or(38);
    const SessionPlaces at(size);

    std::vector<double> visible, gone, desktopBack, copied;
    size_t windowsLeft = 0;  // the most windows up at Return still mapped once the desktop was back
    double rssFirst = -1, rssLast = -1;
    const double rssBefore = residentMiB(desk.programPid()), pixmapsBefore = user.pixmapBytes(desk.programPid());
    double heldRss = -1, heldPixmaps = -1;
    double visibleAfterIdle = -1; // the second session, 13 s after the first
    int sessions = 0;
    for (auto _ : state) {
        const int copiesBefore = int(desk.log().count(u"Bitmap written to clipboard"_s));
        const char* failure = nullptr;
        const std::optional<SessionTimes> times = ourSession(user, at, a, failure);
        if (!times) {
            state.SkipWithError(failure);
            return;
        }
        state.SetIterationTime(times->visible / 1000);
        visible.push_back(times->visible);
        if (sessions == 1)
            visibleAfterIdle = times->visible;
        gone.push_back(times->gone);
        desktopBack.push_back(times->desktopBack);
        if (times->left.size() > windowsLeft)
            reportWindowsLeft(user, times->left);
        windowsLeft = std::max(windowsLeft, times->left.size());
        QElapsedTimer sinceReturn;
        sinceReturn.start();
        if (!benchWaitFor([&] { return desk.log().count(u"Bitmap written to clipboard"_s) > copiesBefore; }, 10000)) {
            state.SkipWithError("nothing reached the clipboard");
            return;
        }
        copied.push_back(times->desktopBack + sinceReturn.nsecsElapsed() / 1e6); // the log is polled: an upper bound

        ++sessions;
        if (sessions == 1) {
            QThread::msleep(13000);
            heldRss = residentMiB(desk.programPid()) - rssBefore;
            heldPixmaps = (user.pixmapBytes(desk.programPid()) - pixmapsBefore) / (1024.0 * 1024.0);
        } else {
            QThread::msleep(200);
        }
        const double rss = residentMiB(desk.programPid());
        if (sessions == 1)
            rssFirst = rss;
        rssLast = rss;
    }
    state.counters["visible_ms"] = median(visible);
    state.counters["visible_first_ms"] = visible.empty() ? -1 : visible.front();
    state.counters["visible_after_idle_ms"] = visibleAfterIdle;
    state.counters["gone_ms"] = median(gone);
    state.counters["desktop_ms"] = median(desktopBack);
    state.counters["copied_ms"] = median(copied);
    state.counters["rss_first_MiB"] = rssFirst;
    state.counters["rss_last_MiB"] = rssLast;
    state.counters["rss_growth_MiB"] = rssLast - rssFirst;
    state.counters["held_rss_MiB"] = heldRss;
    state.counters["held_pixmap_MiB"] = heldPixmaps;
    // The run over: what the program still holds once it has been idle for 15 s.
    QThread::msleep(15000);
    state.counters["held_after_run_rss_MiB"] = residentMiB(desk.programPid()) - rssBefore;
    state.counters["held_after_run_pixmap_MiB"] = (user.pixmapBytes(desk.programPid()) - pixmapsBefore) / (1024.0 * 1024.0);
    state.counters["sessions"] = sessions;
    state.counters["windows_left"] = double(windowsLeft);
}

// Flameshot's session up to its copy key: `flameshot gui` (to its own resident instance), its
// window up and painted, the same drag selection, then Ctrl+C.
std::optional<SessionTimes> flameshotSession(User& user, const SessionPlaces& at, const QString& flameshot,
    const QProcessEnvironment& env, const char*& failure, int& lostRequests, int keyDelayMs = slowKeyDelayMs)
{
    constexpr uint8_t control = 37, c = 54;
    user.move(at.rest);
    const QByteArray desktopStrip = user.pixels(at.modeBarStrip);
    const uint32_t desktopOutside = user.pixel(at.outside);
    user.forgetWindows();
    // Now and then Flameshot's daemon shows nothing for a `flameshot gui` request, its process
    // still running; the request is made once more and counted. Only the copy key is timed.
    std::vector<std::unique_ptr<QProcess>> requests;
    bool shown = false;
    for (int request = 0; request < 2 && !shown; ++request) {
        lostRequests += request;
        auto& gui = *requests.emplace_back(std::make_unique<QProcess>());
        gui.setProcessEnvironment(env);
        gui.setStandardOutputFile(QProcess::nullDevice());
        gui.setStandardErrorFile(QProcess::nullDevice());
        gui.start(flameshot, {u"gui"_s});
        shown = benchWaitFor([&] { return !user.mappedWindows().empty() && user.pixel(at.outside) != desktopOutside; }, 5000);
    }
    if (!shown) {
        failure = "flameshot's window never showed";
        return std::nullopt;
    }
    QThread::msleep(300); // its help text and the dim are up
    user.drag(at.dragFrom, at.dragTo);
    QThread::msleep(keyDelayMs);
    std::optional<SessionTimes> times = untilGone(
        user, at, desktopStrip, desktopOutside,
        [&] {
            user.keys({control, c});
        },
        failure);
    for (const std::unique_ptr<QProcess>& gui : requests)
        if (!gui->waitForFinished(5000))
            gui->kill();
    return times;
}

void statistics(benchmark::State& state, const char* side, std::vector<double> values)
{
    if (values.empty())
        return;
    std::sort(values.begin(), values.end());
    state.counters[std::string(side) + "_min_ms"] = values.front();
    state.counters[std::string(side) + "_median_ms"] = values[values.size() / 2];
    state.counters[std::string(side) + "_max_ms"] = values.back();
}

// The first session of a fresh start, `range(2)` ms after the program's ready line: each iteration
// a desk of its own, the program started anew, one session up to its Return. Iteration time: the
// hot key to the panels; min, median and max of them as counters.
void firstSessionAfterStart(benchmark::State& state)
{
    const QSize size(int(state.range(0)), int(state.range(1)));
    const SessionPlaces at(size);
    std::vector<double> visible;
    for (auto _ : state) {
        BenchDesk desk({.size = size,
                        .tray = true,
                        .readyLogLine = u"Registered shortcut area"_s,
                        .settings = sessionSettings,
                        .settleMs = int(state.range(2))});
        if (const QString failure = desk.start(); !failure.isEmpty()) {
            state.SkipWithError(failure.toStdString().c_str());
            return;
        }
        User user(desk.display());
        const uint8_t a = KeyCodeMapping::xKeycode(ShortcutConfig::defaultArea.keyCode).value_or(38);
        const char* failure = nullptr;
        const std::optional<SessionTimes> times = ourSession(user, at, a, failure);
        if (!times) {
            state.SkipWithError(failure);
            return;
        }
        state.SetIterationTime(times->visible / 1000);
        visible.push_back(times->visible);
    }
    statistics(state, "visible", visible);
}

// Our Return and Flameshot's Ctrl+C to the windows gone, on one desk, the sides alternating and
// each starting every other round; the key `range(2)` ms after the drag's release.
void returnUntilGoneBesideFlameshot(benchmark::State& state)
{
    const QString flameshot = QStandardPaths::findExecutable(u"flameshot"_s);
    if (flameshot.isEmpty()) {
        state.SkipWithError("flameshot is not installed (apt-get install flameshot)");
        return;
    }
    const QSize size(int(state.range(0)), int(state.range(1)));
    const int keyDelayMs = int(state.range(2));
    BenchDesk desk({.size = size, .tray = true, .readyLogLine = u"Registered shortcut area"_s, .settings = sessionSettings});
    if (const QString failure = desk.start(); !failure.isEmpty()) {
        state.SkipWithError(failure.toStdString().c_str());
        return;
    }
    if (!seedFlameshotSettings(desk.home() + u"/.config"_s)) {
        state.SkipWithError("flameshot's settings could not be written");
        return;
    }
    QProcess daemon;
    daemon.setProcessEnvironment(desk.environment());
    daemon.setStandardOutputFile(QProcess::nullDevice());
    daemon.setStandardErrorFile(QProcess::nullDevice());
    daemon.start(flameshot, {});
    if (!daemon.waitForStarted()) {
        state.SkipWithError("flameshot did not start");
        return;
    }
    QThread::msleep(2000);
    User user(desk.display());
    const uint8_t a = KeyCodeMapping::xKeycode(ShortcutConfig::defaultArea.keyCode).value_or(38);
    const SessionPlaces at(size);
    std::vector<double> ours, theirs, oursDesktop, theirsDesktop;
    int round = 0, lostRequests = 0;
    for (auto _ : state) {
        const char* failure = nullptr;
        std::optional<SessionTimes> our, their;
        for (int side = 0; side < 2 && !failure; ++side) {
            if ((side == 0) == (round % 2 == 0))
                our = ourSession(user, at, a, failure, keyDelayMs);
            else
                their = flameshotSession(user, at, flameshot, desk.environment(), failure, lostRequests, keyDelayMs);
            QThread::msleep(300); // the copy and the sound behind it are done
        }
        if (failure || !our || !their) {
            state.SkipWithError(failure ? failure : "a session failed");
            break;
        }
        state.SetIterationTime(our->gone / 1000);
        ours.push_back(our->gone);
        theirs.push_back(their->gone);
        oursDesktop.push_back(our->desktopBack);
        theirsDesktop.push_back(their->desktopBack);
        ++round;
    }
    daemon.terminate();
    if (!daemon.waitForFinished(5000))
        daemon.kill();
    statistics(state, "ours_gone", ours);
    statistics(state, "flameshot_gone", theirs);
    state.counters["flameshot_requests_made_again"] = lostRequests;
    statistics(state, "ours_desktop", oursDesktop);
    statistics(state, "flameshot_desktop", theirsDesktop);
    if (!ours.empty() && !theirs.empty()) {
        state.counters["gone_median_ratio"] = median(ours) / median(theirs);
        state.counters["desktop_median_ratio"] = median(oursDesktop) / median(theirsDesktop);
    }
}

} // namespace

BENCHMARK(inPlaceCopySessions)->ArgNames({"width", "height"})->Args({1920, 1080})->Args({3840, 2160})->Iterations(40)
    ->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(firstSessionAfterStart)
    ->ArgNames({"width", "height", "settle_ms"})
    ->Args({3840, 2160, 3000})
    ->Args({3840, 2160, 6000})
    ->Iterations(10)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(returnUntilGoneBesideFlameshot)
    ->ArgNames({"width", "height", "key_ms"})
    ->Args({3840, 2160, slowKeyDelayMs})
    ->Args({3840, 2160, 2})
    ->Args({1920, 1080, 2})
    ->Iterations(20)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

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
