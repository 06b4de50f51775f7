// The persistence benchmarks' workload: a seeded tree of named nodes with one cross-reference each,
// and the digest that proves a loaded graph equals the generated one.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

/// Nodes by id in creation (breadth-first) order; node 0 is the root.
struct t_ObjectGraph {
    struct t_Node {
        std::string name;
        std::int32_t value = 0;
        bool flag = false;
        std::vector<std::uint32_t> children;
        std::uint32_t ref = 0;
    };
    std::vector<t_Node> nodes;
};

t_ObjectGraph MakeObjectGraph(std::uint32_t count);
/// The published digest for `count` nodes (10,000, 100,000 or 1,000,000), 0 for other counts.
std::uint64_t ExpectedDigest(std::uint32_t count);

/// FNV-1a 64 over a pre-order walk of any pointer tree. `Access` gives for a node pointer: Name(n),
/// Value(n), Flag(n), Count(n), Child(n, i) and Ref(n).
template <class Node, class Access> std::uint64_t GraphDigest(Node* root, const Access& access) {
    std::vector<Node*> order;
    std::vector<Node*> pending{root};
    while (!pending.empty()) {
        Node* node = pending.back();
        pending.pop_back();
        order.push_back(node);
        for (int i = static_cast<int>(access.Count(node)) - 1; i >= 0; --i)
            pending.push_back(access.Child(node, i));
    }
    std::unordered_map<const Node*, std::uint32_t> index;
    index.reserve(order.size());
    for (std::uint32_t i = 0; i < order.size(); ++i)
        index[order[i]] = i;
    std::uint64_t hash = 0xcbf29ce484222325ull;
    auto mix = [&hash](const void* data, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i)
            hash = (hash ^ static_cast<const unsigned char*>(data)[i]) * 0x100000001b3ull;
    };
    auto mix32 = [&mix](std::uint32_t v) {
        const unsigned char bytes[4] = {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8),
                                        static_cast<unsigned char>(v >> 16), static_cast<unsigned char>(v >> 24)};
        mix(bytes, 4);
    };
    for (Node* node : order) {
        const std::string& name = access.Name(node);
        mix32(static_cast<std::uint32_t>(name.size()));
        mix(name.data(), name.size());
        mix32(static_cast<std::uint32_t>(access.Value(node)));
        const unsigned char flag = access.Flag(node) ? 1 : 0;
        mix(&flag, 1);
        mix32(static_cast<std::uint32_t>(access.Count(node)));
        const auto ref = index.find(access.Ref(node));
        mix32(ref == index.end() ? 0xFFFFFFFFu : ref->second);
    }
    return hash;
}
