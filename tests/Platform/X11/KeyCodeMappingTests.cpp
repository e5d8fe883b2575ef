#include "Platform/X11/KeyCodeMapping.h"

#include <linux/input-event-codes.h>

#include <xcb/xproto.h>

#include <gtest/gtest.h>

TEST(KeyCodeMapping, KeyPositionsToXKeycodes)
{
    const struct {
        uint32_t mac;
        std::optional<uint8_t> x;
    } cases[] = {
        {0, KEY_A + 8}, {1, KEY_S + 8}, {6, KEY_Z + 8}, {16, KEY_Y + 8}, {20, KEY_3 + 8}, {23, KEY_5 + 8},
        {36, KEY_ENTER + 8}, {49, KEY_SPACE + 8}, {50, KEY_GRAVE + 8}, {10, KEY_102ND + 8}, {76, KEY_KPENTER + 8},
        {83, KEY_KP1 + 8}, {122, KEY_F1 + 8}, {105, KEY_SYSRQ + 8}, {117, KEY_DELETE + 8}, {126, KEY_UP + 8},
        {63, std::nullopt}, {52, std::nullopt}, {127, std::nullopt}, {5000, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCodeMapping::xKeycode(c.mac), c.x) << c.mac;
        if (c.x) {
            EXPECT_EQ(KeyCodeMapping::macKeyCodeFromXKeycode(*c.x), c.mac) << c.mac;
        }
    }
    // Every position maps back to itself.
    for (uint32_t mac = 0; mac < 128; ++mac) {
        if (const auto x = KeyCodeMapping::xKeycode(mac)) {
            EXPECT_EQ(KeyCodeMapping::macKeyCodeFromXKeycode(*x), mac);
        }
    }
    // And every X keycode with a position is that position's one keycode: F13's place is Print's
    // (SysRq, 107), so the F13 key itself (191) has none.
    for (uint32_t x = 0; x < 256; ++x) {
        if (const auto mac = KeyCodeMapping::macKeyCodeFromXKeycode(x)) {
            EXPECT_EQ(KeyCodeMapping::xKeycode(*mac), x);
        }
    }
    EXPECT_EQ(KeyCodeMapping::macKeyCodeFromXKeycode(107), 105u);
    EXPECT_EQ(KeyCodeMapping::macKeyCodeFromXKeycode(KEY_F13 + 8), std::nullopt);
    EXPECT_EQ(KeyCodeMapping::macKeyCodeFromXKeycode(0), std::nullopt);
    EXPECT_EQ(KeyCodeMapping::macKeyCodeFromXKeycode(255), std::nullopt);
}

TEST(KeyCodeMapping, Modifiers)
{
    const struct {
        uint32_t carbon;
        uint16_t x;
        Qt::KeyboardModifiers qt;
    } cases[] = {
        {0x100, XCB_MOD_MASK_CONTROL, Qt::ControlModifier},
        {0x200, XCB_MOD_MASK_SHIFT, Qt::ShiftModifier},
        {0x800, XCB_MOD_MASK_1, Qt::AltModifier},
        {0x1000, XCB_MOD_MASK_4, Qt::MetaModifier},
        {0x2000, 0, Qt::NoModifier},
        {0x300, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT, Qt::ControlModifier | Qt::ShiftModifier},
        {0x1B00, XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_SHIFT | XCB_MOD_MASK_1 | XCB_MOD_MASK_4,
         Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KeyCodeMapping::xModifiers(c.carbon), c.x) << c.carbon;
        EXPECT_EQ(KeyCodeMapping::qtModifiers(c.carbon), c.qt) << c.carbon;
        EXPECT_EQ(KeyCodeMapping::carbonMask(c.qt), c.carbon & ~0x2000u) << c.carbon;
    }
}

#include "Platform/HotKeyRegistrar.h"

TEST(HotKeyRegistrar, OffTheXcbPlatformNothingIsGrabbed)
{
    // Unit tests run offscreen: the factory must not grab keys on whatever display is around.
    const auto registrar = HotKeyRegistrar::create();
    const auto result = registrar->registerHotKey(1, 0, 0x300);
    ASSERT_FALSE(result);
    EXPECT_EQ(result.error().kind, HotKeyRegistrationError::Kind::displayUnavailable);
}
