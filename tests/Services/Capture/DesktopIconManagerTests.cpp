#include "Services/Capture/DesktopIconManager.h"

#include "Platform/Core/UserDefaults.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

WindowInfo listedWindow(uint32_t id, std::optional<QString> owner, int layer, bool onScreen, bool desktop = false)
{
    WindowInfo w;
    w.windowId = id;
    w.ownerName = std::move(owner);
    w.layer = layer;
    w.isOnScreen = onScreen;
    w.isDesktopElement = desktop;
    return w;
}

std::vector<uint32_t> windowIds(const std::vector<WindowInfo>& windows)
{
    std::vector<uint32_t> out;
    for (const WindowInfo& w : windows)
        out.push_back(w.windowId);
    return out;
}

std::vector<QString> applicationNames(const std::vector<RunningApplication>& applications)
{
    std::vector<QString> out;
    for (const RunningApplication& a : applications)
        out.push_back(a.applicationName);
    return out;
}

TEST(DesktopIconManager, PicksTheDesktopHostsAndTheirWindowsInSnapshotOrder)
{
    UserDefaults defaults{QString()};
    const DesktopIconManager manager(defaults);
    ShareableContent content;
    content.windows = {
        listedWindow(1, u"Pcmanfm"_s, WindowLayer::normal, true),                    // an ordinary file-manager window
        listedWindow(2, u"Pcmanfm"_s, -2147483623, true, true),                      // its desktop: the icons
        listedWindow(3, u"Pcmanfm"_s, WindowLayer::normal, false),                   // minimised
        listedWindow(4, u"Pcmanfm"_s, -5, true),                                     // below normal, not the desktop
        listedWindow(5, u"pcmanfm"_s, WindowLayer::normal, true),                    // differs in case only
        listedWindow(6, std::nullopt, -2147483623, true, true),                      // no owner: never picked
        listedWindow(7, u"Conky"_s, -2147483623, true, true),                        // widget host, any layer
        listedWindow(8, u"Xfce4-notifyd"_s, 25, false),                              // widget host, not shown
        listedWindow(9, u"Xfce4-notifyd"_s, 25, true),
        listedWindow(10, u"Firefox"_s, WindowLayer::normal, true),
    };
    content.applications = ShareableContent::applicationsOf(content.windows);

    EXPECT_EQ(applicationNames(manager.getFinderApps(content)), (std::vector<QString>{u"Pcmanfm"_s}));
    EXPECT_EQ(windowIds(manager.getVisibleFinderWindows(content)), (std::vector<uint32_t>{1}));
    EXPECT_EQ(windowIds(manager.getDesktopIconWindows(content)), (std::vector<uint32_t>{2}));
    EXPECT_EQ(applicationNames(manager.getWidgetApps(content)), (std::vector<QString>{u"Conky"_s, u"Xfce4-notifyd"_s}));
    EXPECT_EQ(windowIds(manager.getWidgetWindows(content)), (std::vector<uint32_t>{7, 9}));

    ShareableContent withoutHosts;
    withoutHosts.windows = {listedWindow(10, u"Firefox"_s, WindowLayer::normal, true)};
    withoutHosts.applications = ShareableContent::applicationsOf(withoutHosts.windows);
    EXPECT_TRUE(manager.getFinderApps(withoutHosts).empty());
    EXPECT_TRUE(manager.getVisibleFinderWindows(withoutHosts).empty());
    EXPECT_TRUE(manager.getDesktopIconWindows(withoutHosts).empty());
}

TEST(DesktopIconManager, ReadsBothSettingsAtEveryCall)
{
    UserDefaults defaults{QString()};
    const DesktopIconManager manager(defaults);
    EXPECT_FALSE(manager.isIconHidingEnabled());
    EXPECT_FALSE(manager.isWidgetHidingEnabled());
    defaults.set(u"hideDesktopIcons"_s, true);
    EXPECT_TRUE(manager.isIconHidingEnabled());
    EXPECT_FALSE(manager.isWidgetHidingEnabled());
    defaults.set(u"hideDesktopWidgets"_s, true);
    EXPECT_TRUE(manager.isWidgetHidingEnabled());
}

} // namespace
