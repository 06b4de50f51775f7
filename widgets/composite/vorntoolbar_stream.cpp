/*
 * Adds the toolbar's own data to its saved record after the inherited manager has run: the bar's
 * justify, then the widget count, then one 32-bit word per widget justify. Saving reads these
 * through the bar's getters. Loading sets them in the same order, rejects a count the remaining
 * bytes cannot hold, and then lays the widgets out again.
 */
#include "vorntoolbar_stream_p.h"

#include <Ondrel/s_objectstream.h>
#include <VornType/sq_access.h>
#include <VornType/vorntoolbar.h>

#include <cstdint>

namespace {

// The value goes through std::int32_t, so each saved word is 4 bytes whatever the size of int; the
// stream's reported byte count is returned.
long WriteWord(s_ObjectStream* stream, int value) {
    const std::int32_t word = value;
    return stream->WriteDWord(&word, 1);
}

long ReadWord(s_ObjectStream* stream, int& value) {
    std::int32_t word = 0;
    const long bytes = stream->ReadDWord(&word, 1);
    value = word;
    return bytes;
}

long Save(VornToolBar* bar, s_ObjectStream* stream) {
    const int n = bar->getNumWidgets();
    long bytes = WriteWord(stream, bar->getJustify()) + WriteWord(stream, n);
    for (int i = 0; i < n; ++i)
        bytes += WriteWord(stream, bar->getJustifyByIndex(i));
    return bytes;
}

long Load(VornToolBar* bar, s_ObjectStream* stream) {
    int justify = 3;
    int n = 0;
    long bytes = ReadWord(stream, justify);
    bar->setJustify(justify);
    bytes += ReadWord(stream, n);
    // Checked by division: a huge count can neither overflow nor make the loop run long.
    if (n < 0 || n > stream->Remaining() / 4) {
        // By this point the bar's own justify is already set, so a bad count leaves that value
        // loaded and the item values untouched.
        stream->ReportDataError(Ondrel_seNegativeCount, GetTypeByQObject(bar), bar);
        return bytes;
    }
    for (int i = 0; i < n; ++i) {
        int item = 3;
        bytes += ReadWord(stream, item);
        bar->setJustifyByIndex(i, item);
    }
    // The item justify values move widgets too: the loaded bar looks as the saved one did.
    bar->setGeometryWidgets();
    return bytes;
}

} // namespace

// The inherited manager runs for every operation. Toolbar data is added only for save and load, on
// a non-null object that casts to VornToolBar, and the two byte counts are summed.
long VornToolBar_StreamManager(void* object, s_ObjectStream* stream, int operation, void* param) {
    const long inherited =
        s_ObjectStream::CallInheritedManager(SMetaType_VornToolBar(), object, stream, operation, param);
    if (!object || (operation != Ondrel_smSave && operation != Ondrel_smLoad)) return inherited;
    auto* const bar = qobject_cast<VornToolBar*>(static_cast<QObject*>(object));
    if (!bar) return inherited;
    return inherited + (operation == Ondrel_smSave ? Save(bar, stream) : Load(bar, stream));
}
