// Where kernel objects live. A program holds most of its kernel objects in a few sizes, by the
// thousand (tree nodes, event lists); those sizes get 2 MiB chunks that the system may back with
// huge pages, so that following references between objects walks dense memory and misses the
// address-translation caches far less often than objects spread over the general heap do. Each chunk
// also keeps a stamp per object for the object stream. A size with
// few live objects stays on the general heap: a small program does not pay a chunk per size.
#pragma once

#include <cstddef>
#include <cstdint>

/// What a writing object stream notes on an object it has named: its session and the identity.
struct t_PoolStamp {
    std::uint32_t session;
    std::uint32_t identity;
};

/// Memory for one kernel object of `size` bytes; throws std::bad_alloc like operator new.
void* Ondrel_PoolAllocate(std::size_t size);
/// Gives back what Ondrel_PoolAllocate returned for the same `size`; null does nothing.
void Ondrel_PoolRelease(void* object, std::size_t size) noexcept;
/// The stamp the pool keeps for the pooled object that holds `address`, in a dense table beside the
/// chunk's objects, so that a stream naming objects all over the graph reads a few megabytes instead
/// of every object's own memory. Zero while the object is new; null for an object not in a chunk.
t_PoolStamp* Ondrel_PoolStamp(const void* address);
