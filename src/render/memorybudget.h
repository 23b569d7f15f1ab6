#pragma once
// One memory budget for everything the app keeps or holds on its way: every BudgetedCache
// charges its entries to it, and work that holds pictures (an export's pictures in flight)
// reserves its share. While the total is over the budget the least recently used entry of
// any cache goes first, so a busy cache takes room from an idle one rather than each
// keeping a fixed slice. Thread-safe: one lock guards the budget and all its caches.
#include <QtGlobal>
#include <cstdint>
#include <mutex>
#include <vector>

class MemoryBudget
{
public:
    // The app's budget: with an export's pictures in flight (three quarters of it at most)
    // an export at scale 3 stays well under 200 MiB.
    static constexpr qint64 sharedLimit = 128ll * 1024 * 1024;
    [[nodiscard]] static MemoryBudget &shared();

    explicit MemoryBudget(qint64 limit) : m_limit(limit) {}
    MemoryBudget(const MemoryBudget &) = delete;
    MemoryBudget &operator=(const MemoryBudget &) = delete;

    [[nodiscard]] qint64 limit() const { return m_limit; }
    // Bytes kept by the caches and reserved, together.
    [[nodiscard]] qint64 used() const;

    // Memory held outside the caches while it lives; the caches make room for it.
    class Reservation
    {
    public:
        Reservation() = default;
        Reservation(Reservation &&other) noexcept { *this = std::move(other); }
        Reservation &operator=(Reservation &&other) noexcept;
        ~Reservation() { release(); }
        void release();
        [[nodiscard]] qint64 bytes() const { return m_bytes; }

    private:
        friend class MemoryBudget;
        MemoryBudget *m_budget = nullptr;
        qint64 m_bytes = 0;
    };
    [[nodiscard]] Reservation reserve(qint64 bytes);

    // A cache that draws on the budget; every call is made under the budget's lock.
    class Client
    {
    public:
        virtual ~Client() = default;

    protected:
        friend class MemoryBudget;
        // When the least recently used entry was last used; UINT64_MAX when empty.
        [[nodiscard]] virtual std::uint64_t oldestUse() const = 0;
        // Drops that entry; returns its cost.
        virtual qint64 dropOldest() = 0;
    };

private:
    template <typename Key, typename Value> friend class BudgetedCache;
    void add(Client *client);
    void remove(Client *client);
    // Drops the oldest entries of any cache until the total is within the budget.
    void trimLocked();
    std::uint64_t tickLocked() { return ++m_clock; }

    mutable std::mutex m_mutex;
    const qint64 m_limit;
    qint64 m_kept = 0;
    qint64 m_reserved = 0;
    std::uint64_t m_clock = 0;
    std::vector<Client *> m_clients;
};
