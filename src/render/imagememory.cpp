#include "imagememory.h"
#include <cstdint>
#include <cstdlib>
#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

bool ImageMemory::setUp()
{
#if defined(__GLIBC__)
    static const bool ok = [] {
        constexpr int mb = 1 << 20;
        // One arena: the per-thread arenas are mapped separately and could not share the
        // reserve below.
        mallopt(M_ARENA_MAX, 1);
        // Pictures up to 32 MB (the largest threshold allowed) come from the heap rather
        // than from a mapping of their own that is returned, and re-faulted, every time.
        mallopt(M_MMAP_THRESHOLD, 32 * mb);
        // Freed memory stays for the next picture instead of going back to the kernel.
        mallopt(M_TRIM_THRESHOLD, 512 * mb);
        // Each growth of the heap reserves this much more address space.
        constexpr std::size_t reserve = 256u * mb;
        mallopt(M_TOP_PAD, int(reserve));
        auto *const before = static_cast<char *>(sbrk(0));
        // The heap grows once now, by the reserve; nothing is touched.
        // (volatile: a malloc whose block is never used may be left out by the compiler)
        void *volatile probe = std::malloc(std::size_t(16 * mb));
        std::free(probe);
        auto *const after = static_cast<char *>(sbrk(0));
        constexpr std::uintptr_t huge = 2u * mb;
        const auto start = (reinterpret_cast<std::uintptr_t>(before) + huge - 1) & ~(huge - 1);
        const auto end = reinterpret_cast<std::uintptr_t>(after) & ~(huge - 1);
        if (end <= start)
            return false;
        return madvise(reinterpret_cast<void *>(start), end - start, MADV_HUGEPAGE) == 0;
    }();
    return ok;
#else
    return false;
#endif
}
