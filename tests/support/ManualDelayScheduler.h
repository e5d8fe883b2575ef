#pragma once

#include "Platform/Core/DelayScheduler.h"

#include <QPointer>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

// A scheduler whose time moves only by advance(); due calls run in order of their due time, on
// the thread that advances.
class ManualDelayScheduler final : public DelayScheduler {
public:
    std::shared_ptr<ScheduledCall> after(std::chrono::milliseconds delay, std::function<void()> call,
                                         QObject* context = nullptr) override
    {
        auto pending = std::make_shared<Pending>(m_now + delay, std::move(call), context, context != nullptr);
        m_pending.push_back(pending);
        requested.push_back(delay);
        return pending;
    }

    void advance(std::chrono::milliseconds by)
    {
        const auto end = m_now + by;
        for (;;) {
            std::shared_ptr<Pending> next;
            for (const auto& p : m_pending)
                if (p->call && p->due <= end && (!next || p->due < next->due))
                    next = p;
            if (!next)
                break;
            m_now = std::max(m_now, next->due);
            auto call = std::exchange(next->call, nullptr);
            if (!next->hadContext || next->context)
                call();
        }
        m_now = end;
        std::erase_if(m_pending, [](const auto& p) { return !p->call; });
    }

    // Calls not yet run nor cancelled.
    std::size_t pendingCount() const
    {
        return std::size_t(std::count_if(m_pending.begin(), m_pending.end(), [](const auto& p) { return bool(p->call); }));
    }
    std::chrono::milliseconds now() const { return m_now; }

    std::vector<std::chrono::milliseconds> requested;  // every delay asked for, in order

private:
    struct Pending final : ScheduledCall {
        Pending(std::chrono::milliseconds d, std::function<void()> c, QObject* ctx, bool has)
            : due(d), call(std::move(c)), context(ctx), hadContext(has) {}
        void cancel() override { call = nullptr; }
        std::chrono::milliseconds due;
        std::function<void()> call;
        QPointer<QObject> context;
        bool hadContext;
    };
    std::chrono::milliseconds m_now{0};
    std::vector<std::shared_ptr<Pending>> m_pending;
};
