// A list of images with stable small IDs, sorted into named groups, handing out masked pixmaps.
#pragma once

#include <Ondrel/s_databranch.h>
#include <VornType/s_qt.h>

#include <QImage>
#include <QPixmap>

#include <memory>
#include <string>
#include <vector>

/// Owns its images and their cached pixmaps. Groups are data branches under an owned root whose
/// names are paths joined by '.'; each branch's Value counts the images of its subtree, and a branch
/// disappears when that count drops to zero. Indexes outside the list are ignored (null, 0 or -1).
class VORNTYPE_EXPORT s_QtImageList : public s_Qt {
public:
    s_QtImageList();
    ~s_QtImageList() override;

    void* Create(void* param) override;
    void Destroy() override;
    t_SMetaType* SMetaType() override;
    /// Copies the images, IDs and groups of another image list; anything else is ignored.
    void Assign(s_Object* source) override;
    long Stream_Init(s_ObjectStream* stream, void* param) override;
    long Stream_Save(s_ObjectStream* stream, void* param) override;
    /// A count the record cannot hold, or a group position that names no branch, is reported as 1296
    /// and leaves the list empty.
    long Stream_Load(s_ObjectStream* stream, void* param) override;

    void Clear();
    /// Takes ownership of `image` and returns its ID: the smallest positive ID not in use. An image
    /// already in the list keeps its ID; null gives 0.
    int Attach(const std::string& group, QImage* image);
    /// Hands `image` back to the caller (not deleted) and releases its group.
    void Detach(QImage* image);
    /// Puts `image` under `id` and returns the image it held; when `image` was in another entry the
    /// two swap. Returns `image` itself for an unknown ID, null for null.
    QImage* Change(int id, QImage* image);
    void ChangeGroup(const std::string& group, int index);

    int Count() const { return int(i_entries.size()); }
    /// -1 for null or an image not in the list.
    int Find(const QImage* image) const;
    QImage* Image(int index) const;
    int ImageID(int index) const;
    QImage* GetImageByID(int id) const;
    int GetIDByImage(const QImage* image) const;

    // Group numbers: FindGroup and Group count the root as 0 and the branches of the root's
    // pre-order listing from 1; the ByImage and GroupImage functions count the root as -1 and the
    // branches from 0.
    int FindGroup(const std::string& group);
    std::string Group(int n);
    int GetGroupByImage(int index);
    std::string GetGroupNameByImage(int index);
    int GetCountByGroupName(const std::string& group);
    QImage* GetImageByGroupName(const std::string& group, int n);
    int GroupImageCount(int g);
    QImage* GroupImage(int g, int n);
    int GroupCount();
    s_DataBranch* Root() const { return i_root.get(); }

    /// The cached pixmap (owned by the list) with the image's heuristic mask; null without an image.
    QPixmap* PixmapSourceByIndex(int index);
    QPixmap* PixmapSourceByID(int id);
    /// A copy of the cached pixmap, without its mask unless `masked`; a null pixmap without an image.
    QPixmap GetPixmapByIndex(int index, bool masked);
    QPixmap GetPixmapByID(int id, bool masked);

    /// Copies the group tree onto `target`; null is ignored.
    void AssignGroupTree(s_DataBranch* target);
    /// Rebuilds `target` as a tree of groups holding one branch per image (Value = ID, Data = image).
    void AssignImageTree(s_DataBranch* target);

    static t_SMetaType* SMetaType_s_QtImageList();

private:
    struct t_Entry {
        std::unique_ptr<QImage> image;
        std::unique_ptr<QPixmap> pixmap; // made from the image on first use
        int id = 0;
        s_DataBranch* group = nullptr; // a branch of the owned tree; the root for the unnamed group
    };

    t_Entry* EntryAt(int index);
    t_Entry* EntryByID(int id);
    QPixmap* PixmapOf(t_Entry* entry);
    /// The root for an empty name, else the branch of that path, created when missing.
    s_DataBranch* GroupBranch(const std::string& group);
    /// The root for n < 0, else the branch at position n of the root's pre-order listing, or null.
    s_DataBranch* BranchAt(int n);
    s_DataBranch* FindBranch(const std::string& group);
    int CountInGroup(const s_DataBranch* group) const;
    QImage* ImageInGroup(const s_DataBranch* group, int n) const;
    /// Raises the Value of `group` and of every ancestor up to the root.
    void AddToGroup(s_DataBranch* group);
    /// Lowers the counts from `group` up to the root, freeing branches that no image uses any more.
    void ReleaseGroup(s_DataBranch* group);
    /// Sets every Value from the entries, so that counts read from a file cannot free a used group.
    void RecountGroups();
    void LoadEntries(s_ObjectStream* stream, int count, long& bytes);
    /// Empties the list and reports damaged data (1296); returns only when an interceptor accepts it.
    void RefuseData(s_ObjectStream* stream);
    /// Whether `group` is the root or a branch under it reached through data branches only.
    bool InGroupTree(s_DataBranch* group);

    std::unique_ptr<s_DataBranch, t_FreeObject> i_root; // owned; made by Create
    std::vector<t_Entry> i_entries;                      // in ascending ID order
};
