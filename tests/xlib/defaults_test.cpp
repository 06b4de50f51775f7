// The defaults database: loading a resource file and the three lookups.
#include <Ravlin/defaults_db.h>

#include "temp_folder.h"
#include "unprivileged.h"

#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>

using namespace std::string_literals;
using ravlin::defaults_get_boolean;
using ravlin::defaults_get_integer;
using ravlin::defaults_get_string;
using ravlin::defaults_load_db;

namespace {

// Each test gets its own t_TempFolder, and Load always writes the file named "defaults", so a
// second Load in one test overwrites the first file before loading it.
class Defaults : public ::testing::Test {
protected:
    /// Loads the bytes as the table, replacing the previous one.
    void Load(const std::string& bytes) { defaults_load_db(folder.Write("defaults", bytes).c_str()); }

    // "<default>" is the fallback, so seeing it means the lookup found no entry; class_name is
    // null unless given.
    static std::string Get(const char* name, const char* class_name = nullptr) {
        return defaults_get_string(name, class_name, "<default>");
    }

    t_TempFolder folder;
};

// A name matches when it appears anywhere in the line, even in the value: "blue" finds
// "Window.Color: blue". The value is the first word after the colon, so "fixed bold" gives
// "fixed".
TEST_F(Defaults, NameAnywhereInTheLineGivesTheFirstWord) {
    Load("! resource file\nWindow.Color: blue\nFont:  fixed bold\n");
    EXPECT_EQ(Get("Color"), "blue");
    EXPECT_EQ(Get("Font"), "fixed");
    EXPECT_EQ(Get("blue"), "blue");
    EXPECT_EQ(Get("Missing"), "<default>");
}

// "y" with class "A" gives "2" from the second line, although "A" matches the first; "missing"
// finds nothing and falls back to the class, giving "1".
TEST_F(Defaults, NameIsTriedOnEveryEntryBeforeTheClass) {
    Load("A.x: 1\nB.y: 2\n");
    EXPECT_EQ(Get("y", "A"), "2");
    EXPECT_EQ(Get("missing", "A"), "1");
    EXPECT_EQ(Get(nullptr, "B"), "2");
    EXPECT_EQ(Get("A", nullptr), "1");
    EXPECT_EQ(Get(nullptr, nullptr), "<default>");
}

struct LineCase {
    const char* name;
    std::string file;
    const char* lookup;
    // Null means the lookup must return the fallback, so the line must not have become an entry.
    const char* value; // null: not an entry, the default comes back
};

// Ten thousand 'w' characters, far longer than an ordinary resource line.
const std::string longWord(10000, 'w');

// The NUL cases use the s suffix so the embedded '\0' stays inside the std::string; a plain
// literal would end at the NUL.
const LineCase lineCases[] = {
    {"first line is an entry", "first: 1\n", "first", "1"},
    {"last line without line end", "a: 1\nlast: 2", "last", "2"},
    {"blank lines skipped", "\n\n   \nafter: 1\n", "after", "1"},
    {"comment lines skipped", "! c: 1\n# d: 2\nc: 3\n", "c", "3"},
    {"line without colon skipped, load goes on", "no colon here\nlater: 1\n", "later", "1"},
    {"colon at the very end is no entry", "a: 1\nend:", "end", nullptr},
    {"colon before the line end gives empty", "empty:\nx: 1\n", "empty", ""},
    {"tabs and spaces skipped", "t:\t \t word more\n", "t", "word"},
    {"second colon when the first ends the text", "a:b: c\n", "a", "b:"},
    {"CRLF line end", "crlf: value\r\n", "crlf", "value"},
    {"carriage return ending the last line", "cr: value\r", "cr", "value"},
    {"carriage return inside a word kept", "cr: a\rb\n", "cr", "a\rb"},
    {"long line read whole", "long: " + longWord + "\n", "long", longWord.c_str()},
    {"NUL ends the line's text", "nul: 1\0 hidden: 2\nafter: 3\n"s, "hidden", nullptr},
    {"line after a NUL read", "nul: 1\0 hidden: 2\nafter: 3\n"s, "after", "3"},
    {"invalid UTF-8 kept", "k: \xFF\xC3\x28\n", "k", "\xFF\xC3\x28"},
};

// SCOPED_TRACE tags each failure with the case name; every case loads its own file, so no case
// sees another's entries.
TEST_F(Defaults, LineRules) {
    for (const LineCase& c : lineCases) {
        SCOPED_TRACE(c.name);
        Load(c.file);
        EXPECT_EQ(Get(c.lookup), c.value ? c.value : "<default>");
    }
}

// An empty file gives an empty table: the integer lookup returns its fallback 7 and the boolean
// lookup its fallback true.
TEST_F(Defaults, EachLoadReplacesTheTable) {
    Load("old: 1\n");
    Load("new: 2\n");
    EXPECT_EQ(Get("old"), "<default>");
    EXPECT_EQ(Get("new"), "2");
    Load("");
    EXPECT_EQ(Get("new"), "<default>");
    EXPECT_EQ(defaults_get_integer("new", nullptr, 7), 7);
    EXPECT_TRUE(defaults_get_boolean("new", nullptr, true));
}

// A missing file, a directory and a null path each leave the previously loaded table in place.
TEST_F(Defaults, UnopenableFileKeepsTheTable) {
    Load("kept: 1\n");
    std::filesystem::create_directory(folder.Path("dir"));
    defaults_load_db(folder.Path("missing").c_str());
    defaults_load_db(folder.Path("dir").c_str());
    defaults_load_db(nullptr);
    EXPECT_EQ(Get("kept"), "1");
}

TEST_F(Defaults, UnreadableFileKeepsTheTable) {
    Load("kept: 1\n");
    const std::string path = folder.Write("locked", "locked: 2\n");
    // The folder is opened to 0755 so that only the file's own mode 0 stops it being read.
    chmod(folder.Path("").c_str(), 0755);
    chmod(path.c_str(), 0);
    ExpectWithoutPrivileges([&] {
        defaults_load_db(path.c_str());
        return Get("kept") == "1" && Get("locked") == "<default>";
    });
}

TEST_F(Defaults, ReadOnlyFileLoads) {
    const std::string path = folder.Write("readonly", "ro: yes\n");
    chmod(folder.Path("").c_str(), 0755);
    // Mode 0444 shows that loading needs only read access.
    chmod(path.c_str(), 0444);
    ExpectWithoutPrivileges([&] {
        defaults_load_db(path.c_str());
        return Get("ro") == "yes";
    });
}

struct NumberCase {
    const char* value;
    int integer;
    bool boolean;
};

// Traced: "-42abc" reads its leading number -42; "True", "yes" and "0x10" give 0, so words and hex
// are not numbers; overlong values clamp to INT_MAX and INT_MIN. Each boolean is true exactly when
// the integer is nonzero.
const NumberCase numberCases[] = {
    {"1", 1, true},
    {"0", 0, false},
    {"-42abc", -42, true},
    {"+7", 7, true},
    {"True", 0, false},
    {"yes", 0, false},
    {"0x10", 0, false},
    {"99999999999999999999", INT_MAX, true},
    {"-99999999999", INT_MIN, true},
};

TEST_F(Defaults, IntegerAndBooleanConversions) {
    for (const NumberCase& c : numberCases) {
        SCOPED_TRACE(c.value);
        Load("n: "s + c.value + "\n");
        EXPECT_EQ(defaults_get_integer("n", nullptr, 5), c.integer);
        // The fallback is the opposite of the expected value, so a pass cannot come from the
        // fallback.
        EXPECT_EQ(defaults_get_boolean("n", nullptr, !c.boolean), c.boolean);
    }
    // Neither name nor class is present, so the fallback 5 comes back.
    EXPECT_EQ(defaults_get_integer("absent", "absent", 5), 5);
    EXPECT_FALSE(defaults_get_boolean("absent", nullptr, false));
    EXPECT_TRUE(defaults_get_boolean("absent", nullptr, true));
}

} // namespace
