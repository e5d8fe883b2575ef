#include "Platform/X11/XcbHotKeyRegistrar.h"

#include "Services/Shortcuts/ShortcutAction.h"
#include "Platform/X11/KeyCodeMapping.h"
#include "Platform/X11/KeyboardLayout.h"
#include "Platform/Core/UserDefaults.h"
#include "Services/Diagnostics/DiagnosticLogger.h"
#include "Services/Shortcuts/KeyboardShortcutDelegate.h"
#include "Services/Shortcuts/KeyboardShortcutManager.h"
#include "support/PrivateXServer.h"

#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>
// xkb.h names a member `explicit`, a C++ keyword.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xcb/xtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// Keys by position: X keycodes of a US keyboard (evdev code + 8).
constexpr uint8_t kControl = 37, kShift = 50, kAlt = 64, kNumLock = 77, kCapsLock = 66;
uint8_t key(uint32_t macKeyCode)
{
    return KeyCodeMapping::xKeycode(macKeyCode).value();
}
constexpr uint32_t kA = 0, kB = 11, kK = 40, kR = 15;
constexpr uint32_t kCtrlShift = 0x300;

// Another X client of the test: types with XTest and holds grabs of its own.
class OtherClient {
public:
    explicit OtherClient(const QString& display)
    {
        m_c = xcb_connect(display.toLocal8Bit().constData(), nullptr);
        m_root = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root;
    }
    ~OtherClient() { xcb_disconnect(m_c); }

    // Presses the keys in order and releases them in reverse.
    void type(std::initializer_list<uint8_t> keys)
    {
        std::vector<uint8_t> held(keys);
        for (const uint8_t k : held)
            xcb_test_fake_input(m_c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            xcb_test_fake_input(m_c, XCB_KEY_RELEASE, *it, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
    }
    void press(uint8_t k)
    {
        xcb_test_fake_input(m_c, XCB_KEY_PRESS, k, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
    }
    void release(uint8_t k)
    {
        xcb_test_fake_input(m_c, XCB_KEY_RELEASE, k, XCB_CURRENT_TIME, m_root, 0, 0, 0);
        sync();
    }
    // True when the server gave the grab to this client.
    bool grab(uint8_t keycode, uint16_t modifiers)
    {
        xcb_generic_error_t* error = xcb_request_check(
            m_c, xcb_grab_key_checked(m_c, 1, m_root, modifiers, keycode, XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC));
        std::free(error);
        return error == nullptr;
    }
    void ungrab(uint8_t keycode, uint16_t modifiers)
    {
        xcb_ungrab_key(m_c, keycode, m_root, modifiers);
        sync();
    }
    // Puts `keycode` on the modifier row `row` alone (Mod3 is row 5), as xmodmap would; true when the
    // server took the new map.
    bool moveToModifier(uint8_t keycode, int row)
    {
        auto* reply = xcb_get_modifier_mapping_reply(m_c, xcb_get_modifier_mapping(m_c), nullptr);
        if (!reply)
            return false;
        const int perModifier = reply->keycodes_per_modifier;
        std::vector<xcb_keycode_t> map(xcb_get_modifier_mapping_keycodes(reply), xcb_get_modifier_mapping_keycodes(reply) + 8 * perModifier);
        std::free(reply);
        std::ranges::replace(map, keycode, xcb_keycode_t{0});
        std::fill_n(map.begin() + row * perModifier, perModifier, xcb_keycode_t{0});
        map[row * perModifier] = keycode;
        auto* set = xcb_set_modifier_mapping_reply(m_c, xcb_set_modifier_mapping(m_c, perModifier, map.data()), nullptr);
        const bool taken = set && set->status == XCB_MAPPING_STATUS_SUCCESS;
        std::free(set);
        return taken;
    }
    xcb_connection_t* connection() const { return m_c; }

private:
    void sync() { std::free(xcb_get_input_focus_reply(m_c, xcb_get_input_focus(m_c), nullptr)); }

    xcb_connection_t* m_c = nullptr;
    xcb_window_t m_root = 0;
};

class HotKeyX11Test : public testing::Test {
protected:
    void SetUp() override
    {
        if (!server.isRunning())
            GTEST_SKIP() << server.failure().toStdString();
        other = std::make_unique<OtherClient>(server.displayName());
        registrar = std::make_unique<XcbHotKeyRegistrar>(server.displayName());
        ASSERT_TRUE(registrar->isConnected());
        spy = std::make_unique<QSignalSpy>(registrar.get(), &HotKeyRegistrar::pressed);
    }
    // The ids reported so far, once `id` has been.
    std::vector<uint32_t> firedUntil(uint32_t id)
    {
        const auto ids = [&] {
            std::vector<uint32_t> out;
            for (const auto& args : *spy)
                out.push_back(args.at(0).toUInt());
            return out;
        };
        EXPECT_TRUE(QTest::qWaitFor([&] { return std::ranges::count(ids(), id) > 0; }, 5000)) << "hot key " << id << " never fired";
        return ids();
    }

    PrivateXServer server{PrivateXServer::Options{.windowManager = false}};
    std::unique_ptr<OtherClient> other;
    std::unique_ptr<XcbHotKeyRegistrar> registrar;
    std::unique_ptr<QSignalSpy> spy;
};

class RecordingDelegate final : public KeyboardShortcutDelegate {
public:
    void shortcutTriggered(ShortcutAction action) override { actions.push_back(action); }
    std::vector<ShortcutAction> actions;
};

}  // namespace

TEST_F(HotKeyX11Test, FiresWhateverTheLocksUntilUnregistered)
{
    ASSERT_TRUE(registrar->registerHotKey(1, kA, kCtrlShift));
    ASSERT_TRUE(registrar->registerHotKey(99, kB, kCtrlShift));  // a sentinel pressed last
    EXPECT_NE(registrar->numLockMask(), 0);

    other->type({kControl, kShift, key(kA)});
    EXPECT_EQ(firedUntil(1), std::vector<uint32_t>{1});

    const struct {
        const char* name;
        std::vector<uint8_t> locks;
    } lockCases[] = {{"num lock", {kNumLock}}, {"caps lock", {kCapsLock}}, {"both", {kNumLock, kCapsLock}}};
    for (const auto& c : lockCases) {
        spy->clear();
        for (const uint8_t lock : c.locks)
            other->type({lock});
        other->type({kControl, kShift, key(kA)});
        for (const uint8_t lock : c.locks)
            other->type({lock});
        EXPECT_EQ(firedUntil(1), std::vector<uint32_t>{1}) << c.name;
    }

    // A held key fires once; an extra modifier is another combination.
    spy->clear();
    other->press(kControl);
    other->press(kShift);
    other->press(key(kA));
    other->press(key(kA));
    // Registered again while the key is held (as a registration pass does): still one press.
    registrar->unregisterHotKey(1);
    ASSERT_TRUE(registrar->registerHotKey(1, kA, kCtrlShift));
    other->press(key(kA));
    other->release(key(kA));
    other->release(kShift);
    other->release(kControl);
    other->type({kControl, kShift, kAlt, key(kA)});
    other->type({kControl, kShift, key(kB)});
    EXPECT_EQ(firedUntil(99), (std::vector<uint32_t>{1, 99}));

    spy->clear();
    registrar->unregisterHotKey(1);
    other->type({kControl, kShift, key(kA)});
    other->type({kControl, kShift, key(kB)});
    EXPECT_EQ(firedUntil(99), std::vector<uint32_t>{99});
}

TEST_F(HotKeyX11Test, PrintFiresWithEachModifierForm)
{
    // Print/SysRq of an evdev keyboard; with Alt held it types Sys_Req, the same key.
    constexpr uint8_t kPrint = 107, kSuper = 133;
    constexpr uint32_t kPrintPosition = 105;
    ASSERT_EQ(key(kPrintPosition), kPrint);
    const struct {
        uint32_t id;
        uint32_t modifiers;
        std::vector<uint8_t> held;
    } cases[] = {
        {1, 0x100, {kControl}},
        {2, 0x800, {kAlt}},
        {3, 0x300, {kControl, kShift}},
        {4, 0x1000, {kSuper}},
        {5, 0x1B00, {kControl, kShift, kAlt, kSuper}},
    };
    for (const auto& c : cases)
        ASSERT_TRUE(registrar->registerHotKey(c.id, kPrintPosition, c.modifiers)) << c.id;
    const auto typeWith = [&](const std::vector<uint8_t>& held) {
        for (const uint8_t m : held)
            other->press(m);
        other->type({kPrint});
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            other->release(*it);
    };
    for (const bool numLock : {false, true}) {
        if (numLock)
            other->type({kNumLock});
        for (const auto& c : cases) {
            spy->clear();
            typeWith(c.held);
            EXPECT_EQ(firedUntil(c.id), std::vector<uint32_t>{c.id}) << c.id << (numLock ? " with num lock" : "");
        }
        if (numLock)
            other->type({kNumLock});
    }
    // Held by this program, the combination is refused to others.
    EXPECT_FALSE(other->grab(kPrint, XCB_MOD_MASK_CONTROL));
}

TEST_F(HotKeyX11Test, AGrabAnotherClientHoldsFailsCleanly)
{
    using Kind = HotKeyRegistrationError::Kind;
    const uint16_t ctrlShift = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT;
    ASSERT_TRUE(other->grab(key(kK), ctrlShift));
    const auto taken = registrar->registerHotKey(1, kK, kCtrlShift);
    ASSERT_FALSE(taken);
    EXPECT_EQ(taken.error().kind, Kind::alreadyTaken);
    EXPECT_EQ(taken.error().status, XCB_ACCESS);
    EXPECT_FALSE(taken.error().description().isEmpty());
    other->ungrab(key(kK), ctrlShift);

    // Only the Num Lock variant is held elsewhere: the registration fails and leaves none of its
    // own grabs behind, so the other client can take the plain one.
    ASSERT_TRUE(other->grab(key(kK), ctrlShift | registrar->numLockMask()));
    ASSERT_FALSE(registrar->registerHotKey(1, kK, kCtrlShift));
    EXPECT_TRUE(other->grab(key(kK), ctrlShift));
    other->ungrab(key(kK), ctrlShift);
    other->ungrab(key(kK), ctrlShift | registrar->numLockMask());

    // Free again: it registers, and now the other client is refused.
    ASSERT_TRUE(registrar->registerHotKey(1, kK, kCtrlShift));
    EXPECT_FALSE(other->grab(key(kK), ctrlShift));

    const struct {
        uint32_t keyCode, modifiers;
        Kind kind;
    } refused[] = {
        {kK, kCtrlShift, Kind::duplicate},
        {kA, 0, Kind::noModifiers},
        {96, 0x2000, Kind::fnUnsupported},
        {52, kCtrlShift, Kind::noSuchKey},
    };
    for (const auto& c : refused) {
        const auto result = registrar->registerHotKey(2, c.keyCode, c.modifiers);
        ASSERT_FALSE(result) << c.keyCode;
        EXPECT_EQ(result.error().kind, c.kind) << c.keyCode;
    }
    EXPECT_EQ(registrar->registerHotKey(1, kB, kCtrlShift).error().kind, Kind::idInUse);
}

TEST_F(HotKeyX11Test, TheManagerHandsPressedShortcutsToItsDelegate)
{
    UserDefaults defaults{QString()};
    KeyboardShortcutManager manager(defaults, *registrar, DiagnosticLogger::shared());
    RecordingDelegate delegate;
    manager.setDelegate(&delegate);

    other->type({kControl, kShift, key(kA)});
    other->type({kShift, kAlt, key(kR)});
    ASSERT_TRUE(QTest::qWaitFor([&] { return delegate.actions.size() == 2; }, 5000));
    EXPECT_EQ(delegate.actions, (std::vector{ShortcutAction::area, ShortcutAction::recording}));

    // Switched off, the key is free for other programs again.
    manager.setShortcutEnabled(false, GlobalShortcutKind::area);
    EXPECT_TRUE(other->grab(key(kA), XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT));
}

TEST_F(HotKeyX11Test, GrabsFollowAModifierMapChangedWhileRegistered)
{
    ASSERT_TRUE(registrar->registerHotKey(1, kA, kCtrlShift));
    ASSERT_EQ(registrar->numLockMask(), XCB_MOD_MASK_2);

    // The registrar's connection uses XKB, so the change comes to it as XKB's map notification.
    ASSERT_TRUE(other->moveToModifier(kNumLock, 5));
    ASSERT_TRUE(QTest::qWaitFor([&] { return registrar->numLockMask() == XCB_MOD_MASK_3; }, 5000));

    other->type({kNumLock});
    other->type({kControl, kShift, key(kA)});
    other->type({kNumLock});
    EXPECT_EQ(firedUntil(1), (std::vector<uint32_t>{1}));
}

// Keymap reloads (of the same map here, as a device switch of XTest or a second keyboard sends
// them) leave every press firing and the Num Lock bit where it was.
TEST_F(HotKeyX11Test, PressesRightAfterAKeymapReloadStillFire)
{
    ASSERT_TRUE(registrar->registerHotKey(1, kA, kCtrlShift));
    constexpr int kRounds = 5;
    for (int i = 0; i < kRounds; ++i) {
        QProcess setxkbmap;
        setxkbmap.start(u"setxkbmap"_s, {u"-display"_s, server.displayName(), u"us"_s});
        ASSERT_TRUE(setxkbmap.waitForFinished(10000) && setxkbmap.exitCode() == 0) << setxkbmap.readAllStandardError().toStdString();
        other->type({kControl, kShift, key(kA)});
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return spy->count() == kRounds; }, 5000)) << spy->count() << " of " << kRounds << " presses fired";
    EXPECT_EQ(registrar->numLockMask(), XCB_MOD_MASK_2);
}

TEST_F(HotKeyX11Test, KeyNamesOfTheServersLayout)
{
    const auto us = KeyboardLayout::fromServer(other->connection());
    ASSERT_TRUE(us);
    EXPECT_EQ(ShortcutConfig::keyCodeToDisplayString(16, us.get()), u"Y"_s);

    QProcess setxkbmap;
    setxkbmap.start(u"setxkbmap"_s, {u"-display"_s, server.displayName(), u"de"_s});
    ASSERT_TRUE(setxkbmap.waitForFinished(10000) && setxkbmap.exitCode() == 0) << setxkbmap.readAllStandardError().toStdString();
    const auto de = KeyboardLayout::fromServer(other->connection());
    ASSERT_TRUE(de);
    const struct {
        uint32_t code;
        const char16_t* name;
    } cases[] = {{16, u"Z"}, {6, u"Y"}, {36, u"Return"}, {41, u"Ö"}, {0, u"A"}};
    for (const auto& c : cases)
        EXPECT_EQ(ShortcutConfig::keyCodeToDisplayString(c.code, de.get()), QString::fromUtf16(c.name)) << c.code;
    EXPECT_EQ((ShortcutConfig{6, 0x300}).displayString(de.get()), u"Ctrl+Shift+Y"_s);

    // With two layouts a key reads in the group the server has locked now; a key of one layout
    // (Return) the same in either.
    setxkbmap.start(u"setxkbmap"_s, {u"-display"_s, server.displayName(), u"us,de"_s});
    ASSERT_TRUE(setxkbmap.waitForFinished(10000) && setxkbmap.exitCode() == 0) << setxkbmap.readAllStandardError().toStdString();
    const auto both = KeyboardLayout::fromServer(other->connection());
    ASSERT_TRUE(both);
    const auto lockGroup = [&](uint8_t group) {
        std::free(xcb_request_check(other->connection(),
            xcb_xkb_latch_lock_state_checked(other->connection(), XCB_XKB_ID_USE_CORE_KBD, 0, 0, 1, group, 0, 0, 0)));
    };
    lockGroup(0);
    EXPECT_EQ(ShortcutConfig::keyCodeToDisplayString(16, both.get()), u"Y"_s);
    lockGroup(1);
    EXPECT_EQ(ShortcutConfig::keyCodeToDisplayString(16, both.get()), u"Z"_s);
    EXPECT_EQ(ShortcutConfig::keyCodeToDisplayString(36, both.get()), u"Return"_s);
    lockGroup(0);
}
