#pragma once

#include "Platform/WorkspaceDesktopMonitor.h"

#include <functional>
#include <memory>
#include <vector>

// Switches made by hand, for tests.
class FakeWorkspaceDesktopMonitor final : public WorkspaceDesktopMonitor {
public:
    std::shared_ptr<void> observeDesktopChanges(std::function<void()> changed) override;
    // Calls every observer still held, as a switch does.
    void switchDesktop();
    int observerCount() const;

private:
    struct Observer {
        std::function<void()> changed;
    };
    std::vector<std::weak_ptr<Observer>> m_observers;
};
