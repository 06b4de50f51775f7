// A snapshot of an object's children with a save flag per child: what a record writes of them, which
// of them a loader replaces, and the list format in which they are stored.
#pragma once

#include <Ondrel/ondrel_forward.h>
#include <VornType/vorntype_export.h>

#include <vector>

class QObject;

/// True for the children Qt makes for its own classes (editors, viewports, scroll-bar containers,
/// layouts of main windows and message boxes, ...): they are never saved, and never deleted by a loader.
VORNTYPE_EXPORT bool SQ_IsInternalChild(const QObject* child);

/// Lives for one save or load.
class VORNTYPE_EXPORT t_QChildsList {
public:
    struct t_Entry {
        QObject* object;
        t_SMetaType* type;
        bool save;
    };

    /// One entry per child of `owner` in its child order, flagged `save`; none for null. Qt's internal
    /// children are not listed.
    t_QChildsList(QObject* owner, bool save);
    ~t_QChildsList();
    t_QChildsList(const t_QChildsList&) = delete;
    t_QChildsList& operator=(const t_QChildsList&) = delete;

    /// Numbers the entries matching `type` (equal, or with `inherited` derived; a null type matches
    /// only null types) from 0 and flags those numbered first .. first + count - 1 (count < 0: all
    /// from first on).
    void SetSavedByType(t_SMetaType* type, bool inherited, bool save, int first, int count);
    /// The object of the index-th match; null when there is none.
    QObject* ObjectByType(t_SMetaType* type, bool inherited, int index) const;
    /// Flags every entry holding `object`; nothing for null.
    void SetSavedByObject(void* object, bool save);
    /// -1 when no entry holds `object`.
    int FindObject(QObject* object) const;

    /// Puts the entries holding objects of `order` into that order, in the places those entries take;
    /// the other entries stay where they are.
    void Reorder(const std::vector<QObject*>& order);

    /// Writes the count, then per entry its flag and, when flagged, the child's record.
    long WriteChilds(s_ObjectStream* stream, void* param);
    /// Replaces the entries with the list read; every saved child is created by its own type. A count
    /// the rest of the file cannot hold throws e_ObjectStream 1296 before anything is created; when a
    /// child fails, the children already read are deleted and the error goes on.
    long ReadChilds(s_ObjectStream* stream, void* param);
    /// Deletes every flagged object still alive, each once (a destructor may delete a sibling).
    void DeleteSaved();

    QObject* Owner() const { return i_owner; }
    int Count() const { return int(i_entries.size()); }
    const t_Entry& Entry(int index) const { return i_entries[std::size_t(index)]; }

private:
    bool Matches(const t_Entry& entry, t_SMetaType* type, bool inherited) const;
    void SetSave(t_Entry& entry, bool save);

    QObject* i_owner; // not owned
    std::vector<t_Entry> i_entries;
};
