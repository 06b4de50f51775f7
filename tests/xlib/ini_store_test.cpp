// The in-memory INI store: line parsing, get, set, put, free.
#include <Ravlin/ini_store.h>

#include <gtest/gtest.h>
#include <string>

namespace {

// The store is global, so each test starts and ends with it emptied.
class IniStore : public ::testing::Test {
protected:
    void SetUp() override { xv_ini_freeall(); }
    void TearDown() override { xv_ini_freeall(); }
};

struct LineCase {
    const char* name;
    const char* line;
    const char* key;
    const char* value;
};

// Blanks are trimmed with every C white-space character on both sides of key and value, and inner
// blanks stay. The split is at the first '=', and bytes are kept as they are.
const LineCase acceptedLines[] = {
    {"plain", "k=v", "k", "v"},
    {"blanks trimmed, inner kept", "  alpha = one two  \n", "alpha", "one two"},
    {"empty value", "b=", "b", ""},
    {"empty key", "=x", "", "x"},
    {"further equals signs", "url = a=b=c", "url", "a=b=c"},
    {"every C white space", "\t\v\f key \t=\r\n value \v\f\r\n", "key", "value"},
    {"inner blanks of the key kept", "two words = v", "two words", "v"},
    {"bytes kept as they are", "k\xFF = \xC3\x28\xFE", "k\xFF", "\xC3\x28\xFE"},
};

TEST_F(IniStore, PutAcceptsKeyValueLines) {
    for (const LineCase& c : acceptedLines) {
        SCOPED_TRACE(c.name);
        // 0 means the line was accepted.
        EXPECT_EQ(xv_ini_put("g", c.line), 0);
        EXPECT_STREQ(xv_ini_get("g", c.key), c.value);
    }
}

TEST_F(IniStore, PutRefusesLinesWithoutEqualsSign) {
    for (const char* line : {"no equals", "", "   \n", "[section]", static_cast<const char*>(nullptr)})
        EXPECT_EQ(xv_ini_put("g", line), -1) << (line ? line : "null");
    EXPECT_EQ(xv_ini_get("g", "no equals"), nullptr);
}

TEST_F(IniStore, GetOfMissingGroupOrKeyIsNull) {
    EXPECT_EQ(xv_ini_get("g", "k"), nullptr);
    xv_ini_set("g", "k", "v");
    EXPECT_EQ(xv_ini_get("g", "other"), nullptr);
    EXPECT_EQ(xv_ini_get("other", "k"), nullptr);
}

TEST_F(IniStore, NamesAreCaseSensitiveAndNullIsEmpty) {
    xv_ini_set("g", "Key", "upper");
    xv_ini_set("g", "key", "lower");
    xv_ini_set("G", "key", "other group");
    EXPECT_STREQ(xv_ini_get("g", "Key"), "upper");
    EXPECT_STREQ(xv_ini_get("g", "key"), "lower");
    EXPECT_STREQ(xv_ini_get("G", "key"), "other group");
    // A null group and a null key both act as the empty name.
    xv_ini_set(nullptr, nullptr, "both null");
    EXPECT_STREQ(xv_ini_get("", ""), "both null");
}

TEST_F(IniStore, SetReplacesOrAddsAndNullValueRemoves) {
    xv_ini_set("g", "k", "one");
    xv_ini_set("g", "k", "two");
    EXPECT_STREQ(xv_ini_get("g", "k"), "two");
    xv_ini_set("g", "k", nullptr);
    EXPECT_EQ(xv_ini_get("g", "k"), nullptr);
    // A second removal of the absent key leaves it absent.
    xv_ini_set("g", "k", nullptr);
    EXPECT_EQ(xv_ini_get("g", "k"), nullptr);
}

TEST_F(IniStore, SetWithNullValueCreatesNothing) {
    // A null value only removes and does not create the group, yet put can still create it
    // afterwards.
    xv_ini_set("missing", "k", nullptr);
    EXPECT_EQ(xv_ini_get("missing", "k"), nullptr);
    EXPECT_EQ(xv_ini_put("missing", "k=v"), 0);
    EXPECT_STREQ(xv_ini_get("missing", "k"), "v");
}

TEST_F(IniStore, PutReplacesInPlace) {
    EXPECT_EQ(xv_ini_put("g", "k = first"), 0);
    EXPECT_EQ(xv_ini_put("g", "k = second"), 0);
    EXPECT_STREQ(xv_ini_get("g", "k"), "second");
}

TEST_F(IniStore, ValuePointerSurvivesOtherChanges) {
    xv_ini_set("g", "stable", "value");
    const char* value = xv_ini_get("g", "stable");
    // 1000 rounds of puts, front inserts and new groups, then one removal, must leave the stored
    // string at the same address.
    for (int i = 0; i < 1000; ++i) {
        const std::string line = "key" + std::to_string(i) + "=v";
        xv_ini_put("g", line.c_str());
        xv_ini_set("g", ("front" + std::to_string(i)).c_str(), "x");
        xv_ini_set(("group" + std::to_string(i)).c_str(), "k", "v");
    }
    xv_ini_set("g", "key5", nullptr);
    EXPECT_EQ(xv_ini_get("g", "stable"), value);
    EXPECT_STREQ(value, "value");
}

// The store's own strings may come back as arguments, also to the call that replaces or removes them.
TEST_F(IniStore, AcceptsStringsItHandedOut) {
    // The value is long enough not to fit a short-string buffer. Setting k from its own stored
    // value must still keep the text.
    xv_ini_set("g", "k", "a fairly long value that does not fit a short string buffer");
    xv_ini_set("g", "k", xv_ini_get("g", "k"));
    EXPECT_STREQ(xv_ini_get("g", "k"), "a fairly long value that does not fit a short string buffer");

    xv_ini_set("g", "line", "line = replaced by a longer value than the line itself had");
    // The argument is the store's own string for key line. Put parses it into that same key and
    // replaces the string with a longer value.
    EXPECT_EQ(xv_ini_put("g", xv_ini_get("g", "line")), 0);
    EXPECT_STREQ(xv_ini_get("g", "line"), "replaced by a longer value than the line itself had");

    xv_ini_set("g", "self", "self");
    // The key argument is the very value string this call removes.
    xv_ini_set("g", xv_ini_get("g", "self"), nullptr);
    EXPECT_EQ(xv_ini_get("g", "self"), nullptr);

    xv_ini_set("g", "group name", "g");
    // The group name comes from a value inside that group, which this call then replaces.
    xv_ini_set(xv_ini_get("g", "group name"), "group name", "changed through its own value");
    EXPECT_STREQ(xv_ini_get("g", "group name"), "changed through its own value");
}

TEST_F(IniStore, FreeRemovesOneGroupAndFreeAllEvery) {
    xv_ini_set("a", "k", "1");
    xv_ini_set("b", "k", "2");
    xv_ini_set("c", "k", "3");
    xv_ini_free("b");
    // Freeing a group that does not exist changes nothing.
    xv_ini_free("missing");
    EXPECT_EQ(xv_ini_get("b", "k"), nullptr);
    EXPECT_STREQ(xv_ini_get("a", "k"), "1");
    EXPECT_STREQ(xv_ini_get("c", "k"), "3");
    xv_ini_set("b", "k", "again");
    EXPECT_STREQ(xv_ini_get("b", "k"), "again");
    xv_ini_freeall();
    EXPECT_EQ(xv_ini_get("a", "k"), nullptr);
    // A second freeall on an already empty store; afterwards the store is usable again.
    xv_ini_freeall();
    xv_ini_set("a", "k", "after");
    EXPECT_STREQ(xv_ini_get("a", "k"), "after");
}

} // namespace
