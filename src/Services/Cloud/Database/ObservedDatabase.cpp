#include "Services/Cloud/Database/ObservedDatabase.h"

#include "Services/Cloud/Database/DatabasePool.h"
#include "Services/Cloud/Database/DatabaseRegistry.h"

ObservedDatabase::ObservedDatabase(DatabaseRegistry& registry, QString table, Unavailable unavailable)
    : m_registry(registry), m_table(std::move(table)), m_unavailable(std::move(unavailable))
{
    m_registration = m_registry.registerHolder([this] { release(); });
    pool({});
}

ObservedDatabase::~ObservedDatabase()
{
    m_registration.reset();
    std::lock_guard lock(m_mutex);
    m_observation.reset();
}

void ObservedDatabase::release()
{
    std::lock_guard lock(m_mutex);
    m_observation.reset();
    m_pool.reset();
}

std::shared_ptr<DatabasePool> ObservedDatabase::pool(QStringView operation)
{
    std::unique_lock lock(m_mutex);
    if (m_pool)
        return m_pool;
    auto manager = m_registry.prepare();
    if (manager) {
        m_pool = (*manager)->dbPool();
        return m_pool;
    }
    lock.unlock();
    if (m_unavailable)
        m_unavailable(operation, manager.error());
    return nullptr;
}

bool ObservedDatabase::observe(const Work& didCommit, const Work& initial)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_observation)
            return false;
    }
    auto found = pool(u"start observation");
    if (!found)
        return false;
    std::lock_guard lock(m_mutex);
    // Another call started it, or a reset released the pool meanwhile.
    if (m_observation || found != m_pool)
        return false;
    m_observation = found->observe({m_table}, didCommit, initial);
    return true;
}
