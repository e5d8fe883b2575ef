#include "Services/Capture/AreaSelection/AreaSelectionWindowPool.h"

#include "Services/Capture/WindowSelectionCandidate.h"

#include <set>

void AreaSelectionWindowPool::prepare(const std::vector<AreaSelectionScreen>& screens, bool keepWindowsOfMissingScreens,
                                      const std::function<void(const AreaSelectionPooledWindow&)>& willDrop)
{
    std::set<uint32_t> present;
    for (const auto& screen : screens) {
        if (!screen.displayID)
            continue;
        present.insert(*screen.displayID);
        if (!m_windows.contains(*screen.displayID) && m_makeWindow)
            if (auto window = m_makeWindow(screen, true))
                m_windows.emplace(*screen.displayID, std::move(window));
    }
    if (!keepWindowsOfMissingScreens) {
        for (auto it = m_windows.begin(); it != m_windows.end();) {
            if (present.contains(it->first)) {
                ++it;
                continue;
            }
            if (willDrop)
                willDrop(*it->second);
            it = m_windows.erase(it);
        }
    }
    m_isReady = true;
}

std::pair<AreaSelectionPooledWindow*, bool> AreaSelectionWindowPool::windowForSession(const AreaSelectionScreen& screen)
{
    if (!screen.displayID)
        return {nullptr, false};
    if (auto* pooled = window(*screen.displayID))
        return {pooled, true};
    if (!m_makeWindow)
        return {nullptr, false};
    auto made = m_makeWindow(screen, false);
    if (!made)
        return {nullptr, false};
    auto* window = made.get();
    m_windows.emplace(*screen.displayID, std::move(made));
    return {window, false};
}

std::pair<AreaSelectionPooledWindow*, std::unique_ptr<AreaSelectionPooledWindow>>
AreaSelectionWindowPool::replace(const AreaSelectionScreen& screen)
{
    if (!screen.displayID)
        return {nullptr, nullptr};
    std::unique_ptr<AreaSelectionPooledWindow> old = take(*screen.displayID);
    auto made = m_makeWindow ? m_makeWindow(screen, true) : nullptr;
    auto* window = made.get();
    if (made)
        m_windows.emplace(*screen.displayID, std::move(made));
    return {window, std::move(old)};
}

std::unique_ptr<AreaSelectionPooledWindow> AreaSelectionWindowPool::take(uint32_t displayID)
{
    const auto it = m_windows.find(displayID);
    if (it == m_windows.end())
        return nullptr;
    std::unique_ptr<AreaSelectionPooledWindow> window = std::move(it->second);
    m_windows.erase(it);
    return window;
}

AreaSelectionPooledWindow* AreaSelectionWindowPool::window(uint32_t displayID) const
{
    const auto it = m_windows.find(displayID);
    return it == m_windows.end() ? nullptr : it->second.get();
}

AreaSelectionPooledWindow* AreaSelectionWindowPool::window(const std::vector<AreaSelectionScreen>& screens,
                                                           const QPointF& containing) const
{
    for (const auto& screen : screens) {
        if (!screen.displayID || !rectContainsPointer(screen.frame, containing))
            continue;
        if (auto* pooled = window(*screen.displayID))
            return pooled;
    }
    return nullptr;
}

std::vector<uint32_t> AreaSelectionWindowPool::displayIDs() const
{
    std::vector<uint32_t> ids;
    for (const auto& [id, window] : m_windows)
        ids.push_back(id);
    return ids;
}

bool AreaSelectionWindowPool::contains(const AreaSelectionPooledWindow* window) const
{
    if (!window)
        return false;
    for (const auto& [id, pooled] : m_windows)
        if (pooled.get() == window)
            return true;
    return false;
}

std::optional<uint32_t> AreaSelectionWindowPool::displayIDOf(const AreaSelectionPooledWindow* window) const
{
    if (!window)
        return std::nullopt;
    for (const auto& [id, pooled] : m_windows)
        if (pooled.get() == window)
            return id;
    return window->displayID();
}
