/*
 * Keeps owned images in a vector sorted by ascending ID, and links each image to a group branch of
 * an owned data-branch tree. Each branch's Value counts the images in its subtree. Attach picks
 * the smallest free ID and raises the counts up to the root through AddToGroup. Detach and
 * ChangeGroup lower the counts through ReleaseGroup, which frees a branch once its count would
 * reach zero. PixmapOf makes each pixmap from its image on first use, and Change drops it when the
 * image changes. Attach and ChangeGroup do nothing until Create has made the root.
 */
#include <VornType/s_qtimagelist.h>

#include <Ondrel/metatype_macros.h>
#include <VornType/sq_metatype.h>

#include <QBitmap>

#include <algorithm>

namespace {
// Group paths split at this character, so "a.b" names branch b under branch a, and names are
// compared case-sensitively.
constexpr char groupSeparator = '.';
constexpr bool groupCaseSensitive = true;
} // namespace

ONDREL_DEFINE_METATYPE(SQTypes, s_QtImageList, s_Qt)

s_QtImageList::s_QtImageList() = default;

s_QtImageList::~s_QtImageList() = default;

void* s_QtImageList::Create(void* param) {
    void* const result = s_Qt::Create(param);
    // The root has no parent: it belongs to this list alone and is freed by the owning pointer in
    // Destroy.
    i_root.reset(static_cast<s_DataBranch*>(s_DataBranch::SMetaType_s_DataBranch()->New(nullptr)));
    return result;
}

void s_QtImageList::Destroy() {
    // Clear runs while the root still exists, because it empties the root, and entries must not
    // outlive the tree they point into.
    Clear();
    i_root.reset();
    s_Qt::Destroy();
}

void s_QtImageList::Clear() {
    i_entries.clear();
    if (i_root) {
        // With no entries, no group holds an image: the root loses its branches and its count goes
        // to zero.
        i_root->SetCount(0);
        i_root->SetValue(0);
    }
}

s_QtImageList::t_Entry* s_QtImageList::EntryAt(int index) {
    return index >= 0 && index < Count() ? &i_entries[std::size_t(index)] : nullptr;
}

s_QtImageList::t_Entry* s_QtImageList::EntryByID(int id) {
    // IDs start at 1, so zero and negatives never match.
    if (id <= 0) return nullptr;
    for (t_Entry& entry : i_entries)
        if (entry.id == id) return &entry;
    return nullptr;
}

int s_QtImageList::Attach(const std::string& group, QImage* image) {
    if (!image || !i_root) return 0;
    // An image already held returns its existing ID and stays in its current group, whatever
    // `group` says.
    if (const int index = Find(image); index >= 0) return i_entries[std::size_t(index)].id;
    // The smallest free ID: the first gap in the ascending IDs, or one past the last.
    int id = 1;
    auto place = i_entries.begin();
    // With IDs 1, 2, 4, the loop passes 1 and 2 and stops at entry 4 with id 3, so inserting
    // before it keeps the vector ascending. With IDs 1, 2, 3, it reaches the end and id is 4.
    while (place != i_entries.end() && place->id == id) {
        ++id;
        ++place;
    }
    t_Entry entry;
    entry.image.reset(image);
    entry.id = id;
    // GroupBranch creates missing branches, and AddToGroup then counts the image on that branch
    // and on each ancestor, so a fresh branch goes from 0 to 1.
    entry.group = GroupBranch(group);
    AddToGroup(entry.group);
    // Insertion may reallocate the vector, so entry pointers taken earlier are invalid afterwards.
    i_entries.insert(place, std::move(entry));
    return id;
}

void s_QtImageList::Detach(QImage* image) {
    const int index = Find(image);
    if (index < 0) return;
    t_Entry& entry = i_entries[std::size_t(index)];
    // The image goes back to the caller.
    (void)entry.image.release();
    // The group is saved before erase destroys the entry, and it is released only once the entry
    // has left the list.
    s_DataBranch* const group = entry.group;
    i_entries.erase(i_entries.begin() + index);
    ReleaseGroup(group);
}

QImage* s_QtImageList::Change(int id, QImage* image) {
    if (!image) return nullptr;
    t_Entry* const entry = EntryByID(id);
    // The same image under the same ID changes nothing, and the image itself is returned.
    if (!entry || entry->image.get() == image) return image;
    // Searched before the entry takes the image; afterwards two entries would hold it and Find
    // could return either.
    const int other = Find(image);
    QImage* const previous = entry->image.release();
    entry->image.reset(image);
    // The cached pixmap was made from the old image, so it is dropped and PixmapOf rebuilds it on
    // demand.
    entry->pixmap.reset();
    if (other >= 0) {
        // The two entries swap images: the other entry keeps ownership of the previous one.
        t_Entry& swapped = i_entries[std::size_t(other)];
        (void)swapped.image.release();
        swapped.image.reset(previous);
        swapped.pixmap.reset();
    }
    // After a swap, the returned image is still owned by the other entry. Otherwise ownership
    // passes to the caller.
    return previous;
}

void s_QtImageList::ChangeGroup(const std::string& group, int index) {
    t_Entry* const entry = EntryAt(index);
    if (!entry || !i_root) return;
    // Compares without creating anything, so moving an image to the group it is already in creates
    // no branch and leaves the counts alone.
    const s_DataBranch* const existing = group.empty() ? i_root.get() : FindBranch(group);
    if (existing == entry->group) return;
    s_DataBranch* const old = entry->group;
    // The new group is counted before the old one is released, so a shared ancestor never reaches
    // zero in between. Moving the only image from "a.b" to "a.c" takes a from 1 to 2 and back to
    // 1, instead of through 0, which would free it.
    entry->group = GroupBranch(group);
    AddToGroup(entry->group);
    ReleaseGroup(old);
}

int s_QtImageList::Find(const QImage* image) const {
    if (!image) return -1;
    for (std::size_t i = 0; i < i_entries.size(); ++i)
        if (i_entries[i].image.get() == image) return int(i);
    return -1;
}

QImage* s_QtImageList::Image(int index) const {
    return index >= 0 && index < Count() ? i_entries[std::size_t(index)].image.get() : nullptr;
}

int s_QtImageList::ImageID(int index) const {
    return index >= 0 && index < Count() ? i_entries[std::size_t(index)].id : 0;
}

QImage* s_QtImageList::GetImageByID(int id) const {
    if (id <= 0) return nullptr;
    for (const t_Entry& entry : i_entries)
        if (entry.id == id) return entry.image.get();
    return nullptr;
}

int s_QtImageList::GetIDByImage(const QImage* image) const {
    const int index = Find(image);
    return index >= 0 ? i_entries[std::size_t(index)].id : 0;
}

s_DataBranch* s_QtImageList::GroupBranch(const std::string& group) {
    // The empty name is the unnamed group, which is the root itself.
    if (group.empty()) return i_root.get();
    return i_root->CreateBranchByFullName(group, groupCaseSensitive, groupSeparator,
                                          s_DataBranch::SMetaType_s_DataBranch());
}

s_DataBranch* s_QtImageList::FindBranch(const std::string& group) {
    return i_root ? i_root->FindBranchByFullName(group, groupCaseSensitive, groupSeparator) : nullptr;
}

s_DataBranch* s_QtImageList::BranchAt(int n) {
    if (!i_root) return nullptr;
    return n < 0 ? i_root.get() : Ondrel_AsDataBranch(i_root->GlobalChild(n));
}

void s_QtImageList::AddToGroup(s_DataBranch* group) {
    // The walk stops at the root instead of following its parent, so nodes above the list's own
    // tree are never counted. Nodes that are not data branches are skipped.
    for (s_Node* node = group; node; node = node == i_root.get() ? nullptr : node->Parent())
        if (s_DataBranch* branch = Ondrel_AsDataBranch(node)) branch->SetValue(branch->Value() + 1);
}

void s_QtImageList::ReleaseGroup(s_DataBranch* group) {
    s_Node* node = group;
    while (node) {
        // The parent is read first, because a freed node is gone. Releasing the only image of
        // "a.b" frees b, then frees a, then takes the root from 1 to 0 while keeping it.
        s_Node* const parent = node == i_root.get() ? nullptr : node->Parent();
        s_DataBranch* const branch = Ondrel_AsDataBranch(node);
        if (!branch) {
            // Not a group: it counts nothing.
        } else if (branch->Value() >= 2) {
            branch->SetValue(branch->Value() - 1);
        } else if (branch == i_root.get()) {
            // The root is never freed: at a count of 1 or less it only drops to zero.
            branch->SetValue(0);
        } else {
            branch->Free(); // no image is left in its subtree: it leaves its parent and goes
        }
        node = parent;
    }
}

void s_QtImageList::RecountGroups() {
    // An iterative walk over every node below the root, zeroing each branch's count so that no
    // value read from a file survives.
    std::vector<s_Node*> pending{i_root.get()};
    while (!pending.empty()) {
        s_Node* const node = pending.back();
        pending.pop_back();
        if (s_DataBranch* branch = Ondrel_AsDataBranch(node)) branch->SetValue(0);
        for (int i = 0; i < node->Count(); ++i)
            if (s_Node* child = node->Child(i)) pending.push_back(child);
    }
    // Each entry then counts its group again, leaving every Value equal to the number of images in
    // that branch's subtree.
    for (const t_Entry& entry : i_entries) AddToGroup(entry.group);
}

int s_QtImageList::FindGroup(const std::string& group) {
    // Root is 0, and any other group is its pre-order position plus 1. With branches a, a.b, c,
    // "a.b" sits at position 1 and gives 2. An unknown name gives -1.
    if (group.empty()) return 0;
    s_DataBranch* const branch = FindBranch(group);
    return branch ? branch->GlobalIndex(i_root.get()) + 1 : -1;
}

std::string s_QtImageList::Group(int n) {
    // Undoes FindGroup: n - 1 goes to BranchAt. For n of 0 or less the result is an empty string,
    // which is also the root's name.
    s_DataBranch* const branch = n > 0 ? BranchAt(n - 1) : nullptr;
    return branch ? branch->GetSelfFullName(i_root.get(), groupSeparator) : std::string();
}

int s_QtImageList::GetGroupByImage(int index) {
    const t_Entry* const entry = EntryAt(index);
    // The unnamed group gives -1, matching BranchAt's -1 for the root.
    if (!entry || !entry->group || entry->group == i_root.get()) return -1;
    return entry->group->GlobalIndex(i_root.get());
}

std::string s_QtImageList::GetGroupNameByImage(int index) {
    const t_Entry* const entry = EntryAt(index);
    if (!entry || !entry->group || entry->group == i_root.get()) return std::string();
    return entry->group->GetSelfFullName(i_root.get(), groupSeparator);
}

int s_QtImageList::CountInGroup(const s_DataBranch* group) const {
    if (!group) return 0;
    // Counts only images whose group is exactly this branch, not those in sub-branches, unlike the
    // branch's Value.
    return int(std::count_if(i_entries.begin(), i_entries.end(),
                             [group](const t_Entry& entry) { return entry.group == group; }));
}

QImage* s_QtImageList::ImageInGroup(const s_DataBranch* group, int n) const {
    if (!group || n < 0) return nullptr;
    for (const t_Entry& entry : i_entries)
        if (entry.group == group && n-- == 0) return entry.image.get();
    return nullptr;
}

int s_QtImageList::GetCountByGroupName(const std::string& group) {
    return CountInGroup(group.empty() ? i_root.get() : FindBranch(group));
}

QImage* s_QtImageList::GetImageByGroupName(const std::string& group, int n) {
    return ImageInGroup(group.empty() ? i_root.get() : FindBranch(group), n);
}

int s_QtImageList::GroupImageCount(int g) {
    return CountInGroup(BranchAt(g));
}

QImage* s_QtImageList::GroupImage(int g, int n) {
    return ImageInGroup(BranchAt(g), n);
}

int s_QtImageList::GroupCount() {
    // One more than the branches below the root, for the root's own group; 1 without a root.
    return i_root ? i_root->GlobalCount() + 1 : 1;
}

QPixmap* s_QtImageList::PixmapOf(t_Entry* entry) {
    // No pixmap without a GUI application, since QPixmap needs one.
    if (!entry || !entry->image || !SQ_HasGuiApplication()) return nullptr;
    if (!entry->pixmap) {
        entry->pixmap = std::make_unique<QPixmap>(QPixmap::fromImage(*entry->image));
        // The mask is made once together with the pixmap and cached with it. A null image gets an
        // unmasked pixmap.
        if (!entry->image->isNull())
            entry->pixmap->setMask(QBitmap::fromImage(entry->image->createHeuristicMask(true)));
    }
    return entry->pixmap.get();
}

QPixmap* s_QtImageList::PixmapSourceByIndex(int index) {
    return PixmapOf(EntryAt(index));
}

QPixmap* s_QtImageList::PixmapSourceByID(int id) {
    return PixmapOf(EntryByID(id));
}

QPixmap s_QtImageList::GetPixmapByIndex(int index, bool masked) {
    t_Entry* const entry = EntryAt(index);
    QPixmap* const source = PixmapOf(entry);
    if (!source) return QPixmap();
    // Without the mask: the image's own pixels, which the masked copy no longer holds under the mask.
    return masked ? *source : QPixmap::fromImage(*entry->image);
}

QPixmap s_QtImageList::GetPixmapByID(int id, bool masked) {
    t_Entry* const entry = EntryByID(id);
    // The entry's offset in the vector is its index, so the masked handling is shared with
    // GetPixmapByIndex.
    return entry ? GetPixmapByIndex(int(entry - i_entries.data()), masked) : QPixmap();
}
