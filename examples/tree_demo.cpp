// Builds a small catalogue as a named tree from paths, sorts it and prints it, the way an
// application uses the object kernel.
#include <Ondrel/ondrel_type.h>
#include <Ondrel/s_databranch.h>
#include <Ondrel/s_eventlist.h>

#include <cstdio>
#include <memory>
#include <string>

namespace {

// "%*s" with an empty string prints depth × 2 spaces of indent. A trailing slash marks a branch
// that has children. A child that Ondrel_AsDataBranch does not turn into a branch is skipped.
void Print(s_DataBranch* branch, int depth) {
    std::printf("%*s%s%s\n", depth * 2, "", branch->Name().c_str(), branch->Count() ? "/" : "");
    for (int i = 0; i < branch->Count(); ++i)
        if (s_DataBranch* child = Ondrel_AsDataBranch(branch->Child(i)))
            Print(child, depth + 1);
}

// receiver is the &count given to AddStaticEvent, and param is the branch pointer handed to
// Activate.
void OnAdded(void* receiver, void*, int, void* param) {
    ++*static_cast<int*>(receiver);
    std::printf("  added %s\n", static_cast<s_DataBranch*>(param)->GetSelfFullName(nullptr, '/').c_str());
}

} // namespace

int main() {
    Ondrel_type::i_Initialization();
    {
        // Both objects are held by unique_ptr with t_FreeObject inside the inner block. They are
        // freed when the block closes, before i_Finalization runs.
        std::unique_ptr<s_DataBranch, t_FreeObject> root(
            static_cast<s_DataBranch*>(s_DataBranch::SMetaType_s_DataBranch()->New(nullptr)));
        root->SetName("catalogue");
        std::unique_ptr<s_EventList, t_FreeObject> added(
            static_cast<s_EventList*>(s_EventList::SMetaType_s_EventList()->New(nullptr)));
        int count = 0;
        added->AddStaticEvent(&count, OnAdded, 1);

        const char* paths[] = {"tools/saw", "fruit/pear", "Tools/Hammer", "fruit/apple", "fruit/Cherry", "books"};
        std::printf("Adding paths (tools and Tools are one branch: names compare without case):\n");
        for (const char* path : paths)
            added->Activate(nullptr, 1, root->CreateBranchByFullName(path, false, '/', nullptr));

        root->SortChildsByName(true, true, false);
        std::printf("\nSorted tree of %d branches:\n", root->GlobalCount());
        Print(root.get(), 0);
        std::printf("\nfruit/cherry found: %s\n", root->FindBranchByFullName("fruit/cherry", false, '/') ? "yes" : "no");
        std::printf("%d listener calls\n", count);
    }
    Ondrel_type::i_Finalization();
    return 0;
}
