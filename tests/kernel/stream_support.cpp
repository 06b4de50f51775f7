/*
 * Supports the object-stream tests with per-test temporary paths, whole-file byte reads and
 * writes, a byte builder for hand-made files in either byte order, and readers of little-endian
 * words. t_FileBuilder appends to one byte vector. Sections whose length is known only afterwards
 * reserve a zero size word, write their body, then overwrite the word with Patch32. Error reports
 * reach t_ErrorLog through one file-wide pointer, so the log attached last receives every report
 * and must outlive the reads it watches.
 */
#include "stream_support.h"

#include <Ondrel/registry.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <unistd.h>

std::string TempFile(const std::string& name) {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // The process ID and the current test's name keep paths from separate runs and tests apart;
    // "x" is used outside a running test.
    return ::testing::TempDir() + "vorn_" + std::to_string(getpid()) + "_" + (info ? info->name() : "x") + "_" + name;
}

t_Bytes ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return t_Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteFile(const std::string& path, const t_Bytes& bytes) {
    // A fresh file rather than a truncated one: rewriting a truncated file makes some file systems
    // flush it to disk on close, which turns a sweep of thousands of files into minutes.
    std::remove(path.c_str());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {
void Put(t_Bytes& bytes, std::uint64_t value, int size, bool bigEndian) {
    for (int i = 0; i < size; ++i) {
        // With size 2, value 0x0102 is written as 01 02 in big-endian order and 02 01 otherwise.
        const int shift = 8 * (bigEndian ? size - 1 - i : i);
        bytes.push_back(static_cast<unsigned char>(value >> shift));
    }
}
} // namespace

void t_FileBuilder::U16(std::uint16_t value) { Put(bytes, value, 2, bigEndian); }
void t_FileBuilder::U32(std::uint32_t value) { Put(bytes, value, 4, bigEndian); }
void t_FileBuilder::U64(std::uint64_t value) { Put(bytes, value, 8, bigEndian); }

void t_FileBuilder::Str(const std::string& text) {
    U32(static_cast<std::uint32_t>(text.size()));
    Raw(text);
}

void t_FileBuilder::Patch32(std::size_t at, std::uint32_t value) {
    t_Bytes word;
    Put(word, value, 4, bigEndian);
    // The four bytes from `at` must already exist, and the word is written in the builder's byte
    // order.
    std::copy(word.begin(), word.end(), bytes.begin() + static_cast<long>(at));
}

void t_FileBuilder::Header(const std::string& name) {
    Raw("BZ_UO-RF");
    // The flag word's last byte is 1 for little-endian files and 0 for big-endian ones.
    bytes.insert(bytes.end(), {0, 0, 0, static_cast<unsigned char>(bigEndian ? 0 : 1)});
    Str(name);
    Str("Ondrel::s_ObjectStream");
}

void t_FileBuilder::ChainBranch(const std::vector<t_TypeEntry>& chain, std::size_t depth, std::uint32_t uses) {
    // Depth 0 writes the root as an empty entry with zero uses, and depth d writes chain[d-1]. A
    // chain of two types therefore nests root, chain[0], chain[1].
    const t_TypeEntry entry = depth == 0 ? t_TypeEntry{0, "", ""} : chain[depth - 1];
    U32(entry.identity);
    Str(entry.id);
    Str(entry.name);
    U32(depth == 0 ? 0 : uses);
    // The deepest type has no children; every other entry has one child, preceded by its byte
    // size.
    if (depth == chain.size()) {
        U32(0);
        return;
    }
    U32(1);
    const std::size_t sizeAt = Here();
    U32(0);
    ChainBranch(chain, depth + 1, uses);
    // The size counts only the bytes after the size word, hence the minus 4.
    Patch32(sizeAt, static_cast<std::uint32_t>(Here() - sizeAt - 4));
}

void t_FileBuilder::TypeChain(const std::vector<t_TypeEntry>& chain, std::uint32_t uses) {
    U32(Ondrel_tagTypeTree);
    const std::size_t sizeAt = Here();
    U32(0);
    ChainBranch(chain, 0, uses);
    Patch32(sizeAt, static_cast<std::uint32_t>(Here() - sizeAt - 4));
}

void t_FileBuilder::EmptyResourcesAndEnd() {
    U32(Ondrel_tagResources);
    // A size of 4 covers just the zero entry count that follows.
    U32(4);
    U32(0);
    U32(Ondrel_tagEnd);
}

// Always reads little-endian, whatever order a builder used.
std::uint32_t Word(const t_Bytes& bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} | std::uint32_t{bytes[at + 1]} << 8 | std::uint32_t{bytes[at + 2]} << 16 |
           std::uint32_t{bytes[at + 3]} << 24;
}

std::size_t ObjectsSizeAt(const t_Bytes& bytes) {
    // The file name's length word sits at offset 12, after 8 magic bytes and the 4-byte flag word.
    // For a 5-byte name and the 22-byte class ID, this gives 21 + 4 + 22 + 4 = 51.
    const std::size_t nameEnd = 16 + Word(bytes, 12);
    return nameEnd + 4 + Word(bytes, nameEnd) + 4;
}

namespace {
t_ErrorLog* attachedLog = nullptr;

bool Record(s_ObjectStream*, int code, t_SMetaType*, void*, void*) {
    attachedLog->codes.push_back(code);
    // A true result accepts the error; false leaves it to fail the read.
    return attachedLog->acceptAll || attachedLog->accept.count(code) > 0;
}
} // namespace

void t_ErrorLog::Attach(s_ObjectStream* stream) {
    attachedLog = this;
    stream->AddIntercepter(this, &Record);
}

bool t_ErrorLog::Saw(int code) const {
    return std::find(codes.begin(), codes.end(), code) != codes.end();
}

std::vector<t_LoadedTree> ReadAndLink(s_ObjectStream* stream, const std::string& path, int count) {
    stream->Open(path.c_str(), 2);
    std::vector<t_LoadedTree> trees;
    for (int i = 0; i < count; ++i) {
        void* object = nullptr;
        stream->ReadObject(s_DataBranch::SMetaType_s_DataBranch(), &object, nullptr);
        // A null result is kept as an empty entry, which linking skips.
        trees.emplace_back(static_cast<s_DataBranch*>(object));
    }
    // Linking waits until every tree is read, so a reference may point into any of them.
    for (t_LoadedTree& tree : trees)
        if (tree)
            stream->LinkObject(tree->SMetaType(), tree.get(), nullptr);
    return trees;
}

int ThrownCode(const std::function<void()>& action) {
    try {
        action();
    } catch (e_ObjectStream* error) {
        const int code = error->Code();
        // Errors are thrown by pointer, so the caller's code is taken before the object is freed.
        delete error;
        return code;
    }
    return 0;
}

void StreamTest::SetUp() {
    Ondrel_res::i_Initialization();
    Ondrel_RegisterType(t_LinkedBranch::SMetaType_t_LinkedBranch(), nullptr);
}

void StreamTest::TearDown() {
    // The streams are freed before the registry is finalized.
    streams.clear();
    Ondrel_res::i_Finalization();
}

s_ObjectStream* StreamTest::NewStream() {
    auto* stream = static_cast<s_ObjectStream*>(s_ObjectStream::SMetaType_s_ObjectStream()->New(nullptr));
    streams.emplace_back(stream);
    return stream;
}
