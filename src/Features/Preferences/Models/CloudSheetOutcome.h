#pragma once

#include <functional>
#include <utility>

// The one outcome a cloud sheet reports: the first call runs its callback, later calls nothing.
class CloudSheetOutcome {
public:
    bool isReported() const { return m_reported; }

    // Runs a copy of `callback`, which may destroy the sheet that holds this outcome.
    template <typename... Params, typename... Args>
    void report(const std::function<void(Params...)>& callback, Args&&... args)
    {
        if (m_reported)
            return;
        m_reported = true;
        if (const std::function<void(Params...)> run = callback)
            run(std::forward<Args>(args)...);
    }

private:
    bool m_reported = false;
};
