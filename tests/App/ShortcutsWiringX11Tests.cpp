#include "App/Wiring/ShortcutsWiring.h"
#include "Features/History/HistoryFloatingManager.h"
#include "Features/Shortcuts/ShortcutOverlayManager.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/Desktop/ShortcutConfig.h"
#include "Services/Shortcuts/KeyboardShortcutDelegate.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "Services/Shortcuts/ShortcutAction.h"
#include "support/ChildTestSession.h"
#include "support/PrivateXServer.h"
#include "support/Session.h"
#include "support/XTestInput.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

constexpr const char* kShortcutsWiringVariable = "DZ_SHORTCUTS_WIRING_CHILD";

struct ShortcutsWiringModifier {
    uint32_t mask;        // ShortcutConfig's
    uint16_t xModifier;   // the grab's
    uint8_t keycode;      // a key that holds it on a US keyboard
};
constexpr ShortcutsWiringModifier kShortcutsWiringModifiers[] = {
    {ShortcutConfig::commandMask, XCB_MOD_MASK_CONTROL, 37},
    {ShortcutConfig::shiftMask, XCB_MOD_MASK_SHIFT, 50},
    {ShortcutConfig::optionMask, XCB_MOD_MASK_1, 64},
    {ShortcutConfig::controlMask, XCB_MOD_MASK_4, 133},
};

// Whether another client gets the grab of the combination on `display`.
bool anotherClientGrabs(const QString& display, uint8_t keycode, uint16_t modifiers)
{
    xcb_connection_t* c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_generic_error_t* error = xcb_request_check(
        c, xcb_grab_key_checked(c, 1, root, modifiers, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
    const bool granted = error == nullptr;
    std::free(error);
    xcb_disconnect(c);
    return granted;
}

class ShortcutsWiringDelegate final : public KeyboardShortcutDelegate {
public:
    void shortcutTriggered(ShortcutAction action) override { actions.push_back(action); }
    std::vector<ShortcutAction> actions;
};

}  // namespace

// The child: the process's shortcut manager as App wires it, over a fresh home on the parent's
// private display; it reports what it holds and the first action a pressed hot key fires.
TEST(ShortcutsWiringChild, ReportsTheHeldHotKeysAndTheFirstFiredAction)
{
    if (ChildTestSession::entries(kShortcutsWiringVariable).isEmpty())
        GTEST_SKIP() << "runs only as the child of the shortcuts wiring test";
    installShortcutsWiring();  // the other areas: wired for the whole program (WiredProcessX11Tests.cpp)
    KeyboardShortcutManager& manager = KeyboardShortcutManager::shared();
    ShortcutsWiringDelegate delegate;
    manager.setDelegate(&delegate);
    QStringList held;
    for (const uint32_t id : manager.registeredHotkeyIDs())
        held << QString::number(id);
    ChildTestSession::say(u"HELD "_s + held.join(u','));
    const bool fired = ChildTestSession::waitFor([&] { return !delegate.actions.empty(); }, 20000);
    manager.setDelegate(nullptr);
    ASSERT_TRUE(fired);
    ChildTestSession::say(u"FIRED "_s + toRaw(delegate.actions.front()).toString());
}

// A fresh installation's process holds the default area shortcut on its display, so no other
// program gets it, and pressing it there starts an area capture.
TEST(ShortcutsWiring, TheProcessManagerHoldsTheDefaultAreaShortcutAndFiresIt)
{
    DZ_REQUIRE_X11();
    PrivateXServer server{PrivateXServer::Options{.windowManager = false}};
    ASSERT_TRUE(server.isRunning()) << server.failure().toStdString();
    const ShortcutConfig area = KeyboardShortcutManager::ovetDefaultShortcut(GlobalShortcutKind::area).value();
    const uint8_t keycode = KeyCodeMapping::xKeycode(area.keyCode).value();
    uint16_t modifiers = 0;
    std::vector<uint8_t> modifierKeys;
    for (const ShortcutsWiringModifier& m : kShortcutsWiringModifiers)
        if (area.modifiers & m.mask) {
            modifiers |= m.xModifier;
            modifierKeys.push_back(m.keycode);
        }

    ChildTestSession child(server, {.variable = kShortcutsWiringVariable, .entries = {u"area"_s},
                                    .testFilter = u"ShortcutsWiringChild.*"_s});
    const QStringList held = child.await(u"HELD"_s, -1).split(u',');
    ASSERT_TRUE(held.contains(QString::number(KeyboardShortcutManager::areaHotkeyID))) << held.join(u' ').toStdString();
    EXPECT_FALSE(anotherClientGrabs(server.displayName(), keycode, modifiers));

    XTestInput input(server.displayName());
    ASSERT_TRUE(input.isConnected());
    for (const uint8_t key : modifierKeys)
        input.keyState(key, true);
    input.key(keycode);
    for (auto key = modifierKeys.rbegin(); key != modifierKeys.rend(); ++key)
        input.keyState(*key, false);
    EXPECT_EQ(child.await(u"FIRED"_s, -1), toRaw(ShortcutAction::area).toString());
    EXPECT_TRUE(child.finishedCleanly());
}

// The cheat sheet reads the history panel's mode shortcut where the panel keeps it, as the
// Shortcuts pane does.
TEST(ShortcutsWiring, TheCheatSheetShowsTheHistoryPanelsModeShortcut)
{
    DZ_REQUIRE_X11();
    const HistoryFloatingManager& history = HistoryFloatingManager::shared();
    const ShortcutOverlaySettings settings = ShortcutOverlayManager::liveSettings();
    EXPECT_EQ(settings.historyPanelEnabled, history.isEnabled());
    EXPECT_EQ(settings.historyToggleModeEnabled, history.isToggleModeShortcutEnabled());
    ASSERT_TRUE(settings.historyToggleModeShortcut.has_value());
    EXPECT_EQ(settings.historyToggleModeShortcut, history.toggleModeShortcut());
}
