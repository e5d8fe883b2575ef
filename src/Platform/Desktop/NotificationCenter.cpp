#include "Platform/Desktop/NotificationCenter.h"

NotificationCenter& NotificationCenter::shared()
{
    static NotificationCenter center;
    return center;
}

NotificationCenter::Token NotificationCenter::addObserver(const QString& name, Handler handler, const void* sender, QObject* context)
{
    std::lock_guard lock(m_mutex);
    const Token token = m_next++;
    m_observers.push_back({token, name, sender, context != nullptr, QPointer<QObject>(context), std::move(handler)});
    return token;
}

void NotificationCenter::removeObserver(Token token)
{
    std::lock_guard lock(m_mutex);
    std::erase_if(m_observers, [token](const Observer& o) { return o.token == token; });
}

void NotificationCenter::post(const QString& name, const void* sender, const QVariantMap& userInfo)
{
    // Copy the matching handlers so observers may add or remove observers while handling.
    std::vector<std::pair<Token, Handler>> targets;
    {
        std::lock_guard lock(m_mutex);
        std::erase_if(m_observers, [](const Observer& o) { return o.hasContext && o.context.isNull(); });
        for (const Observer& o : m_observers) {
            if (o.name == name && (o.sender == nullptr || o.sender == sender))
                targets.emplace_back(o.token, o.handler);
        }
    }
    const Notification n{name, sender, userInfo};
    for (auto& [token, handler] : targets) {
        {
            // Skip observers removed by an earlier handler of this post.
            std::lock_guard lock(m_mutex);
            const bool alive = std::any_of(m_observers.begin(), m_observers.end(), [&](const Observer& o) {
                return o.token == token && !(o.hasContext && o.context.isNull());
            });
            if (!alive)
                continue;
        }
        handler(n);
    }
}
