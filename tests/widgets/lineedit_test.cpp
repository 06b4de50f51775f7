// The formatted line edit driven by real key events: characters accepted or refused one by one, selections
// clamped to one slot, deletion, paste, undo, the value read back and set, and the text notifications.
#include <VornType/stringformatdatetime.h>
#include <VornType/vornlineedit.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

// Failures print the texts, not their bytes.
static void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using t_Slots = std::vector<VornLineEdit::t_Slot>;

// 5 March 2001 12:07:09 in the date-time format; Day is slot 1 at 17, Year slot 2 at 24.
const QString start = QStringLiteral("Month Marth  Day 5 Year 2001Hour 12Minute 7 Second 9 ");
// Each pair is a slot's start and length in characters of start, in the order Month, Day, Year,
// Hour, Minute, Second; the padding belongs to the slot, so {6, 7} covers "Marth  " and {17, 2}
// covers "5 ", and the last slot ends at 53, the length of start.
const t_Slots startSlots{{6, 7}, {17, 2}, {24, 4}, {33, 2}, {42, 2}, {51, 2}};

// Each test gets a fresh format holding 5 March 2001 12:07:09 and a shown, focused edit, because
// the tests drive it through real key events that only a focused, exposed window receives.
class FormattedInput : public testing::Test {
protected:
    // The order matters: the format is created before it renders the value, and it renders the
    // value before the edit takes it, so the edit starts out showing start.
    void SetUp() override {
        format.Create();
        QDate date(2001, 3, 5);
        QTime time(12, 7, 9);
        // The pair holds pointers to the two locals, which SetString reads during the call.
        t_DateTimePair data{&date, &time};
        format.SetString(&data);
        // The second argument becomes the object name, which ShowsTheFormatsText checks as "date".
        edit = std::make_unique<VornLineEdit>(nullptr, "date");
        edit->SetFormat(&format);
        edit->resize(420, 30);
        edit->show();
        edit->activateWindow();
        edit->setFocus();
        // Being an ASSERT inside SetUp, a window that never appears ends the test before any key
        // is sent.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(edit.get()));
    }

    // keyClicks sends one key event per character, so each character is accepted or refused on its
    // own against the slots as they stand at that moment.
    void Type(int cursor, const char* keys) {
        edit->setCursorPosition(cursor);
        QTest::keyClicks(edit.get(), QString::fromLatin1(keys));
    }

    // The selection is built by Shift+arrow key events one character at a time, as a user would,
    // so the edit's key handling sees every step; with steps 0 it only places the cursor.
    void Select(int from, int steps, Qt::Key direction = Qt::Key_Right) {
        edit->setCursorPosition(from);
        for (int i = 0; i < steps; ++i)
            QTest::keyClick(edit.get(), direction, Qt::ShiftModifier);
    }

    // The system clipboard is shared, so each paste first overwrites it with the text wanted.
    void Paste(const char* text) {
        QGuiApplication::clipboard()->setText(QString::fromLatin1(text));
        QTest::keyClick(edit.get(), Qt::Key_V, Qt::ControlModifier);
    }

    // start with the characters [at, at + removed) replaced by inserted
    static QString Edited(int at, int removed, const char* inserted) {
        // The copy is needed because QString::replace edits in place; Edited(17, 0, "1") gives
        // "...Day 15 Year...".
        return QString(start).replace(at, removed, QString::fromLatin1(inserted));
    }

    // The start layout after slot item changed its length by grown.
    static t_Slots Grown(int item, int grown) {
        // Grown(1, 1) gives Day {17, 3}, then Year {25, 4}, Hour {34, 2} and so on, with each
        // later start moved by one; slots before item keep their place, and a negative grown
        // shrinks the slot.
        t_Slots layout = startSlots;
        layout[item].second += grown;
        for (std::size_t i = item + 1; i < layout.size(); ++i)
            layout[i].first += grown;
        return layout;
    }

    // Declared before edit, the format outlives it, since members are destroyed in reverse order
    // and the edit keeps a pointer to the format.
    StringFormatDateTime format;
    std::unique_ptr<VornLineEdit> edit;
};

// The unedited text must already pass the format's check.
TEST_F(FormattedInput, ShowsTheFormatsText) {
    EXPECT_EQ(edit->text(), start);
    EXPECT_EQ(edit->Slots(), startSlots);
    EXPECT_EQ(edit->Format(), &format);
    EXPECT_EQ(edit->objectName(), QStringLiteral("date"));
    EXPECT_STREQ(edit->metaObject()->className(), "VornLineEdit");
    EXPECT_STREQ(edit->metaObject()->superClass()->className(), "QLineEdit");
    const QMetaObject* meta = edit->metaObject();
    // Only one meta method is declared by VornLineEdit itself, and the next line checks that it is
    // the newText(QString) slot.
    EXPECT_EQ(meta->methodCount() - meta->methodOffset(), 1);
    EXPECT_GE(meta->indexOfSlot("newText(QString)"), meta->methodOffset());
    EXPECT_TRUE(edit->CheckString());
}

TEST_F(FormattedInput, TypedCharactersAreAcceptedOnlyInsideASlot) {
    struct t_Case {
        const char* name;
        int cursor;
        bool accepted;
        int item; // the slot that grows
    };
    // Accepted places run from a slot's start to its end inclusive, so 13 (6 + 7) still counts for
    // Month, while 16 and 14 on the literal "Day " are refused.
    const t_Case cases[] = {
        {"start of the Day slot", 17, true, 1},
        {"inside the Day slot", 18, true, 1},
        {"end of the Month slot", 13, true, 0},
        {"end of the Hour slot, before the literal Minute", 35, true, 3},
        {"end of the text, the end of the Second slot", 53, true, 5},
        {"on the D of Day", 14, false, -1},
        {"inside the literal Month", 2, false, -1},
        {"start of the text", 0, false, -1},
        {"just before the Day slot", 16, false, -1},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Handing the format over again brings back start and startSlots, so each case begins from
        // the same text.
        edit->SetFormat(&format);
        // The spy is made anew for each case, so its count holds only that case's refusals.
        QSignalSpy rejected(edit.get(), &QLineEdit::inputRejected);
        Type(c.cursor, "x");
        if (c.accepted) {
            EXPECT_EQ(edit->text(), Edited(c.cursor, 0, "x"));
            EXPECT_EQ(edit->Slots(), Grown(c.item, 1));
            EXPECT_EQ(edit->cursorPosition(), c.cursor + 1);
            EXPECT_EQ(rejected.count(), 0);
        } else {
            EXPECT_EQ(edit->text(), start);
            EXPECT_EQ(edit->Slots(), startSlots);
            EXPECT_EQ(edit->cursorPosition(), c.cursor);
            // A refused character raises inputRejected exactly once and moves neither the text nor
            // the cursor.
            EXPECT_EQ(rejected.count(), 1);
        }
    }
}

// After "1" at 17 the Day slot is {17, 3}; position 28 is then between "200" and "1" of the year
// at 25, giving "20091" and Year {25, 5}; the literal "Hour " then spans 30 to 34, so 31 is
// refused.
TEST_F(FormattedInput, TypingMovesTheLaterSlotsAndTypingGoesOnInThem) {
    Type(17, "1");
    EXPECT_EQ(edit->Slots(), Grown(1, 1));
    // The year now starts at 25: typing at its old end (28) lands inside it.
    Type(28, "9");
    EXPECT_EQ(edit->text(), QStringLiteral("Month Marth  Day 15 Year 20091Hour 12Minute 7 Second 9 "));
    // The old place of the literal "Hour" is now the year's last character; its new place is refused.
    Type(31, "z");
    EXPECT_EQ(edit->text(), QStringLiteral("Month Marth  Day 15 Year 20091Hour 12Minute 7 Second 9 "));
}

TEST_F(FormattedInput, DeletionIsAcceptedOnlyInsideASlot) {
    struct t_Case {
        const char* name;
        int cursor;
        Qt::Key key;
        bool accepted;
        int at; // the character removed
        int item;
    };
    // Backspace removes the character before the cursor and Delete the one after it, so backspace
    // at 17 would remove 16, a literal, and backspace at 37 would remove 36, inside "Minute ".
    const t_Case cases[] = {
        {"backspace on the day", 18, Qt::Key_Backspace, true, 17, 1},
        {"delete on the day", 17, Qt::Key_Delete, true, 17, 1},
        {"backspace on the space before the Day slot", 17, Qt::Key_Backspace, false, 0, -1},
        {"delete on the literal Year", 19, Qt::Key_Delete, false, 0, -1},
        {"backspace on the literal Minute", 37, Qt::Key_Backspace, false, 0, -1},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        edit->SetFormat(&format);
        edit->setCursorPosition(c.cursor);
        QTest::keyClick(edit.get(), c.key);
        EXPECT_EQ(edit->text(), c.accepted ? Edited(c.at, 1, "") : start);
        EXPECT_EQ(edit->Slots(), c.accepted ? Grown(c.item, -1) : startSlots);
    }
}

TEST_F(FormattedInput, AnEmptiedSlotTakesNewCharacters) {
    // 19 is the end of the Day slot (17 + 2): two backspaces remove "5 " and leave the slot as
    // {17, 0}, which still takes characters at 17.
    edit->setCursorPosition(19);
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    QTest::keyClick(edit.get(), Qt::Key_Backspace); // the literal before the slot stays
    EXPECT_EQ(edit->Slots(), Grown(1, -2));
    // Typing "28" at 17 brings the slot back to length 2, so the layout equals startSlots again
    // and the day passes the check.
    QTest::keyClicks(edit.get(), QStringLiteral("28"));
    EXPECT_EQ(edit->text(), Edited(17, 2, "28"));
    EXPECT_EQ(edit->Slots(), startSlots);
    EXPECT_TRUE(edit->CheckString());
}

// Ctrl+Backspace would remove the literal "Year " as a whole word; the whole deletion is refused
// rather than cut down to the slot.
TEST_F(FormattedInput, WordDeletionAcrossALiteralIsRefused) {
    edit->setCursorPosition(24); // start of the year: the word before it is "Year "
    QTest::keyClick(edit.get(), Qt::Key_Backspace, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), start);
    EXPECT_EQ(edit->Slots(), startSlots);
}

TEST_F(FormattedInput, SelectionsAreClampedToTheSlotWhereTheyBegan) {
    struct t_Case {
        const char* name;
        int from;
        int steps;
        Qt::Key direction;
        QString selected; // empty: no selection is left
        int selectionStart;
    };
    // The year slot ends at 28, so ten steps right from 25 stop after "001". From 34 going left,
    // the Hour slot {33, 2} stops the selection at 33. From 1, the first five steps fall on the
    // literal and select nothing, and the last three select 6 to 8. With no selection,
    // selectionStart gives -1.
    const t_Case cases[] = {
        {"from the year into Hour", 25, 10, Qt::Key_Right, QStringLiteral("001"), 25},
        {"from the hour back into the literal", 34, 5, Qt::Key_Left, QStringLiteral("1"), 33},
        {"inside the month", 6, 3, Qt::Key_Right, QStringLiteral("Mar"), 6},
        {"inside a literal", 1, 3, Qt::Key_Right, QString(), -1},
        // Refused at first, the selection starts again where the cursor enters the slot.
        {"from a literal into the month", 1, 8, Qt::Key_Right, QStringLiteral("Mar"), 6},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        Select(c.from, c.steps, c.direction);
        EXPECT_EQ(edit->selectedText(), c.selected);
        EXPECT_EQ(edit->selectionStart(), c.selectionStart);
        // Only the selection changes here, never the text, so clearing it is enough to reset
        // between cases.
        edit->deselect();
    }
}

// Ctrl+A covers only the slot under the cursor, here Year {24, 4}, not the whole text.
TEST_F(FormattedInput, SelectAllSelectsTheSlotOfTheCursor) {
    edit->setCursorPosition(26);
    QTest::keyClick(edit.get(), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(edit->selectedText(), QStringLiteral("2001"));
}

// The first typed key replaces the four selected characters, and the rest extend the slot back to
// four, so the layout is unchanged.
TEST_F(FormattedInput, TypingOverASelectionReplacesItInItsSlot) {
    Select(24, 4);
    QTest::keyClicks(edit.get(), QStringLiteral("1999"));
    EXPECT_EQ(edit->text(), Edited(24, 4, "1999"));
    EXPECT_EQ(edit->Slots(), startSlots);
    ASSERT_TRUE(edit->CheckString());
    // The pair starts out null, so the ASSERT below guards the dereference of what GetString fills
    // in; only the year changes and the day and month stay 5 March.
    t_DateTimePair stored{};
    format.GetString(&stored);
    ASSERT_NE(stored.first, nullptr);
    EXPECT_EQ(*stored.first, QDate(1999, 3, 5));
}

TEST_F(FormattedInput, PasteIsAcceptedOnlyInsideASlot) {
    struct t_Case {
        const char* name;
        int cursor;
        int selected; // characters selected to the right of the cursor first
        const char* pasted;
        bool accepted;
        t_Slots layout;
    };
    // A paste changes the slot by its length minus the length of the selection: 5 - 2 gives
    // Grown(2, 3), and an empty paste over the whole Day gives Grown(1, -2).
    const t_Case cases[] = {
        {"into the day", 17, 0, "12", true, Grown(1, 2)},
        {"at the end of the month", 13, 0, "abc", true, Grown(0, 3)},
        {"over the selected year", 24, 4, "1999", true, startSlots},
        {"over part of the year, longer", 25, 2, "12345", true, Grown(2, 3)},
        {"over the whole day, shorter", 17, 2, "", true, Grown(1, -2)},
        {"onto the literal Month", 2, 0, "12", false, startSlots},
        {"onto the start of the text", 0, 0, "xy", false, startSlots},
    };
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Handing the format over again restores start before each case, as in the typing test.
        edit->SetFormat(&format);
        Select(c.cursor, c.selected);
        Paste(c.pasted);
        EXPECT_EQ(edit->text(), c.accepted ? Edited(c.cursor, c.selected, c.pasted) : start);
        EXPECT_EQ(edit->Slots(), c.layout);
    }
}

// Home drops the selection and puts the cursor at 0, on the literal "Month ", so the paste is
// judged there and refused, even though a slot was selected before.
TEST_F(FormattedInput, AnEarlierSelectionDoesNotDecideWhereAPasteLands) {
    Select(25, 2); // in the year
    EXPECT_EQ(edit->selectedText(), QStringLiteral("00"));
    QTest::keyClick(edit.get(), Qt::Key_Home); // the selection goes, the cursor stands on a literal
    EXPECT_FALSE(edit->hasSelectedText());
    Paste("77");
    EXPECT_EQ(edit->text(), start);
    EXPECT_EQ(edit->Slots(), startSlots);
}

// Refused keys never reach the listeners: of the five edits only the typed "1" and the paste over
// the year change the text, and each emits both textChanged and textEdited once.
TEST_F(FormattedInput, ListenersSeeOnlyAcceptedTexts) {
    QSignalSpy changed(edit.get(), &QLineEdit::textChanged);
    QSignalSpy edited(edit.get(), &QLineEdit::textEdited);
    Type(17, "1"); // accepted
    Type(14, "x"); // refused
    Type(2, "yz"); // refused twice
    Select(24, 4);
    Paste("1999"); // accepted
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(0).at(0).toString(), Edited(17, 0, "1"));
    EXPECT_EQ(changed.at(1).at(0).toString(), edit->text());
    EXPECT_EQ(edited.count(), 2);
}

// After Ctrl+Z, the inserted "1" and the grown Day slot are still there, so undo is not carried
// out.
TEST_F(FormattedInput, UndoCannotReplayEditsPastTheSlotList) {
    Type(17, "1");
    QTest::keyClick(edit.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edit->text(), Edited(17, 0, "1"));
    EXPECT_EQ(edit->Slots(), Grown(1, 1));
}

// Text set by the program that does not fit the slots is replaced by the format's text, with the
// layout back to startSlots.
TEST_F(FormattedInput, ProgramTextThatIsNoEditIsTakenBack) {
    edit->setText(QStringLiteral("anything"));
    EXPECT_EQ(edit->text(), start);
    EXPECT_EQ(edit->Slots(), startSlots);
}

TEST_F(FormattedInput, TheValueIsReadBackAndSet) {
    // Seven steps select the whole month slot "Marth  "; the five letters of "April" leave Month
    // {6, 5}, so Day starts at 17 - 2 = 15.
    Select(6, 7);
    QTest::keyClicks(edit.get(), QStringLiteral("April"));
    const int day = edit->Slots()[1].first; // moved left: "April" is two shorter than its slot
    EXPECT_EQ(day, 15);
    Select(day, 2);
    QTest::keyClicks(edit.get(), QStringLiteral("31"));
    EXPECT_FALSE(edit->CheckString()); // no 31 April
    // Day + 2 is the end of "31": backspace removes the "1" and "0" makes it "30", so the date 30
    // April 2001 passes while the time stays as it was.
    edit->setCursorPosition(day + 2);
    QTest::keyClick(edit.get(), Qt::Key_Backspace);
    QTest::keyClick(edit.get(), Qt::Key_0);
    ASSERT_TRUE(edit->CheckString());
    t_DateTimePair stored{};
    format.GetString(&stored);
    ASSERT_NE(stored.first, nullptr);
    ASSERT_NE(stored.second, nullptr);
    EXPECT_EQ(*stored.first, QDate(2001, 4, 30));
    EXPECT_EQ(*stored.second, QTime(12, 7, 9));

    // Setting a value: render it into the format and hand the format over again.
    QDate date(2010, 12, 24);
    QTime time(8, 30, 0);
    t_DateTimePair data{&date, &time};
    format.SetString(&data);
    // The new rendering keeps the start layout, with each value filling its slot's width, as the
    // expected text and startSlots below show.
    edit->SetFormat(&format);
    EXPECT_EQ(edit->text(), QStringLiteral("Month DecembeDay 24Year 2010Hour 8 Minute 30Second 0 "));
    EXPECT_EQ(edit->Slots(), startSlots);
    // 34 lies inside the Hour slot {33, 2}, after the "8", which gives "81 ".
    Type(34, "1"); // an edit of the new text, not of the old one
    EXPECT_EQ(edit->text(), QStringLiteral("Month DecembeDay 24Year 2010Hour 81 Minute 30Second 0 "));
}

TEST_F(FormattedInput, LooksLikeALineEditWithTheFormatsText) {
    Select(24, 4);
    // The grab has the 420 by 30 size that SetUp gave the widget, with the year selected.
    const QImage picture = edit->grab().toImage();
    EXPECT_EQ(picture.size(), QSize(420, 30));
    // Beside the test binary, in the build tree, for a look by eye.
    const QDir dir(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(picture.save(dir.absoluteFilePath(QStringLiteral("formatted_input.png"))));
}

// A format with UTF-8 literals that keeps the slots it is asked to check.
class t_SlotRecordingFormat : public StringFormat {
public:
    // i_Names and i_Mask must be set before the base Create; i_Text is then filled from the mask.
    // The literals are split because a hex escape would otherwise take in the following "e", which
    // is a hex digit.
    void Create() override {
        i_Names = "F:Jour_Ann\xc3\xa9"
                  "e";
        i_Mask = "F:J\xc3\xb6ur __ Ann\xc3\xa9"
                 "e ____ \xe2\x9c\x93";
        StringFormat::Create();
        i_Text = MaskContent();
    }
    // The check always succeeds and keeps the bytes of each item at the layout's byte positions,
    // so the test sees what the edit handed to the format.
    bool CheckString(const std::string& text, const StringFormat* layout) override {
        cut.clear();
        for (int i = 0; i < layout->Count(); ++i)
            cut.push_back(text.substr(layout->ItemPos(i), layout->ItemLength(i)));
        return true;
    }
    // One entry per item, in item order, replaced by every check.
    std::vector<std::string> cut;
};

TEST(FormattedInputInUtf8, SlotsCountCharactersOnScreenAndBytesInTheFormat) {
    t_SlotRecordingFormat format;
    format.Create();
    ASSERT_EQ(format.ItemPos(1), 16); // bytes; "Jöur __ Année " is 14 characters
    VornLineEdit edit;
    edit.SetFormat(&format);
    EXPECT_EQ(edit.text(), QString::fromUtf8("J\xc3\xb6ur __ Ann\xc3\xa9"
                                             "e ____ \xe2\x9c\x93"));
    // Unlike the byte position 16 above, the edit's slots are counted in characters: {14, 4} on
    // screen.
    EXPECT_EQ(edit.Slots(), (t_Slots{{5, 2}, {14, 4}}));
    edit.setCursorPosition(14);
    // QTest types ASCII only: key events that carry the characters as their text.
    for (const QChar c : QString::fromUtf8("\xc3\xa9t\xc3\xa9")) {
        // Key code 0 carries no key, so the edit can go only by the event's text.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(&edit, &press);
        QApplication::sendEvent(&edit, &release);
    }
    edit.setCursorPosition(13);
    QTest::keyClicks(&edit, QStringLiteral("x")); // on the space before the slot
    // The Year slot grew by the three typed characters, from 4 to 7, and the "x" on the space at
    // 13 was refused.
    EXPECT_EQ(edit.Slots(), (t_Slots{{5, 2}, {14, 7}}));
    ASSERT_TRUE(edit.CheckString());
    // The multi-byte characters arrive whole and ahead of "____", so the character positions were
    // turned into byte positions in the format.
    EXPECT_EQ(format.cut, (std::vector<std::string>{"__", "\xc3\xa9t\xc3\xa9____"}));
}

TEST(FormattedInputWithoutFormat, IsAPlainLineEdit) {
    // Without a format, CheckString fails and every key is taken as in a plain QLineEdit.
    VornLineEdit edit;
    EXPECT_EQ(edit.Format(), nullptr);
    EXPECT_FALSE(edit.CheckString());
    QTest::keyClicks(&edit, QStringLiteral("free text"));
    EXPECT_EQ(edit.text(), QStringLiteral("free text"));

    StringFormatDateTime format;
    format.Create();
    edit.SetFormat(&format);
    // Taking the format away again leaves no slots, so the "!" is accepted at the end of whatever
    // text is shown.
    edit.SetFormat(nullptr);
    QTest::keyClicks(&edit, QStringLiteral("!"));
    EXPECT_TRUE(edit.text().endsWith(QLatin1Char('!')));
    EXPECT_TRUE(edit.Slots().empty());
}

} // namespace
