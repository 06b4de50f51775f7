// Saving and loading the object-graph workload through object streams, beside QDataStream with
// addresses as identities, a Boost.Serialization binary archive with object tracking, and a raw
// fwrite/fread of as many bytes as the stream's file. Each phase reports bytes per node, nodes/s
// and its peak heap; the loaded graph is checked against the published digest.
#include "object_graph.h"
#include "ratio_reporter.h"

#include <Ondrel/metatype_macros.h>
#include <Ondrel/registry.h>
#include <Ondrel/s_databranch.h>
#include <Ondrel/s_objectstream.h>

#include <QDataStream>
#include <QFile>
#include <QHash>

#include <boost/archive/binary_iarchive.hpp>
#include <boost/archive/binary_oarchive.hpp>
#include <boost/serialization/string.hpp>
#include <boost/serialization/vector.hpp>

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <new>

// ---- Heap accounting: live bytes and the peak since the last reset ----

namespace {
// Shared by the replaced global allocation operators below, so every heap allocation in the
// process is counted, including Qt's, Boost's and the kernel's.
std::size_t liveBytes = 0;
std::size_t peakBytes = 0;

void* Allocate(std::size_t size) {
    // malloc(0) may return null; asking for at least one byte keeps a zero-size new from being
    // reported as bad_alloc.
    void* p = std::malloc(size ? size : 1);
    if (!p)
        throw std::bad_alloc();
    // Counts the usable size, not the requested size, so the amount added here is exactly what
    // Release later subtracts for the same block.
    liveBytes += malloc_usable_size(p);
    if (liveBytes > peakBytes)
        peakBytes = liveBytes;
    return p;
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    const auto alignment = static_cast<std::size_t>(align);
    // aligned_alloc needs a size that is a multiple of the alignment: for example, 100 bytes at 64
    // rounds to (100 + 63) / 64 * 64 = 128.
    void* p = std::aligned_alloc(alignment, (size + alignment - 1) / alignment * alignment);
    if (!p)
        throw std::bad_alloc();
    liveBytes += malloc_usable_size(p);
    if (liveBytes > peakBytes)
        peakBytes = liveBytes;
    return p;
}

void Release(void* p) {
    // Deleting a null pointer must do nothing, and must not change the count.
    if (!p)
        return;
    liveBytes -= malloc_usable_size(p);
    std::free(p);
}
} // namespace

// Replacing these global operators routes every new and delete in the program through the
// accounting above.
void* operator new(std::size_t size) { return Allocate(size); }
void* operator new[](std::size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, std::size_t) noexcept { Release(p); }
void operator delete[](void* p, std::size_t) noexcept { Release(p); }
// The kernel's object pool takes its chunks aligned.
void* operator new(std::size_t size, std::align_val_t align) { return AllocateAligned(size, align); }
// Blocks from aligned_alloc are released with free, so the aligned forms share Release.
void operator delete(void* p, std::align_val_t) noexcept { Release(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Release(p); }

namespace {

// Peak heap above what was live when the phase began, in MB.
struct t_PeakMeter {
    // Building a meter resets the shared peak to the live count, so MB() reports only growth
    // during the phase: live 10 MB at the start and a peak of 25 MB give 15. Any later meter
    // resets the peak for earlier ones too.
    const std::size_t base = (peakBytes = liveBytes);
    double MB() const { return static_cast<double>(peakBytes - base) / (1024.0 * 1024.0); }
};

std::string BenchFile(const char* name) {
    // The process id in the name keeps concurrent runs from sharing files.
    return "/tmp/vorn_stream_bench_" + std::to_string(getpid()) + "_" + name;
}

long FileSize(const std::string& path) {
    // Opening at the end makes tellg() the file size; a missing file gives -1.
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    return static_cast<long>(in.tellg());
}

void Report(benchmark::State& state, long bytes, double peakMB, bool digestOk) {
    const auto nodes = static_cast<double>(state.range(0));
    // range(0) is the node count, so bytes/node is the file size divided by it.
    state.counters["bytes/node"] = static_cast<double>(bytes) / nodes;
    // kIsRate divides by the elapsed time: for example, 100000 nodes over 3 iterations taking 0.6
    // s gives 500000 nodes/s.
    state.counters["nodes/s"] = benchmark::Counter(nodes * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
    state.counters["peak_MB"] = peakMB;
    if (!digestOk)
        state.SkipWithError("the loaded graph does not match the digest");
}

const t_ObjectGraph& Graph(std::uint32_t count) {
    // One graph per node count, built on first use; std::map entries never move, so returned
    // references stay valid across later inserts.
    static std::map<std::uint32_t, t_ObjectGraph> graphs;
    auto it = graphs.find(count);
    if (it == graphs.end())
        it = graphs.emplace(count, MakeObjectGraph(count)).first;
    return it->second;
}

// ---- The framework: a data branch with a cross-reference ----

class t_BenchNode : public s_DataBranch {
public:
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_t_BenchNode();

    void Stream_Prepare(s_ObjectStream* stream) override {
        // The base branch prepares first, then ref is announced to the stream ahead of Stream_Save
        // asking for its identity.
        s_DataBranch::Stream_Prepare(stream);
        stream->ForeseeIdentity(ref);
    }
    long Stream_Save(s_ObjectStream* stream, void* param) override {
        const std::uint32_t identity = stream->Identity(ref);
        // The reference is saved as a 32-bit identity after the base data; the returned count is
        // the bytes of both parts.
        return s_DataBranch::Stream_Save(stream, param) + stream->WriteDWord(&identity, 1);
    }
    long Stream_Load(s_ObjectStream* stream, void* param) override {
        std::uint32_t identity = 0;
        // The base data and then the identity are read in the same order Stream_Save wrote them.
        const long bytes = s_DataBranch::Stream_Load(stream, param) + stream->ReadDWord(&identity, 1);
        ref = static_cast<t_BenchNode*>(s_ObjectStream::IdentityAddress(identity)); // resolved in Stream_Link
        return bytes;
    }
    long Stream_Link(s_ObjectStream* stream, void* param) override {
        // Looks up the loaded node that corresponds to the value ref holds since Stream_Load.
        ref = static_cast<t_BenchNode*>(stream->LinkData(SMetaType_t_BenchNode(), ref, true));
        return s_DataBranch::Stream_Link(stream, param) + 1;
    }

    t_BenchNode* ref = nullptr; // not owned
};

} // namespace

// Supplies the definitions of the two meta-type functions declared in t_BenchNode, with
// s_DataBranch as the base type.
ONDREL_DEFINE_METATYPE(Bench, t_BenchNode, s_DataBranch)

namespace {

using t_BenchTree = std::unique_ptr<t_BenchNode, t_FreeObject>;

// Gives GraphDigest the same view of a node as t_PlainAccess, so every peer's loaded graph is
// checked against one digest.
struct t_BenchAccess {
    const std::string& Name(t_BenchNode* n) const { return n->Name(); }
    std::int32_t Value(t_BenchNode* n) const { return n->Value(); }
    bool Flag(t_BenchNode* n) const { return n->Expanded(); }
    int Count(t_BenchNode* n) const { return n->Count(); }
    t_BenchNode* Child(t_BenchNode* n, int i) const { return static_cast<t_BenchNode*>(n->Child(i)); }
    t_BenchNode* Ref(t_BenchNode* n) const { return n->ref; }
};

t_BenchTree BuildBenchTree(const t_ObjectGraph& graph) {
    // Two passes: every node exists before any link is made, so a ref or child may point to a node
    // with a higher index.
    std::vector<t_BenchNode*> made(graph.nodes.size());
    for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
        made[i] = static_cast<t_BenchNode*>(t_BenchNode::SMetaType_t_BenchNode()->New(nullptr));
        made[i]->SetName(graph.nodes[i].name);
        made[i]->SetValue(graph.nodes[i].value);
        made[i]->SetExpanded(graph.nodes[i].flag);
    }
    for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
        made[i]->ref = made[graph.nodes[i].ref];
        for (std::uint32_t child : graph.nodes[i].children)
            made[i]->Add(made[child]);
    }
    // Only node 0 goes into the returned pointer; the other nodes are reached as its descendants.
    return t_BenchTree(made[0]);
}

struct t_Kernel {
    t_Kernel() {
        Ondrel::i_Initialization();
        // Registers t_BenchNode so a stream can create it by type while reading; each benchmark
        // sets up its own kernel and finalises it on exit.
        Ondrel_RegisterType(t_BenchNode::SMetaType_t_BenchNode(), nullptr);
    }
    ~t_Kernel() { Ondrel::i_Finalization(); }
};

void WriteFramework(t_BenchNode* root, const std::string& path) {
    std::unique_ptr<s_ObjectStream, t_FreeObject> stream(
        static_cast<s_ObjectStream*>(s_ObjectStream::SMetaType_s_ObjectStream()->New(nullptr)));
    stream->Open(path.c_str(), 1);
    stream->WriteObject(root->SMetaType(), root, nullptr);
    stream->Close();
}

t_BenchTree ReadFramework(const std::string& path) {
    std::unique_ptr<s_ObjectStream, t_FreeObject> stream(
        static_cast<s_ObjectStream*>(s_ObjectStream::SMetaType_s_ObjectStream()->New(nullptr)));
    stream->Open(path.c_str(), 2);
    void* object = nullptr;
    // ReadObject creates the nodes with their refs still holding identity addresses; LinkObject
    // must run afterwards to turn them into node pointers.
    stream->ReadObject(t_BenchNode::SMetaType_t_BenchNode(), &object, nullptr);
    // Takes ownership before linking, so the tree is freed when the pointer is reset or goes out
    // of scope.
    t_BenchTree root(static_cast<t_BenchNode*>(object));
    stream->LinkObject(root->SMetaType(), root.get(), nullptr);
    stream->Close();
    return root;
}

// ---- Plain nodes for the peers ----

struct t_PlainNode {
    std::string name;
    std::int32_t value = 0;
    bool flag = false;
    std::vector<t_PlainNode*> children; // owned
    t_PlainNode* ref = nullptr;         // not owned

    ~t_PlainNode() {
        // Children are owned and deleted recursively; ref is never deleted.
        for (t_PlainNode* child : children)
            delete child;
    }

    template <class Archive> void serialize(Archive& archive, unsigned) {
        // ref is left out, since a reference may point anywhere in the tree; BoostWrite saves the
        // refs in a second pass.
        archive & name & value & flag & children;
    }
};

struct t_PlainAccess {
    const std::string& Name(t_PlainNode* n) const { return n->name; }
    std::int32_t Value(t_PlainNode* n) const { return n->value; }
    bool Flag(t_PlainNode* n) const { return n->flag; }
    int Count(t_PlainNode* n) const { return static_cast<int>(n->children.size()); }
    t_PlainNode* Child(t_PlainNode* n, int i) const { return n->children[i]; }
    t_PlainNode* Ref(t_PlainNode* n) const { return n->ref; }
};

std::unique_ptr<t_PlainNode> BuildPlainTree(const t_ObjectGraph& graph) {
    std::vector<t_PlainNode*> made(graph.nodes.size());
    for (std::size_t i = 0; i < graph.nodes.size(); ++i)
        made[i] = new t_PlainNode{graph.nodes[i].name, graph.nodes[i].value, graph.nodes[i].flag, {}, nullptr};
    for (std::size_t i = 0; i < graph.nodes.size(); ++i) {
        // Same two passes as BuildBenchTree, so forward references resolve.
        made[i]->ref = made[graph.nodes[i].ref];
        for (std::uint32_t child : graph.nodes[i].children)
            made[i]->children.push_back(made[child]);
    }
    return std::unique_ptr<t_PlainNode>(made[0]);
}

// Pre-order visit without recursion.
void ForEachNode(t_PlainNode* root, const std::function<void(t_PlainNode*)>& visit) {
    std::vector<t_PlainNode*> pending{root};
    while (!pending.empty()) {
        t_PlainNode* node = pending.back();
        pending.pop_back();
        visit(node);
        // Children are pushed in reverse so the first child is popped first: children A, B, C go
        // on as C, B, A, and A is visited next, which is the same pre-order as a recursive walk.
        // BoostWrite and BoostRead rely on this same order.
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            pending.push_back(*it);
    }
}

// The write phase: build the graph (untimed), then open, save and close.
template <class Build, class Write>
void MeasureWrite(benchmark::State& state, const char* name, Build build, Write write) {
    const auto count = static_cast<std::uint32_t>(state.range(0));
    const std::string path = BenchFile(name);
    double mb = 0;
    for (auto _ : state) {
        // Removing the old file and building the graph are kept out of the timing; the meter
        // starts just before the write, so the peak covers the write alone.
        state.PauseTiming();
        std::remove(path.c_str());
        auto root = build(Graph(count));
        const t_PeakMeter meter;
        state.ResumeTiming();
        write(root.get(), path);
        // Destroying the tree is also untimed; mb keeps the figure from the last iteration.
        state.PauseTiming();
        mb = meter.MB();
        root.reset();
        state.ResumeTiming();
    }
    // The bytes reported are those of the file left by the last write.
    Report(state, FileSize(path), mb, true);
}

// The read phase: open, load every object, restore every reference, close; then check the digest.
template <class Build, class Write, class Read, class Access>
void MeasureRead(benchmark::State& state, const char* name, Build build, Write write, Read read, Access access) {
    const auto count = static_cast<std::uint32_t>(state.range(0));
    const std::string path = BenchFile(name);
    // The file is written once, outside the timed loop; every iteration reads that same file.
    std::remove(path.c_str());
    write(build(Graph(count)).get(), path);
    bool ok = true;
    double mb = 0;
    for (auto _ : state) {
        const t_PeakMeter meter;
        auto root = read(path);
        state.PauseTiming();
        mb = meter.MB();
        // Checked untimed; one mismatching iteration leaves ok false for the rest of the run.
        ok = ok && GraphDigest(root.get(), access) == ExpectedDigest(count);
        root.reset();
        state.ResumeTiming();
    }
    Report(state, FileSize(path), mb, ok);
}

void BM_Framework_Write(benchmark::State& state) {
    t_Kernel kernel;
    MeasureWrite(state, "framework", BuildBenchTree, WriteFramework);
}

void BM_Framework_ReadLink(benchmark::State& state) {
    t_Kernel kernel;
    MeasureRead(state, "framework", BuildBenchTree, WriteFramework, ReadFramework, t_BenchAccess());
}

// ---- QDataStream, the writer's addresses as identities ----

void QtWriteNode(QDataStream& out, t_PlainNode* node) {
    // The node's own address is written as its identity, and ref as the address of its target;
    // QtReadNode reads these fields in the same order.
    out << quint64(reinterpret_cast<quintptr>(node)) << QByteArray::fromStdString(node->name) << qint32(node->value)
        << node->flag << quint32(node->children.size()) << quint64(reinterpret_cast<quintptr>(node->ref));
    for (t_PlainNode* child : node->children)
        QtWriteNode(out, child);
}

void QtWrite(t_PlainNode* root, const std::string& path) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::WriteOnly);
    QDataStream out(&file);
    QtWriteNode(out, root);
}

t_PlainNode* QtReadNode(QDataStream& in, QHash<quint64, t_PlainNode*>& byAddress) {
    quint64 address = 0, ref = 0;
    QByteArray name;
    qint32 value = 0;
    bool flag = false;
    quint32 count = 0;
    in >> address >> name >> value >> flag >> count >> ref;
    // ref holds the writer's address for now; QtRead replaces it once every node exists.
    auto* node = new t_PlainNode{name.toStdString(), value, flag, {}, reinterpret_cast<t_PlainNode*>(ref)};
    byAddress.insert(address, node);
    node->children.reserve(count);
    // Stops reading children once the stream fails, so a damaged count does not keep the loop
    // going.
    for (quint32 i = 0; i < count && in.status() == QDataStream::Ok; ++i)
        node->children.push_back(QtReadNode(in, byAddress));
    return node;
}

std::unique_ptr<t_PlainNode> QtRead(const std::string& path) {
    QFile file(QString::fromStdString(path));
    file.open(QIODevice::ReadOnly);
    QDataStream in(&file);
    QHash<quint64, t_PlainNode*> byAddress;
    std::unique_ptr<t_PlainNode> root(QtReadNode(in, byAddress));
    // A second pass, because a ref may name a node read later; an address missing from the hash
    // gives a null ref.
    ForEachNode(root.get(), [&](t_PlainNode* node) {
        node->ref = byAddress.value(reinterpret_cast<quintptr>(node->ref));
    });
    return root;
}

void BM_Qt_Write(benchmark::State& state) { MeasureWrite(state, "qt", BuildPlainTree, QtWrite); }
void BM_Qt_ReadLink(benchmark::State& state) {
    MeasureRead(state, "qt", BuildPlainTree, QtWrite, QtRead, t_PlainAccess());
}

// ---- Boost.Serialization, object tracking; the cross-references in a second pass ----

void BoostWrite(t_PlainNode* root, const std::string& path) {
    std::ofstream file(path, std::ios::binary);
    boost::archive::binary_oarchive archive(file);
    // Every node is written through a tracked pointer, so each ref in the second pass is saved as
    // a reference to an object already in the archive and read back as that same loaded node.
    archive << root;
    ForEachNode(root, [&](t_PlainNode* node) { archive << node->ref; });
}

std::unique_ptr<t_PlainNode> BoostRead(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    boost::archive::binary_iarchive archive(file);
    t_PlainNode* root = nullptr;
    archive >> root;
    // Refs are read in the same pre-order in which BoostWrite wrote them.
    ForEachNode(root, [&](t_PlainNode* node) { archive >> node->ref; });
    return std::unique_ptr<t_PlainNode>(root);
}

void BM_Boost_Write(benchmark::State& state) { MeasureWrite(state, "boost", BuildPlainTree, BoostWrite); }
void BM_Boost_ReadLink(benchmark::State& state) {
    MeasureRead(state, "boost", BuildPlainTree, BoostWrite, BoostRead, t_PlainAccess());
}

// ---- The limit: as many bytes as the stream's file, in one fwrite and one fread ----

long FrameworkBytes(std::uint32_t count) {
    // The framework's file size for each node count is measured once, with a kernel of its own,
    // and then reused.
    static std::map<std::uint32_t, long> sizes;
    if (!sizes.count(count)) {
        t_Kernel kernel;
        const std::string path = BenchFile("size");
        WriteFramework(BuildBenchTree(Graph(count)).get(), path);
        sizes[count] = FileSize(path);
        std::remove(path.c_str());
    }
    return sizes[count];
}

void BM_Raw_Write(benchmark::State& state) {
    const long bytes = FrameworkBytes(static_cast<std::uint32_t>(state.range(0)));
    // As many bytes as the framework's file, so the raw figure bounds the cost of the same volume
    // of I/O.
    const std::vector<char> buffer(bytes, 'x');
    const std::string path = BenchFile("raw");
    // One meter for the whole loop, started after the buffer is made, so the buffer itself is not
    // counted.
    const t_PeakMeter meter;
    for (auto _ : state) {
        std::FILE* file = std::fopen(path.c_str(), "wb");
        std::fwrite(buffer.data(), 1, buffer.size(), file);
        std::fclose(file);
    }
    Report(state, bytes, meter.MB(), true);
}

// Reads the file BM_Raw_Write left behind, so it depends on that benchmark running first, as the
// registration order below does.
void BM_Raw_ReadLink(benchmark::State& state) {
    const long bytes = FrameworkBytes(static_cast<std::uint32_t>(state.range(0)));
    const std::string path = BenchFile("raw");
    double mb = 0;
    for (auto _ : state) {
        const t_PeakMeter meter;
        // The buffer is allocated inside the timed loop, so, like the other readers, its
        // allocation counts in both time and peak.
        std::vector<char> buffer(bytes);
        std::FILE* file = std::fopen(path.c_str(), "rb");
        benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), file));
        std::fclose(file);
        mb = meter.MB();
    }
    Report(state, bytes, mb, true);
}

void Sizes(benchmark::internal::Benchmark* bench) {
    // Three fixed iterations on wall-clock time, since the phases are I/O; these settings add
    // "/iterations:3/real_time" to the run names that main builds.
    bench->Arg(100000)->Arg(1000000)->Iterations(3)->Unit(benchmark::kMillisecond)->UseRealTime();
}

BENCHMARK(BM_Framework_Write)->Apply(Sizes);
BENCHMARK(BM_Framework_ReadLink)->Apply(Sizes);
BENCHMARK(BM_Qt_Write)->Apply(Sizes);
BENCHMARK(BM_Qt_ReadLink)->Apply(Sizes);
BENCHMARK(BM_Boost_Write)->Apply(Sizes);
BENCHMARK(BM_Boost_ReadLink)->Apply(Sizes);
BENCHMARK(BM_Raw_Write)->Apply(Sizes);
BENCHMARK(BM_Raw_ReadLink)->Apply(Sizes);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    std::vector<std::pair<std::string, std::string>> pairs;
    // Each framework run is paired with each peer at the same phase and size.
    for (const char* phase : {"Write", "ReadLink"})
        for (const char* size : {"100000", "1000000"}) {
            const std::string framework = std::string("BM_Framework_") + phase + "/" + size + "/iterations:3/real_time";
            for (const char* peer : {"Qt", "Boost", "Raw"})
                pairs.emplace_back(framework, std::string("BM_") + peer + "_" + phase + "/" + size +
                                                  "/iterations:3/real_time");
        }
    // Puts each phase at 1000000 nodes beside 100000 nodes; linear scaling gives a ratio of about
    // 10x.
    for (const char* phase : {"Write", "ReadLink"})
        pairs.emplace_back(std::string("BM_Framework_") + phase + "/1000000/iterations:3/real_time",
                           std::string("BM_Framework_") + phase + "/100000/iterations:3/real_time");
    t_RatioReporter reporter(pairs);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
