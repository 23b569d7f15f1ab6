/*
 * Holds one running total of cached and reserved bytes and evicts cache entries once it passes the
 * limit. A reservation raises the total and trims at once under the mutex, dropping the least
 * recently used entry among the registered clients. Releasing a reservation gives its bytes back
 * exactly once, and moving it passes that duty on.
 */
#include "memorybudget.h"
#include <algorithm>

MemoryBudget &MemoryBudget::shared()
{
    // Never deleted: caches that are statics of their own let go of it as they are destroyed.
    static MemoryBudget *const budget = new MemoryBudget(sharedLimit);
    return *budget;
}

qint64 MemoryBudget::used() const
{
    const std::lock_guard lock(m_mutex);
    return m_kept + m_reserved;
}

MemoryBudget::Reservation MemoryBudget::reserve(qint64 bytes)
{
    Reservation r;
    r.m_budget = this;
    // A negative request counts as zero, since it would otherwise lower the total.
    r.m_bytes = std::max<qint64>(0, bytes);
    const std::lock_guard lock(m_mutex);
    m_reserved += r.m_bytes;
    trimLocked();
    return r;
}

MemoryBudget::Reservation &MemoryBudget::Reservation::operator=(Reservation &&other) noexcept
{
    if (this != &other) {
        release();
        m_budget = std::exchange(other.m_budget, nullptr);
        m_bytes = std::exchange(other.m_bytes, 0);
    }
    return *this;
}

void MemoryBudget::Reservation::release()
{
    if (!m_budget)
        return;
    const std::lock_guard lock(m_budget->m_mutex);
    m_budget->m_reserved -= m_bytes;
    m_budget = nullptr;
    m_bytes = 0;
}

void MemoryBudget::add(Client *client)
{
    const std::lock_guard lock(m_mutex);
    m_clients.push_back(client);
}

void MemoryBudget::remove(Client *client)
{
    const std::lock_guard lock(m_mutex);
    m_clients.erase(std::remove(m_clients.begin(), m_clients.end(), client), m_clients.end());
}

void MemoryBudget::trimLocked()
{
    // With 100 kept, 40 reserved and a limit of 128, dropping an entry of cost 15 leaves 125 and
    // ends the loop.
    while (m_kept + m_reserved > m_limit) {
        Client *oldest = nullptr;
        std::uint64_t when = UINT64_MAX;
        for (Client *c : m_clients) {
            if (const std::uint64_t used = c->oldestUse(); used < when) {
                when = used;
                oldest = c;
            }
        }
        if (!oldest)
            return; // every cache is empty: what is left is reserved
        m_kept -= oldest->dropOldest();
    }
}
