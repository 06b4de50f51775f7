#include <Ondrel/t_smetatype.h>

#include "metatype_table_p.h"

#include <memory>
#include <vector>

namespace {

constexpr int BlockSize = 256;

struct t_Block {
    std::unique_ptr<t_SMetaType*[]> slots; // allocated with the block's first type, released with its last
    int count = 0;
};

struct t_Table {
    std::vector<t_Block> blocks;
    int count = 0;
};

constinit t_Table* table = nullptr; // owned; built with the first type, freed by the last finalisation
// Set by the last finalisation: meta types destroyed from then on do not touch the table.
constinit bool shuttingDown = false;

t_Table& Table() {
    if (!table)
        table = new t_Table;
    return *table;
}

// The first block with a free slot; scanning stops once the blocks seen cover every registered type.
int FreeBlock(const t_Table& t) {
    int covered = 0;
    int index = 0;
    for (; index < int(t.blocks.size()) && covered < t.count; ++index) {
        if (t.blocks[index].count < BlockSize)
            return index;
        covered += BlockSize;
    }
    return index;
}

char emptyString[1] = "";

} // namespace

t_SMetaType::t_SMetaType() : i_index(i_mtga_AddType(this)) {}

t_SMetaType::~t_SMetaType() {
    i_mtga_DeleteType(this);
    i_index = -1;
}

int t_SMetaType::i_mtga_AddType(t_SMetaType* type) {
    // A type created after the last finalisation starts a new table; a later finalisation frees it.
    shuttingDown = false;
    t_Table& t = Table();
    const int blockIndex = FreeBlock(t);
    if (blockIndex >= int(t.blocks.size()))
        t.blocks.resize(blockIndex + 1);
    t_Block& block = t.blocks[blockIndex];
    if (!block.slots)
        block.slots = std::make_unique<t_SMetaType*[]>(BlockSize);
    int slot = 0;
    while (block.slots[slot])
        ++slot;
    block.slots[slot] = type;
    ++block.count;
    ++t.count;
    return blockIndex * BlockSize + slot;
}

void t_SMetaType::i_mtga_DeleteType(t_SMetaType* type) {
    if (!type || !table || shuttingDown || type->i_index < 0)
        return;
    const int blockIndex = type->i_index / BlockSize;
    if (blockIndex >= int(table->blocks.size()))
        return;
    t_Block& block = table->blocks[blockIndex];
    if (block.count == 0 || block.slots[type->i_index % BlockSize] != type)
        return;
    block.slots[type->i_index % BlockSize] = nullptr;
    --table->count;
    if (--block.count == 0)
        block.slots.reset();
}

void Ondrel_DeleteAllMetaTypes() {
    if (!table)
        return;
    shuttingDown = true;
    for (int b = int(table->blocks.size()) - 1; b >= 0; --b) {
        t_Block& block = table->blocks[b];
        for (int s = 0; block.slots && s < BlockSize; ++s) {
            t_SMetaType* type = block.slots[s];
            if (!type)
                continue;
            block.slots[s] = nullptr;
            --block.count;
            --table->count;
            try {
                type->FreeSelf();
            } catch (...) {
                // One faulty destructor must not keep the other types alive.
            }
        }
    }
    delete table;
    table = nullptr;
}

int Ondrel_MetaTypeCount() {
    return table ? table->count : 0;
}

const char* t_SMetaType::ID() { return emptyString; }
const char* t_SMetaType::Name() { return emptyString; }
t_SMetaType* t_SMetaType::Parent() { return nullptr; }
void* t_SMetaType::New(void*) { return nullptr; }
void t_SMetaType::Delete(void*) {}
bool t_SMetaType::AddMetaData(int, void*) { return false; }
bool t_SMetaType::DeleteMetaData(int, void*) { return false; }
void* t_SMetaType::GetMetaDataByType(int) { return nullptr; }

void t_SMetaType::FreeSelf() {
    delete this;
}

bool t_SMetaType::InheritsFrom(t_SMetaType* other) {
    if (!other)
        return true;
    for (t_SMetaType* type = this; type; type = type->Parent())
        if (type == other)
            return true;
    return false;
}
