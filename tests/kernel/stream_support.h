// Shared pieces of the object-stream tests: a branch with a cross-reference, files as bytes, a
// builder for files of either byte order and a recorder of reported errors.
#pragma once

#include <Ondrel/s_objectstream.h>
#include <testing/linked_branch.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

using t_Bytes = std::vector<unsigned char>;
using t_Stream = std::unique_ptr<s_ObjectStream, t_FreeObject>;

/// A fresh file path in the test's temporary folder.
std::string TempFile(const std::string& name);
t_Bytes ReadFile(const std::string& path);
void WriteFile(const std::string& path, const t_Bytes& bytes);

/// A type as a file's type tree stores it.
struct t_TypeEntry {
    std::uint32_t identity;
    std::string id;
    std::string name;
};

/// Builds files by hand in either byte order.
struct t_FileBuilder {
    bool bigEndian = false;
    t_Bytes bytes;

    std::size_t Here() const { return bytes.size(); }
    void Raw(const std::string& text) { bytes.insert(bytes.end(), text.begin(), text.end()); }
    void U16(std::uint16_t value);
    void U32(std::uint32_t value);
    void U64(std::uint64_t value);
    void Str(const std::string& text);
    void Patch32(std::size_t at, std::uint32_t value);
    /// Magic, flag word for this builder's order, file name and stream class ID.
    void Header(const std::string& name);
    /// Tag 2 and a type tree that is one chain of types below the root, each used `uses` times.
    void TypeChain(const std::vector<t_TypeEntry>& chain, std::uint32_t uses);
    /// Tag 3 and an empty resource table, then the end tag.
    void EmptyResourcesAndEnd();

private:
    void ChainBranch(const std::vector<t_TypeEntry>& chain, std::size_t depth, std::uint32_t uses);
};

/// Little-endian 32-bit word of `bytes` at `at`.
std::uint32_t Word(const t_Bytes& bytes, std::size_t at);
/// The offset of the objects section's size word in a file this system wrote (after the header).
std::size_t ObjectsSizeAt(const t_Bytes& bytes);

/// Records every reported code; accepts those in `accept` (all of them with acceptAll).
struct t_ErrorLog {
    std::vector<int> codes;
    std::set<int> accept;
    bool acceptAll = false;

    void Attach(s_ObjectStream* stream);
    bool Saw(int code) const;
};

using t_LoadedTree = std::unique_ptr<s_DataBranch, t_FreeObject>;

/// Opens `path` on `stream`, reads `count` top-level data branches and links them; the stream stays
/// open. Errors propagate.
std::vector<t_LoadedTree> ReadAndLink(s_ObjectStream* stream, const std::string& path, int count);

/// The code of the e_ObjectStream thrown by pointer by `action` (deleted here), or 0.
int ThrownCode(const std::function<void()>& action);

/// Starts the registry (with the default manager) and registers the test types; frees the stream.
class StreamTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    s_ObjectStream* NewStream();

    std::vector<t_Stream> streams;
};
