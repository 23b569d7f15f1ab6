#pragma once
// A cache of values (pictures, mostly) that draws on a MemoryBudget: what it keeps counts
// against the one budget, and an entry of any cache may be dropped to make room. Values are
// handed out as copies (a QImage copy shares its pixels), never as pointers another thread
// could drop meanwhile. Thread-safe.
#include "memorybudget.h"
#include <QHash>
#include <list>
#include <optional>

template <typename Key, typename Value>
class BudgetedCache final : public MemoryBudget::Client
{
public:
    // ownLimit: at most this many bytes for this cache (0: only the budget's); an entry
    // costing more than largestEntry (0: the smaller limit) is never kept.
    explicit BudgetedCache(qint64 ownLimit = 0, qint64 largestEntry = 0,
                           MemoryBudget &budget = MemoryBudget::shared())
        : m_budget(budget), m_ownLimit(ownLimit), m_largestEntry(largestEntry)
    {
        m_budget.add(this);
    }
    ~BudgetedCache() override
    {
        clear();
        m_budget.remove(this);
    }
    BudgetedCache(const BudgetedCache &) = delete;
    BudgetedCache &operator=(const BudgetedCache &) = delete;

    [[nodiscard]] std::optional<Value> find(const Key &key)
    {
        const std::lock_guard lock(m_budget.m_mutex);
        const auto it = m_index.constFind(key);
        if (it == m_index.cend())
            return std::nullopt;
        auto entry = *it;
        entry->used = m_budget.tickLocked();
        m_entries.splice(m_entries.begin(), m_entries, entry);
        return entry->value;
    }

    // Keeps `value` at `cost` bytes; one too large to keep replaces nothing and is dropped.
    void insert(const Key &key, Value value, qint64 cost)
    {
        cost = std::max<qint64>(1, cost);
        const std::lock_guard lock(m_budget.m_mutex);
        removeLocked(key);
        if (cost > largestLocked())
            return;
        m_entries.push_front(Entry{key, std::move(value), cost, m_budget.tickLocked()});
        m_index.insert(key, m_entries.begin());
        m_cost += cost;
        m_budget.m_kept += cost;
        while (m_ownLimit > 0 && m_cost > m_ownLimit)
            m_budget.m_kept -= dropOldest();
        m_budget.trimLocked();
    }

    void remove(const Key &key)
    {
        const std::lock_guard lock(m_budget.m_mutex);
        removeLocked(key);
    }

    void clear()
    {
        const std::lock_guard lock(m_budget.m_mutex);
        m_budget.m_kept -= m_cost;
        m_cost = 0;
        m_index.clear();
        m_entries.clear();
    }

    [[nodiscard]] bool contains(const Key &key) const
    {
        const std::lock_guard lock(m_budget.m_mutex);
        return m_index.contains(key);
    }
    // Bytes kept.
    [[nodiscard]] qint64 cost() const
    {
        const std::lock_guard lock(m_budget.m_mutex);
        return m_cost;
    }

protected:
    [[nodiscard]] std::uint64_t oldestUse() const override
    {
        return m_entries.empty() ? UINT64_MAX : m_entries.back().used;
    }
    qint64 dropOldest() override
    {
        const qint64 cost = m_entries.back().cost;
        m_index.remove(m_entries.back().key);
        m_entries.pop_back();
        m_cost -= cost;
        return cost;
    }

private:
    struct Entry {
        Key key;
        Value value;
        qint64 cost;
        std::uint64_t used;
    };
    [[nodiscard]] qint64 largestLocked() const
    {
        qint64 most = m_budget.m_limit;
        if (m_ownLimit > 0)
            most = std::min(most, m_ownLimit);
        if (m_largestEntry > 0)
            most = std::min(most, m_largestEntry);
        return most;
    }
    void removeLocked(const Key &key)
    {
        const auto it = m_index.find(key);
        if (it == m_index.end())
            return;
        m_cost -= (*it)->cost;
        m_budget.m_kept -= (*it)->cost;
        m_entries.erase(*it);
        m_index.erase(it);
    }

    MemoryBudget &m_budget;
    const qint64 m_ownLimit;
    const qint64 m_largestEntry;
    std::list<Entry> m_entries; // the most recently used first
    QHash<Key, typename std::list<Entry>::iterator> m_index;
    qint64 m_cost = 0;
};
