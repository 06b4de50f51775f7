// The links between a dock tree and its windows that only the tree may change.
#pragma once

#include <VornType/shuttlewnd.h>

class s_ShuttleRect;

struct t_ShuttleLink {
    static void SetNode(ShuttleWnd* window, s_ShuttleRect* node) { window->i_rectNode = node; }
    static void UpdateClient(ShuttleWnd* owner) { owner->UpdateClient(); }
};
