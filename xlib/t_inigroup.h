// One named group of key=value settings in the INI store.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>

/// A setting. Its value pointer stays valid until the entry is changed or removed or its group freed.
struct t_IniEntry {
    t_IniEntry* next = nullptr; // owned by the group's chain, not by this entry
    std::string key;
    std::string value;
};

/// Entries keep list order, which is the order a group is written in. Keys are unique and compared byte
/// by byte; an index keeps finding a key constant-time however large the group grows.
class t_IniGroup {
public:
    explicit t_IniGroup(std::string name);
    /// Frees the entries one after another, so a long chain cannot exhaust the stack.
    ~t_IniGroup();
    t_IniGroup(const t_IniGroup&) = delete;
    t_IniGroup& operator=(const t_IniGroup&) = delete;

    const std::string& Name() const { return name; }
    const t_IniEntry* First() const { return first; }
    bool IsEmpty() const { return first == nullptr; }

    /// The entry with this key, or null.
    t_IniEntry* Find(std::string_view key) const;
    /// Replaces the key's value, or appends a new entry at the end.
    void SetAtEnd(std::string key, std::string value);
    /// Replaces the key's value, or puts a new entry at the front.
    void SetAtFront(std::string key, std::string value);
    /// Removes the key's entry; nothing when there is none.
    void Remove(std::string_view key);

    t_IniGroup* next = nullptr; // not owned; the store's list owns every group

private:
    t_IniEntry* Insert(std::string key, std::string value, bool atFront);

    t_IniEntry* first = nullptr; // owned, with the chain behind it
    t_IniEntry* last = nullptr;
    std::unordered_map<std::string_view, t_IniEntry*> index; // views of the entries' own keys
    std::string name;
};
