#pragma once

#include "Platform/Desktop/AccessibilityElementFinder.h"

#include <QPoint>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

// An accessibility finder that answers from a script: the answer given for a root pixel, no
// element elsewhere. It records every look-up it starts; while held, each look-up waits until the
// test lets one go (release()), so a test decides which answers come late.
class ScriptedAccessibilityFinder : public AccessibilityElementFinder {
public:
    struct Query {
        QPoint rootPixel;
        std::optional<int32_t> pid;
        bool operator==(const Query&) const = default;
    };

    std::atomic<bool> available{true};

    void answer(QPoint rootPixel, AccessibilityElementResult result)
    {
        std::lock_guard lock(m_mutex);
        m_answers.insert_or_assign(std::pair(rootPixel.x(), rootPixel.y()), std::move(result));
    }

    void hold()
    {
        std::lock_guard lock(m_mutex);
        m_holding = true;
    }
    void release(int lookups = 1)
    {
        std::lock_guard lock(m_mutex);
        m_permits += lookups;
        m_changed.notify_all();
    }
    // Every look-up goes on at once again; call it before the service that runs them is destroyed.
    void stopHolding()
    {
        std::lock_guard lock(m_mutex);
        m_holding = false;
        m_changed.notify_all();
    }

    // Waits until `count` look-ups have started; false when they did not within 10 s.
    bool waitForQueries(size_t count)
    {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(10), [&] { return m_queries.size() >= count; });
    }
    std::vector<Query> queries()
    {
        std::lock_guard lock(m_mutex);
        return m_queries;
    }

    bool isAvailable() override { return available.load(); }

    AccessibilityElementResult elementFrame(const AccessibilityElementQuery& query) override
    {
        // Read before the look-up is recorded, so a test that saw it start may change it for the next.
        const bool up = available.load();
        std::unique_lock lock(m_mutex);
        m_queries.push_back({query.rootPixel, query.pid});
        m_changed.notify_all();
        m_changed.wait(lock, [&] { return !m_holding || m_permits > 0; });
        if (m_holding)
            --m_permits;
        if (!up)
            return std::unexpected(AccessibilityElementError::busUnavailable);
        const auto it = m_answers.find(std::pair(query.rootPixel.x(), query.rootPixel.y()));
        return it == m_answers.end() ? AccessibilityElementResult(std::nullopt) : it->second;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::pair<int, int>, AccessibilityElementResult> m_answers;
    std::vector<Query> m_queries;
    bool m_holding = false;
    int m_permits = 0;
};
