#pragma once

#include <cstddef>

namespace fw::render {

// Zeroed memory for large pixel buffers. Buffers are mapped from the system, and a buffer given
// back waits in a pool for the next one of about its size: raster churn (a variant shown, a
// cache trimmed or cleared) then costs neither fresh page faults nor unmapping. Unlike the
// allocator's free lists, which keep all they are given, the pool gives its memory back to the
// system whenever its owner trims it.
namespace pixel_buffers {

// Buffers at least this large come from here; smaller ones are cheap to allocate as usual.
inline constexpr std::size_t kMinBytes = std::size_t{64} << 10;
// What the pool may hold unused.
inline constexpr std::size_t kPoolBytes = std::size_t{1024} << 20;

// `bytes` bytes, page-aligned and zeroed unless `cleared` is false; `capacity` gets what must be
// handed back with it. Throws std::bad_alloc when the system has no memory left.
void* acquire(std::size_t bytes, std::size_t& capacity, bool cleared = true);
void release(void* data, std::size_t capacity);

// Gives back to the system the pooled buffers beyond `keepBytes`, the largest first.
void trim(std::size_t keepBytes);

// Unused bytes waiting in the pool.
std::size_t pooledBytes();

}  // namespace pixel_buffers

}  // namespace fw::render
