/*
 * Builds a reproducible tree of named nodes with one cross-reference each from a fixed-seed
 * generator, so every run and every loader sees the same graph for ExpectedDigest to check.
 */
#include "object_graph.h"

#include <algorithm>

namespace {
constexpr std::uint64_t Seed = 0x5EED0B1EC7ull;
constexpr char Alphabet[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

struct t_SplitMix {
    std::uint64_t state = Seed;
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Scales the top 32 bits into [0, n): Below(8) maps them onto 0..7.
    std::uint64_t Below(std::uint64_t n) { return ((Next() >> 32) * n) >> 32; }
};
} // namespace

t_ObjectGraph MakeObjectGraph(std::uint32_t count) {
    t_SplitMix random;
    t_ObjectGraph graph;
    graph.nodes.resize(count);
    std::uint32_t existing = count ? 1 : 0;
    // Node i takes the next 1 to 8 ids as children until count exist; i never passes existing, so
    // children always go to nodes already made, in breadth-first order; count 0 leaves nodes
    // empty.
    for (std::uint32_t i = 0; existing < count; ++i) {
        const auto fanout = static_cast<std::uint32_t>(1 + random.Below(8));
        const std::uint32_t made = std::min(fanout, count - existing);
        for (std::uint32_t k = 0; k < made; ++k)
            graph.nodes[i].children.push_back(existing++);
    }
    for (t_ObjectGraph::t_Node& node : graph.nodes) {
        const auto length = static_cast<std::size_t>(8 + random.Below(17));
        node.name.resize(length);
        for (char& c : node.name)
            c = Alphabet[random.Below(64)];
        node.value = static_cast<std::int32_t>(static_cast<std::uint32_t>(random.Next()));
        node.flag = random.Below(2) != 0;
    }
    if (count > 1)
        for (std::uint32_t j = 0; j < count; ++j) {
            auto t = static_cast<std::uint32_t>(random.Below(count - 1));
            // Draws among the other count - 1 nodes and skips j, so no node refers to itself: for
            // j = 1, t = 1 becomes 2.
            graph.nodes[j].ref = t >= j ? t + 1 : t;
        }
    return graph;
}

std::uint64_t ExpectedDigest(std::uint32_t count) {
    switch (count) {
    case 10000: return 0x026e6e248a429922ull;
    case 100000: return 0x53d24649e6c2fd7dull;
    case 1000000: return 0xbd7df16601d8d667ull;
    default: return 0;
    }
}
