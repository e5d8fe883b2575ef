#pragma once

#include "Services/Capture/AreaSelection/AreaSelectionPooledWindow.h"
#include "Services/Capture/AreaSelection/AreaSelectionScreen.h"

#include <QPointF>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// The overlay windows of the selection sessions, one per display id. Windows are made ahead of
// the sessions (hidden) and kept in step with the screens between them. GUI thread only.
class AreaSelectionWindowPool {
public:
    // A new overlay window for a screen: hidden when pooled, shown at once when not.
    using MakeWindow = std::function<std::unique_ptr<AreaSelectionPooledWindow>(const AreaSelectionScreen&, bool pooled)>;
    using Windows = std::map<uint32_t, std::unique_ptr<AreaSelectionPooledWindow>>;

    explicit AreaSelectionWindowPool(MakeWindow makeWindow) : m_makeWindow(std::move(makeWindow)) {}

    // A hidden window for each screen that has none. Unless `keepWindowsOfMissingScreens`, the
    // windows of screens no longer present are dropped; `willDrop` sees each before it goes.
    void prepare(const std::vector<AreaSelectionScreen>& screens, bool keepWindowsOfMissingScreens,
                 const std::function<void(const AreaSelectionPooledWindow&)>& willDrop);
    bool isReady() const { return m_isReady; }

    // The display's window; when it has none, one made for the session (shown at once) and kept.
    // The flag tells whether the window came from the pool; null when none can be made.
    std::pair<AreaSelectionPooledWindow*, bool> windowForSession(const AreaSelectionScreen& screen);

    // A new hidden window for the screen in place of its display's window, which is handed back
    // (null when there was none). The new window is null when none can be made; the display then
    // has no window.
    std::pair<AreaSelectionPooledWindow*, std::unique_ptr<AreaSelectionPooledWindow>> replace(const AreaSelectionScreen& screen);
    // Takes the display's window out of the pool.
    std::unique_ptr<AreaSelectionPooledWindow> take(uint32_t displayID);

    AreaSelectionPooledWindow* window(uint32_t displayID) const;
    // The window of the first screen containing the point (bottom-left global points).
    AreaSelectionPooledWindow* window(const std::vector<AreaSelectionScreen>& screens, const QPointF& containing) const;
    std::vector<uint32_t> displayIDs() const;
    bool contains(const AreaSelectionPooledWindow* window) const;
    // The id the window is pooled under, else the one it reports itself.
    std::optional<uint32_t> displayIDOf(const AreaSelectionPooledWindow* window) const;
    std::size_t size() const { return m_windows.size(); }

    // By display id, ascending.
    Windows::const_iterator begin() const { return m_windows.begin(); }
    Windows::const_iterator end() const { return m_windows.end(); }

private:
    MakeWindow m_makeWindow;
    Windows m_windows;
    bool m_isReady = false;
};
