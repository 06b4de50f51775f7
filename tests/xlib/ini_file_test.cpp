// Loading INI files into the store and saving a group back.
#include <Ravlin/ini_file.h>

#include "temp_folder.h"
#include "unprivileged.h"
#include <Ravlin/ini_store.h>

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace std::string_literals;

namespace {

// The store is shared global state that loads add to, so every test starts and ends with it empty.
// folder gives each test its own directory.
class IniFile : public ::testing::Test {
protected:
    void SetUp() override { xv_ini_freeall(); }
    void TearDown() override { xv_ini_freeall(); }

    t_TempFolder folder;
};

TEST_F(IniFile, LoadGroupsReadsSectionsAndCountsAcceptedLines) {
    const std::string path = folder.Write("a.ini", "  alpha = one two  \n[sect]\nb=\n=x\nno equals sign\n");
    // Accepted are alpha, which comes before any header and goes into group "", then b and the
    // empty key, which go into sect. The header and the line without '=' are not counted, giving
    // 3.
    EXPECT_EQ(xv_ini_loadgroups(path.c_str()), 3);
    EXPECT_STREQ(xv_ini_get("", "alpha"), "one two");
    EXPECT_STREQ(xv_ini_get("sect", "b"), "");
    EXPECT_STREQ(xv_ini_get("sect", ""), "x");
    // alpha went into the unnamed group before the header, so sect has no alpha.
    EXPECT_EQ(xv_ini_get("sect", "alpha"), nullptr);
}

TEST_F(IniFile, SectionNamesAreTakenAsWritten) {
    const std::string path =
        folder.Write("s.ini", " [ spaced ] \nk=1\n[]\nk=2\n[open\nk=3\n[a]b]\nk=4\n[spaced]\nk=5\n");
    // The line is trimmed before its '[' is seen, but the text between the brackets keeps its
    // blanks. A name ends at the first ']'. With no ']', the rest of the line, its line end
    // included, is the name. Five k lines land in five groups.
    EXPECT_EQ(xv_ini_loadgroups(path.c_str()), 5);
    EXPECT_STREQ(xv_ini_get(" spaced ", "k"), "1");
    EXPECT_STREQ(xv_ini_get("", "k"), "2");
    EXPECT_STREQ(xv_ini_get("open\n", "k"), "3");
    EXPECT_STREQ(xv_ini_get("a", "k"), "4");
    // Distinct from " spaced ", because names are not trimmed.
    EXPECT_STREQ(xv_ini_get("spaced", "k"), "5");
}

TEST_F(IniFile, LoadGroupsReturnsToAnEarlierGroup) {
    const std::string path = folder.Write("r.ini", "[a]\nk=1\n[b]\nk=2\n[a]\nk=3\nj=4\n");
    // Returning to [a] adds to the same group, and the later k replaces the earlier one; all four
    // key lines count.
    EXPECT_EQ(xv_ini_loadgroups(path.c_str()), 4);
    EXPECT_STREQ(xv_ini_get("a", "k"), "3");
    EXPECT_STREQ(xv_ini_get("a", "j"), "4");
    EXPECT_STREQ(xv_ini_get("b", "k"), "2");
}

TEST_F(IniFile, LoadTreatsEveryLineAsKeyValueOfOneGroup) {
    const std::string path = folder.Write("l.ini", "k=v\n[section]\nx = 1\n\n");
    // Every line goes into g. The [section] line has no '=' and the blank line is empty, so
    // neither counts, giving 2.
    EXPECT_EQ(xv_ini_load(path.c_str(), "g"), 2);
    EXPECT_STREQ(xv_ini_get("g", "k"), "v");
    EXPECT_STREQ(xv_ini_get("g", "x"), "1");
    EXPECT_EQ(xv_ini_get("section", "x"), nullptr);
}

// Damaged and unusual files: each row is read by both loaders.
struct BytesCase {
    const char* name;
    std::string bytes;
    int accepted;
    const char* key;
    std::string value;
};

// Far longer than the 4095 the rows mention, so a line must be read whole past that length.
const std::string longValue(100000, 'v');

// CR LF is stripped, and a last line without an end is still read. Leading blanks past 4095 bytes
// are trimmed from the key, and a NUL cuts the line so junk=2 is lost. Non-UTF-8 bytes and a lone
// CR are stored unchanged, and an empty file gives nothing.
const BytesCase bytesCases[] = {
    {"CRLF line ends", "a = 1\r\nb=two\r\n", 2, "b", "two"},
    {"no final line end", "a=1\nb=2", 2, "b", "2"},
    {"line far longer than 4095", "long=" + longValue + "\nafter=1\n", 2, "long", longValue},
    {"equals sign beyond 4095", std::string(5000, ' ') + "far=" + "x\n", 1, "far", "x"},
    {"NUL ends the line's text", "a=1\0junk=2\nb=2\n"s, 2, "a", "1"},
    {"invalid UTF-8 kept", "k=\xFF\xFE\xC3\x28\n", 1, "k", "\xFF\xFE\xC3\x28"},
    {"lone carriage return kept inside", "k=a\rb\n", 1, "k", "a\rb"},
    {"empty file", "", 0, "k", ""},
};

TEST_F(IniFile, BadInputReadsByTheLineRules) {
    for (const BytesCase& c : bytesCases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder.Write("bad.ini", c.bytes);
        EXPECT_EQ(xv_ini_load(path.c_str(), "one"), c.accepted);
        // None of these bytes holds a header, so loadgroups puts everything into group "", which
        // is why both "one" and "" are looked up.
        EXPECT_EQ(xv_ini_loadgroups(path.c_str()), c.accepted);
        for (const char* group : {"one", ""}) {
            const char* value = xv_ini_get(group, c.key);
            if (c.accepted == 0)
                EXPECT_EQ(value, nullptr);
            else
                EXPECT_EQ(value ? std::string(value) : "<null>", c.value);
        }
        // Cleared between rows so one row's keys cannot satisfy the next.
        xv_ini_freeall();
    }
}

TEST_F(IniFile, UnopenableFilesChangeNothing) {
    std::filesystem::create_directory(folder.Path("dir"));
    // A missing file and a directory both fail to open.
    for (const std::string& path : {folder.Path("missing.ini"), folder.Path("dir")}) {
        SCOPED_TRACE(path);
        EXPECT_EQ(xv_ini_load(path.c_str(), "g"), 0);
        EXPECT_EQ(xv_ini_loadgroups(path.c_str()), 0);
        // Saving g writes 0 entries, proving the failed loads created no group g.
        EXPECT_EQ(xv_ini_save(folder.Path("probe.ini").c_str(), "g"), 0); // the group was not created
    }
    EXPECT_EQ(xv_ini_load(nullptr, "g"), 0);
    EXPECT_EQ(xv_ini_loadgroups(nullptr), 0);
}

TEST_F(IniFile, UnreadableFileLoadsNothing) {
    const std::string path = folder.Write("locked.ini", "k=v\n");
    const std::string readable = folder.Write("open.ini", "open=1\n");
    // The folder and the readable file get ordinary permissions and the locked file none. So only
    // the locked file's own mode can make a load fail.
    chmod(folder.Path("").c_str(), 0755);
    chmod(readable.c_str(), 0644);
    chmod(path.c_str(), 0);
    ExpectWithoutPrivileges([&] {
        // The locked file must add nothing, while the readable file beside it still loads one
        // entry.
        return xv_ini_loadgroups(path.c_str()) == 0 && !xv_ini_get("", "k") &&
               xv_ini_loadgroups(readable.c_str()) == 1;
    });
}

TEST_F(IniFile, SaveWritesEntriesInListOrderSetKeysFirst) {
    const std::string in = folder.Write("in.ini", "b=2\na = 1\n");
    ASSERT_EQ(xv_ini_load(in.c_str(), "g"), 2);
    // set puts a new key at the front of the group's list and put adds at the end. The save
    // follows the list, writing "a = 1" back as a=1.
    xv_ini_set("g", "new", "first");
    xv_ini_put("g", "last=put");
    const std::string out = folder.Path("out.ini");
    EXPECT_EQ(xv_ini_save(out.c_str(), "g"), 4);
    EXPECT_EQ(t_TempFolder::Read(out), "new=first\nb=2\na=1\nlast=put\n");
}

TEST_F(IniFile, SaveRoundTripsThroughLoad) {
    // The value is split at the first '=', so a blank in the key and '=' in the value survive. An
    // empty key and an empty value reload too.
    xv_ini_set("g", "spaced key", "value with = sign");
    xv_ini_set("g", "", "empty key");
    xv_ini_set("g", "empty", "");
    const std::string path = folder.Path("round.ini");
    ASSERT_EQ(xv_ini_save(path.c_str(), "g"), 3);
    // Clears g so the reload into h is the only source of its entries.
    xv_ini_freeall();
    EXPECT_EQ(xv_ini_load(path.c_str(), "h"), 3);
    EXPECT_STREQ(xv_ini_get("h", "spaced key"), "value with = sign");
    EXPECT_STREQ(xv_ini_get("h", ""), "empty key");
    EXPECT_STREQ(xv_ini_get("h", "empty"), "");
}

TEST_F(IniFile, SaveOfMissingOrEmptyGroupTouchesNothing) {
    const std::string path = folder.Path("none.ini");
    EXPECT_EQ(xv_ini_save(path.c_str(), "missing"), 0);
    xv_ini_set("g", "k", "v");
    // Removing the only key leaves g empty; saving it writes nothing and creates no file.
    xv_ini_set("g", "k", nullptr);
    EXPECT_EQ(xv_ini_save(path.c_str(), "g"), 0);
    EXPECT_FALSE(std::filesystem::exists(path));
    EXPECT_EQ(xv_ini_save(nullptr, "g"), 0);
}

TEST_F(IniFile, SaveReplacesTheFileKeepingItsPermissionBits) {
    const std::string path = folder.Write("kept.ini", "old=content\n");
    chmod(path.c_str(), 0640);
    xv_ini_set("g", "k", "v");
    EXPECT_EQ(xv_ini_save(path.c_str(), "g"), 1);
    EXPECT_EQ(t_TempFolder::Read(path), "k=v\n");
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Only the saved file remains in the folder, with no other file left beside it.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"kept.ini"});
}

TEST_F(IniFile, SaveCreatesANewFileUnderTheUmask) {
    // With umask 022 the created file is expected at 0644. The old mask is restored right after
    // the save.
    const mode_t mask = umask(022);
    xv_ini_set("g", "k", "v");
    const std::string path = folder.Path("new.ini");
    EXPECT_EQ(xv_ini_save(path.c_str(), "g"), 1);
    umask(mask);
    struct stat info {};
    ASSERT_EQ(stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0644u);
}

TEST_F(IniFile, SaveWritesThroughASymbolicLink) {
    const std::string target = folder.Write("target.ini", "old=1\n");
    const std::string link = folder.Path("link.ini");
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    xv_ini_set("g", "k", "v");
    EXPECT_EQ(xv_ini_save(link.c_str(), "g"), 1);
    // The link stays a link and the new content lands in its target.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(t_TempFolder::Read(target), "k=v\n");
}

TEST_F(IniFile, SaveRefusesADirectoryAndAMissingFolder) {
    std::filesystem::create_directory(folder.Path("dir"));
    xv_ini_set("g", "k", "v");
    EXPECT_EQ(xv_ini_save(folder.Path("dir").c_str(), "g"), 0);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path("dir")));
    EXPECT_EQ(xv_ini_save(folder.Path("no/such/folder.ini").c_str(), "g"), 0);
    // Neither failed save created anything in the folder.
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"dir"});
}

// A device cannot be replaced by renaming: it is written directly, and stays the device it was.
TEST_F(IniFile, SaveToADeviceWritesIntoIt) {
    xv_ini_set("g", "k", "v");
    EXPECT_EQ(xv_ini_save("/dev/null", "g"), 1);
    struct stat info {};
    ASSERT_EQ(stat("/dev/null", &info), 0);
    // Still a character device, so the save wrote into it rather than replacing it.
    EXPECT_TRUE(S_ISCHR(info.st_mode));
}

// A write that fails part-way (here: the file-size limit) must leave the old file as it was.
TEST_F(IniFile, FailedSaveLeavesTheOldFileIntact) {
    const std::string path = folder.Write("precious.ini", "old=content\n");
    // Each entry is about 44 bytes, so 200 of them come to several kilobytes, far past the
    // 256-byte limit set below.
    for (int i = 0; i < 200; ++i)
        xv_ini_set("g", ("key" + std::to_string(i)).c_str(), "a value long enough to pass the limit");
    // Exceeding RLIMIT_FSIZE raises SIGXFSZ, which ends the process by default. Ignoring it makes
    // the write fail with an error instead.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit previous{};
    getrlimit(RLIMIT_FSIZE, &previous);
    rlimit small = previous;
    // Only the soft limit drops to 256 bytes; the hard limit stays, so the earlier limit can be
    // set back afterwards.
    small.rlim_cur = 256;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const int written = xv_ini_save(path.c_str(), "g");
    // The limit and handler are restored before any expectation, so a failing check does not leave
    // them changed for later tests.
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_EQ(written, 0);
    EXPECT_EQ(t_TempFolder::Read(path), "old=content\n");
    EXPECT_EQ(folder.Names(), std::vector<std::string>{"precious.ini"});
}

} // namespace
