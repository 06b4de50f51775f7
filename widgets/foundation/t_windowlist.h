// The children of a window, in order.
#pragma once

#include <cstddef>
#include <vector>

class VornWindow;

/// A vector of window pointers (not owned) that also gives up its first entry at once: windows are
/// freed in the order they were made as often as in the other, and a parent with thousands of
/// children must not move all the others each time its first child goes.
class t_WindowList {
public:
    using const_iterator = VornWindow* const*;

    std::size_t size() const { return i_items.size() - i_head; }
    bool empty() const { return size() == 0; }
    VornWindow* operator[](std::size_t index) const { return i_items[i_head + index]; }
    VornWindow* front() const { return i_items[i_head]; }
    const_iterator begin() const { return i_items.data() + i_head; }
    const_iterator end() const { return i_items.data() + i_items.size(); }
    void push_back(VornWindow* window) { i_items.push_back(window); }
    /// Removes the entry at `at`; nothing for end().
    void erase(const_iterator at) {
        if (at == end()) return;
        const auto index = static_cast<std::size_t>(at - begin());
        if (index != 0) {
            i_items.erase(i_items.begin() + static_cast<std::ptrdiff_t>(i_head + index));
            return;
        }
        ++i_head;
        // The removed front is given back once it is the larger part, so the list never holds more
        // than twice its entries and each entry moves a bounded number of times on average.
        if (i_head == i_items.size()) {
            i_items.clear();
            i_head = 0;
        } else if (i_head * 2 > i_items.size()) {
            i_items.erase(i_items.begin(), i_items.begin() + static_cast<std::ptrdiff_t>(i_head));
            i_head = 0;
        }
    }

private:
    std::vector<VornWindow*> i_items;
    std::size_t i_head = 0; // entries before it were removed from the front
};
