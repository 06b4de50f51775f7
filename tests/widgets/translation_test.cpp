// Both translation file formats loaded into a translator that tr() and translate() then answer from, and
// every way a file can be missing, cut or malformed.
#include <VornType/sq_translator.h>
#include <VornType/vorntypes_translation.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <sys/stat.h>
#include <vector>

// Failures print the texts, not their bytes.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

// A class whose tr() looks its texts up under the context "TranslatedDialog".
class TranslatedDialog : public QObject {
    Q_OBJECT
public:
    // tr() uses the class name as its context, so lookups go to "TranslatedDialog".
    static QString Open() { return tr("Open"); }
    // Passing n lets Qt replace %n in the translated text with the number.
    static QString Files(int n) { return tr("%n file(s)", nullptr, n); }
};

namespace {

// One expected lookup: the translator's answer for this context and source must equal translation.
struct t_Entry {
    const char* context;
    const char* source;
    QString translation;
};

// Each test gets a fresh temporary directory and translator; Write puts each byte array into a new
// file there and returns its path.
class TranslationFiles : public testing::Test {
protected:
    std::string Write(const QByteArray& bytes) {
        // The counter gives every write its own name (file1, file2 and so on), so cases in a loop
        // never reuse an old file.
        const QString path = dir.filePath(QStringLiteral("file%1").arg(++files));
        QFile file(path);
        // An EXPECT rather than an ASSERT, since the helper must still return a path; a failed
        // open shows up in the lookups that follow.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path.toStdString();
    }

    // The translator holds exactly these entries.
    void ExpectEntries(const std::vector<t_Entry>& entries) {
        // The count check rules out entries beyond the listed ones, and with an empty list it
        // requires an empty translator.
        EXPECT_EQ(translator.count(), qsizetype(entries.size()));
        for (const t_Entry& entry : entries) {
            SCOPED_TRACE(std::string(entry.context) + " / " + entry.source);
            EXPECT_EQ(translator.translate(entry.context, entry.source), entry.translation);
        }
    }

    QTemporaryDir dir;
    int files = 0;
    SQ_Translator translator;
};

TEST_F(TranslationFiles, CatalogueEntries) {
    struct t_Case {
        const char* name;
        QByteArray file;
        std::vector<t_Entry> entries;
    };
    // A msgid holds "context: source", split at the first colon with the following space dropped,
    // and a msgstr applies to the last msgid read; an empty or unclosed msgstr, or one with no
    // msgid before it, adds nothing, and a malformed or bare msgid cancels the pending one, so its
    // msgstr is dropped.
    const t_Case cases[] = {
        {"context, colon, space, text",
         "msgid \"Dialog: Open\"\nmsgstr \"Ouvrir\"\n",
         {{"Dialog", "Open", u"Ouvrir"_qs}}},
        {"no colon: all context",
         "msgid \"Dialog\"\nmsgstr \"Dialogue\"\n",
         {{"Dialog", "", u"Dialogue"_qs}}},
        {"value ending in a colon", "msgid \"Dialog:\"\nmsgstr \"X\"\n", {{"Dialog", "", u"X"_qs}}},
        {"colon and a space only", "msgid \"Dialog: \"\nmsgstr \"X\"\n", {{"Dialog", "", u"X"_qs}}},
        {"colon in the source text",
         "msgid \"Time: at 12:00\"\nmsgstr \"um 12:00\"\n",
         {{"Time", "at 12:00", u"um 12:00"_qs}}},
        {"last line without an ending", "msgid \"A: b\"\nmsgstr \"c\"", {{"A", "b", u"c"_qs}}},
        {"several msgstr lines: the last stays",
         "msgid \"A: b\"\nmsgstr \"1\"\nmsgstr \"2\"\n",
         {{"A", "b", u"2"_qs}}},
        {"an entry repeated: the last stays",
         "msgid \"A: b\"\nmsgstr \"1\"\nmsgid \"A: b\"\nmsgstr \"2\"\n",
         {{"A", "b", u"2"_qs}}},
        {"comments, short and other lines skipped",
         "# msgid \"X: y\"\n#msgstr \"no\"\nmsgid\nmsgctxt \"z\"\nmsgid \"A: b\"\n\nmsgstr \"c\"\n",
         {{"A", "b", u"c"_qs}}},
        {"an empty msgstr inserts nothing", "msgid \"A: b\"\nmsgstr \"\"\n", {}},
        {"a msgstr without its closing quote", "msgid \"A: b\"\nmsgstr \"c\n", {}},
        {"a msgstr before any msgid",
         "msgstr \"orphan\"\nmsgid \"A: b\"\nmsgstr \"c\"\n",
         {{"A", "b", u"c"_qs}}},
        {"a malformed msgid drops its msgstr",
         "msgid \"A: b\"\nmsgstr \"1\"\nmsgid \"C: d\nmsgstr \"2\"\nmsgid \"E: f\"\nmsgstr \"3\"\n",
         {{"A", "b", u"1"_qs}, {"E", "f", u"3"_qs}}},
        {"a bare msgid keyword drops its msgstr",
         "msgid \"A: b\"\nmsgstr \"1\"\nmsgid\nmsgstr \"2\"\n",
         {{"A", "b", u"1"_qs}}},
        {"CR LF endings and blank lines",
         "msgid \"A: b\"\r\n\r\n\r\nmsgstr \"c\"\r\n\r\n",
         {{"A", "b", u"c"_qs}}},
        {"the header entry",
         "msgid \"\"\nmsgstr \"Content-Type: text/plain; charset=UTF-8\"\n",
         {{"", "", u"Content-Type: text/plain; charset=UTF-8"_qs}}},
        {"UTF-8 texts",
         "msgid \"Fen\xc3\xaatre: \xc3\x96"
         "ffnen\"\nmsgstr \"Ouvrir \xe2\x9c\x93\"\n",
         {{"Fen\xc3\xaatre",
           "\xc3\x96"
           "ffnen",
           u"Ouvrir \u2713"_qs}}},
        {"empty file", "", {}},
        {"one line without quotes, no ending", QByteArray(100000, 'm'), {}},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // True clears the translator before loading, so each case starts from no entries even
        // though the translator is shared across the loop.
        LoadQtTranslatorQM(translator, Write(c.file).c_str(), true);
        ExpectEntries(c.entries);
    }
}

TEST_F(TranslationFiles, CatalogueAddsUnlessToldToClear) {
    // Loading with false keeps the earlier entries and adds the new file's; the same file loaded
    // again with true leaves only its own.
    LoadQtTranslatorQM(translator, Write("msgid \"A: b\"\nmsgstr \"1\"\n").c_str(), true);
    const std::string second = Write("msgid \"C: d\"\nmsgstr \"2\"\n");
    LoadQtTranslatorQM(translator, second.c_str(), false);
    ExpectEntries({{"A", "b", u"1"_qs}, {"C", "d", u"2"_qs}});
    LoadQtTranslatorQM(translator, second.c_str(), true);
    ExpectEntries({{"C", "d", u"2"_qs}});
}

TEST_F(TranslationFiles, CatalogueThatCannotBeReadChangesNothingButTheAskedClear) {
    const std::string missing = dir.filePath(QStringLiteral("missing")).toStdString();
    // The cast gives all three elements the type const char*, so the list covers a missing file,
    // an empty path and a null path.
    for (const char* path : {missing.c_str(), "", static_cast<const char*>(nullptr)}) {
        // With an unreadable path, nothing is loaded, yet the clear flag is still obeyed: false
        // keeps the inserted entry and true removes it.
        translator.insert("A", "b", u"1"_qs);
        LoadQtTranslatorQM(translator, path, false);
        ExpectEntries({{"A", "b", u"1"_qs}});
        LoadQtTranslatorQM(translator, path, true);
        ExpectEntries({});
    }
}

TEST_F(TranslationFiles, ReadOnlyFilesLoad) {
    // Only a process without the right to override file modes can tell; as root it passes anyway.
    const std::string catalogue = Write("msgid \"A: b\"\nmsgstr \"c\"\n");
    // A triple record is three quoted strings: context, then source, then translation, with
    // nothing between the last two.
    const std::string triples = Write("\"A\" \"d\"\"e\"");
    // Mode 0444 makes both files read-only, so the loads below pass only if the loaders need no
    // write access.
    ASSERT_EQ(chmod(catalogue.c_str(), 0444), 0);
    ASSERT_EQ(chmod(triples.c_str(), 0444), 0);
    LoadQtTranslatorQM(translator, catalogue.c_str(), true);
    ExpectEntries({{"A", "b", u"c"_qs}});
    LoadQtTranslatorA(translator, triples.c_str());
    ExpectEntries({{"A", "d", u"e"_qs}});
}

TEST_F(TranslationFiles, TripleRecords) {
    struct t_Case {
        const char* name;
        QByteArray file;
        std::vector<t_Entry> entries;
    };
    // Any bytes may come between context and source, but a byte between source and translation
    // stops parsing; backslashes stay in the text as written, and a cut or unterminated record is
    // dropped along with everything after it, while earlier records stay.
    const t_Case cases[] = {
        {"one record", "\"Dialog\" \"Open\"\"Ouvrir\"", {{"Dialog", "Open", u"Ouvrir"_qs}}},
        {"any bytes between context and source",
         "\"Dialog\" = translate( \"Open\"\"Ouvrir\")\n",
         {{"Dialog", "Open", u"Ouvrir"_qs}}},
        {"records over several lines",
         "\"Dialog\"\n  \"Open\"\"Line one\nLine two\"\n\"Dialog\"\n\"Close\"\"Fermer\"\n",
         {{"Dialog", "Open", u"Line one\nLine two"_qs}, {"Dialog", "Close", u"Fermer"_qs}}},
        {"an escaped quote stays with its backslash",
         "\"C\" \"Say\"\"He said \\\"hi\\\"\"",
         {{"C", "Say", u"He said \\\"hi\\\""_qs}}},
        {"an escaped backslash before the closing quote",
         "\"C\" \"S\"\"a\\\\\" \"C\" \"T\"\"b\"",
         {{"C", "S", u"a\\\\"_qs}, {"C", "T", u"b"_qs}}},
        {"a repeated record: the last stays", "\"C\" \"S\"\"1\" \"C\" \"S\"\"2\"", {{"C", "S", u"2"_qs}}},
        {"empty texts", "\"\" \"\"\"\"", {{"", "", u""_qs}}},
        {"UTF-8 texts",
         "\"Fen\xc3\xaatre\" \"\xc3\x96"
         "ffnen\"\"Ouvrir \xe2\x9c\x93\"",
         {{"Fen\xc3\xaatre",
           "\xc3\x96"
           "ffnen",
           u"Ouvrir \u2713"_qs}}},
        {"a translation cut at the end of the file",
         "\"C\" \"S\"\"1\" \"C\" \"T\"\"cut",
         {{"C", "S", u"1"_qs}}},
        {"a translation cut after a backslash",
         "\"C\" \"S\"\"1\" \"C\" \"T\"\"cut\\\"",
         {{"C", "S", u"1"_qs}}},
        {"the source's closing quote is the last byte",
         "\"C\" \"S\"\"1\" \"C\" \"T\"",
         {{"C", "S", u"1"_qs}}},
        {"an unterminated source", "\"C\" \"S\"\"1\" \"C\" \"T", {{"C", "S", u"1"_qs}}},
        {"an unterminated context", "\"C\" \"S\"\"1\" \"C", {{"C", "S", u"1"_qs}}},
        {"a byte between source and translation stops",
         "\"C\" \"S\"\"1\" \"C\" \"T\" \"2\" \"C\" \"U\"\"3\"",
         {{"C", "S", u"1"_qs}}},
        {"one byte", "\"", {}},
        {"empty file", "", {}},
        {"one long line without quotes", QByteArray(300000, 'x'), {}},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // This loader takes no clear flag; a later test shows that it replaces all entries.
        LoadQtTranslatorA(translator, Write(c.file).c_str());
        ExpectEntries(c.entries);
    }
}

TEST_F(TranslationFiles, OnlyTheFirst128KiBOfATripleFileAreRead) {
    // The record is 10 bytes, so a padding of 0x20000 - 10 makes its last quote the last byte of
    // the 128 KiB read, and one more byte of padding pushes that quote past the limit.
    const QByteArray record = "\"C\" \"S\"\"T\"";
    struct t_Case {
        const char* name;
        qsizetype padding; // bytes before the record
        bool loaded;
    };
    const t_Case cases[] = {
        {"ending on the last byte read", 0x20000 - record.size(), true},
        {"one byte past the limit", 0x20000 - record.size() + 1, false},
        {"wholly past the limit", 0x20000, false},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadQtTranslatorA(translator, Write(QByteArray(c.padding, ' ') + record).c_str());
        EXPECT_EQ(translator.count(), c.loaded ? 1 : 0);
    }
}

TEST_F(TranslationFiles, TripleFileReplacesEverythingAndAMissingOneLeavesNothing) {
    // The old entry goes even though nothing was cleared, and a missing, empty or null path leaves
    // the translator empty.
    translator.insert("old", "entry", u"x"_qs);
    LoadQtTranslatorA(translator, Write("\"C\" \"S\"\"T\"").c_str());
    ExpectEntries({{"C", "S", u"T"_qs}});
    const std::string missing = dir.filePath(QStringLiteral("missing")).toStdString();
    for (const char* path : {missing.c_str(), "", static_cast<const char*>(nullptr)}) {
        translator.insert("old", "entry", u"x"_qs);
        LoadQtTranslatorA(translator, path);
        ExpectEntries({});
    }
}

TEST_F(TranslationFiles, TrAndTranslateAnswerWithTheLoadedTexts) {
    LoadQtTranslatorQM(translator,
                       Write("msgid \"TranslatedDialog: Open\"\nmsgstr \"\xc3\x96"
                             "ffnen\"\n"
                             "msgid \"TranslatedDialog: %n file(s)\"\nmsgstr \"%n Dateien\"\n")
                           .c_str(),
                       true);
    // Once the translator is installed, both tr() and QCoreApplication::translate look texts up in
    // it, and %n is filled in afterwards, so Files(3) gives "3 Dateien".
    ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
    EXPECT_EQ(TranslatedDialog::Open(), u"\u00d6ffnen"_qs);
    EXPECT_EQ(TranslatedDialog::Files(3), u"3 Dateien"_qs);
    EXPECT_EQ(QCoreApplication::translate("TranslatedDialog", "Open"), u"\u00d6ffnen"_qs);
    // What the translator does not know comes back untranslated.
    EXPECT_EQ(QCoreApplication::translate("TranslatedDialog", "Close"), u"Close"_qs);
    // A known source under another context is not found, so it comes back as given.
    EXPECT_EQ(QCoreApplication::translate("Other", "Open"), u"Open"_qs);
    // After removal, tr() falls back to the source text.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(TranslatedDialog::Open(), u"Open"_qs);
}

TEST(TranslatorStandIn, IsEmptyUntilFilled) {
    SQ_Translator translator;
    EXPECT_TRUE(translator.isEmpty());
    // An unknown lookup returns a null QString, not merely an empty one.
    EXPECT_TRUE(translator.translate("A", "b").isNull());
    // A null context and source are stored as empty strings, so lookups with "" and with nullptr
    // find the same entry.
    translator.insert(nullptr, nullptr, u"x"_qs);
    EXPECT_FALSE(translator.isEmpty());
    EXPECT_EQ(translator.translate("", ""), u"x"_qs);
    EXPECT_EQ(translator.translate(nullptr, nullptr), u"x"_qs);
    translator.clear();
    EXPECT_TRUE(translator.isEmpty());
}

TEST(LineReader, ReadsLinesWithTheirEndingsSwallowed) {
    struct t_Case {
        const char* name;
        std::string bytes;
        std::vector<std::pair<std::string, bool>> lines; // each call's line and answer
    };
    // Each call reads one line and swallows any run of CR and LF after it, so no blank lines
    // appear; it answers true when an ending followed the line, and false at the end of the
    // stream, where a last line without an ending still comes back.
    const t_Case cases[] = {
        {"LF lines", "a\nb\n", {{"a", true}, {"b", true}, {"", false}}},
        {"last line without an ending", "a\nb", {{"a", true}, {"b", false}}},
        {"CR LF and blank lines are one ending", "a\r\n\r\n\n\rb\r", {{"a", true}, {"b", true}, {"", false}}},
        {"a line longer than any chunk",
         std::string(1000, 'x') + "\ny",
         {{std::string(1000, 'x'), true}, {"y", false}}},
        {"empty stream", "", {{"", false}}},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // fmemopen needs writable memory, so the test reads from a local copy of the case's bytes.
        std::string bytes = c.bytes;
        FILE* const file = fmemopen(bytes.data(), bytes.size(), "rb");
        ASSERT_NE(file, nullptr);
        // Starting from "stale" shows that every call overwrites the line, even at the end of the
        // stream.
        std::string line = "stale";
        for (const auto& [expected, ended] : c.lines) {
            EXPECT_EQ(LoadStringfromFile(file, line), ended);
            EXPECT_EQ(line, expected);
        }
        std::fclose(file);
    }
    std::string line = "stale";
    // A null stream answers false and empties the line.
    EXPECT_FALSE(LoadStringfromFile(nullptr, line));
    EXPECT_EQ(line, "");
}

} // namespace

#include "translation_test.moc"
