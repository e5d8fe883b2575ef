// The record panel of the wired coordinator under openbox, used from the keyboard through XTest
// while another program had the focus: the panel takes the keys when it shows, keeps them after
// an alert and gives them back when it closes, Return presses the record button, and Escape
// closes an open menu before it ends the session.

#include "App/Wiring/RecordingWiring.h"

#include "Features/Recording/Components/OvetRecordPanelMenus.h"
#include "Features/Recording/Components/OvetRecordPanelView.h"
#include "Features/Recording/RecordingCoordinator.h"
#include "Features/Recording/RecordingToolbarWindow.h"
#include "Features/Recording/RecordingToolbarState.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Recording/RecordingSettingDeclarations.h"
#include "support/FocusedProgram.h"
#include "support/KeptSettings.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QApplication>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

// X keycodes of Xvfb's US keyboard.
constexpr uint8_t kXKeyEscape = 9, kXKeyReturn = 36;

RecordingToolbarWindow* shownToolbar()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* toolbar = qobject_cast<RecordingToolbarWindow*>(w); toolbar && toolbar->isVisible())
            return toolbar;
    return nullptr;
}

// A session of the wired coordinator over the area, begun while `program` has the focus; the
// record button's save folder is refused (and counted), its alert answered at once or, with
// `realAlert`, shown by the wiring and answered with Return.
struct PanelSession {
    int folderRequests = 0;
    int alerts = 0;
    int ended = 0;
    std::unique_ptr<RecordingCoordinator> coordinator;

    explicit PanelSession(XTestInput* realAlert = nullptr)
    {
        installRecordingWiring();
        RecordingCoordinator::Dependencies dependencies = recordingCoordinatorDependencies(recordingSessionWindows());
        dependencies.ensureExportDirectory = [this](const QString&) -> std::optional<QString> {
            ++folderRequests;
            return std::nullopt;
        };
        dependencies.runModalAlert = [this, realAlert, wired = dependencies.runModalAlert](const RecordingSessionUI::Alert& alert) {
            ++alerts;
            if (!realAlert)
                return -1;
            QTimer::singleShot(0, [realAlert] {
                if (QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 5000)
                    && QTest::qWaitForWindowActive(QApplication::activeModalWidget()))
                    realAlert->key(kXKeyReturn);
            });
            return wired(alert);
        };
        coordinator = std::make_unique<RecordingCoordinator>(std::move(dependencies));
        coordinator->showToolbar(QRectF(300, 300, 400, 300), RecordingCaptureMode::area, std::nullopt, [this] { ++ended; });
    }
    ~PanelSession()
    {
        if (coordinator->isActive())
            coordinator->deleteFromShortcut();
        (void)QTest::qWaitFor([&] { return !coordinator->isActive(); }, 5000);
    }
};

// Whether the window manager stacks `window` above all its other windows (the region overlays
// included, which it lowers a moment after mapping them).
bool isStackedOnTop(const QString& display, uint32_t window)
{
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    bool top = false;
    if (!xcb_connection_has_error(c)) {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
        xcb_intern_atom_reply_t* name = xcb_intern_atom_reply(c, xcb_intern_atom(c, 1, 25, "_NET_CLIENT_LIST_STACKING"), nullptr);
        if (name && name->atom != XCB_ATOM_NONE) {
            xcb_get_property_reply_t* list =
                xcb_get_property_reply(c, xcb_get_property(c, 0, screen->root, name->atom, XCB_ATOM_WINDOW, 0, 4096), nullptr);
            if (list && xcb_get_property_value_length(list) >= 4) {
                const auto* ids = static_cast<const uint32_t*>(xcb_get_property_value(list));
                top = ids[xcb_get_property_value_length(list) / 4 - 1] == window;
            }
            std::free(list);
        }
        std::free(name);
    }
    xcb_disconnect(c);
    return top;
}

void click(XTestInput& input, const QWidget* widget)
{
    input.move(widget->mapToGlobal(widget->rect().center()));
    input.button(1, true);
    input.button(1, false);
}

}  // namespace

TEST(RecordingWiringPanelKeys, ThePanelTakesTheKeysReturnRecordsAndTheKeysGoBackWhenItCloses)
{
    DZ_REQUIRE_X11();
    const QString display = qEnvironmentVariable("DISPLAY");
    FocusedProgram program(display, QRect(900, 100, 200, 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.focus() == program.window(); }, 5000));
    XTestInput input(display);
    ASSERT_TRUE(input.isConnected());

    PanelSession session(&input);
    QPointer<RecordingToolbarWindow> toolbar;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (toolbar = shownToolbar()) != nullptr; }, 5000));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar));
    const auto panelWindow = static_cast<uint32_t>(toolbar->winId());
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.focus() == panelWindow; }, 5000)) << "the panel never took the keys";

    // Return presses the record button; its save folder is refused and the alert answered. The
    // panel stays with the keys, twice over.
    for (int press = 1; press <= 2; ++press) {
        SCOPED_TRACE(press);
        input.key(kXKeyReturn);
        EXPECT_TRUE(QTest::qWaitFor([&] { return session.folderRequests == press && session.alerts == press; }, 5000));
        ASSERT_TRUE(toolbar && toolbar->isVisible());
        EXPECT_TRUE(QTest::qWaitFor([&] { return program.focus() == panelWindow; }, 5000)) << "the alert kept the keys";
    }
    EXPECT_EQ(program.pressesOf(kXKeyReturn), 0);

    input.key(kXKeyEscape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.ended == 1; }, 5000));
    EXPECT_TRUE(QTest::qWaitFor([&] { return program.focus() == program.window(); }, 5000))
        << "the keys went to " << program.focus() << ", not back to the program";
    EXPECT_EQ(session.folderRequests, 2);
}

TEST(RecordingWiringPanelKeys, EscapeClosesAnOpenMenuAloneAndASecondEndsTheSession)
{
    DZ_REQUIRE_X11();
    const QString display = qEnvironmentVariable("DISPLAY");
    FocusedProgram program(display, QRect(900, 100, 200, 200));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.focus() == program.window(); }, 5000));
    XTestInput input(display);
    ASSERT_TRUE(input.isConnected());

    PanelSession session;
    QPointer<RecordingToolbarWindow> toolbar;
    ASSERT_TRUE(QTest::qWaitFor([&] { return (toolbar = shownToolbar()) != nullptr; }, 5000));
    QPointer<OvetRecordPanelView> panel = qobject_cast<OvetRecordPanelView*>(toolbar->content());
    ASSERT_TRUE(panel);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(toolbar));
    ASSERT_TRUE(QTest::qWaitFor([&] { return program.focus() == static_cast<uint32_t>(toolbar->winId()); }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([&] { return isStackedOnTop(display, static_cast<uint32_t>(toolbar->winId())); }, 5000));

    const KeptSettings kept(UserDefaults::shared(), {RecordingSettingKeys::outputMode.name()});
    toolbar->state().setOutputMode(RecordingOutputMode::video);
    const std::pair<QPointer<OvetDeviceMenuTile>, RecordingOutputMode> steps[] = {
        {panel->mouseEffectsTile(), RecordingOutputMode::gif},
        {panel->microphoneTile(), RecordingOutputMode::video},
    };
    for (const auto& [tile, format] : steps) {
        // The session's windows go with it.
        ASSERT_TRUE(tile && panel && toolbar) << "the session ended";
        SCOPED_TRACE(tile->objectName().toStdString());
        tile->setEnabled(true);  // the microphone's tile takes clicks without a sound server too
        const QPointer<QMenu> menu = tile->menu();
        click(input, tile);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->isVisible(); }, 5000));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));
        input.key(kXKeyEscape);
        EXPECT_TRUE(QTest::qWaitFor([&] { return !menu || !menu->isVisible(); }, 5000));
        ASSERT_TRUE(panel) << "the session ended with the menu";
        // A press on a format after it shows the Escape was handled in full.
        click(input, panel->formatButtons().at(format == RecordingOutputMode::video ? 0 : 1));
        EXPECT_TRUE(QTest::qWaitFor([&] { return !toolbar || !session.coordinator->isActive() || toolbar->state().outputMode() == format; },
                                    5000));
        ASSERT_TRUE(session.coordinator->isActive());
        EXPECT_EQ(session.ended, 0);
        EXPECT_EQ(shownToolbar(), toolbar);
    }

    input.key(kXKeyEscape);
    EXPECT_TRUE(QTest::qWaitFor([&] { return session.ended == 1; }, 5000));
    EXPECT_FALSE(session.coordinator->isActive());
}
