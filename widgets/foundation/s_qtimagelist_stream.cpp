// Copying an image list, its group and image trees, and its object-stream record.
#include <VornType/s_qtimagelist.h>

#include <Ondrel/s_objectstream.h>
#include <VornType/sqtypes_images.h>

#include <cstdint>

namespace {

// The smallest saved entry: ID, group position and an empty image record.
constexpr long minimumEntryBytes = 4 + 4 + Ondrel_StreamRecordHeader;

} // namespace

void s_QtImageList::Assign(s_Object* source) {
    // Only another image list is copied, and only into a list whose root exists.
    if (!source || source == this || !source->InheritsFrom(SMetaType_s_QtImageList()) || !i_root) return;
    auto* const list = static_cast<s_QtImageList*>(source);
    // The old entries and branches go before the tree is copied over them.
    Clear();
    i_root->Assign(list->i_root.get());
    i_entries.resize(list->i_entries.size());
    for (std::size_t i = 0; i < i_entries.size(); ++i) {
        const t_Entry& from = list->i_entries[i];
        t_Entry& to = i_entries[i];
        // Images are deep-copied. Pixmaps are not copied, so they are rebuilt on first use.
        if (from.image) to.image = std::make_unique<QImage>(*from.image);
        to.id = from.id;
        // The copied tree has the same shape: the group sits at the same position.
        to.group = from.group == list->i_root.get() || !from.group
                       ? i_root.get()
                       : BranchAt(from.group->GlobalIndex(list->i_root.get()));
        // A position the copied tree lacks falls back to the root group.
        if (!to.group) to.group = i_root.get();
    }
}

void s_QtImageList::AssignGroupTree(s_DataBranch* target) {
    if (target && i_root) target->Assign(i_root.get());
}

void s_QtImageList::AssignImageTree(s_DataBranch* target) {
    if (!target || !i_root) return;
    // The target is emptied, then each entry with an image becomes a leaf under its group's path.
    // ID 3 in "a.b" gives a, then b, then a leaf with Value 3.
    target->SetCount(0);
    for (const t_Entry& entry : i_entries) {
        if (!entry.image) continue;
        s_DataBranch* place = target;
        if (entry.group && entry.group != i_root.get())
            place = target->CreateBranchByFullName(entry.group->GetSelfFullName(i_root.get(), '.'), true, '.',
                                                   s_DataBranch::SMetaType_s_DataBranch());
        auto* const leaf = static_cast<s_DataBranch*>(s_DataBranch::SMetaType_s_DataBranch()->New(nullptr));
        leaf->SetValue(entry.id);
        leaf->SetData(entry.image.get());
        place->Add(leaf);
    }
}

long s_QtImageList::Stream_Init(s_ObjectStream* stream, void* param) {
    s_Qt::Stream_Init(stream, param);
    // Emptied so that a following load fills a fresh list.
    Clear();
    return 0;
}

long s_QtImageList::Stream_Save(s_ObjectStream* stream, void* param) {
    long bytes = s_Qt::Stream_Save(stream, param);
    // Layout: the base data, the group tree, the entry count, then for each entry its ID, group
    // position and image record.
    bytes += stream->WriteObject(i_root->SMetaType(), i_root.get(), nullptr);
    const std::int32_t count = Count();
    bytes += stream->WriteDWord(&count, 1);
    for (const t_Entry& entry : i_entries) {
        const std::int32_t id = entry.id;
        const std::int32_t group =
            entry.group && entry.group != i_root.get() ? entry.group->GlobalIndex(i_root.get()) : -1;
        bytes += stream->WriteDWord(&id, 1);
        bytes += stream->WriteDWord(&group, 1);
        bytes += entry.image ? stream->WriteObject(SMetaType_QImage(), entry.image.get(), nullptr)
                             : stream->WriteObject(nullptr, nullptr, nullptr);
    }
    return bytes;
}

long s_QtImageList::Stream_Load(s_ObjectStream* stream, void* param) {
    Clear();
    long bytes = s_Qt::Stream_Load(stream, param);
    // The nested records are owned by this list: nothing may link to them.
    stream->LockLinks();
    try {
        void* root = i_root.get();
        bytes += stream->ReadObject(s_DataBranch::SMetaType_s_DataBranch(), &root, nullptr);
        std::int32_t count = 0;
        bytes += stream->ReadDWord(&count, 1);
        // Each entry needs at least minimumEntryBytes, so a larger count cannot fit in the
        // remaining data and is refused before the vector is sized. If each entry needed 20 bytes,
        // 100 remaining bytes would allow at most 5.
        if (count < 0 || count > stream->Remaining() / minimumEntryBytes)
            RefuseData(stream);
        else
            LoadEntries(stream, count, bytes);
    } catch (...) {
        // On any exception the partial list is emptied and links are unlocked before rethrowing,
        // so LockLinks is paired on every path.
        Clear();
        stream->UnlockLinks();
        throw;
    }
    stream->UnlockLinks();
    // Runs only after a load that did not throw, so counts always match the entries that were
    // actually kept.
    RecountGroups();
    return bytes;
}

void s_QtImageList::RefuseData(s_ObjectStream* stream) {
    // Emptied before reporting, so a handler never sees half-loaded entries.
    Clear();
    stream->ReportDataError(Ondrel_seNegativeCount, SMetaType(), this);
    // Accepted by an interceptor: the list stays empty.
    Clear();
}

bool s_QtImageList::InGroupTree(s_DataBranch* group) {
    // Walks the parents up from the group: reaching the root answers true, while null, a node that
    // is not a data branch, or the top of another tree answers false.
    for (s_Node* node = group; node; node = node->Parent()) {
        if (node == i_root.get()) return true;
        if (!Ondrel_AsDataBranch(node)) return false;
    }
    return false;
}

void s_QtImageList::LoadEntries(s_ObjectStream* stream, int count, long& bytes) {
    i_entries.resize(std::size_t(count));
    int previousID = 0;
    for (t_Entry& entry : i_entries) {
        std::int32_t id = 0;
        std::int32_t position = 0;
        bytes += stream->ReadDWord(&id, 1);
        bytes += stream->ReadDWord(&position, 1);
        entry.id = id;
        // -1 is the root group. Other negatives give null, which InGroupTree refuses.
        entry.group = position == -1 ? i_root.get() : position < 0 ? nullptr : BranchAt(position);
        // IDs must stay positive and ascending, and a group must name a branch of the loaded tree.
        if (id <= previousID || !InGroupTree(entry.group)) return RefuseData(stream);
        // IDs 1, 3, 2 are refused at 2, which keeps the ascending order that Attach's free-ID
        // search relies on.
        previousID = id;
        void* image = nullptr;
        bytes += stream->ReadObject(SMetaType_QImage(), &image, nullptr);
        // The image is read only after its entry passed the checks. After a refusal, RefuseData
        // has emptied the list.
        entry.image.reset(static_cast<QImage*>(image));
    }
}
