/*
 * Recycles large memory mappings: a released one waits in a pool ordered by capacity, and a
 * request takes the smallest that fits or maps a new one. One mutex guards the pool, while mapping
 * and unmapping happen outside it, so threads don't hold each other up during those system calls.
 * The capacity must come back unchanged with its pointer, being both the pool's key and the length
 * to unmap.
 */
#include "render/PixelBuffers.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <vector>

namespace fw::render::pixel_buffers {

namespace {

// A pooled buffer is taken for a request up to this much smaller than it, so the pages it keeps
// beyond the image stay few.
constexpr std::size_t kSlackDivisor = 4;

struct Pool {
    std::mutex mutex;
    std::multimap<std::size_t, void*> free;  // by capacity
    // The sum of the capacities in `free`; both change together under the mutex.
    std::size_t bytes = 0;
};

Pool& pool() {
    static Pool* p = new Pool;  // never destroyed: images may outlive static destruction
    return *p;
}

std::size_t pageRounded(std::size_t bytes) {
    static const auto page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
    // With pages of 4096 bytes, a request for 70000 becomes 73728, which is 18 pages.
    return (bytes + page - 1) / page * page;
}

}  // namespace

void* acquire(std::size_t bytes, std::size_t& capacity, bool cleared) {
    Pool& p = pool();
    {
        std::lock_guard lock(p.mutex);
        auto it = p.free.lower_bound(bytes);
        // The first candidate is the smallest that fits, so the subtraction can't wrap, and if it
        // is too big the rest are too. A request for 1000000 bytes accepts up to 1250000.
        if (it != p.free.end() && it->first - bytes <= bytes / kSlackDivisor) {
            capacity = it->first;
            void* data = it->second;
            p.bytes -= it->first;
            p.free.erase(it);
            // Only the requested bytes are cleared; the tail up to `capacity` may hold old data.
            if (cleared)
                std::memset(data, 0, bytes);
            return data;
        }
    }
    capacity = pageRounded(bytes);
    // Fresh anonymous pages are already zero, so `cleared` needs no handling here. MAP_POPULATE
    // takes the page faults now instead of at the first writes.
    void* data =
        mmap(nullptr, capacity, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (data == MAP_FAILED)
        throw std::bad_alloc();
    return data;
}

namespace {

// Takes out of the pool, largest first, buffers until it holds at most `keepBytes`.
std::vector<std::pair<void*, std::size_t>> shrinkTo(Pool& p, std::size_t keepBytes) {
    std::vector<std::pair<void*, std::size_t>> out;
    while (p.bytes > keepBytes) {
        // There is a last element, because a byte count above `keepBytes` means the pool isn't
        // empty.
        auto largest = std::prev(p.free.end());
        out.emplace_back(largest->second, largest->first);
        p.bytes -= largest->first;
        p.free.erase(largest);
    }
    return out;
}

void unmapAll(const std::vector<std::pair<void*, std::size_t>>& buffers) {
    for (auto [data, capacity] : buffers)
        munmap(data, capacity);
}

}  // namespace

void release(void* data, std::size_t capacity) {
    Pool& p = pool();
    std::vector<std::pair<void*, std::size_t>> unmapped;
    {
        std::lock_guard lock(p.mutex);
        // A buffer bigger than the whole pool is unmapped straight away. Testing this first also
        // keeps the subtraction below from wrapping.
        if (capacity > kPoolBytes) {
            unmapped.emplace_back(data, capacity);
        } else {
            // Room is made before the buffer goes in, so the newcomer stays and the total never
            // passes `kPoolBytes`.
            unmapped = shrinkTo(p, kPoolBytes - capacity);
            p.free.emplace(capacity, data);
            p.bytes += capacity;
        }
    }
    unmapAll(unmapped);
}

void trim(std::size_t keepBytes) {
    Pool& p = pool();
    std::vector<std::pair<void*, std::size_t>> unmapped;
    {
        std::lock_guard lock(p.mutex);
        unmapped = shrinkTo(p, keepBytes);
    }
    // Already out of the pool, these buffers can't be handed to another thread while they are
    // unmapped.
    unmapAll(unmapped);
}

std::size_t pooledBytes() {
    Pool& p = pool();
    std::lock_guard lock(p.mutex);
    return p.bytes;
}

}  // namespace fw::render::pixel_buffers
