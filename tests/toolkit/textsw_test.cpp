// Legacy-style programs editing text subwindows: insertion points, erasing, contents, and files that
// must come back byte for byte.
#include "toolkit_support.h"

#include <Ravlin/xvo_textsw.h>
#include <VornType/sq_multilineedit.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

std::intptr_t Get(void* object, unsigned int attribute) {
    return reinterpret_cast<std::intptr_t>(xv_get(object, attribute));
}

// A file that cannot be opened reads as "<missing>" so that it never equals empty expected
// content.
std::string ReadBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll().toStdString() : std::string("<missing>");
}

void WriteBytes(const QString& path, const std::string& bytes) {
    QFile file(path);
    // ASSERT in a void helper only leaves the helper; the calling test goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), qint64(bytes.size()));
}

// Fields are built before SetUp, which then checks that the subwindow exists; TearDown destroys
// only the frame that owns it.
class Textsw : public testing::Test {
protected:
    QTemporaryDir folder;
    void* frame = xv_create(nullptr, TEST_VISUAL, XV_WIDTH, 300, XV_HEIGHT, 200, 0);
    xvo_Textsw* textsw = static_cast<xvo_Textsw*>(xv_create(frame, TEXTSW, XV_WIDTH, 280, XV_HEIGHT, 150, 0));
    void SetUp() override { ASSERT_NE(textsw, nullptr); }
    void TearDown() override { xv_destroy(frame); }
    // Reads the widget's own text so tests can check that it matches the object's Text().
    std::string Shown() { return textsw->Editor()->toPlainText().toStdString(); }
    QString Path(const char* name) { return folder.filePath(QString::fromLatin1(name)); }
};

TEST_F(Textsw, InsertAppendsUntilAnInsertionPointIsSet) {
    EXPECT_EQ(textsw_insert(textsw, "world", 5), 5);
    // With no insertion point set, it reads as all ones and inserts append.
    EXPECT_EQ(Get(textsw, TEXTSW_INSERTION_POINT), std::intptr_t(0xFFFFFFFFu));
    xv_set(textsw, TEXTSW_INSERTION_POINT, 0, 0);
    // Returns the new total length, 11, and the insertion point moves past the inserted 6 bytes.
    EXPECT_EQ(textsw_insert(textsw, "hello ", 6), 11);
    EXPECT_EQ(Get(textsw, TEXTSW_INSERTION_POINT), 6);
    EXPECT_EQ(textsw->Text(), "hello world");
    EXPECT_EQ(Shown(), "hello world");
    EXPECT_EQ(Get(textsw, TEXTSW_LENGTH), 11);
}

TEST_F(Textsw, EraseClampsTheEndAndIgnoresAStartPastTheText) {
    xv_set(textsw, TEXTSW_CONTENTS, "0123456789", TEXTSW_INSERTION_POINT, 8, 0);
    const struct {
        long first, last, removed;
        const char* after;
        std::intptr_t insertion;
    } cases[] = {{10, 12, 0, "0123456789", 8}, {5, 1000, 5, "01234", 3}, {0, 2, 2, "234", 1}, {0, 9, 3, "", 0}};
    for (const auto& row : cases) {
        EXPECT_EQ(textsw_erase(textsw, row.first, row.last), row.removed) << row.first;
        EXPECT_EQ(textsw->Text(), row.after);
        EXPECT_EQ(Shown(), row.after);
        EXPECT_EQ(Get(textsw, TEXTSW_INSERTION_POINT), row.insertion);
    }
}

TEST_F(Textsw, ReplaceAndContentsReadBytesFromAPosition) {
    xv_set(textsw, TEXTSW_CONTENTS, "abcdefgh", TEXTSW_INSERTION_POINT, 0, 0);
    // Bytes 2..4 ("cd") are removed and counted as 2, and XYZ goes in at insertion point 0, giving
    // "XYZabefgh".
    EXPECT_EQ(textsw_replace_bytes(textsw, 2, 4, "XYZ", 3), 2);
    EXPECT_EQ(textsw->Text(), "XYZabefgh");
    EXPECT_EQ(textsw_replace_bytes(textsw, 50, 60, "no", 2), 0);
    char buffer[8] = "-------";
    // Copies 3 bytes from position 2 with no terminator, so the fourth byte keeps its '-'.
    EXPECT_EQ(xv_get(textsw, TEXTSW_CONTENTS, 2, buffer, 3), buffer);
    EXPECT_EQ(std::string(buffer, 4), "Zab-");
    EXPECT_EQ(textsw_first(textsw), textsw);
    EXPECT_EQ(textsw_insert(nullptr, "x", 1), 0);
}

TEST_F(Textsw, TypingIsCopiedBackAndReadOnlyStopsIt) {
    textsw->Editor()->setFocus();
    QTest::keyClicks(textsw->Editor(), QStringLiteral("h"));
    // A key that is not on an ASCII keyboard arrives as its text.
    QKeyEvent accent(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString::fromUtf8("\xc3\xa9"));
    QApplication::sendEvent(textsw->Editor(), &accent);
    QTest::keyClicks(textsw->Editor(), QStringLiteral("llo"));
    // The accented character is stored as its two UTF-8 bytes.
    EXPECT_EQ(textsw->Text(), "h\xc3\xa9llo");
    // Clearing everything by hand is an edit like any other.
    textsw->Editor()->selectAll();
    QTest::keyClick(textsw->Editor(), Qt::Key_Delete);
    EXPECT_EQ(textsw->Text(), "");
    // Read-only blocks typed keys from reaching the stored text.
    xv_set(textsw, TEXTSW_READ_ONLY, 1, 0);
    QTest::keyClicks(textsw->Editor(), QStringLiteral("no"));
    EXPECT_EQ(textsw->Text(), "");
    EXPECT_EQ(Get(textsw, TEXTSW_READ_ONLY), 1);
}

TEST_F(Textsw, FilesComeBackByteForByte) {
    // The samples cover lines with and without a final line end, multibyte UTF-8 with a
    // 100000-byte line, and empty content.
    const std::string longLine(100000, 'x');
    const std::string samples[] = {
        "plain\nlines\n",
        "no final line end",
        "caf\xc3\xa9 \xe2\x82\xac \xf0\x9f\x98\x80\n" + longLine + "\nend",
        "",
    };
    for (const std::string& bytes : samples) {
        WriteBytes(Path("in.txt"), bytes);
        // A subwindow loads a name only once: each round takes a new one.
        void* round = xv_create(frame, TEXTSW, TEXTSW_FILE, Path("in.txt").toLocal8Bit().constData(), 0);
        ASSERT_NE(round, nullptr);
        EXPECT_EQ(static_cast<xvo_Textsw*>(round)->Text(), bytes);
        // Returns 0 on success.
        EXPECT_EQ(textsw_store_file(round, Path("out.txt").toLocal8Bit().constData(), 0, 0), 0);
        EXPECT_EQ(ReadBytes(Path("out.txt")), bytes);
        xv_destroy(round);
    }
}

TEST_F(Textsw, MissingOrUnreadableFilesAreRefused) {
    xv_set(textsw, TEXTSW_CONTENTS, "kept", 0);
    xv_set(textsw, TEXTSW_FILE, Path("missing.txt").toLocal8Bit().constData(), 0);
    // Neither a missing file nor a folder can be loaded.
    xv_set(textsw, TEXTSW_FILE, folder.path().toLocal8Bit().constData(), 0);
    WriteBytes(Path("secret.txt"), "secret");
    chmod(Path("secret.txt").toLocal8Bit().constData(), 0);
    // The permission removal does not stop root, so the checks below depend on whether the file
    // really is unreadable.
    const bool readable = QFile(Path("secret.txt")).open(QIODevice::ReadOnly); // root reads anything
    xv_set(textsw, TEXTSW_FILE, Path("secret.txt").toLocal8Bit().constData(), 0);
    if (!readable) {
        EXPECT_EQ(textsw->Text(), "kept");
        // With no file loaded, the file name reads as an empty string.
        EXPECT_STREQ(static_cast<const char*>(xv_get(textsw, TEXTSW_FILE)), "");
    }
    EXPECT_EQ(Shown(), textsw->Text());
    // Saving fails with 1 when no file was loaded, and succeeds with 0 when the root run managed
    // to load secret.txt.
    EXPECT_EQ(textsw_save(textsw, 0, 0), readable ? 0 : 1);
}

TEST_F(Textsw, LoadingAppendsOnANewLineAndSaveReplacesTheLoadedFile) {
    WriteBytes(Path("notes.txt"), "one\ntwo");
    xv_set(textsw, TEXTSW_CONTENTS, "head", 0);
    xv_set(textsw, TEXTSW_FILE, Path("notes.txt").toLocal8Bit().constData(), 0);
    // Loaded content is appended after the existing text on a new line.
    EXPECT_EQ(textsw->Text(), "head\none\ntwo");
    EXPECT_EQ(Shown(), "head\none\ntwo");
    EXPECT_EQ(textsw_save(textsw, 0, 0), 0);
    // Save writes the whole text, not just the loaded part, back to the loaded file.
    EXPECT_EQ(ReadBytes(Path("notes.txt")), "head\none\ntwo");
}

TEST_F(Textsw, AFailedSaveLeavesTheOldFile) {
    WriteBytes(Path("old.txt"), "old content");
    xv_set(textsw, TEXTSW_CONTENTS, "new content", 0);
    // A folder that cannot be written to: the temporary file cannot be made beside the target.
    QDir(folder.path()).mkdir(QStringLiteral("locked"));
    const QString locked = folder.filePath(QStringLiteral("locked/old.txt"));
    WriteBytes(locked, "old content");
    chmod(folder.filePath(QStringLiteral("locked")).toLocal8Bit().constData(), 0555);
    // The probe finds out whether the read-only folder really blocks writes, since root ignores
    // it.
    const bool writable = QFile(folder.filePath(QStringLiteral("locked/probe"))).open(QIODevice::WriteOnly);
    if (!writable) {
        EXPECT_EQ(textsw_store_file(textsw, locked.toLocal8Bit().constData(), 0, 0), 1);
        EXPECT_EQ(ReadBytes(locked), "old content");
    }
    // Write permission is restored so the temporary folder can be removed.
    chmod(folder.filePath(QStringLiteral("locked")).toLocal8Bit().constData(), 0755);
    // A path inside a missing folder and a folder itself cannot be saved to either.
    EXPECT_EQ(textsw_store_file(textsw, Path("nowhere/x.txt").toLocal8Bit().constData(), 0, 0), 1);
    EXPECT_EQ(textsw_store_file(textsw, folder.path().toLocal8Bit().constData(), 0, 0), 1);
    // A null path fails the same way, with 1.
    EXPECT_EQ(textsw_store_file(textsw, nullptr, 0, 0), 1);
    EXPECT_EQ(ReadBytes(Path("old.txt")), "old content");
}

TEST_F(Textsw, ShowBordersIsIgnoredWithInfo) {
    t_DebugCapture debug;
    // The border setting only logs an info line, while the numbered attribute is stored and read
    // back.
    xv_set(textsw, OPENWIN_SHOW_BORDERS, 1, TEXTSW_ATTR_8307C00B, 9, 0);
    EXPECT_EQ(debug.Count("Info: Menu property: 'OPENWIN_SHOW_BORDERS' ignored.\n"), 1);
    EXPECT_EQ(Get(textsw, TEXTSW_ATTR_8307C00B), 9);
    // The editor widget carries a fixed object name.
    EXPECT_EQ(textsw->Editor()->objectName(), QStringLiteral("i_Textsw"));
}

} // namespace
