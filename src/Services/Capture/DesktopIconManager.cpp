#include "Services/Capture/DesktopIconManager.h"

#include "Platform/Core/UserDefaults.h"
#include "Services/Capture/CaptureSettingDeclarations.h"

#include <QSet>

using namespace Qt::StringLiterals;

namespace {

// WM_CLASS classes of the file managers that draw icons on the desktop.
const QSet<QString>& desktopIconHosts()
{
    static const QSet<QString> names = {u"Pcmanfm"_s, u"pcmanfm-qt"_s, u"Xfdesktop"_s, u"xfdesktop"_s, u"Caja"_s,
                                        u"Nemo-desktop"_s, u"nemo-desktop"_s, u"Nautilus"_s, u"org.gnome.Nautilus"_s,
                                        u"Spacefm"_s};
    return names;
}

// WM_CLASS classes of the programs that put widgets or notification panels on the desktop.
const QSet<QString>& widgetHosts()
{
    static const QSet<QString> names = {u"Conky"_s, u"conky"_s, u"Gkrellm"_s, u"gkrellm"_s, u"Screenlets"_s,
                                        u"Xfce4-notifyd"_s, u"Dunst"_s, u"dunst"_s, u"Notify-osd"_s};
    return names;
}

template <typename Test>
std::vector<RunningApplication> applicationsWhere(const ShareableContent& content, Test test)
{
    std::vector<RunningApplication> picked;
    for (const RunningApplication& application : content.applications) {
        if (test(application.applicationName))
            picked.push_back(application);
    }
    return picked;
}

// The tests run in order and stop at the first that fails: an owner, the owner's name, the
// window's kind, on screen.
template <typename OwnerTest, typename KindTest>
std::vector<WindowInfo> windowsWhere(const ShareableContent& content, OwnerTest owner, KindTest kind)
{
    std::vector<WindowInfo> picked;
    for (const WindowInfo& window : content.windows) {
        if (!window.ownerName || !owner(*window.ownerName) || !kind(window) || !window.isOnScreen)
            continue;
        picked.push_back(window);
    }
    return picked;
}

} // namespace

DesktopIconManager::DesktopIconManager(const UserDefaults& defaults) : m_defaults(defaults) { }

DesktopIconManager& DesktopIconManager::shared()
{
    static DesktopIconManager manager(UserDefaults::shared());
    return manager;
}

bool DesktopIconManager::isIconHidingEnabled() const
{
    return m_defaults.get(CaptureSettingKeys::hideDesktopIcons);
}

bool DesktopIconManager::isWidgetHidingEnabled() const
{
    return m_defaults.get(CaptureSettingKeys::hideDesktopWidgets);
}

bool DesktopIconManager::isDesktopIconHost(const QString& applicationName)
{
    return desktopIconHosts().contains(applicationName);
}

bool DesktopIconManager::isWidgetHost(const QString& applicationName)
{
    return widgetHosts().contains(applicationName);
}

std::vector<RunningApplication> DesktopIconManager::getFinderApps(const ShareableContent& content) const
{
    return applicationsWhere(content, isDesktopIconHost);
}

std::vector<WindowInfo> DesktopIconManager::getVisibleFinderWindows(const ShareableContent& content) const
{
    return windowsWhere(content, isDesktopIconHost,
                        [](const WindowInfo& w) { return w.layer == WindowLayer::normal && !w.isDesktopElement; });
}

std::vector<WindowInfo> DesktopIconManager::getDesktopIconWindows(const ShareableContent& content) const
{
    return windowsWhere(content, isDesktopIconHost, [](const WindowInfo& w) { return w.isDesktopElement; });
}

std::vector<RunningApplication> DesktopIconManager::getWidgetApps(const ShareableContent& content) const
{
    return applicationsWhere(content, isWidgetHost);
}

std::vector<WindowInfo> DesktopIconManager::getWidgetWindows(const ShareableContent& content) const
{
    return windowsWhere(content, isWidgetHost, [](const WindowInfo&) { return true; });
}

bool DesktopIconManager::isDesktopIconWindow(const WindowInfo& window)
{
    return window.isDesktopElement && !isWidgetWindow(window);
}

bool DesktopIconManager::isWidgetWindow(const WindowInfo& window)
{
    return window.ownerName && isWidgetHost(*window.ownerName);
}
