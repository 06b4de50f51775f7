// The part of a toolkit object that few objects use, made on first change.
#pragma once

#include <Ravlin/ravlinobject.h>

#include <string>
#include <vector>

struct RavlinObject::t_Rare {
    std::vector<t_Referrer> referrers;     // newest first
    std::vector<t_Interposer> interposers; // newest first
    std::vector<RavlinObject*> watchers;   // not owned; told when this object goes
    std::vector<t_KeyEntry> keys;          // insertion order
    std::vector<std::uint32_t> consumed;   // unsorted, no duplicates
    int margins[4] = {0, 0, 0, 0};         // left, top, right, bottom
    int userNumber = 0;
    std::string userText;
};
