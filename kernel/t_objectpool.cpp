#include "t_objectpool_p.h"

#include <Ondrel/t_addressmap.h>

#include <sys/mman.h>

#include <cstdint>
#include <cstring>
#include <new>

namespace {
// Under AddressSanitizer every object keeps its own heap block, so that misuse stays visible.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooling = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool Pooling = false;
#else
constexpr bool Pooling = true;
#endif
#else
constexpr bool Pooling = true;
#endif

constexpr std::size_t ChunkSize = std::size_t{2} << 20;
constexpr int ChunkShift = 21;
constexpr std::size_t Granule = 16;
constexpr std::size_t LargestPooled = 512;
constexpr std::size_t ClassCount = LargestPooled / Granule;
// Live heap objects of one size class before it takes chunks.
constexpr std::size_t HeapObjects = 4096;

struct t_FreeSlot {
    t_FreeSlot* next;
};

// The head of a chunk; its slots follow.
struct t_Chunk {
    t_Chunk* prev = nullptr; // in the class's list of chunks with room
    t_Chunk* next = nullptr;
    t_FreeSlot* freed = nullptr; // slots given back
    char* fresh = nullptr;       // slots never used, up to `end`
    char* end = nullptr;
    char* slots = nullptr;        // the first slot
    std::uint32_t* stamps = nullptr; // one identity per slot, in slot order
    std::uint32_t slotSize = 0;
    // 2^32 / slotSize, rounded up: the slot of an offset is one multiplication away, exactly, since
    // offsets stay below 2^21 and slots below 2^11 bytes.
    std::uint64_t slotReciprocal = 0;
    std::uint32_t stampSession = 0; // the stream session that gave the stamps; 0 before any
    std::size_t live = 0;
    bool listed = false;
};
constexpr std::size_t HeadSize = (sizeof(t_Chunk) + Granule - 1) / Granule * Granule;

struct t_SizeClass {
    t_Chunk* room = nullptr; // chunks with a free slot, most recently freed into first
    std::size_t chunks = 0;
    std::size_t heapLive = 0;
};

// Used from the one thread that uses the kernel, like every other table of the kernel. Both stay
// valid without initialisation; chunks go back as soon as their last object does, except the last
// chunk of each size.
constinit t_SizeClass sizeClasses[ClassCount] = {};
constinit t_AddressMap<t_Chunk*> chunkByKey;

std::size_t ClassOf(std::size_t size) {
    return size == 0 ? 0 : (size - 1) / Granule;
}

std::uintptr_t KeyOf(const void* p) {
    return reinterpret_cast<std::uintptr_t>(p) >> ChunkShift;
}

void List(t_SizeClass& sizeClass, t_Chunk* chunk) {
    chunk->prev = nullptr;
    chunk->next = sizeClass.room;
    if (sizeClass.room)
        sizeClass.room->prev = chunk;
    sizeClass.room = chunk;
    chunk->listed = true;
}

void Unlist(t_SizeClass& sizeClass, t_Chunk* chunk) {
    (chunk->prev ? chunk->prev->next : sizeClass.room) = chunk->next;
    if (chunk->next)
        chunk->next->prev = chunk->prev;
    chunk->prev = chunk->next = nullptr;
    chunk->listed = false;
}

t_Chunk* NewChunk(t_SizeClass& sizeClass, std::size_t slotSize) {
    void* const memory = ::operator new(ChunkSize, std::align_val_t{ChunkSize});
    // Only a hint: without huge pages the chunk still keeps objects of one size together.
    madvise(memory, ChunkSize, MADV_HUGEPAGE);
    auto* const chunk = new (memory) t_Chunk;
    char* const base = static_cast<char*>(memory);
    const std::size_t capacity = (ChunkSize - HeadSize) / (slotSize + sizeof(std::uint32_t));
    // The stamps are cleared when a stream session first looks at them.
    chunk->stamps = reinterpret_cast<std::uint32_t*>(base + HeadSize);
    chunk->slots = base + (HeadSize + capacity * sizeof(std::uint32_t) + Granule - 1) / Granule * Granule;
    chunk->fresh = chunk->slots;
    chunk->end = chunk->slots + capacity * slotSize;
    chunk->slotSize = static_cast<std::uint32_t>(slotSize);
    chunk->slotReciprocal = (std::uint64_t{1} << 32) / slotSize + 1;
    try {
        chunkByKey.Insert(KeyOf(memory), chunk);
    } catch (...) {
        ::operator delete(memory, std::align_val_t{ChunkSize});
        throw;
    }
    ++sizeClass.chunks;
    List(sizeClass, chunk);
    return chunk;
}

void FreeChunk(t_SizeClass& sizeClass, t_Chunk* chunk) {
    if (chunk->listed)
        Unlist(sizeClass, chunk);
    chunkByKey.Erase(KeyOf(chunk));
    --sizeClass.chunks;
    chunk->~t_Chunk();
    ::operator delete(static_cast<void*>(chunk), std::align_val_t{ChunkSize});
}

std::size_t SlotIndex(const t_Chunk* chunk, const void* object) {
    const auto offset = static_cast<std::uint64_t>(static_cast<const char*>(object) - chunk->slots);
    return static_cast<std::size_t>((offset * chunk->slotReciprocal) >> 32);
}

void* TakeSlot(t_SizeClass& sizeClass, t_Chunk* chunk, std::size_t slotSize) {
    void* slot = nullptr;
    if (chunk->freed) {
        slot = chunk->freed;
        chunk->freed = chunk->freed->next;
    } else {
        slot = chunk->fresh;
        chunk->fresh += slotSize;
    }
    ++chunk->live;
    if (!chunk->freed && chunk->fresh == chunk->end)
        Unlist(sizeClass, chunk);
    return slot;
}
} // namespace

void* Ondrel_PoolAllocate(std::size_t size) {
    if (!Pooling || size > LargestPooled)
        return ::operator new(size);
    const std::size_t index = ClassOf(size);
    t_SizeClass& sizeClass = sizeClasses[index];
    if (sizeClass.chunks == 0 && sizeClass.heapLive < HeapObjects) {
        void* const object = ::operator new(size);
        ++sizeClass.heapLive;
        return object;
    }
    const std::size_t slotSize = (index + 1) * Granule;
    t_Chunk* const chunk = sizeClass.room ? sizeClass.room : NewChunk(sizeClass, slotSize);
    return TakeSlot(sizeClass, chunk, slotSize);
}

void Ondrel_PoolRelease(void* object, std::size_t size) noexcept {
    if (!object)
        return;
    if (!Pooling || size > LargestPooled) {
        ::operator delete(object);
        return;
    }
    t_SizeClass& sizeClass = sizeClasses[ClassOf(size)];
    t_Chunk** const found = sizeClass.chunks ? chunkByKey.Find(KeyOf(object)) : nullptr;
    if (!found) {
        --sizeClass.heapLive;
        ::operator delete(object);
        return;
    }
    t_Chunk* const chunk = *found;
    // The next object in this slot starts unnamed.
    chunk->stamps[SlotIndex(chunk, object)] = 0;
    auto* const slot = static_cast<t_FreeSlot*>(object);
    slot->next = chunk->freed;
    chunk->freed = slot;
    if (--chunk->live == 0) {
        // The last chunk of a size stays, emptied, for objects that come and go in waves: fetching
        // and clearing a chunk each time would cost more than the objects. Its slots start afresh,
        // in address order.
        if (sizeClass.chunks > 1) {
            FreeChunk(sizeClass, chunk);
            return;
        }
        chunk->freed = nullptr;
        chunk->fresh = chunk->slots;
    }
    if (!chunk->listed)
        List(sizeClass, chunk);
}

std::uint32_t* Ondrel_PoolStamp(const void* address, std::uint32_t session) {
    if (!Pooling || chunkByKey.Size() == 0)
        return nullptr;
    t_Chunk** const found = chunkByKey.Find(KeyOf(address));
    if (!found)
        return nullptr;
    t_Chunk* const chunk = *found;
    const char* const at = static_cast<const char*>(address);
    if (at < chunk->slots || at >= chunk->end)
        return nullptr;
    // Sessions are never reused, so stamps of another one are stale: one clear per chunk and session
    // instead of a session number beside every stamp.
    if (chunk->stampSession != session) {
        std::memset(chunk->stamps, 0, static_cast<std::size_t>(chunk->slots - reinterpret_cast<char*>(chunk->stamps)));
        chunk->stampSession = session;
    }
    return &chunk->stamps[SlotIndex(chunk, at)];
}
