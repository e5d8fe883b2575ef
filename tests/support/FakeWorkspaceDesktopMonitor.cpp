#include "support/FakeWorkspaceDesktopMonitor.h"

#include <algorithm>

std::shared_ptr<void> FakeWorkspaceDesktopMonitor::observeDesktopChanges(std::function<void()> changed)
{
    auto observer = std::make_shared<Observer>(Observer{std::move(changed)});
    m_observers.push_back(observer);
    return observer;
}

void FakeWorkspaceDesktopMonitor::switchDesktop()
{
    std::erase_if(m_observers, [](const std::weak_ptr<Observer>& o) { return o.expired(); });
    // An observer may release itself or add another while being called.
    const auto observers = m_observers;
    for (const auto& weak : observers)
        if (const auto observer = weak.lock())
            observer->changed();
}

int FakeWorkspaceDesktopMonitor::observerCount() const
{
    return int(std::ranges::count_if(m_observers, [](const std::weak_ptr<Observer>& o) { return !o.expired(); }));
}
