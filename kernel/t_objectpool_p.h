// Where kernel objects live. A program holds most of its kernel objects in a few sizes, by the
// thousand (tree nodes, event lists); those sizes get 2 MiB chunks that the system may back with
// huge pages, so that following references between objects walks dense memory and misses the
// address-translation caches far less often than objects spread over the general heap do. Each chunk
// also keeps a 4-byte stamp per object for the object stream, and the stream session those stamps
// belong to once for all of them. A size with
// few live objects stays on the general heap: a small program does not pay a chunk per size.
#pragma once

#include <cstddef>
#include <cstdint>

/// Memory for one kernel object of `size` bytes; throws std::bad_alloc like operator new.
void* Ondrel_PoolAllocate(std::size_t size);
/// Gives back what Ondrel_PoolAllocate returned for the same `size`; null does nothing.
void Ondrel_PoolRelease(void* object, std::size_t size) noexcept;
/// The identity that the stream of `session` (never 0) gave the pooled object holding `address`,
/// kept in a dense table beside the chunk's objects, so that a stream naming objects all over the
/// graph reads a few megabytes instead of every object's own memory. Zero while this session has not
/// named the object; the first look in a new session clears the chunk's stale stamps. Null for an
/// object not in a chunk.
std::uint32_t* Ondrel_PoolStamp(const void* address, std::uint32_t session);
