// A legacy-style program asking the user for a file through the file chooser, answered by driving the
// real dialog.
#include "toolkit_support.h"

#include <Ravlin/xvo_gfm.h>

#include <QApplication>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Holds what the last callback received; Chosen is a plain function pointer and cannot capture, so
// the state is global and reset in SetUp.
struct t_Answer {
    int calls = 0;
    void* chooser = nullptr;
    std::string directory;
    std::string file;
};
t_Answer answer;

// Copies the directory and file strings at once, since the chars may not outlive the call.
int Chosen(void* chooser, char* directory, char* file) {
    ++answer.calls;
    answer.chooser = chooser;
    answer.directory = directory;
    answer.file = file;
    return 0;
}

// Answers the dialog once it is up: selects `path` and accepts, or cancels when `path` is empty.
void AnswerDialog(const QString& path, QString* caption, QString* name) {
    // The zero-delay timer fires inside the event loop that the modal dialog runs. Until a
    // QFileDialog is the active modal widget, it retries every 10 ms with no limit.
    QTimer::singleShot(0, [=] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            QTimer::singleShot(10, [=] { AnswerDialog(path, caption, name); });
            return;
        }
        *caption = dialog->windowTitle();
        *name = dialog->objectName();
        // An empty path cancels the dialog; otherwise the file is selected, then accept is invoked
        // by name.
        if (path.isEmpty())
            return dialog->reject();
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
}

class FileChooser : public testing::Test {
protected:
    QTemporaryDir folder;
    // owner and chooser are made by the member initializers when the fixture is built, before
    // SetUp checks that the chooser exists.
    void* owner = xv_create(nullptr, TEST_COUNTED, 0);
    void* chooser = gfm_initialize(nullptr, owner, "Pick one");
    QString caption;
    QString name;
    void SetUp() override {
        answer = t_Answer{};
        ASSERT_NE(chooser, nullptr);
    }
    void TearDown() override { xv_destroy(owner); }
};

// The file is written first so the open dialog can select an existing entry.
TEST_F(FileChooser, OpenDialogHandsTheChoiceToTheCallback) {
    const QString path = folder.filePath(QStringLiteral("a.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(xv_get(chooser, XV_OWNER), owner);
    AnswerDialog(path, &caption, &name);
    // gfm_activate returns only after the dialog closes, so the answer has to be scheduled
    // beforehand.
    gfm_activate(chooser, folder.path().toLocal8Bit().constData(), "*.txt", nullptr, &Chosen, nullptr, 0);
    EXPECT_EQ(caption, QStringLiteral("Pick one"));
    EXPECT_EQ(name, QStringLiteral("xvo_Gfm"));
    ASSERT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.chooser, chooser);
    EXPECT_EQ(answer.directory, folder.path().toStdString());
    EXPECT_EQ(answer.file, "a.txt");
}

TEST_F(FileChooser, SaveDialogAcceptsANewName) {
    xv_set(chooser, XV_LABEL, "Save as", 0);
    EXPECT_STREQ(static_cast<const char*>(xv_get(chooser, XV_LABEL)), "Save as");
    AnswerDialog(folder.filePath(QStringLiteral("new.dat")), &caption, &name);
    // The last argument is the mode: 0 gave an open dialog above, and 2 accepts a name that does
    // not exist yet.
    gfm_activate(chooser, folder.path().toLocal8Bit().constData(), nullptr, nullptr, &Chosen, nullptr, 2);
    EXPECT_EQ(caption, QStringLiteral("Save as"));
    ASSERT_EQ(answer.calls, 1);
    EXPECT_EQ(answer.file, "new.dat");
}

TEST_F(FileChooser, CancelOtherModesAndMissingCallbacksCallNothing) {
    AnswerDialog(QString(), &caption, &name);
    gfm_activate(chooser, nullptr, nullptr, nullptr, &Chosen, nullptr, 1);
    EXPECT_EQ(name, QStringLiteral("xvo_Gfm")); // the dialog was up, then cancelled
    // No answer is scheduled after the cancel, so modes like 4, a null callback and a frame that
    // is no chooser must return without leaving a modal dialog open.
    gfm_activate(chooser, nullptr, nullptr, nullptr, &Chosen, nullptr, 4);
    gfm_activate(chooser, nullptr, nullptr, nullptr, nullptr, nullptr, 0);
    gfm_activate(owner, nullptr, nullptr, nullptr, &Chosen, nullptr, 0); // not a chooser
    EXPECT_EQ(answer.calls, 0);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST(FileChooserPaths, SplitAtTheLastSeparator) {
    struct t_Case {
        const char* path;
        const char* directory;
        const char* file;
    };
    // The split is at the last '/' or '\\'. "/a.txt" leaves an empty directory, and "dir\\" leaves
    // an empty file. A mixed path such as "C:\\data\\sub/b.c" splits at its final '/'.
    const t_Case cases[] = {{"C:/data/a.txt", "C:/data", "a.txt"},
                            {"/a.txt", "", "a.txt"},
                            {"a.txt", "", "a.txt"},
                            {"C:\\data\\sub/b.c", "C:\\data\\sub", "b.c"},
                            {"dir\\", "dir", ""}};
    for (const t_Case& c : cases) {
        std::string directory;
        std::string file;
        SplitChosenPath(c.path, directory, file);
        EXPECT_EQ(directory, c.directory) << c.path;
        EXPECT_EQ(file, c.file) << c.path;
    }
}

TEST(FileChooserTitle, NullTitleIsEmpty) {
    void* chooser = gfm_initialize(nullptr, nullptr, nullptr);
    EXPECT_STREQ(static_cast<const char*>(xv_get(chooser, XV_LABEL)), "");
    xv_destroy(chooser);
}

} // namespace
