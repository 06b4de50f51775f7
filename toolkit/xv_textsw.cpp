/*
 * Forwards the text subwindow's C entry points to the xvo_Textsw behind a handle: each resolves
 * the handle through Subwindow, then calls Insert, Erase, Normalize or StoreFile on it, and a
 * handle that yields nothing gives 0, or 1 for the save calls.
 */
#include <Ravlin/xv_textsw.h>

#include <Ravlin/xvo_textsw.h>

namespace {

// The subwindow behind a handle, only while it has its widget.
xvo_Textsw* Subwindow(void* handle) {
    auto* textsw = dynamic_cast<xvo_Textsw*>(RavlinObject::FromHandle(handle));
    // A subwindow without its editor widget is treated like a missing one.
    return textsw && textsw->Editor() ? textsw : nullptr;
}

} // namespace

long textsw_insert(void* textsw, const char* buffer, int length) {
    xvo_Textsw* subwindow = Subwindow(textsw);
    return subwindow ? subwindow->Insert(buffer, length) : 0;
}

long textsw_erase(void* textsw, long first, long last) {
    xvo_Textsw* subwindow = Subwindow(textsw);
    return subwindow ? subwindow->Erase(first, last) : 0;
}

long textsw_delete(void* textsw, long first, long last) {
    return textsw_erase(textsw, first, last);
}

long textsw_replace_bytes(void* textsw, long first, long last, const char* buffer, long length) {
    xvo_Textsw* subwindow = Subwindow(textsw);
    // A first position at or past the current end returns 0 before anything is erased or inserted.
    if (!subwindow || first < 0 || first >= long(subwindow->Text().size()))
        return 0;
    const long removed = subwindow->Erase(first, last);
    subwindow->Insert(buffer, length);
    return removed;
}

void textsw_possibly_normalize(void* textsw, long position) {
    if (xvo_Textsw* subwindow = Subwindow(textsw))
        subwindow->Normalize(position);
}

void* textsw_first(void* textsw) {
    return Subwindow(textsw);
}

void textsw_reset(void*, int, int) {}

int textsw_save(void* textsw, int, int) {
    xvo_Textsw* subwindow = Subwindow(textsw);
    // StoreFile's success maps to 0; the x and y arguments are ignored.
    return subwindow && subwindow->StoreFile(subwindow->FileName().c_str()) ? 0 : 1;
}

int textsw_store_file(void* textsw, const char* filename, int, int) {
    xvo_Textsw* subwindow = Subwindow(textsw);
    return subwindow && subwindow->StoreFile(filename) ? 0 : 1;
}
