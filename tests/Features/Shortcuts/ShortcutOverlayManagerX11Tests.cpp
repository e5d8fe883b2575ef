#include "Features/Shortcuts/ShortcutOverlayManager.h"

#include "Platform/KeyCodeMapping.h"
#include "Platform/XcbEscapeKeyGrab.h"
#include "support/XTestInput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

uint8_t escapeKeycode()
{
    return *KeyCodeMapping::xKeycode(53);
}

struct Harness {
    bool recording = false;
    int settingsOpened = 0;
    ShortcutOverlayManager manager;

    Harness()
        : manager([this] {
              ShortcutOverlayManager::Dependencies deps;
              deps.isRecordingActive = [this] { return recording; };
              deps.settings = [] { return ShortcutOverlaySettings{}; };
              deps.activeScreen = [] { return QGuiApplication::primaryScreen(); };
              deps.escape = EscapeKeyGrab::create();
              deps.openShortcutSettings = [this] { ++settingsOpened; };
              return deps;
          }())
    {
    }
};

}  // namespace

TEST(ShortcutOverlayManagerX11, OpensOnTheScreenAndClosesWithEscape)
{
    Harness h;
    XTestInput input(qEnvironmentVariable("DISPLAY"));
    ASSERT_TRUE(input.isConnected());

    h.manager.toggle();
    ASSERT_TRUE(h.manager.isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(h.manager.panel()));
    EXPECT_EQ(h.manager.panel()->geometry(), QGuiApplication::primaryScreen()->geometry());
    EXPECT_TRUE(h.manager.isEscapeGrabbed());
    EXPECT_FALSE(QGuiApplication::focusWindow() == h.manager.panel()->windowHandle());

    input.key(escapeKeycode());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !h.manager.isVisible(); }, 3000));
    EXPECT_FALSE(h.manager.isEscapeGrabbed());

    // Released: another client can grab the key now.
    XcbEscapeKeyGrab other{QString()};
    EXPECT_TRUE(other.grab());
    other.release();
}

TEST(ShortcutOverlayManagerX11, ToggleHidesAndARecordingKeepsItClosed)
{
    Harness h;
    h.manager.toggle();
    ASSERT_TRUE(h.manager.isVisible());
    h.manager.show();  // again: the same panel, new content
    EXPECT_TRUE(h.manager.isVisible());
    h.recording = true;
    h.manager.toggle();
    EXPECT_FALSE(h.manager.isVisible());
    EXPECT_FALSE(h.manager.isEscapeGrabbed());
    h.manager.toggle();
    EXPECT_FALSE(h.manager.isVisible());
}

TEST(ShortcutOverlayX11, AHeldEscapeIsRefusedWithoutKeepingAnyVariant)
{
    XcbEscapeKeyGrab holder{QString()};
    ASSERT_TRUE(holder.grab());
    XcbEscapeKeyGrab second{QString()};
    EXPECT_FALSE(second.grab());
    EXPECT_FALSE(second.isGrabbed());
    holder.release();
    EXPECT_TRUE(second.grab());
    second.release();
}
