#pragma once

#include "Features/QuickAccess/QuickAccessCountdownTimer.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

// A countdown clock moved by hand; due sleeps end on advance().
class ManualCountdownClock final : public QuickAccessCountdownTimerClock {
public:
    double now() const override { return m_now; }
    std::unique_ptr<QuickAccessCountdownSleep> sleep(double seconds, std::function<void()> done) override
    {
        auto pending = std::make_shared<Pending>(Pending{m_now + (seconds > 0 ? seconds : 0), std::move(done)});
        m_pending.push_back(pending);
        return std::make_unique<Handle>(pending);
    }
    void advance(double seconds)
    {
        m_now += seconds;
        for (const auto& weak : std::vector(m_pending))
            if (auto p = weak.lock(); p && p->done && p->due <= m_now + 1e-9)
                std::exchange(p->done, nullptr)();
    }

private:
    struct Pending {
        double due;
        std::function<void()> done;
    };
    struct Handle final : QuickAccessCountdownSleep {
        explicit Handle(std::shared_ptr<Pending> p) : pending(std::move(p)) {}
        void cancel() override { pending->done = nullptr; }
        std::shared_ptr<Pending> pending;
    };
    double m_now = 0;
    std::vector<std::weak_ptr<Pending>> m_pending;
};
