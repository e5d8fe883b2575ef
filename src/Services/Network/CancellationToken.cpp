#include "Services/Network/CancellationToken.h"

#include <utility>

void CancellationToken::cancel()
{
    if (m_cancelled)
        return;
    m_cancelled = true;
    for (auto handlers = std::exchange(m_handlers, {}); auto& [id, handler] : handlers)
        handler();
}

int CancellationToken::onCancel(std::function<void()> handler)
{
    if (m_cancelled) {
        handler();
        return -1;
    }
    m_handlers.emplace(m_next, std::move(handler));
    return m_next++;
}
