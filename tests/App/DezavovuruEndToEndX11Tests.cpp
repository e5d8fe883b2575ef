// The built program, started as a child process in a home, X server and session bus of its own.

#include "Services/Preferences/AfterCaptureAction.h"
#include "Services/Preferences/CaptureType.h"
#include "Features/FeatureIntro/FeatureIntroManager.h"
#include "Features/FeatureIntro/FeatureIntroTracker.h"
#include "Features/Preferences/PreferencesManager.h"
#include "Platform/Desktop/AccessibilityElementFinder.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Desktop/LoginItemService.h"
#include "Platform/Core/UserDefaults.h"
#include "Platform/Text/ZXingBarcodeDetector.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "support/ChildTestSession.h"
#include "support/FakeNotificationServer.h"
#include "support/LogFiles.h"
#include "support/PrivateAccessibilityBus.h"
#include "support/PrivateXServer.h"
#include "support/ProcessSignal.h"
#include "support/TempHome.h"
#include "support/TestLogger.h"
#include "support/TestVideos.h"
#include "support/UnopenableImageFiles.h"
#include "support/X11WindowFixture.h"

#include <QBuffer>
#include <QClipboard>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QGuiApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <QThread>
#include <QUrl>

#include <SQLiteCpp/SQLiteCpp.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <csignal>
#include <sys/stat.h>
#include <functional>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

constexpr uint8_t kReturnKeycode = 36;

// Waits (processing events) until `condition` holds or `timeoutMs` passed.
bool waitFor(const std::function<bool()>& condition, int timeoutMs)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(20);
    }
    return true;
}

// A plain X client on the private server: types with XTest and reads the clipboard.
class Client {
public:
    explicit Client(const QString& display)
    {
        m_c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        m_window = xcb_generate_id(m_c);
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, m_root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, 0, nullptr);
        xcb_flush(m_c);
    }
    ~Client() { xcb_disconnect(m_c); }

    xcb_atom_t atom(const char* name) const
    {
        auto* reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, uint16_t(strlen(name)), name), nullptr);
        const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(reply);
        return a;
    }
    bool selectionOwned(const char* selection) const
    {
        auto* reply = xcb_get_selection_owner_reply(m_c, xcb_get_selection_owner(m_c, atom(selection)), nullptr);
        const bool owned = reply && reply->owner != XCB_WINDOW_NONE;
        free(reply);
        return owned;
    }
    void type(std::initializer_list<uint8_t> keys)
    {
        const std::vector<uint8_t> held(keys);
        for (const uint8_t k : held)
            xcb_test_fake_input(m_c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            xcb_test_fake_input(m_c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }
    // The clipboard converted to `target`: the property's type name and bytes (an INCR transfer
    // answers its type and no bytes). Nothing when the owner refused or did not answer.
    std::optional<std::pair<QByteArray, QByteArray>> clipboard(const char* target)
    {
        const xcb_atom_t property = atom("DZ_E2E_CLIPBOARD");
        xcb_convert_selection(m_c, m_window, atom("CLIPBOARD"), atom(target), property, XCB_CURRENT_TIME);
        xcb_flush(m_c);
        QDeadlineTimer deadline(5000);
        while (!deadline.hasExpired()) {
            xcb_generic_event_t* event = xcb_poll_for_event(m_c);
            if (!event) {
                QThread::msleep(10);
                continue;
            }
            const bool notify = (event->response_type & 0x7f) == XCB_SELECTION_NOTIFY;
            const xcb_atom_t got = notify ? reinterpret_cast<xcb_selection_notify_event_t*>(event)->property : 0;
            free(event);
            if (!notify)
                continue;
            if (got == XCB_ATOM_NONE)
                return std::nullopt;
            auto* reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 1, m_window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 24), nullptr);
            if (!reply)
                return std::nullopt;
            QByteArray bytes(static_cast<const char*>(xcb_get_property_value(reply)),
                             xcb_get_property_value_length(reply));
            const QByteArray typeName = atomName(reply->type);
            free(reply);
            return std::pair{typeName, bytes};
        }
        return std::nullopt;
    }
    QByteArray atomName(xcb_atom_t a) const
    {
        auto* reply = xcb_get_atom_name_reply(m_c, xcb_get_atom_name(m_c, a), nullptr);
        QByteArray name = reply ? QByteArray(xcb_get_atom_name_name(reply), xcb_get_atom_name_name_length(reply)) : QByteArray();
        free(reply);
        return name;
    }
    // The first viewable window (depth first from the root) whose WM_CLASS contains `name` and
    // whose frame, in root coordinates, passes `accept` (told whether the window is top-level).
    std::optional<QRect> findWindow(const QByteArray& name, const std::function<bool(QRect, bool)>& accept) const
    {
        return findWindow(m_root, name, QPoint(), accept);
    }
    // The same window's id.
    uint8_t backingStore(xcb_window_t window) const
    {
        auto* reply = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
        const uint8_t result = reply ? reply->backing_store : uint8_t(XCB_BACKING_STORE_NOT_USEFUL);
        free(reply);
        return result;
    }
    std::optional<xcb_window_t> findWindowId(const QByteArray& name, const std::function<bool(QRect, bool)>& accept) const
    {
        xcb_window_t id = XCB_WINDOW_NONE;
        if (!findWindow(m_root, name, QPoint(), accept, &id))
            return std::nullopt;
        return id;
    }
    // The window with the input focus.
    xcb_window_t inputFocus() const
    {
        auto* reply = xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr);
        const xcb_window_t focus = reply ? reply->focus : xcb_window_t(XCB_WINDOW_NONE);
        free(reply);
        return focus;
    }
    // The window the window manager names active on the root (_NET_ACTIVE_WINDOW).
    xcb_window_t activeWindow() const
    {
        auto* reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, m_root, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW, 0, 1), nullptr);
        xcb_window_t active = XCB_WINDOW_NONE;
        if (reply && xcb_get_property_value_length(reply) >= 4)
            active = *static_cast<const xcb_window_t*>(xcb_get_property_value(reply));
        free(reply);
        return active;
    }
    // The ICCCM state the window manager gave the window (1 normal, 3 iconic), 0 for none.
    uint32_t wmState(xcb_window_t window) const
    {
        const xcb_atom_t wmStateAtom = atom("WM_STATE");
        auto* reply = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, window, wmStateAtom, wmStateAtom, 0, 2), nullptr);
        uint32_t state = 0;
        if (reply && xcb_get_property_value_length(reply) >= 4)
            state = *static_cast<const uint32_t*>(xcb_get_property_value(reply));
        free(reply);
        return state;
    }
    bool isViewable(xcb_window_t window) const
    {
        auto* attributes = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, window), nullptr);
        const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
        free(attributes);
        return viewable;
    }
    void click(QPoint at, uint8_t button)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(at.x()), int16_t(at.y()), 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, button, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, button, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr));
    }

    // Presses the first button at `from`, moves to `to` in `steps` and releases it there.
    void drag(QPoint from, QPoint to, int steps = 10)
    {
        motion(from);
        xcb_test_fake_input(m_c, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
        for (int i = 1; i <= steps; ++i) {
            motion(from + (to - from) * i / steps);
            QThread::msleep(15);
        }
        xcb_test_fake_input(m_c, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
    }
    void motion(QPoint at)
    {
        xcb_test_fake_input(m_c, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, m_root, int16_t(at.x()), int16_t(at.y()), 0);
        sync();
    }
    // Whether another client could take the keyboard now (no grab is held).
    bool keyboardGrabbable()
    {
        auto* reply = xcb_grab_keyboard_reply(
            m_c, xcb_grab_keyboard(m_c, 0, m_root, XCB_CURRENT_TIME, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC), nullptr);
        const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_SUCCESS;
        free(reply);
        if (grabbed)
            xcb_ungrab_keyboard(m_c, XCB_CURRENT_TIME);
        sync();
        return grabbed;
    }
    // The viewable windows of the program with exactly this frame.
    int windowsWithFrame(const QByteArray& name, QRect frame) const
    {
        int count = 0;
        findWindow(name, [&](QRect r, bool) {
            count += r == frame ? 1 : 0;
            return false;
        });
        return count;
    }

    // The screen's pixels in `area` (root coordinates); a null image when it cannot be read.
    QImage grab(QRect area) const
    {
        auto* reply = xcb_get_image_reply(
            m_c, xcb_get_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, m_root, int16_t(area.x()), int16_t(area.y()),
                               uint16_t(area.width()), uint16_t(area.height()), ~0u), nullptr);
        if (!reply)
            return {};
        QImage image;
        if (xcb_get_image_data_length(reply) >= area.width() * area.height() * 4)
            image = QImage(xcb_get_image_data(reply), area.width(), area.height(), area.width() * 4, QImage::Format_RGB32).copy();
        free(reply);
        return image;
    }

    // A window of this client showing `image` at `at` (root coordinates), left alone by the
    // window manager; the server paints it from its background on every exposure.
    xcb_window_t showImage(QPoint at, const QImage& image)
    {
        const QImage pixels = image.convertToFormat(QImage::Format_RGB32);
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const xcb_pixmap_t pixmap = xcb_generate_id(m_c);
        xcb_create_pixmap(m_c, screen->root_depth, pixmap, m_root, uint16_t(pixels.width()), uint16_t(pixels.height()));
        const xcb_gcontext_t gc = xcb_generate_id(m_c);
        xcb_create_gc(m_c, gc, pixmap, 0, nullptr);
        // In bands that stay below the core request size.
        const int rowsPerBand = std::max(1, 200000 / int(pixels.bytesPerLine()));
        for (int y = 0; y < pixels.height(); y += rowsPerBand) {
            const int rows = std::min(rowsPerBand, pixels.height() - y);
            xcb_put_image(m_c, XCB_IMAGE_FORMAT_Z_PIXMAP, pixmap, gc, uint16_t(pixels.width()), uint16_t(rows), 0, int16_t(y), 0,
                          screen->root_depth, uint32_t(rows * pixels.bytesPerLine()), pixels.constScanLine(y));
        }
        const xcb_window_t window = xcb_generate_id(m_c);
        const uint32_t values[] = {pixmap, 1};
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, window, m_root, int16_t(at.x()), int16_t(at.y()), uint16_t(pixels.width()),
                          uint16_t(pixels.height()), 0, XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXMAP | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(m_c, window);
        xcb_free_gc(m_c, gc);
        xcb_free_pixmap(m_c, pixmap);
        sync();
        return window;
    }

    QList<QByteArray> clipboardTargets()
    {
        QList<QByteArray> names;
        if (const auto targets = clipboard("TARGETS")) {
            const auto* atoms = reinterpret_cast<const xcb_atom_t*>(targets->second.constData());
            for (qsizetype i = 0; i < targets->second.size() / qsizetype(sizeof(xcb_atom_t)); ++i)
                names << atomName(atoms[i]);
        }
        return names;
    }

private:
    void sync() { free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    std::optional<QRect> findWindow(xcb_window_t parent, const QByteArray& name, QPoint origin,
                                    const std::function<bool(QRect, bool)>& accept, xcb_window_t* id = nullptr) const
    {
        auto* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, parent), nullptr);
        if (!tree)
            return std::nullopt;
        const xcb_window_t* children = xcb_query_tree_children(tree);
        std::optional<QRect> found;
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i) {
            const xcb_window_t w = children[i];
            auto* attributes = xcb_get_window_attributes_reply(m_c, xcb_get_window_attributes(m_c, w), nullptr);
            auto* geometry = xcb_get_geometry_reply(m_c, xcb_get_geometry(m_c, w), nullptr);
            const bool viewable = attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE;
            const QPoint at = origin + (geometry ? QPoint(geometry->x, geometry->y) : QPoint());
            const QSize size = geometry ? QSize(geometry->width, geometry->height) : QSize();
            free(attributes);
            free(geometry);
            if (!viewable)
                continue;
            auto* wmClass = xcb_get_property_reply(m_c, xcb_get_property(m_c, 0, w, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256), nullptr);
            const QByteArray classes = wmClass ? QByteArray(static_cast<const char*>(xcb_get_property_value(wmClass)),
                                                            xcb_get_property_value_length(wmClass))
                                               : QByteArray();
            free(wmClass);
            if (classes.toLower().contains(name) && accept(QRect(at, size), parent == m_root)) {
                found = QRect(at, size);
                if (id)
                    *id = w;
            } else {
                found = findWindow(w, name, at, accept, id);
            }
        }
        free(tree);
        return found;
    }

    xcb_connection_t* m_c;
    xcb_window_t m_root;
    xcb_window_t m_window;
};

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// The ids of the campaigns the program ships.
QStringList bundledCampaignIds()
{
    QStringList ids;
    if (const auto bytes = FeatureIntroManager::readBundledCampaignFile()) {
        if (const auto root = decodeFeatureIntroRootConfig(*bytes)) {
            for (const FeatureIntroCampaign& campaign : root->campaigns)
                ids << campaign.id;
        }
    }
    return ids;
}

// The built program's surroundings: a temporary home, a private X server with a tray host, and a
// session bus of their own.
struct ProgramSession {
    QString program = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(u"../dezavovuru"_s);
    TempHome home;
    PrivateXServer x;
    std::optional<Client> client;
    QProcessEnvironment env;
    QProcess tray;
    QProcess bus;

    // Fails the calling test (through the asserts) when something cannot start.
    void start()
    {
        ASSERT_TRUE(QFileInfo(program).isExecutable()) << program;
        ASSERT_TRUE(x.isRunning()) << x.failure();
        client.emplace(x.displayName());

        env = home.environment();
        env.insert(u"DISPLAY"_s, x.displayName());
        env.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
        env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0"_s);
        env.remove(u"WAYLAND_DISPLAY"_s);
        // The bundled feature introductions count as shown: their window would take the focus
        // 1.5 s after the start (the test of that clears the list).
        UserDefaults(home.paths().userDefaultsFile()).set(QString(FeatureIntroTracker::storageKey), bundledCampaignIds());

        // A tray host, so the program shows its item there.
        tray.setProcessEnvironment(env);
        tray.start(u"trayer"_s, {u"--edge"_s, u"top"_s, u"--align"_s, u"right"_s, u"--widthtype"_s, u"request"_s, u"--height"_s, u"24"_s});
        ASSERT_TRUE(tray.waitForStarted()) << "trayer is not installed";
        ASSERT_TRUE(waitFor([&] { return client->selectionOwned("_NET_SYSTEM_TRAY_S0"); }, 15000));

        // A session bus of the test's own, with nothing to activate: the program takes its
        // well-known name there, and no desktop service installed on the machine answers it.
        const QString address = startSessionBus(bus, env);
        ASSERT_FALSE(address.isEmpty()) << "dbus-daemon did not start";
        env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, address);
    }

    // A dbus-daemon of the test's own in `bus`; its address, empty when it did not start.
    static QString startSessionBus(QProcess& bus, const QProcessEnvironment& env)
    {
        bus.setProcessEnvironment(env);
        bus.start(u"dbus-daemon"_s, {u"--config-file="_s + QStringLiteral(DZ_SOURCE_DIR "/scripts/test-bus.conf"), u"--nofork"_s, u"--print-address=1"_s});
        if (!bus.waitForStarted() || !waitFor([&] { return bus.canReadLine(); }, 10000))
            return {};
        return QString::fromUtf8(bus.readLine()).trimmed();
    }

    ~ProgramSession()
    {
        bus.terminate();
        bus.waitForFinished();
        tray.terminate();
        tray.waitForFinished();
    }

    void launch(QProcess& app, const QStringList& arguments = {})
    {
        app.setProcessEnvironment(env);
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(program, arguments);
    }

    // Starts the program and waits until its tray item is up.
    void launchToTray(QProcess& app, const QStringList& arguments = {})
    {
        launch(app, arguments);
        ASSERT_TRUE(app.waitForStarted());
        ASSERT_TRUE(waitFor([&] { return log().contains(u"Status bar item initialized"_s); }, 60000)) << log().toStdString();
    }

    // Every log file of the home, oldest day first.
    QString log() const { return logFilesText(home.paths().logs()); }

    // Ends the program with SIGTERM, the normal way out.
    static void terminate(QProcess& app)
    {
        ASSERT_TRUE(signalProcess(app, SIGTERM)) << "the program still runs";
        ASSERT_TRUE(app.waitForFinished(30000));
        EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(app.exitCode(), 0);
    }
};

TEST(DezavovuruEndToEnd, CapturesFromHotKeyTrayMenuAndSecondStartThenEndsNormally)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    TempHome& home = session.home;
    Client& client = *session.client;
    const QString program = session.program;
    QProcessEnvironment& env = session.env;

    // Settings as a user would have them: the full-screen hot key Ctrl+Shift+3, copies to the
    // clipboard after a capture, and a file-name template of one's own.
    {
        UserDefaults defaults(home.paths().userDefaultsFile());
        defaults.set(u"shortcuts.ovetDefaults.v1"_s, true);
        defaults.set(u"fullscreenShortcut"_s, ShortcutConfig::defaultFullscreen.toJson());
        defaults.set(u"dadevoviza.fileNameTemplate"_s, u"e2e-capture"_s);
        defaults.set(u"onboardingCompleted"_s, true);
        QVariantList hidden;
        for (const char* kind : {"captureArea", "scrollingCapture", "captureOCR", "captureAreaAnnotate", "captureApplication",
                                 "captureActiveWindow", "captureSmartElement", "captureObjectCutout", "recordScreen",
                                 "recordApplication", "openAnnotate", "combineImages", "editVideo", "cloudUploads", "openHistory",
                                 "shortcutList", "checkForUpdates"})
            hidden << QString::fromLatin1(kind);
        defaults.set(u"menuBar.hiddenItems"_s, hidden);
        TestLogger preferencesLog;
        PreferencesManager preferences(defaults, preferencesLog);
        preferences.setAction(AfterCaptureAction::copyFile, CaptureType::screenshot, true);
    }

    QProcess app;
    const auto log = [&] { return session.log(); };
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));
    EXPECT_FALSE(log().contains(u"System tray unavailable"_s));
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Registered shortcut fullscreen"_s); }, 10000)) << log().toStdString();

    const QString exportFolder = home.path() + u"/Desktop/Vuro Dezavovuru"_s;
    const QString database = home.paths().applicationSupport() + u"/didorazozavoru.db"_s;
    const auto historyHas = [&](const QString& path) {
        try {
            SQLite::Database db(database.toStdString(), SQLite::OPEN_READONLY);
            SQLite::Statement query(db, R"(SELECT COUNT(*) FROM "captureHistoryRecord" WHERE "filePath" = ?)");
            query.bind(1, path.toStdString());
            return query.executeStep() && query.getColumn(0).getInt() == 1;
        } catch (const std::exception&) {
            return false;
        }
    };
    const auto checkCapture = [&](const QString& fileName, const char* how) {
        const QString path = exportFolder + u'/' + fileName;
        ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(path); }, 30000)) << how << ": " << log().toStdString();
        ASSERT_TRUE(waitFor([&] { return historyHas(path); }, 10000)) << how;
        EXPECT_EQ(QImage(path).size(), QSize(1920, 1080)) << how;
        // The clipboard holds this file: its URL and the image itself.
        ASSERT_TRUE(waitFor([&] {
            const auto uris = client.clipboard("text/uri-list");
            return uris && QString::fromUtf8(uris->second).contains(QUrl::fromLocalFile(path).toString(QUrl::FullyEncoded));
        }, 10000)) << how;
        const QList<QByteArray> targets = client.clipboardTargets();
        EXPECT_TRUE(targets.contains("image/png")) << how;
        const auto png = client.clipboard("image/png");
        ASSERT_TRUE(png) << how;
        EXPECT_TRUE(png->first == "INCR" || png->second.startsWith("\x89PNG")) << how;
    };

    // 1. The full-screen hot key, typed on the X server.
    client.type({37 /* Control_L */, 50 /* Shift_L */, *KeyCodeMapping::xKeycode(ShortcutConfig::defaultFullscreen.keyCode)});
    checkCapture(u"e2e-capture.png"_s, "hot key");

    // 2. The tray menu: a right click on the icon, once the tray host has docked it (a window of
    //    the program inside the host's), opens the menu (with
    //    every entry but Capture Fullscreen hidden, that one comes first); Down and Return choose it.
    std::optional<QRect> icon;
    const auto dockedIcon = [](QRect r, bool topLevel) { return !topLevel && r.width() <= 64; };
    ASSERT_TRUE(waitFor([&] { return (icon = client.findWindow("dezavovuru", dockedIcon)).has_value(); }, 15000));
    client.click(icon->center(), 3);
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Status bar menu opened {event=rightMouseUp}"_s); }, 10000)) << log().toStdString();
    // The menu maps on the next turns of the program's event loop; typing waits for its window.
    ASSERT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", [](QRect r, bool) { return r.width() > 64; }).has_value(); }, 10000));
    client.type({116 /* Down */});
    client.type({36 /* Return */});
    checkCapture(u"e2e-capture_2.png"_s, "tray menu");
    EXPECT_TRUE(log().contains(u"Menu action invoked {action=captureFullscreen}"_s));

    // 3. A second start with the launcher's action hands it to the running copy (ActivateAction
    //    on the session bus) and ends at once.
    QProcess second;
    second.setProcessEnvironment(env);
    second.start(program, {u"--action=captureFullscreen"_s});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    checkCapture(u"e2e-capture_3.png"_s, "second start");
    EXPECT_EQ(app.state(), QProcess::Running);

    //    A link, as the desktop's URL handler passes it, runs the same capture in the running copy;
    //    a link that names nothing is only logged.
    for (const QString& link : {u"DidoRazozavoru://Capture/FullScreen/"_s, u"didorazozavoru://capture/nothing"_s}) {
        QProcess linked;
        linked.setProcessEnvironment(env);
        linked.start(program, {link});
        ASSERT_TRUE(linked.waitForFinished(30000));
        EXPECT_EQ(linked.exitCode(), 0) << link.toStdString();
    }
    checkCapture(u"e2e-capture_4.png"_s, "link");
    EXPECT_TRUE(log().contains(u"Handling deeplink {action=captureFullscreen}"_s));
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Ignored unsupported deeplink {host=capture, path=/nothing, scheme=didorazozavoru}"_s); }, 10000))
        << log().toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);

    // 4. SIGTERM ends it through the shutdown sequence.
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
    EXPECT_TRUE(log().contains(u"App terminated normally"_s));
    UserDefaults after(home.paths().userDefaultsFile());
    EXPECT_EQ(after.boolValue(u"diagnostics.sessionActive"_s), std::optional<bool>(false));
}

// With "open the editor" after a capture, a capture opens an editor window on the new file; Escape
// on an unchanged editor closes it without a question.
TEST(DezavovuruEndToEnd, ACaptureOpensTheEditorOnItsFile)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"dadevoviza.fileNameTemplate"_s, u"e2e-edit"_s);
        defaults.set(u"onboardingCompleted"_s, true);
        TestLogger preferencesLog;
        PreferencesManager preferences(defaults, preferencesLog);
        preferences.setAction(AfterCaptureAction::openAnnotate, CaptureType::screenshot, true);
    }
    QProcess app;
    const auto log = [&] { return session.log(); };
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));

    QProcess second;
    second.setProcessEnvironment(session.env);
    second.start(session.program, {u"--action=captureFullscreen"_s});
    ASSERT_TRUE(second.waitForFinished(30000));
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Annotate window opened for URL e2e-edit.png"_s); }, 30000))
        << log().toStdString();
    EXPECT_TRUE(QFileInfo::exists(session.home.path() + u"/Desktop/Vuro Dezavovuru/e2e-edit.png"_s));
    // The editor is a large window of the program (at least its 800 × 600 minimum), inside the
    // window manager's frame.
    const auto editorWindow = [](QRect r, bool) { return r.width() >= 800 && r.height() >= 600; };
    ASSERT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", editorWindow).has_value(); }, 15000));

    // The window manager gives the new window the focus a moment after it maps: press until the
    // editor hears it.
    ASSERT_TRUE(waitFor(
        [&] {
            client.type({9 /* Escape */});
            return waitFor([&] { return log().contains(u"Annotate window close request via Esc"_s); }, 500);
        },
        15000))
        << log().toStdString();
    EXPECT_TRUE(waitFor([&] { return !client.findWindow("dezavovuru", editorWindow).has_value(); }, 10000));
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

// Files the editor cannot open, given on the command line and handed over by a second start, open
// no editor (so nothing can ever be saved over them): each is refused with a message naming it and
// the reason, a pipe and /dev/zero among them neither hang the program nor fill its memory, and
// every file stays as it was.
TEST(DezavovuruEndToEnd, FilesThatCannotBeOpenedAreShownAndLeftAsTheyAre)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    UserDefaults(session.home.paths().userDefaultsFile()).set(u"onboardingCompleted"_s, true);
    const QString folder = session.home.path() + u"/bad"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    const QList<UnopenableImageFile> files = writeUnopenableImageFiles(folder);
    QStringList paths;
    for (const UnopenableImageFile& file : files)
        paths << file.path;

    QProcess app;
    session.launch(app, paths);
    ASSERT_TRUE(app.waitForStarted());
    const auto failures = [&] { return session.log().split(u'\n').filter(u"Annotate open failed"_s); };
    ASSERT_TRUE(waitFor([&] { return failures().size() == files.size(); }, 60000)) << session.log().toStdString();
    for (const UnopenableImageFile& file : files) {
        const QStringList lines = failures().filter(u"fileName="_s + file.name);
        ASSERT_EQ(lines.size(), 1) << file.name.toStdString();
        EXPECT_TRUE(lines[0].contains(file.reasonPart)) << lines[0].toStdString();
    }
    // The messages are windows of the program's own.
    const auto message = [](QRect r, bool) { return r.width() > 64 && r.height() > 64; };
    EXPECT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", message).has_value(); }, 15000));

    // A second start hands a file over: refused the same way.
    QProcess second;
    second.setProcessEnvironment(session.env);
    second.start(session.program, {files.first().path});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitFor([&] { return failures().size() == files.size() + 1; }, 30000)) << session.log().toStdString();

    EXPECT_FALSE(session.log().contains(u"Annotate window opened"_s)) << session.log().toStdString();
    for (const UnopenableImageFile& file : files)
        EXPECT_TRUE(file.unchanged()) << file.name.toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

// A link of the program's scheme that does not parse, on the command line or handed over by a
// second start, is logged as invalid and goes no further: no link route refuses it, no file opens.
TEST(DezavovuruEndToEnd, ALinkThatDoesNotParseIsDroppedNeverOpened)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    UserDefaults(session.home.paths().userDefaultsFile()).set(u"onboardingCompleted"_s, true);
    const QString link = u"didorazozavoru://../../../../dev/zero"_s;

    QProcess app;
    session.launch(app, {link});
    ASSERT_TRUE(app.waitForStarted());
    const auto warnings = [&] { return session.log().count(u"Received invalid URL event"_s); };
    ASSERT_TRUE(waitFor([&] { return warnings() == 1; }, 60000)) << session.log().toStdString();

    QProcess second;
    second.setProcessEnvironment(session.env);
    second.start(session.program, {u"didorazozavoru://x/%zz"_s});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_TRUE(waitFor([&] { return warnings() == 2; }, 30000)) << session.log().toStdString();

    // Each warning is logged where the link would have been routed, so by now a route would show.
    const QString log = session.log();
    EXPECT_FALSE(log.contains(u"Ignored unsupported deeplink"_s)) << log.toStdString();
    EXPECT_FALSE(log.contains(u"Received open-file request"_s)) << log.toStdString();
    EXPECT_FALSE(log.contains(u"Annotate window opened"_s) || log.contains(u"Annotate open failed"_s)) << log.toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

// A first start as a new user has it: no onboarding done, a configuration file present, the hot
// keys switched off, and Qt's own options on the command line. The first run shows the feature
// tour, which Return finishes; from then on a start shows no window of its own.
TEST(DezavovuruEndToEnd, AFreshStartIsQuietAndKeepsTheUsersSwitches)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"shortcutsEnabled"_s, false);
    }
    const QString configuration = session.home.paths().configurationFile();
    QDir().mkpath(QFileInfo(configuration).absolutePath());
    QFile toml(configuration);
    ASSERT_TRUE(toml.open(QIODevice::WriteOnly));
    toml.write("[general]\nappearance = \"dark\"\n");
    toml.close();

    for (int run = 0; run < 2; ++run) {
        QProcess app;
        ASSERT_NO_FATAL_FAILURE(session.launchToTray(app, {u"-platform"_s, u"xcb"_s}));
        // The tray icon waits at the root until the tray host docks it; once docked, and past the
        // start-up presentation (0.3 s) and the feature introduction (1.5 s later), no window of
        // the program's own, such as a toast, ever shows.
        const auto dockedIcon = [](QRect r, bool topLevel) { return !topLevel && r.width() <= 64; };
        std::optional<xcb_window_t> icon;
        ASSERT_TRUE(waitFor([&] { return (icon = client.findWindowId("dezavovuru", dockedIcon)).has_value(); }, 15000)) << "run " << run;
        // The server keeps its pixels: a window closing over the tray has nothing of ours repaint.
        EXPECT_TRUE(waitFor([&] { return client.backingStore(*icon) == XCB_BACKING_STORE_WHEN_MAPPED; }, 5000));
        if (run == 0) {
            const auto tour = [](QRect r, bool) { return r.size() == QSize(600, 720); };
            ASSERT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", tour).has_value(); }, 15000))
                << session.log().right(3000).toStdString();
            // Return answers "Get Started" once the tour has the focus; a press while it fades changes nothing.
            ASSERT_TRUE(waitFor(
                [&] {
                    client.type({kReturnKeycode});
                    return !client.findWindow("dezavovuru", tour).has_value();
                },
                15000));
            EXPECT_EQ(UserDefaults(session.home.paths().userDefaultsFile()).boolValue(u"onboardingCompleted"_s), true);
        }
        const auto topLevelWindow = [](QRect, bool topLevel) { return topLevel; };
        std::optional<QRect> shown;
        EXPECT_FALSE(waitFor([&] { return (shown = client.findWindow("dezavovuru", topLevelWindow)).has_value(); }, 3000))
            << "run " << run << ": a window at " << shown.value_or(QRect()).x() << "," << shown.value_or(QRect()).y() << " "
            << shown.value_or(QRect()).width() << "x" << shown.value_or(QRect()).height() << "; log: " << session.log().right(3000).toStdString();
        ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
    }

    const QString log = session.log();
    // Each run's entries stand below its own session header, which names the version and build.
    const QStringList lines = log.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().startsWith(u"=== SESSION START"_s)) << lines.first().toStdString();
    EXPECT_EQ(log.count(u"=== SESSION START"_s), 2);
    const qsizetype secondHeader = log.indexOf(u"=== SESSION START"_s, 1);
    EXPECT_EQ(log.lastIndexOf(u"App terminated normally"_s, secondHeader) < secondHeader, true);
    EXPECT_TRUE(log.indexOf(u"App launch sequence started"_s, secondHeader) > secondHeader);
    EXPECT_FALSE(log.contains(u"Vuro Dezavovuru ? (?)"_s)) << log.toStdString();
    EXPECT_TRUE(log.contains(u"Vuro Dezavovuru 0.1.0 ("_s)) << log.toStdString();
    // "-platform xcb" is Qt's, not a file to open.
    EXPECT_FALSE(log.contains(u"Received open-file request"_s)) << log.toStdString();
    // The switched-off hot keys stay off, over both starts.
    EXPECT_FALSE(log.contains(u"Registered shortcut"_s)) << log.toStdString();
    UserDefaults after(session.home.paths().userDefaultsFile());
    EXPECT_EQ(after.boolValue(u"shortcutsEnabled"_s), std::optional<bool>(false));
}

// With the desktop's accessibility bus, a screen reader finds the program's first window through
// the registry, as soon as the program is up: the elements under a point of it are the program's.
TEST(DezavovuruEndToEnd, ScreenReadersFindTheFirstWindow)
{
    const PrivateAccessibilityBus accessibility;
    ASSERT_TRUE(accessibility.isRunning()) << accessibility.failure().toStdString();
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    session.env.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, accessibility.sessionAddress());
    session.env.insert(u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON"_s, u"1"_s);
    QProcess app;
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));
    // A fresh home's first window: the welcome tour.
    const auto tour = [](QRect r, bool) { return r.size() == QSize(600, 720); };
    std::optional<QRect> window;
    ASSERT_TRUE(waitFor([&] { return (window = session.client->findWindow("dezavovuru", tour)).has_value(); }, 15000))
        << session.log().right(3000).toStdString();

    // The finder logs each element of the program's it weighs; none when it reaches no window of the process.
    QStringList weighed;
    auto finder = AccessibilityElementFinder::createAtspi({
        .sessionBusAddress = accessibility.sessionAddress(),
        .callTimeout = std::chrono::milliseconds(2000),
        .lookupDeadline = std::chrono::milliseconds(5000),
        .log = [&](AXInspectorLogLevel, const QString& message, const AXInspectorLogDetails&) { weighed << message; },
    });
    ASSERT_TRUE(finder->isAvailable());
    // The window manager may still move the window after it is first seen: ask at its centre as it is now.
    EXPECT_TRUE(waitFor([&] {
        window = session.client->findWindow("dezavovuru", tour);
        return window && finder->elementFrame({window->center(), int32_t(app.processId())}).has_value() && !weighed.isEmpty();
    }, 20000)) << "the tour never reached the accessibility bus";
    EXPECT_TRUE(std::ranges::any_of(weighed, [](const QString& line) { return line.startsWith(u"isMeaningful(depth: "_s); }))
        << weighed.join(u'\n').toStdString();
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

// config.toml as a pipe, then as a link to /dev/zero: the program starts as usual (tray icon
// docked), says in a toast why the file was not read, ends on SIGTERM and leaves the file alone.
TEST(DezavovuruEndToEnd, AConfigurationFileThatIsNoRegularFileStillStartsAndSaysWhy)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    UserDefaults(session.home.paths().userDefaultsFile()).set(u"onboardingCompleted"_s, true);
    const QString configuration = session.home.paths().configurationFile();
    const QByteArray configurationName = QFile::encodeName(configuration);
    QDir().mkpath(QFileInfo(configuration).absolutePath());

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run == 0 ? "a pipe" : "a link to /dev/zero");
        QFile::remove(configuration);
        if (run == 0)
            ASSERT_EQ(::mkfifo(configurationName.constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(u"/dev/zero"_s, configuration));
        const qsizetype logStart = session.log().size();
        const auto logOfRun = [&] { return session.log().mid(logStart); };
        QProcess app;
        session.launch(app, {});
        ASSERT_TRUE(app.waitForStarted());
        const auto dockedIcon = [](QRect r, bool topLevel) { return !topLevel && r.width() <= 64; };
        ASSERT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", dockedIcon).has_value(); }, 60000))
            << logOfRun().right(3000).toStdString();
        ASSERT_TRUE(waitFor([&] { return logOfRun().contains(u"TOML configuration auto-apply failed"_s); }, 30000))
            << logOfRun().right(3000).toStdString();
        EXPECT_TRUE(logOfRun().contains(u"it is not a regular file"_s)) << logOfRun().right(3000).toStdString();
        // The warning toast: a top-level window of the program's.
        const auto topLevelWindow = [](QRect, bool topLevel) { return topLevel; };
        EXPECT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", topLevelWindow).has_value(); }, 15000));
        ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
        EXPECT_EQ(app.exitCode(), 0);
        EXPECT_TRUE(logOfRun().contains(u"App terminated normally"_s));
        struct stat status{};
        ASSERT_EQ(::lstat(configurationName.constData(), &status), 0);
        EXPECT_TRUE(run == 0 ? S_ISFIFO(status.st_mode) : S_ISLNK(status.st_mode)) << "the file is left as it was";
    }
    QFile::remove(configuration);
}

// The first start past the tour shows the pending feature introduction in a 320 x 420 card of its
// own and counts it as shown; the next start shows none.
TEST(DezavovuruEndToEnd, TheFirstStartShowsTheFeatureIntroductionOnce)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    const QStringList bundled = bundledCampaignIds();
    ASSERT_FALSE(bundled.isEmpty());
    UserDefaults(session.home.paths().userDefaultsFile()).remove(QString(FeatureIntroTracker::storageKey));
    // The introduction waits for a welcome window to close: past the tour, none shows.
    UserDefaults(session.home.paths().userDefaultsFile()).set(u"onboardingCompleted"_s, true);

    const auto card = [](QRect r, bool) { return r.size() == QSize(320, 420); };
    for (int run = 0; run < 2; ++run) {
        QProcess app;
        ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));
        if (run == 0) {
            EXPECT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", card).has_value(); }, 15000))
                << session.log().right(3000).toStdString();
        } else {
            EXPECT_FALSE(waitFor([&] { return client.findWindow("dezavovuru", card).has_value(); }, 3000));
        }
        ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
        UserDefaults after(session.home.paths().userDefaultsFile());
        EXPECT_EQ(after.stringArray(QString(FeatureIntroTracker::storageKey)), QStringList{bundled.first()}) << "run " << run;
    }
}

// The first start after an update drops stored values that still equal former built-in ones, once.
TEST(DezavovuruEndToEnd, TheFirstStartMigratesFormerDefaults)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"onboardingCompleted"_s, true);
        defaults.set(u"playSounds"_s, true);
        defaults.set(u"recording.format"_s, u"mov"_s);
        defaults.set(u"quickAccess.playSounds"_s, false);
    }
    QProcess app;
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));

    UserDefaults after(session.home.paths().userDefaultsFile());
    EXPECT_EQ(after.boolValue(u"migration.ovetDefaults.v1"_s), std::optional<bool>(true));
    EXPECT_FALSE(after.hasStoredValue(u"playSounds"_s));
    EXPECT_FALSE(after.hasStoredValue(u"recording.format"_s));
    EXPECT_EQ(after.boolValue(u"quickAccess.playSounds"_s), std::optional<bool>(false));
}

// A development copy removes an autostart entry that starts it, and leaves the installed copy's.
TEST(DezavovuruEndToEnd, ADevelopmentCopyRemovesOnlyItsOwnAutostartEntry)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"onboardingCompleted"_s, true);
    }
    const QString entry = session.home.paths().configHome() + u"/autostart/com.vuro.dadevoviza.desktop"_s;
    const struct { QString program; bool removed; } cases[] = {
        {u"/usr/bin/dezavovuru"_s, false},
        {QFileInfo(session.program).canonicalFilePath(), true},
    };
    for (const auto& c : cases) {
        const QByteArray contents = "[Desktop Entry]\nType=Application\nExec=" + LoginItemService::execValue(c.program).toUtf8() + "\n";
        session.home.writeFile(u".config/autostart/com.vuro.dadevoviza.desktop"_s, contents);
        QProcess app;
        session.launch(app);
        ASSERT_TRUE(app.waitForStarted());
        ASSERT_TRUE(waitFor([&] { return session.log().count(u"Status bar item initialized"_s) == (c.removed ? 2 : 1); }, 60000))
            << session.log().toStdString();
        ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
        EXPECT_EQ(!QFileInfo::exists(entry), c.removed) << c.program;
        EXPECT_EQ(session.log().contains(u"Unregistered stale non-production login item"_s), c.removed) << c.program;
        if (!c.removed)
            EXPECT_EQ(readAll(entry).toUtf8(), contents);
    }
}

// A second start hands over before it builds anything of the GUI: with no display at all and a
// platform plugin that does not exist (which a GUI application would abort on), it still
// forwards its action, without Qt's options, and ends with success.
TEST(DezavovuruEndToEnd, ASecondStartForwardsWithoutADisplay)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"dadevoviza.fileNameTemplate"_s, u"headless-handover"_s);
        defaults.set(u"onboardingCompleted"_s, true);
    }
    QProcess app;
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));

    QProcessEnvironment headless = session.env;
    headless.remove(u"DISPLAY"_s);
    headless.insert(u"QT_QPA_PLATFORM"_s, u"nowhere"_s);
    QProcess second;
    second.setProcessEnvironment(headless);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(session.program, {u"-platform"_s, u"nowhere"_s, u"--action=captureFullscreen"_s, u"-style"_s, u"fusion"_s});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);

    const QString path = session.home.path() + u"/Desktop/Vuro Dezavovuru/headless-handover.png"_s;
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(path); }, 30000)) << session.log().toStdString();
    // "nowhere" and "fusion" were Qt's values, not files to open.
    EXPECT_FALSE(session.log().contains(u"Received open-file request"_s)) << session.log().toStdString();
    EXPECT_EQ(app.state(), QProcess::Running);
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

// Two starts at the same moment: one becomes the instance, the other hands over and ends.
TEST(DezavovuruEndToEnd, TwoStartsAtOnceLeaveOneInstance)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"onboardingCompleted"_s, true);
    }
    QProcess first;
    QProcess second;
    session.launch(first);
    session.launch(second);
    ASSERT_TRUE(first.waitForStarted());
    ASSERT_TRUE(second.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return first.state() == QProcess::NotRunning || second.state() == QProcess::NotRunning; }, 60000));
    QProcess& ended = first.state() == QProcess::NotRunning ? first : second;
    QProcess& running = &ended == &first ? second : first;
    EXPECT_EQ(ended.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(ended.exitCode(), 0);
    ASSERT_TRUE(waitFor([&] { return session.log().contains(u"Status bar item initialized"_s); }, 60000))
        << session.log().toStdString();
    EXPECT_EQ(running.state(), QProcess::Running);
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(running));
}

// A start that sees another session bus than the running copy of its home (a terminal of another
// session, a sandbox's own bus) neither runs as a second copy nor waits: it hands its request to
// the running copy over the bus that copy wrote down, and ends.
TEST(DezavovuruEndToEnd, AStartOnAnotherSessionBusHandsOverToTheRunningCopyOfItsHome)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"dadevoviza.fileNameTemplate"_s, u"other-bus"_s);
        defaults.set(u"onboardingCompleted"_s, true);
    }
    QProcess app;
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));

    QProcess otherBus;
    QProcessEnvironment elsewhere = session.env;
    const QString otherAddress = ProgramSession::startSessionBus(otherBus, session.env);
    ASSERT_FALSE(otherAddress.isEmpty()) << "dbus-daemon did not start";
    elsewhere.insert(u"DBUS_SESSION_BUS_ADDRESS"_s, otherAddress);
    QProcess second;
    second.setProcessEnvironment(elsewhere);
    second.setProcessChannelMode(QProcess::ForwardedChannels);
    second.start(session.program, {u"--action=captureFullscreen"_s});
    ASSERT_TRUE(second.waitForFinished(30000)) << "the second start did not end";
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0);
    const QString path = session.home.path() + u"/Desktop/Vuro Dezavovuru/other-bus.png"_s;
    EXPECT_TRUE(waitFor([&] { return QFileInfo::exists(path); }, 30000)) << session.log().toStdString();
    EXPECT_EQ(session.log().count(u"Status bar item initialized"_s), 1) << session.log().toStdString();
    otherBus.terminate();
    otherBus.waitForFinished();
    EXPECT_EQ(app.state(), QProcess::Running);
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

// An action started with files opens them in the one window it names, on a first start and
// handed over alike: the picture editor on the images, the video editor on the movie, and no
// empty editor beside them, nor the movie in the picture editor.
TEST(DezavovuruEndToEnd, AnActionWithFilesOpensThemInItsOwnWindowAlone)
{
    if (!TestVideos::available())
        GTEST_SKIP() << "ffmpeg is not installed";
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    UserDefaults(session.home.paths().userDefaultsFile()).set(u"onboardingCompleted"_s, true);
    const QString folder = session.home.path() + u"/files"_s;
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(64, 48, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    ASSERT_TRUE(picture.save(folder + u"/first.png"_s));
    ASSERT_TRUE(picture.save(folder + u"/second.png"_s));
    ASSERT_TRUE(TestVideos::writeFrameCounterVideo(folder + u"/clip.mp4"_s));

    QProcess app;
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app, {u"--action=openAnnotate"_s, folder + u"/first.png"_s}));
    const auto log = [&] { return session.log(); };
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Annotate window opened for URL first.png"_s); }, 30000)) << log().toStdString();

    const auto handOver = [&](const QStringList& arguments) {
        QProcess second;
        second.setProcessEnvironment(session.env);
        second.setWorkingDirectory(folder);
        second.start(session.program, arguments);
        return second.waitForFinished(30000) && second.exitStatus() == QProcess::NormalExit && second.exitCode() == 0;
    };
    ASSERT_TRUE(handOver({u"--action=editVideo"_s, u"clip.mp4"_s}));
    ASSERT_TRUE(waitFor([&] { return log().split(u'\n').filter(u"Opening video editor for URL"_s).filter(u"file=clip.mp4"_s).size() == 1; },
                        30000))
        << log().toStdString();
    ASSERT_TRUE(handOver({u"--action"_s, u"openAnnotate"_s, u"second.png"_s}));
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Annotate window opened for URL second.png"_s); }, 30000)) << log().toStdString();

    const QString text = log();
    EXPECT_FALSE(text.contains(u"Annotate manual window opened"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Opening empty video editor"_s)) << text.toStdString();
    EXPECT_FALSE(text.contains(u"Received open-file request"_s)) << text.toStdString();
    EXPECT_TRUE(text.split(u'\n').filter(u"clip.mp4"_s).filter(u"Annotate"_s).isEmpty()) << text.toStdString();
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

// The default area hot key on two monitors: both freeze, a drag selects, an arrow drawn there,
// Return copies the annotated area, Ctrl+S saves it with its history record, Escape ends every
// phase with the keyboard free again; repeat area takes the stored rectangle again.
TEST(DezavovuruEndToEnd, InPlaceAnnotationOnTwoMonitors)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    X11WindowFixture monitors(session.x.displayName());
    ASSERT_TRUE(monitors.setMonitors({{u"MAIN"_s, QRect(0, 0, 960, 1080)}, {u"SIDE"_s, QRect(960, 0, 960, 1080)}}));
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"shortcuts.ovetDefaults.v1"_s, true);
        defaults.set(u"areaShortcut"_s, ShortcutConfig::defaultArea.toJson());
        defaults.set(u"dadevoviza.fileNameTemplate"_s, u"e2e-inline"_s);
        defaults.set(u"onboardingCompleted"_s, true);
        defaults.set(u"annotate.defaultTool"_s, u"arrow"_s);
        // Bottom-left points on the 1080-point-high main monitor: 150 × 90 at (40, 60) from the top.
        defaults.set(u"dadevoviza.lastAreaRect"_s, QVariantMap{{u"x"_s, 40.0}, {u"y"_s, 930.0}, {u"width"_s, 150.0}, {u"height"_s, 90.0}});
    }
    QProcess app;
    const auto log = [&] { return session.log(); };
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Registered shortcut area"_s); }, 10000)) << log().toStdString();

    const QString exportFolder = session.home.path() + u"/Desktop/Vuro Dezavovuru"_s;
    const QString database = session.home.paths().applicationSupport() + u"/didorazozavoru.db"_s;
    const auto historyHas = [&](const QString& path) {
        try {
            SQLite::Database db(database.toStdString(), SQLite::OPEN_READONLY);
            SQLite::Statement query(db, R"(SELECT COUNT(*) FROM "captureHistoryRecord" WHERE "filePath" = ?)");
            query.bind(1, path.toStdString());
            return query.executeStep() && query.getColumn(0).getInt() == 1;
        } catch (const std::exception&) {
            return false;
        }
    };
    const uint8_t a = *KeyCodeMapping::xKeycode(ShortcutConfig::defaultArea.keyCode);
    int sessions = 0;
    // The hot key, then both monitors frozen under a panel of their own.
    const auto startSession = [&] {
        client.motion(QPoint(600, 500));
        client.type({37 /* Control_L */, 50 /* Shift_L */, a});
        ++sessions;
        ASSERT_TRUE(waitFor([&] { return log().count(u"Inline area annotate snapshots prepared {displayCount=2"_s) == sessions; }, 20000))
            << log().toStdString();
        ASSERT_TRUE(waitFor([&] {
            return client.windowsWithFrame("dezavovuru", QRect(0, 0, 960, 1080)) == 1
                   && client.windowsWithFrame("dezavovuru", QRect(960, 0, 960, 1080)) == 1;
        }, 10000));
        ASSERT_TRUE(waitFor([&] { return !client.keyboardGrabbable(); }, 5000)) << "the session holds the keyboard";
    };
    const auto ended = [&] {
        return waitFor([&] {
            return client.windowsWithFrame("dezavovuru", QRect(0, 0, 960, 1080)) == 0
                   && client.windowsWithFrame("dezavovuru", QRect(960, 0, 960, 1080)) == 0 && client.keyboardGrabbable();
        }, 10000);
    };

    // 1. Select, draw an arrow, Return: the annotated area on the clipboard.
    ASSERT_NO_FATAL_FAILURE(startSession());
    client.drag(QPoint(100, 100), QPoint(300, 220));
    client.drag(QPoint(140, 130), QPoint(260, 190));
    client.type({36 /* Return */});
    ASSERT_TRUE(ended()) << log().toStdString();
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Bitmap written to clipboard"_s); }, 10000)) << log().toStdString();
    const auto png = client.clipboard("image/png");
    ASSERT_TRUE(png && png->second.startsWith("\x89PNG")) << (png ? png->first.toStdString() : "no clipboard");
    const QImage copied = QImage::fromData(png->second, "PNG");
    EXPECT_EQ(copied.size(), QSize(200, 120));
    // The arrow runs from (40, 30) to (160, 90) of the area: its shaft is the arrow's colour.
    int arrowPixels = 0;
    for (int x = 60; x <= 120; ++x) {
        const QColor c = copied.pixelColor(x, 30 + (x - 40) / 2);
        arrowPixels += c.red() > 180 && c.green() < 110 && c.blue() < 110 ? 1 : 0;
    }
    EXPECT_GT(arrowPixels, 40) << "the arrow's pixels are in the copied image";

    // 2. Ctrl+S: the file named by the template, with its history record.
    ASSERT_NO_FATAL_FAILURE(startSession());
    client.drag(QPoint(1000, 200), QPoint(1160, 300));
    client.type({37 /* Control_L */, 39 /* s */});
    const QString saved = exportFolder + u"/e2e-inline.png"_s;
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(saved); }, 20000)) << log().toStdString();
    ASSERT_TRUE(waitFor([&] { return historyHas(saved); }, 10000));
    EXPECT_EQ(QImage(saved).size(), QSize(160, 100));
    ASSERT_TRUE(ended()) << log().toStdString();

    // 3. Escape while selecting and while annotating.
    ASSERT_NO_FATAL_FAILURE(startSession());
    client.type({9 /* Escape */});
    ASSERT_TRUE(ended()) << log().toStdString();
    ASSERT_NO_FATAL_FAILURE(startSession());
    client.drag(QPoint(400, 400), QPoint(700, 600));
    client.type({9 /* Escape */});
    ASSERT_TRUE(ended()) << log().toStdString();
    EXPECT_EQ(log().count(u"Inline area annotate ended {result=Capture was cancelled}"_s), 2);

    // 4. Repeat area: the rectangle stored before, which the in-place screenshots leave as it
    // was, again without a panel.
    client.type({37 /* Control_L */, 50 /* Shift_L */, 133 /* Super_L */,
                 *KeyCodeMapping::xKeycode(ShortcutConfig::defaultRepeatArea.keyCode)});
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Repeat area capture started {rect=150x90}"_s); }, 10000)) << log().toStdString();
    const QString repeated = exportFolder + u"/e2e-inline_2.png"_s;
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(repeated); }, 20000)) << log().toStdString();
    EXPECT_EQ(QImage(repeated).size(), QSize(150, 90));

    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

namespace {

constexpr const char* kClipboardHolderVariable = "DZ_E2E_CLIPBOARD_HOLDER";

bool isNear(QColor a, QColor b)
{
    return std::abs(a.red() - b.red()) <= 6 && std::abs(a.green() - b.green()) <= 6 && std::abs(a.blue() - b.blue()) <= 6;
}

// How many pixels of `image` are within a few steps of `color` on every channel.
int pixelsNear(const QImage& image, QColor color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += isNear(image.pixelColor(x, y), color) ? 1 : 0;
    return count;
}

// The bounding box of the pixels of `image` near `color`; empty when there are none.
QRect areaOf(const QImage& image, QColor color)
{
    QRect area;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (isNear(image.pixelColor(x, y), color))
                area |= QRect(x, y, 1, 1);
    return area;
}

const auto kEditorWindow = [](QRect r, bool) { return r.width() >= 800 && r.height() >= 600; };

} // namespace

// The termination signal of a logout or shutdown ends the program while an editor holds an
// unsaved edit: the shutdown sequence runs, and the edit comes back when the file is opened again.
namespace {

// Runs a second start with `arguments`, which hands them to the running copy and ends.
void handOver(ProgramSession& session, const QStringList& arguments)
{
    QProcess second;
    second.setProcessEnvironment(session.env);
    second.start(session.program, arguments);
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << arguments.join(u' ').toStdString();
}

enum class QuitBy { terminationSignal, trayMenu, quitAction };

// An unsaved edit in an open editor; the program ends on SIGTERM or on the Quit action handed
// over by a second start, without asking, and the next start on the file restores the edit.
void checkTerminationKeepsAnUnsavedEdit(bool compositor, QuitBy quit)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    if (compositor)
        ASSERT_TRUE(session.x.startCompositor());
    Client& client = *session.client;
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"onboardingCompleted"_s, true);
    }
    const QColor imageColor(40, 160, 90);
    const QString image = session.home.path() + u"/Pictures/unsaved.png"_s;
    ASSERT_TRUE(QDir().mkpath(QFileInfo(image).absolutePath()));
    QImage picture(640, 400, QImage::Format_RGB32);
    picture.fill(imageColor);
    ASSERT_TRUE(picture.save(image));
    const auto log = [&] { return session.log(); };

    QProcess app;
    session.launch(app, {image});
    ASSERT_TRUE(app.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Annotate window opened for URL unsaved.png"_s); }, 60000))
        << log().toStdString();
    // The editor window, once it shows at least `minimum` pixels of `color`.
    std::optional<QRect> editor;
    const auto editorShows = [&](QColor color, int minimum) {
        return waitFor([&] {
            editor = client.findWindow("dezavovuru", kEditorWindow);
            return editor && pixelsNear(client.grab(*editor), color) >= minimum;
        }, 15000);
    };
    ASSERT_TRUE(editorShows(imageColor, 40000)) << "the editor shows the image";
    const QRect shown = areaOf(client.grab(*editor), imageColor).translated(editor->topLeft());
    const QPoint center = shown.center();
    const auto centerColor = [&] { return client.grab(QRect(center, QSize(1, 1))).pixelColor(0, 0); };

    // A filled rectangle over the image's centre (its tool's key, F): the edit is not saved.
    client.type({41 /* f */});
    client.drag(center - QPoint(80, 50), center + QPoint(80, 50));
    QColor fill;
    ASSERT_TRUE(waitFor([&] { return pixelsNear(client.grab(QRect(center, QSize(1, 1))), imageColor) == 0; }, 10000))
        << "the rectangle is drawn";
    fill = centerColor();
    ASSERT_GT(pixelsNear(client.grab(*editor), fill), 2000);

    if (quit == QuitBy::terminationSignal) {
        ASSERT_TRUE(signalProcess(app, SIGTERM)) << "the program still runs";
    } else {
        ASSERT_NO_FATAL_FAILURE(handOver(session, {u"--action=quit"_s}));
    }
    ASSERT_TRUE(app.waitForFinished(15000)) << "the program ends without asking: " << log().toStdString();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_TRUE(log().contains(u"App terminated normally"_s)) << log().toStdString();
    EXPECT_EQ(UserDefaults(session.home.paths().userDefaultsFile()).boolValue(u"diagnostics.sessionActive"_s),
              std::optional<bool>(false));
    EXPECT_EQ(QImage(image).pixelColor(320, 200), imageColor) << "the file itself is untouched";

    // The next start on the same file shows the rectangle again.
    QProcess next;
    session.launch(next, {image});
    ASSERT_TRUE(next.waitForStarted());
    ASSERT_TRUE(waitFor([&] { return log().count(u"Annotate window opened for URL unsaved.png"_s) == 2; }, 60000))
        << log().toStdString();
    EXPECT_TRUE(editorShows(fill, 2000)) << "the edit is restored: " << log().toStdString();
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(next));
}

} // namespace

// Application capture as a user starts it, from the launcher while another program's window is
// active and no window of ours was before: A switches to a manual area, the drag captures exactly
// that area, and repeat area takes the same area again.
TEST(DezavovuruEndToEnd, TheAKeyTurnsApplicationCaptureIntoAnAreaWhileAnotherProgramIsActive)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"dadevoviza.fileNameTemplate"_s, u"e2e-application"_s);
        defaults.set(u"onboardingCompleted"_s, true);
    }
    QProcess app;
    const auto log = [&] { return session.log(); };
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));

    // The other program: a framed window under the drag, active, that the user last typed in.
    X11WindowFixture other(session.x.displayName());
    const uint32_t window = other.showManaged(QRect(300, 200, 800, 600), QColor(90, 140, 60), u"Other program"_s);
    ASSERT_TRUE(other.activate(window));
    client.motion(QPoint(700, 500));
    client.type({50 /* Shift_L */});

    const auto runAction = [&](const QString& action) {
        QProcess second;
        second.setProcessEnvironment(session.env);
        second.start(session.program, {u"--action="_s + action});
        ASSERT_TRUE(second.waitForFinished(30000));
        EXPECT_EQ(second.exitCode(), 0);
    };
    ASSERT_NO_FATAL_FAILURE(runAction(u"captureApplication"_s));
    const QRect screen(0, 0, 1920, 1080);
    ASSERT_TRUE(waitFor([&] { return client.windowsWithFrame("dezavovuru", screen) == 1; }, 20000)) << log().toStdString();
    // The overlay holds the keys once it shows: no other client can take the keyboard.
    ASSERT_TRUE(waitFor([&] { return !client.keyboardGrabbable(); }, 10000)) << "the overlay never took the keys";
    // Its keys reach it once the window manager has given it the focus.
    const auto overlay = client.findWindowId("dezavovuru", [&](QRect frame, bool) { return frame == screen; });
    ASSERT_TRUE(overlay);
    ASSERT_TRUE(waitFor([&] { return client.inputFocus() == *overlay; }, 10000)) << "the overlay never took the focus";
    client.type({38 /* a */});
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Area selection interaction mode toggled {mode=manual}"_s); }, 10000))
        << log().toStdString();
    client.drag(QPoint(400, 300), QPoint(800, 600));
    const QString exportFolder = session.home.path() + u"/Desktop/Vuro Dezavovuru"_s;
    const QString captured = exportFolder + u"/e2e-application.png"_s;
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(captured); }, 20000)) << log().toStdString();
    EXPECT_EQ(QImage(captured).size(), QSize(400, 300));
    ASSERT_TRUE(waitFor([&] { return client.windowsWithFrame("dezavovuru", screen) == 0 && client.keyboardGrabbable(); }, 10000))
        << "the overlay is gone and has let the keyboard go";
    EXPECT_TRUE(waitFor([&] { return other.inputFocus() == window; }, 10000)) << "the other program has the keys again";

    ASSERT_NO_FATAL_FAILURE(runAction(u"captureRepeatArea"_s));
    const QString repeated = exportFolder + u"/e2e-application_2.png"_s;
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(repeated); }, 20000)) << log().toStdString();
    EXPECT_EQ(QImage(repeated).size(), QSize(400, 300));

    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

// A capture whose save folder cannot take it, with the after-capture actions a new user has:
// the picture is kept as a temporary capture in the history and on the clipboard, and since no
// window of ours shows, the desktop's notification says why and where.
TEST(DezavovuruEndToEnd, ACaptureTheSaveFolderCannotTakeIsKeptAndTheFailureShown)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    // The save folder lies below a plain file: nothing can be written there, whoever runs this.
    QFile blocker(session.home.path() + u"/blocked"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"dadevoviza.fileNameTemplate"_s, u"e2e-unsaved"_s);
        defaults.set(u"onboardingCompleted"_s, true);
        defaults.set(u"exportLocation"_s, session.home.path() + u"/blocked/Shots"_s);
    }
    // The desktop's notification server, on the program's session bus.
    QDBusConnection bus = QDBusConnection::connectToBus(session.env.value(u"DBUS_SESSION_BUS_ADDRESS"_s), u"e2e-notifications"_s);
    ASSERT_TRUE(bus.isConnected());
    FakeNotificationServer notifications;
    ASSERT_TRUE(bus.registerObject(u"/org/freedesktop/Notifications"_s, &notifications, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(bus.registerService(u"org.freedesktop.Notifications"_s));

    QProcess app;
    const auto log = [&] { return session.log(); };
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));
    QProcess second;
    second.setProcessEnvironment(session.env);
    second.start(session.program, {u"--action=captureFullscreen"_s});
    ASSERT_TRUE(second.waitForFinished(30000));

    const QString kept = session.home.paths().applicationSupport() + u"/Captures/e2e-unsaved.png"_s;
    ASSERT_TRUE(waitFor([&] { return QFileInfo::exists(kept); }, 30000)) << log().toStdString();
    EXPECT_EQ(QImage(kept).size(), QSize(1920, 1080));
    EXPECT_TRUE(log().contains(u"Save failed: Failed to save screenshot: Could not create the save folder: Not a directory"_s));
    const QString message = u"Failed to save screenshot: Could not create the save folder: Not a directory\nIt was kept as the"
                            u" temporary file "_s
        + kept + u" and copied to the clipboard."_s;
    ASSERT_TRUE(waitFor([&] { return !notifications.shown.isEmpty(); }, 10000)) << log().toStdString();
    EXPECT_EQ(notifications.shown.front().summary, u"Screenshot Not Saved"_s);
    EXPECT_EQ(notifications.shown.front().body, message);
    // The history holds the kept file; the clipboard holds the picture.
    const QString database = session.home.paths().applicationSupport() + u"/didorazozavoru.db"_s;
    EXPECT_TRUE(waitFor([&] {
        try {
            SQLite::Database db(database.toStdString(), SQLite::OPEN_READONLY);
            SQLite::Statement query(db, R"(SELECT COUNT(*) FROM "captureHistoryRecord" WHERE "filePath" = ?)");
            query.bind(1, kept.toStdString());
            return query.executeStep() && query.getColumn(0).getInt() == 1;
        } catch (const std::exception&) {
            return false;
        }
    }, 10000));
    EXPECT_TRUE(waitFor([&] { return client.clipboardTargets().contains("image/png"); }, 10000));
    EXPECT_FALSE(QFileInfo::exists(session.home.path() + u"/blocked/Shots"_s));

    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
    bus.unregisterService(u"org.freedesktop.Notifications"_s);
    QDBusConnection::disconnectFromBus(u"e2e-notifications"_s);
}

TEST(DezavovuruEndToEnd, ATerminationSignalKeepsAnEditorsUnsavedEditForTheNextStart)
{
    for (const bool compositor : {false, true}) {
        SCOPED_TRACE(compositor ? "with a compositing manager" : "without a compositing manager");
        checkTerminationKeepsAnUnsavedEdit(compositor, QuitBy::terminationSignal);
    }
}

// Quit is the program's own termination: it ends at once over an editor with unsaved edits,
// which it keeps as the file's session, and asks nothing.
TEST(DezavovuruEndToEnd, QuitEndsTheProgramOverAnEditorsUnsavedEditAndKeepsIt)
{
    checkTerminationKeepsAnUnsavedEdit(false, QuitBy::quitAction);
}

// The same signal while the editor's "Load Clipboard Image?" question waits for an answer.
TEST(DezavovuruEndToEnd, ATerminationSignalEndsTheProgramWhileAQuestionIsOpen)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"onboardingCompleted"_s, true);
    }
    // Another program holds an image on the clipboard until the test is done.
    const QString released = session.home.path() + u"/clipboard-released"_s;
    ChildTestSession holder(session.x, {.variable = kClipboardHolderVariable, .entries = {released},
                                        .testFilter = u"DezavovuruEndToEndClipboardHolder.*"_s});
    ASSERT_EQ(holder.await(u"CLIPBOARD"_s, 0), u"ready"_s);
    const auto log = [&] { return session.log(); };

    QProcess app;
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));
    QProcess second;
    second.setProcessEnvironment(session.env);
    second.start(session.program, {u"--action=openAnnotate"_s});
    ASSERT_TRUE(second.waitForFinished(30000));
    EXPECT_EQ(second.exitCode(), 0) << "the running copy took the request";
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Annotate manual window opened"_s); }, 30000)) << log().toStdString();
    // The question: a small window of the program beside the editor.
    const auto question = [](QRect r, bool) { return r.width() >= 200 && r.width() < 800 && r.height() >= 80 && r.height() < 500; };
    ASSERT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", question).has_value(); }, 15000));
    ASSERT_TRUE(client.findWindow("dezavovuru", kEditorWindow).has_value());

    ASSERT_TRUE(signalProcess(app, SIGTERM)) << "the program still runs";
    EXPECT_TRUE(app.waitForFinished(15000)) << "the program ends on the signal: " << log().toStdString();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_TRUE(log().contains(u"App terminated normally"_s)) << log().toStdString();
    EXPECT_EQ(UserDefaults(session.home.paths().userDefaultsFile()).boolValue(u"diagnostics.sessionActive"_s),
              std::optional<bool>(false));
    if (app.state() != QProcess::NotRunning) {
        app.kill();
        app.waitForFinished();
    }

    QFile marker(released);
    ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
    marker.close();
    EXPECT_TRUE(holder.finishedCleanly());
}

// The child of the test above: puts an image on the clipboard and keeps it there until the file
// named in its entries exists.
TEST(DezavovuruEndToEndClipboardHolder, HoldsAnImage)
{
    const QStringList entries = ChildTestSession::entries(kClipboardHolderVariable);
    if (entries.isEmpty())
        return;
    QImage image(64, 48, QImage::Format_RGB32);
    image.fill(QColor(200, 30, 30));
    QByteArray png;
    QBuffer buffer(&png);
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly) && image.save(&buffer, "PNG"));
    auto* contents = new QMimeData;
    contents->setData(u"image/png"_s, png);
    QGuiApplication::clipboard()->setMimeData(contents);
    ASSERT_TRUE(ChildTestSession::waitFor([] { return QGuiApplication::clipboard()->ownsClipboard(); }, 5000));
    ChildTestSession::say(u"CLIPBOARD 0 ready"_s);
    ChildTestSession::waitFor([&] { return QFileInfo::exists(entries.first()); }, 120000);
}

// Text recognition as a user runs it: another program shows a line of text and a QR code, an
// editor window of ours is open, the launcher's action starts the capture in the running
// copy and a drag over the text selects it. Every other program then finds the line and the
// code's text on the clipboard, and our window is off the screen while the overlay is up and back
// once the clipboard is written.
namespace {

void checkTextRecognition(bool compositor)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    if (compositor)
        ASSERT_TRUE(session.x.startCompositor());
    Client& client = *session.client;
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"onboardingCompleted"_s, true);
    }

    const QString line = u"Report: example.com"_s;
    const QString payload = u"DZ-7731-OK"_s;
    QImage page(1000, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        QPainter painter(&page);
        QFont font(u"DejaVu Sans"_s);
        font.setPixelSize(40);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRect(40, 0, 600, 300), Qt::AlignVCenter | Qt::AlignLeft, line);
        const std::optional<QImage> code = ZXingBarcodeDetector().makeQRCode(payload, 6);
        ASSERT_TRUE(code);
        painter.drawImage(QPoint(720, (300 - code->height()) / 2), *code);
    }
    const QRect pageFrame(QPoint(300, 200), page.size());
    client.showImage(pageFrame.topLeft(), page);

    QProcess app;
    const auto log = [&] { return session.log(); };
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));
    const auto runAction = [&](const QString& action) {
        QProcess second;
        second.setProcessEnvironment(session.env);
        second.start(session.program, {u"--action="_s + action});
        ASSERT_TRUE(second.waitForFinished(30000));
        EXPECT_EQ(second.exitCode(), 0) << action.toStdString();
    };

    // An editor window of ours, inside the window manager's frame.
    const auto editorWindow = [](QRect r, bool topLevel) { return !topLevel && kEditorWindow(r, topLevel) && r.width() < 1920; };
    ASSERT_NO_FATAL_FAILURE(runAction(u"openAnnotate"_s));
    ASSERT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", editorWindow).has_value(); }, 30000)) << log().toStdString();

    ASSERT_NO_FATAL_FAILURE(runAction(u"captureOCR"_s));
    // The overlay covers the screen, and our window has gone.
    ASSERT_TRUE(waitFor([&] {
        return client.windowsWithFrame("dezavovuru", QRect(0, 0, 1920, 1080)) > 0 && !client.findWindow("dezavovuru", editorWindow);
    }, 30000)) << log().toStdString();
    EXPECT_TRUE(log().contains(u"OCR capture flow started"_s));

    client.drag(pageFrame.topLeft() + QPoint(10, 10), pageFrame.topLeft() + QPoint(990, 290));
    const QString expected = line + u"\n\nQR Codes:\n"_s + payload;
    QString copied;
    ASSERT_TRUE(waitFor([&] {
        const auto text = client.clipboard("UTF8_STRING");
        copied = text ? QString::fromUtf8(text->second) : QString();
        return copied == expected;
    }, 60000)) << "clipboard: " << copied.toStdString() << "\n" << log().toStdString();
    EXPECT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", editorWindow).has_value(); }, 10000));
    EXPECT_EQ(client.windowsWithFrame("dezavovuru", QRect(0, 0, 1920, 1080)), 0);
    const QString text = log();
    EXPECT_TRUE(text.contains(u"OCR area selected {rect=980x280}"_s)) << text.toStdString();
    EXPECT_TRUE(text.contains(u"payloadTypes=plain-text"_s)) << text.toStdString();
    // The window came back only after the copy.
    const qsizetype copiedAt = text.indexOf(u"OCR text copied to clipboard"_s);
    EXPECT_GE(copiedAt, 0) << text.toStdString();
    EXPECT_GT(text.indexOf(u"Hidden Vuro Dezavovuru windows restored"_s, copiedAt), copiedAt);
    // The text's web link is offered in the link prompt, above the bottom of the work area.
    const auto linkPrompt = [](QRect r, bool) { return r.width() == 380 && r.bottom() < 1080 - 100 && r.bottom() > 1080 - 400; };
    EXPECT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", linkPrompt).has_value(); }, 10000)) << log().toStdString();
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

} // namespace

TEST(DezavovuruEndToEnd, TextRecognitionCopiesAnAreasTextAndCodeWhileOurWindowStepsAside)
{
    for (const bool compositor : {false, true}) {
        SCOPED_TRACE(compositor ? "with a compositing manager" : "without a compositing manager");
        checkTextRecognition(compositor);
    }
}

namespace {

// Right-clicks the docked tray icon, waits for the menu's window, runs `whileOpen` and types
// `keys` in the menu.
void chooseInTrayMenu(ProgramSession& session, std::initializer_list<uint8_t> keys, const std::function<void()>& whileOpen = {})
{
    Client& client = *session.client;
    std::optional<QRect> icon;
    const auto dockedIcon = [](QRect r, bool topLevel) { return !topLevel && r.width() <= 64; };
    ASSERT_TRUE(waitFor([&] { return (icon = client.findWindow("dezavovuru", dockedIcon)).has_value(); }, 15000));
    const qsizetype opened = session.log().count(u"Status bar menu opened"_s);
    client.click(icon->center(), 3);
    ASSERT_TRUE(waitFor([&] { return session.log().count(u"Status bar menu opened"_s) > opened; }, 10000)) << session.log().toStdString();
    const auto menu = [](QRect r, bool topLevel) { return topLevel && r.width() > 64 && r.height() > 64; };
    ASSERT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", menu).has_value(); }, 10000));
    if (whileOpen) {
        ASSERT_NO_FATAL_FAILURE(whileOpen());
    }
    for (const uint8_t key : keys)
        client.type({key});
}

constexpr uint8_t kUpKeycode = 111;


// A capture shows its card; then the program ends, on SIGTERM or through the tray menu's Quit,
// with exit code 0 and no file of its own left in the temporary folder.
void checkQuitAfterACard(bool compositor, QuitBy quit)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    if (compositor) {
        ASSERT_TRUE(session.x.startCompositor());
    }
    Client& client = *session.client;
    {
        // Cards on, as a user switches them on; the former defaults are migrated already.
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"onboardingCompleted"_s, true);
        defaults.set(u"migration.ovetDefaults.v1"_s, true);
        defaults.set(u"floatingDadevoviza.enabled"_s, true);
        TestLogger preferencesLog;
        PreferencesManager preferences(defaults, preferencesLog);
        preferences.setAction(AfterCaptureAction::showQuickAccess, CaptureType::screenshot, true);
    }
    const auto log = [&] { return session.log(); };
    QProcess app;
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));

    ASSERT_NO_FATAL_FAILURE(handOver(session, {u"--action=captureFullscreen"_s}));
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Quick access screenshot added"_s); }, 30000)) << log().toStdString();
    const auto card = [](QRect r, bool) { return r.width() > 64 && r.height() > 64; };
    std::optional<xcb_window_t> cardWindow;
    ASSERT_TRUE(waitFor([&] { return (cardWindow = client.findWindowId("dezavovuru", card)).has_value(); }, 15000))
        << log().toStdString();

    if (quit == QuitBy::terminationSignal) {
        ASSERT_TRUE(signalProcess(app, SIGTERM)) << "the program still runs";
    } else {
        ASSERT_NO_FATAL_FAILURE(chooseInTrayMenu(session, {kUpKeycode, kReturnKeycode}, [&] {
            ASSERT_TRUE(client.isViewable(*cardWindow)) << "the card is still shown";
        }));
    }
    ASSERT_TRUE(app.waitForFinished(30000)) << log().toStdString();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 0);
    EXPECT_TRUE(log().contains(u"App terminated normally"_s)) << log().toStdString();
    const QStringList left = QDir(session.env.value(u"TMPDIR"_s)).entryList({u"dz-*"_s}, QDir::AllEntries | QDir::Hidden);
    EXPECT_EQ(left, QStringList());
}

}  // namespace

TEST(DezavovuruEndToEnd, TheProgramEndsCleanlyAfterACardWasShown)
{
    for (const bool compositor : {false, true}) {
        for (const QuitBy quit : {QuitBy::terminationSignal, QuitBy::trayMenu}) {
            SCOPED_TRACE(compositor ? "with a compositing manager" : "without a compositing manager");
            SCOPED_TRACE(quit == QuitBy::terminationSignal ? "SIGTERM" : "the tray menu's Quit");
            checkQuitAfterACard(compositor, quit);
        }
    }
}

// The shortcut sheet, a window of a process-wide manager, is still open when the program ends.
TEST(DezavovuruEndToEnd, TheProgramEndsCleanlyWithTheShortcutSheetOpen)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    UserDefaults(session.home.paths().userDefaultsFile()).set(u"onboardingCompleted"_s, true);
    const auto log = [&] { return session.log(); };
    QProcess app;
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));
    ASSERT_NO_FATAL_FAILURE(handOver(session, {u"--action=showShortcutList"_s}));
    const auto sheet = [](QRect r, bool) { return r.width() > 200 && r.height() > 200; };
    ASSERT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", sheet).has_value(); }, 15000)) << log().toStdString();
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}

// The X server goes away under the program while process-wide managers hold windows: a parked
// in-place panel, a card and the shortcut sheet. The program ends with Qt's status for a lost
// display, not a crash in the windows' owners at exit.
TEST(DezavovuruEndToEnd, LosingTheDisplayEndsTheProgramWithoutACrash)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    {
        UserDefaults defaults(session.home.paths().userDefaultsFile());
        defaults.set(u"shortcuts.ovetDefaults.v1"_s, true);
        defaults.set(u"migration.ovetDefaults.v1"_s, true);
        defaults.set(u"areaShortcut"_s, ShortcutConfig::defaultArea.toJson());
        defaults.set(u"onboardingCompleted"_s, true);
        defaults.set(u"floatingDadevoviza.enabled"_s, true);
        TestLogger preferencesLog;
        PreferencesManager preferences(defaults, preferencesLog);
        preferences.setAction(AfterCaptureAction::showQuickAccess, CaptureType::screenshot, true);
    }
    // A sanitizer's report of a fault ends the program with a status of its own.
    session.env.insert(u"ASAN_OPTIONS"_s, u"detect_leaks=0:exitcode=86"_s);
    const auto log = [&] { return session.log(); };
    QProcess app;
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Registered shortcut area"_s); }, 10000)) << log().toStdString();

    client.motion(QPoint(600, 500));
    client.type({37 /* Control_L */, 50 /* Shift_L */, *KeyCodeMapping::xKeycode(ShortcutConfig::defaultArea.keyCode)});
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Inline area annotate snapshots prepared"_s); }, 20000)) << log().toStdString();
    ASSERT_TRUE(waitFor([&] { return !client.keyboardGrabbable(); }, 10000)) << "the session holds the keyboard";
    client.drag(QPoint(100, 100), QPoint(300, 220));
    client.type({36 /* Return */});
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Bitmap written to clipboard"_s); }, 10000)) << log().toStdString();
    ASSERT_TRUE(waitFor([&] { return client.keyboardGrabbable(); }, 10000));

    ASSERT_NO_FATAL_FAILURE(handOver(session, {u"--action=captureFullscreen"_s}));
    ASSERT_TRUE(waitFor([&] { return log().contains(u"Quick access screenshot added"_s); }, 30000)) << log().toStdString();
    ASSERT_NO_FATAL_FAILURE(handOver(session, {u"--action=showShortcutList"_s}));
    const auto sheet = [](QRect r, bool) { return r.width() > 200 && r.height() > 200; };
    ASSERT_TRUE(waitFor([&] { return client.findWindow("dezavovuru", sheet).has_value(); }, 15000)) << log().toStdString();

    session.client.reset();
    session.x.killServer();
    ASSERT_TRUE(app.waitForFinished(30000)) << log().toStdString();
    EXPECT_EQ(app.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(app.exitCode(), 1);
    EXPECT_TRUE(log().contains(u"Display connection lost; ending"_s)) << log().toStdString();
}

// The activation requests applications send the window manager (_NET_ACTIVE_WINDOW client messages
// to the root with source 1), seen from a connection of the test's own.
class ApplicationActivationRequests {
public:
    explicit ApplicationActivationRequests(const QString& displayName)
        : m_c(xcb_connect(displayName.toLocal8Bit().constData(), nullptr))
    {
        if (xcb_connection_has_error(m_c))
            return;
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
        // Qt sends them with the structure-notify mask, other toolkits with substructure-notify.
        const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(m_c, root, XCB_CW_EVENT_MASK, &mask);
        const char name[] = "_NET_ACTIVE_WINDOW";
        if (auto* reply = xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, sizeof name - 1, name), nullptr)) {
            m_activeWindow = reply->atom;
            std::free(reply);
        }
    }
    ~ApplicationActivationRequests() { xcb_disconnect(m_c); }
    ApplicationActivationRequests(const ApplicationActivationRequests&) = delete;
    ApplicationActivationRequests& operator=(const ApplicationActivationRequests&) = delete;

    bool isWatching() const { return !xcb_connection_has_error(m_c) && m_activeWindow != XCB_ATOM_NONE; }
    // The requests for `window` seen so far.
    int count(uint32_t window)
    {
        while (xcb_generic_event_t* event = xcb_poll_for_event(m_c)) {
            if ((event->response_type & 0x7f) == XCB_CLIENT_MESSAGE) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                if (message->type == m_activeWindow && message->format == 32 && message->data.data32[0] == 1)
                    ++m_counts[message->window];
            }
            std::free(event);
        }
        return m_counts[window];
    }

private:
    xcb_connection_t* m_c;
    xcb_atom_t m_activeWindow = XCB_ATOM_NONE;
    std::map<uint32_t, int> m_counts;
};

// The settings window, minimized through the window manager, comes back shown, normal and active
// when it is asked for again: from the tray menu, a link and the launcher's action.
TEST(DezavovuruEndToEnd, TheSettingsWindowComesBackFromMinimized)
{
    ProgramSession session;
    ASSERT_NO_FATAL_FAILURE(session.start());
    Client& client = *session.client;
    UserDefaults(session.home.paths().userDefaultsFile()).set(u"onboardingCompleted"_s, true);
    const auto log = [&] { return session.log(); };
    QProcess app;
    ASSERT_NO_FATAL_FAILURE(session.launchToTray(app));

    ASSERT_NO_FATAL_FAILURE(handOver(session, {u"--action=openPreferences"_s}));
    const auto settings = [](QRect r, bool) { return r.width() >= 700 && r.height() >= 520; };
    std::optional<xcb_window_t> window;
    ASSERT_TRUE(waitFor([&] { return (window = client.findWindowId("dezavovuru", settings)).has_value(); }, 30000))
        << log().toStdString();
    X11WindowFixture windowManager(session.x.displayName());
    ASSERT_TRUE(windowManager.activate(*window));
    ApplicationActivationRequests requests(session.x.displayName());
    ASSERT_TRUE(requests.isWatching());

    const struct {
        const char* name;
        std::function<void()> reopen;
    } routes[] = {
        {"tray menu", [&] { ASSERT_NO_FATAL_FAILURE(chooseInTrayMenu(session, {kUpKeycode, kUpKeycode, kReturnKeycode})); }},
        {"link", [&] { ASSERT_NO_FATAL_FAILURE(handOver(session, {u"didorazozavoru://settings"_s})); }},
        {"launcher action", [&] { ASSERT_NO_FATAL_FAILURE(handOver(session, {u"--action=openPreferences"_s})); }},
    };
    for (const auto& route : routes) {
        SCOPED_TRACE(route.name);
        ASSERT_TRUE(windowManager.minimise(*window));
        ASSERT_TRUE(waitFor([&] { return client.wmState(*window) == 3; }, 10000));
        const int asked = requests.count(*window);
        route.reopen();
        // The program asks for the window's activation once it is mapped again; until it has, the
        // window manager may have focused it on its own, and the request would undo a new minimise.
        EXPECT_TRUE(waitFor([&] {
            return client.isViewable(*window) && client.wmState(*window) == 1 && client.activeWindow() == *window
                && requests.count(*window) > asked;
        }, 15000)) << "viewable " << client.isViewable(*window) << ", state " << client.wmState(*window) << ", active "
                   << client.activeWindow() << " (the window is " << *window << "), activation requests "
                   << requests.count(*window) - asked;
    }
    ASSERT_NO_FATAL_FAILURE(ProgramSession::terminate(app));
}
