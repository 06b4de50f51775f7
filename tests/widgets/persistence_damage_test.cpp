// Damaged form files: each gives the stream's error (or, intercepted, whatever the loader could
// make of it), leaves no widget behind and leaks nothing.
#include "persistence_support.h"

#include <Ondrel/stream_format.h>

#include <QApplication>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>

namespace {

void PutWord(t_Bytes& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[at + std::size_t(i)] = static_cast<unsigned char>(value >> (8 * i));
}

// The offset just after the first occurrence of `text` in `bytes`.
std::size_t After(const t_Bytes& bytes, const std::string& text) {
    const auto found = std::search(bytes.begin(), bytes.end(), text.begin(), text.end());
    EXPECT_NE(found, bytes.end()) << text;
    return std::size_t(found - bytes.begin()) + text.size();
}

// A plain widget with one child whose caption marks where the record's tail starts.
t_Bytes SimpleForm(const std::string& path) {
    QWidget top;
    top.setWindowTitle(QStringLiteral("MARK"));
    QWidget child(&top);
    child.setObjectName(QStringLiteral("kid"));
    return SaveForm(&top, path);
}

// The form's words after its caption: icon text length, layout kind, child count.
std::size_t ChildCountAt(const t_Bytes& file) {
    return After(file, "MARK") + 8;
}

struct t_Damage {
    const char* name;
    std::function<void(t_Bytes&)> damage;
    int code;
};

const t_Damage damages[] = {
    {"wrong magic", [](t_Bytes& b) { b[0] = 'X'; }, Ondrel_seMagic},
    {"negative child count", [](t_Bytes& b) { PutWord(b, ChildCountAt(b), 0xFFFFFFFFu); }, Ondrel_seNegativeCount},
    {"child count beyond the file", [](t_Bytes& b) { PutWord(b, ChildCountAt(b), 0x10000000u); },
     Ondrel_seNegativeCount},
    // The string's own error (267) reaches the caller wrapped as a failed load.
    {"caption longer than the file", [](t_Bytes& b) { PutWord(b, After(b, "MARK") - 8, 0x00FFFFFFu); },
     Ondrel_seLoadException},
    {"grid layout with negative rows",
     [](t_Bytes& b) {
         const std::size_t kind = ChildCountAt(b) - 4;
         PutWord(b, kind, 4);
         PutWord(b, kind + 4, 2);
         PutWord(b, kind + 8, 0xFFFFFFFFu);
     },
     Ondrel_seNegativeCount},
    {"cut inside the object records", [](t_Bytes& b) { b.resize(ChildCountAt(b) + 2); }, Ondrel_seShortRead},
};

class FormDamage : public ::testing::TestWithParam<t_Damage> {};

TEST_P(FormDamage, GivesTheStreamErrorAndLeavesNoWidget) {
    t_Bytes file = SimpleForm(FormPath("good"));
    GetParam().damage(file);
    WriteBytes(FormPath("bad"), file);
    const int before = LiveWidgets();
    const t_Loaded loaded = LoadForm(FormPath("bad"));
    EXPECT_EQ(loaded.code, GetParam().code);
    EXPECT_EQ(loaded.object, nullptr);
    EXPECT_EQ(LiveWidgets(), before);
}

INSTANTIATE_TEST_SUITE_P(Rows, FormDamage, ::testing::ValuesIn(damages), [](const auto& info) {
    std::string name = info.param.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
});

// Loads a damaged copy of the form; anything that came back is freed. Returns whether it loaded.
bool LoadDamaged(const t_Bytes& file, bool intercept) {
    WriteBytes(FormPath("swept"), file);
    t_AcceptAll accept;
    const t_Loaded loaded = LoadForm(FormPath("swept"), nullptr, nullptr, nullptr, intercept ? &accept : nullptr);
    if (!intercept && loaded.code != 0) {
        EXPECT_EQ(loaded.object, nullptr) << "a refused form leaves nothing";
    }
    DeleteForm(loaded.object);
    return loaded.code == 0;
}

// Every cut and a spread of changed bytes over the multi-class form, with and without an interceptor
// that lets the loader go on. The step keeps the sweep to about two thousand loads, so that it stays
// quick under the sanitizers too; the places it hits move with the form's size.
TEST(FormSweep, CutsAndChangedBytesNeverCrashLeakOrLeaveWidgets) {
    const t_Owned form(BuildForm());
    const t_Bytes file = SaveForm(form.get(), FormPath("form"));
    const int before = LiveWidgets();
    const std::size_t step = std::max<std::size_t>(1, file.size() / 400);
    int refusedCuts = 0;
    for (std::size_t cut = 0; cut < file.size(); cut += step) {
        const t_Bytes shorter(file.begin(), file.begin() + long(cut));
        refusedCuts += LoadDamaged(shorter, false) ? 0 : 1;
        LoadDamaged(shorter, cut % (4 * step) == 0);
        ASSERT_EQ(LiveWidgets(), before) << "cut at " << cut;
    }
    EXPECT_EQ(refusedCuts, int((file.size() + step - 1) / step)) << "no cut file loads";
    for (std::size_t at = 0; at < file.size(); at += step) {
        for (const unsigned char flip : {0xFFu, 0x80u}) {
            t_Bytes changed = file;
            changed[at] = static_cast<unsigned char>(changed[at] ^ flip);
            LoadDamaged(changed, flip == 0x80u);
            ASSERT_EQ(LiveWidgets(), before) << "byte " << at << " changed by " << int(flip);
        }
    }
}

} // namespace
