#pragma once

#include <functional>
#include <map>

// Cancels one operation and every request it has in flight: the caller keeps the token, hands it
// to each request (URLRequest::cancellation) and calls cancel() once. GUI thread only.
class CancellationToken {
public:
    // Runs the registered handlers once, in the order they were added; later calls do nothing.
    void cancel();
    bool isCancelled() const { return m_cancelled; }

    // Runs `handler` on cancel(), at once when already cancelled; the id removes it.
    int onCancel(std::function<void()> handler);
    void remove(int id) { m_handlers.erase(id); }

private:
    bool m_cancelled = false;
    int m_next = 0;
    std::map<int, std::function<void()>> m_handlers;
};
