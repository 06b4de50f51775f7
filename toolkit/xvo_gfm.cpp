/*
 * Wraps a titled file dialog in a kernel object. gfm_initialize makes one with its title, and
 * gfm_activate runs it modally. It splits the chosen path at its last separator and hands the
 * directory and file to the caller's callback. The title is the only state, also read and written
 * through XV_LABEL.
 */
#include <Ravlin/xvo_gfm.h>

#include <Ondrel/metatype_macros.h>
#include <Ondrel/registry.h>
#include <Ondrel/unit_state.h>
#include <Ravlin/ravlin_visual.h>
#include <Ravlin/xv_gfm.h>
#include <VornType/vorntypes_string.h>

#include <QFileDialog>

ONDREL_DEFINE_METATYPE(Ravlin, xvo_Gfm, RavlinObject)

namespace {
constinit t_UnitState unit;
}

bool xvo_Gfm::SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::SetAttr(attribute, cursor))
        return true;
    if (attribute != XV_LABEL)
        return false;
    SetTitle(cursor.NextString());
    return true;
}

bool xvo_Gfm::GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) {
    if (RavlinObject::GetAttr(value, attribute, cursor))
        return true;
    if (attribute != XV_LABEL)
        return false;
    // The pointer is into the stored title and holds only until the title is next set.
    value = reinterpret_cast<std::intptr_t>(i_title.c_str());
    return true;
}

std::string xvo_Gfm::Choose(const std::string& directory, const std::string& filter, int mode) {
    if (mode < 0 || mode > 3)
        return std::string();
    QFileDialog dialog(nullptr, StringToQString(i_title), StringToQString(directory), StringToQString(filter));
    dialog.setObjectName(QStringLiteral("xvo_Gfm"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    // Modes 0 and 1 open and need an existing file; 2 and 3 save and accept any name.
    dialog.setAcceptMode(mode <= 1 ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(mode <= 1 ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // Cancelling, or accepting with no selection, gives the empty string, which gfm_activate takes
    // as no choice.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::string();
    return QStringToString(dialog.selectedFiles().first());
}

void SplitChosenPath(const std::string& path, std::string& directory, std::string& file) {
    const std::size_t separator = path.find_last_of("/\\");
    if (separator == std::string::npos) {
        directory.clear();
        file = path;
        return;
    }
    // For example "/home/a.txt" gives "/home" and "a.txt"; "a.txt" gives an empty directory.
    directory = path.substr(0, separator);
    file = path.substr(separator + 1);
}

void* gfm_initialize(void*, void* owner, const char* title) {
    auto* chooser = static_cast<xvo_Gfm*>(RavlinObject::FromHandle(xvo_Gfm::SMetaType_xvo_Gfm()->New(owner)));
    if (chooser)
        chooser->SetTitle(title);
    return chooser;
}

void gfm_activate(void* gfm, const char* directory, const char* filter, int (*)(void*, char*),
                  int (*callback)(void*, char*, char*), void*, GFM_MODE mode) {
    // A null directory or filter becomes empty; the second procedure argument and the last pointer
    // are not used.
    const std::string start = directory ? directory : "";
    const std::string pattern = filter ? filter : "";
    auto* chooser = dynamic_cast<xvo_Gfm*>(RavlinObject::FromHandle(gfm));
    if (!chooser || !callback)
        return;
    const std::string chosen = chooser->Choose(start, pattern, mode);
    if (chosen.empty())
        return;
    std::string folder;
    std::string file;
    SplitChosenPath(chosen, folder, file);
    // The callback may keep or change the texts: it gets its own writable copies.
    callback(chooser, folder.data(), file.data());
}

void RavlinGfm::i_Initialization() {
    unit.Initialize([] {
        // The visual unit is started before xvo_Gfm is registered, inside the unit's initialize
        // step.
        RavlinVisual::i_Initialization();
        Ondrel_RegisterType(xvo_Gfm::SMetaType_xvo_Gfm(), nullptr);
    });
}

void RavlinGfm::i_Finalization() {
    unit.Finalize([] { RavlinVisual::i_Finalization(); });
}
