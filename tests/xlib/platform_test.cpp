// The platform stand-ins: text-mode line reading and the user name.
#include "vplat_textfile_p.h"
#include "vplat_user_p.h"
#include <Ravlin/user_name.h>

#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <pwd.h>
#include <string>
#include <unistd.h>
#include <vector>

using namespace std::string_literals;

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    t_TempFolder folder;
    // Each call writes its bytes into a fresh temporary folder, so cases cannot see one another's
    // files.
    const vplat::t_File file = vplat::OpenTextFile(folder.Write("lines", bytes).c_str());
    std::vector<std::string> lines;
    std::string line;
    while (vplat::ReadTextLine(file.get(), line))
        lines.push_back(line);
    // After the final failed read the line buffer must be empty, leaving no text from a partial
    // read behind.
    EXPECT_TRUE(line.empty());
    return lines;
}

struct LinesCase {
    const char* name;
    std::string bytes;
    std::vector<std::string> lines;
};

// Lines end in LF: CR LF becomes LF, and a CR not followed by LF stays. Of CR CR LF only the last
// pair is converted. NULs are kept, and a 1 MiB line comes back whole.
const LinesCase linesCases[] = {
    {"empty file", "", {}},
    {"LF", "a\nb\n", {"a\n", "b\n"}},
    {"CR LF becomes LF", "a\r\nb\r\n", {"a\n", "b\n"}},
    {"no final line end", "a\nb", {"a\n", "b"}},
    {"lone CR kept", "a\rb\n\r", {"a\rb\n", "\r"}},
    {"CR CR LF keeps one CR", "a\r\r\n", {"a\r\n"}},
    {"NUL kept", "a\0b\n"s, {"a\0b\n"s}},
    {"empty lines", "\n\r\n\n", {"\n", "\n", "\n"}},
    {"a long line whole", std::string(1 << 20, 'x') + "\n", {std::string(1 << 20, 'x') + "\n"}},
};

TEST(TextFile, ReadTextLine) {
    for (const LinesCase& c : linesCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Lines(c.bytes), c.lines);
    }
}

TEST(TextFile, OpenRefusesWhatIsNotAReadableFile) {
    t_TempFolder folder;
    std::filesystem::create_directory(folder.Path("dir"));
    // Null, a missing path and a directory give null; an empty regular file still opens.
    EXPECT_EQ(vplat::OpenTextFile(nullptr), nullptr);
    EXPECT_EQ(vplat::OpenTextFile(folder.Path("missing").c_str()), nullptr);
    EXPECT_EQ(vplat::OpenTextFile(folder.Path("dir").c_str()), nullptr);
    EXPECT_NE(vplat::OpenTextFile(folder.Write("file", "").c_str()), nullptr);
}

TEST(UserName, IsTheEffectiveUsersName) {
    const passwd* record = getpwuid(geteuid());
    // Without a user database entry there is no name to compare with.
    if (!record) GTEST_SKIP() << "the effective user has no entry in the user database";
    EXPECT_EQ(vplat::UserName(), record->pw_name);
}

TEST(UserName, UsesOneBufferOverwrittenByEachCall) {
    // Two calls return the same pointer, so callers share one buffer that each call rewrites.
    const char* first = user_name();
    EXPECT_EQ(user_name(), first);
    EXPECT_EQ(std::string(first), vplat::UserName());
}

} // namespace
