// The saved references of one loaded object, kept by the stream until the link pass resolves them.
#pragma once

#include <Ondrel/ondrel_export.h>

#include <vector>

/// Holds `count` links (old identities read from a file, as untyped pointers). Registered with
/// s_ObjectStream::AddObjectLinks, it belongs to the stream, which deletes it when it closes.
class ONDREL_EXPORT t_StreamObjectLinks {
public:
    t_StreamObjectLinks(void* object, int count);
    t_StreamObjectLinks(const t_StreamObjectLinks&) = delete;
    t_StreamObjectLinks& operator=(const t_StreamObjectLinks&) = delete;
    virtual ~t_StreamObjectLinks();

    /// Resizes exactly; new links are null, a negative count counts as 0.
    void SetCount(int count);
    /// Link `index`, which must be valid.
    void*& Link(int index) { return i_links[index]; }
    int Count() const { return static_cast<int>(i_links.size()); }
    void* Object() const { return i_object; }

private:
    void* i_object; // not owned
    std::vector<void*> i_links;
};
