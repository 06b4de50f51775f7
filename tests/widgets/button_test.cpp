// Push buttons: defaults, optimal sizes, grouped check buttons, real mouse and key input, painting.
#include "controls_fixture.h"

#include <Ondrel/s_eventlist.h>
#include <VornType/sqtypes.h>
#include <VornType/vornbutton.h>
#include <VornType/vorntypes_syscolor.h>

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include <cstdint>

namespace {

// Buttons default to (10, 10) sized 50 x 25 and are made through the fixture's Make, which owns
// them.
class Buttons : public ControlsTest {
protected:
    VornButton* MakeButton(const QRect& rect = QRect(10, 10, 50, 25)) {
        return Make<VornButton>(VornButton::SMetaType_VornButton(), rect);
    }
};

// Measured with the button's own font and the mnemonic flag, so the expected sizes below match
// what GetOptimalSize measures.
QSize CaptionSize(VornButton* b, const char* text) {
    return QFontMetrics(b->Font()).size(Qt::TextSingleLine | Qt::TextShowMnemonic, QString::fromLatin1(text));
}

// A pixmap of one colour, used so that a pixel check can tell the image apart from the face and
// the caption.
QPixmap Solid(int w, int h, const QColor& color) {
    QPixmap pixmap(w, h);
    pixmap.fill(color);
    return pixmap;
}

// The fresh button is made through its meta type with the top window as owner and no rectangle, so
// every value checked is a default; the one made with a rectangle keeps its 80 x 40.
TEST_F(Buttons, DefaultsOfANewButton) {
    VornButton* const b = MakeButton(QRect(10, 10, 80, 40));
    auto* const fresh = static_cast<VornButton*>(VornButton::SMetaType_VornButton()->New(top.get()));
    EXPECT_EQ(fresh->Rect().size(), QSize(50, 25));
    EXPECT_EQ(fresh->TextAlign(), VBA_HCenter | VBA_VCenter);
    EXPECT_EQ(fresh->PixmapAlign(), VBA_Left);
    EXPECT_FALSE(fresh->EraseBackground());
    EXPECT_FALSE(fresh->Color().isValid());
    EXPECT_FALSE(fresh->TextColor().isValid());
    EXPECT_FALSE(fresh->Flat() || fresh->CheckButton() || fresh->Down() || fresh->Clicked());
    EXPECT_EQ(fresh->GroupIndex(), 0);
    EXPECT_STREQ(fresh->ClassName(), "VornButton");
    EXPECT_STREQ(fresh->SMetaType()->ID(), "VornTypes::VornButton");
    EXPECT_EQ(b->Rect().size(), QSize(80, 40));
}

// For a caption of, say, 30 x 15: framed gives 42 x 27, flat gives 38 x 23, and with a 16 x 16
// image on the left, 30 + 16 + 2 + 11 = 59 wide and max(16, 16) + 11 = 27 high. Image alignment 0
// drops the image from the size.
TEST_F(Buttons, OptimalSizeAddsCaptionImageAndFrame) {
    VornButton* const b = MakeButton();
    b->SetCaption("Open");
    const QSize t = CaptionSize(b, "Open");
    struct t_Case {
        const char* name;
        bool flat;
        bool image; // a 16 x 16 image
        int pixmapAlign;
        const char* caption;
        QSize expected;
    };
    const t_Case cases[] = {
        {"caption alone", false, false, VBA_Left, "Open", QSize(t.width() + 12, t.height() + 12)},
        {"flat caption", true, false, VBA_Left, "Open", QSize(t.width() + 8, t.height() + 8)},
        {"image left", false, true, VBA_Left, "Open",
         QSize(t.width() + 16 + 2 + 11, std::max(16, t.height() + 1) + 11)},
        {"image above", false, true, VBA_Top, "Open",
         QSize(std::max(16, t.width() + 1) + 11, t.height() + 16 + 2 + 11)},
        {"image without caption", false, true, VBA_Right, "", QSize(16 + 11, 16 + 11)},
        {"no placement ignores the image", false, true, 0, "Open", QSize(t.width() + 12, t.height() + 12)},
    };
    for (const t_Case& c : cases) {
        // Each case sets all four properties, so nothing carries over from the case before.
        b->SetPixmap(c.image ? Solid(16, 16, Qt::red) : QPixmap());
        b->SetFlat(c.flat);
        b->SetPixmapAlign(c.pixmapAlign);
        b->SetCaption(c.caption);
        int w = 0, h = 0;
        b->GetOptimalSize(w, h);
        EXPECT_EQ(QSize(w, h), c.expected) << c.name;
    }
}

// The VBE_GetOptimalPixmap listener hands over a 32 x 32 pixmap but reports 24 x 20, and the
// optimal size is built from the reported 24 x 20.
TEST_F(Buttons, ListenersMaySupplyTheImageForASize) {
    VornButton* const b = MakeButton();
    b->SetCaption("Go");
    // Static, because the capture-less lambda cannot capture it and the pointer it hands out must
    // outlive the call.
    static QPixmap big;
    big = Solid(32, 32, Qt::blue);
    auto answer = [](void*, void*, int, void* param) {
        auto* const info = static_cast<t_GetOptimalPixmap*>(param);
        info->Pixmap = &big;
        info->PixmapWidth = 24;
        info->PixmapHeight = 20;
    };
    // The receiver pointer is null, since the lambda never reads it.
    b->Events()->AddStaticEvent(nullptr, answer, VBE_GetOptimalPixmap);
    const QSize t = CaptionSize(b, "Go");
    int w = 0, h = 0;
    b->GetOptimalSize(w, h);
    EXPECT_EQ(QSize(w, h), QSize(t.width() + 24 + 2 + 11, std::max(20, t.height() + 1) + 11));
    int pw = 0, ph = 0;
    EXPECT_EQ(b->GetOptimalPixmap(50, 25, pw, ph), &big);
    EXPECT_EQ(QSize(pw, ph), QSize(24, 20));
}

// SetDown is ignored until the button is a check button, flat and enabled. A repeated
// SetDown(true) reports no second VBE_DownChanged, and turning flat off raises the button and
// reports the second one.
TEST_F(Buttons, OnlyAnEnabledFlatCheckButtonGoesDown) {
    VornButton* const b = MakeButton();
    EventRecorder recorder(b);
    b->SetDown(true);
    b->SetCheckButton(true);
    b->SetDown(true);
    EXPECT_FALSE(b->Down());
    b->SetFlat(true);
    b->SetEnabled(false);
    b->SetDown(true);
    EXPECT_FALSE(b->Down());
    b->SetEnabled(true);
    b->SetDown(true);
    EXPECT_TRUE(b->Down());
    b->SetDown(true);
    EXPECT_EQ(recorder.Count(VBE_DownChanged), 1);
    b->SetFlat(false); // a button that is no longer flat cannot stay down
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(recorder.Count(VBE_DownChanged), 2);
}

// Five flat check buttons in groups 1, 1, 2, 0, 1 are pressed in turn; each group-1 press raises
// the group-1 buttons before it, while groups 0 and 2 keep theirs.
TEST_F(Buttons, GoingDownRaisesTheOthersOfTheSameGroupOnly) {
    struct t_Step {
        int group;
        bool flat;
    };
    const t_Step steps[] = {{1, true}, {1, true}, {2, true}, {0, true}, {1, true}};
    std::vector<VornButton*> buttons;
    for (const t_Step& s : steps) {
        // Placed 55 apart so that the 50-wide buttons do not overlap.
        VornButton* const b = MakeButton(QRect(10 + 55 * int(buttons.size()), 10, 50, 25));
        b->SetFlat(s.flat);
        b->SetCheckButton(true);
        b->SetGroupIndex(s.group);
        b->SetDown(true);
        buttons.push_back(b);
    }
    // Each group-1 button raised the group-1 buttons before it; the others stay down.
    const bool expected[] = {false, false, true, true, true};
    for (size_t i = 0; i < buttons.size(); ++i)
        EXPECT_EQ(buttons[i]->Down(), expected[i]) << i;
    // Pressing the first button again raises the last group-1 button and leaves the group-2 button
    // down.
    buttons[0]->SetDown(true);
    EXPECT_TRUE(buttons[0]->Down());
    EXPECT_FALSE(buttons[4]->Down());
    EXPECT_TRUE(buttons[2]->Down());
}

// Clicked is true while the left button is held over the button, and VWE_MouseClick comes only on
// a release over it. Leaving with the button held clears MouseIn and gives no click, and the right
// button never presses.
TEST_F(Buttons, AClickNeedsPressAndReleaseOverTheButton) {
    VornButton* const b = MakeButton();
    EventRecorder recorder(b);
    MoveTo(b, QPoint(10, 10));
    PressAt(b, QPoint(10, 10));
    EXPECT_TRUE(b->Clicked());
    ReleaseAt(b, QPoint(10, 10));
    EXPECT_FALSE(b->Clicked());
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 1);

    PressAt(b, QPoint(10, 10));
    MoveTo(b, QPoint(120, 60), Qt::LeftButton); // out of the button with the button held
    EXPECT_FALSE(b->MouseIn());
    ReleaseAt(b, QPoint(120, 60));
    EXPECT_FALSE(b->Clicked());
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 1);

    SendMouse(b, QEvent::MouseButtonPress, Qt::RightButton, Qt::RightButton, QPoint(10, 10));
    EXPECT_FALSE(b->Clicked());
    SendMouse(b, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(10, 10));
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 1);
}

// Neither a real click nor a direct MouseClick call on a disabled button reports VWE_MouseClick.
TEST_F(Buttons, ADisabledButtonReportsNoClick) {
    VornButton* const b = MakeButton();
    b->SetEnabled(false);
    EventRecorder recorder(b);
    ClickAt(b, QPoint(10, 10));
    EXPECT_FALSE(b->Clicked());
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 0);
    t_MouseMsg msg;
    b->MouseClick(msg);
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 0);
}

// On a flat check button each click toggles Down, and each one reports both a down change and a
// click.
TEST_F(Buttons, ACheckButtonTogglesOnEachClick) {
    VornButton* const b = MakeButton();
    b->SetFlat(true);
    b->SetCheckButton(true);
    EventRecorder recorder(b);
    ClickAt(b, QPoint(5, 5));
    EXPECT_TRUE(b->Down());
    ClickAt(b, QPoint(5, 5));
    EXPECT_FALSE(b->Down());
    EXPECT_EQ(recorder.Count(VBE_DownChanged), 2);
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 2);
}

// Focus arrives through the event loop, hence the wait; Space and Return each count as a click and
// A does not, and once disabled the button ignores keys.
TEST_F(Buttons, SpaceAndReturnClickAFocusedButton) {
    VornButton* const b = MakeButton();
    b->SetFocused(true);
    ASSERT_TRUE(WaitFor([&] { return b->hasFocus(); }));
    EventRecorder recorder(b);
    QTest::keyClick(b, Qt::Key_Space);
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_A);
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 2);
    b->SetEnabled(false);
    QTest::keyClick(b, Qt::Key_Space);
    EXPECT_EQ(recorder.Count(VWE_MouseClick), 2);
}

// The face is checked by system colour index in each state: raised with a two-pixel frame, pressed
// with a plain dark frame, focused with a dotted mark, then flat and sunken.
TEST_F(Buttons, FaceLooksFollowTheState) {
    VornButton* const b = MakeButton();
    b->DrawWindow(false);
    EXPECT_EQ(b->Picture().pixelColor(0, 0), VornTypes_GetSysColor(22)); // raised outer light
    EXPECT_EQ(b->Picture().pixelColor(49, 24), VornTypes_GetSysColor(21));
    EXPECT_EQ(b->Picture().pixelColor(1, 1), VornTypes_GetSysColor(20));
    MoveTo(b, QPoint(10, 10));
    PressAt(b, QPoint(10, 10));
    EXPECT_EQ(b->Picture().pixelColor(0, 0), VornTypes_GetSysColor(6)); // pressed: a plain dark frame
    EXPECT_EQ(b->Picture().pixelColor(1, 1), VornTypes_GetSysColor(15));
    ReleaseAt(b, QPoint(10, 10));
    ASSERT_TRUE(b->Focused());
    const QColor face = VornTypes_GetSysColor(15);
    // The dotted focus mark inverts every other pixel of the face.
    EXPECT_EQ(b->Picture().pixelColor(4, 4), QColor(255 - face.red(), 255 - face.green(), 255 - face.blue()));
    EXPECT_EQ(b->Picture().pixelColor(5, 4), face);
    EXPECT_EQ(b->Picture().pixelColor(0, 0), VornTypes_GetSysColor(6));
    // Moving the mouse far away on the top window takes it off the button, so the flat looks below
    // are not drawn under the mouse.
    MoveTo(top.get(), QPoint(300, 180));

    b->SetFlat(true);
    b->SetCheckButton(true);
    b->SetFocused(false);
    b->DrawWindow(false);
    EXPECT_EQ(b->Picture().pixelColor(0, 0), VornTypes_GetSysColor(15)); // flat: no frame
    b->SetDown(true);
    EXPECT_EQ(b->Picture().pixelColor(0, 0), VornTypes_GetSysColor(16)); // sunken
    EXPECT_EQ(b->Picture().pixelColor(3, 3), VornTypes_GetSysColor(5));  // the toggled face
}

// Counts the button's paints.
class CountingButton : public VornButton {
public:
    // Counts calls of Paint, which still draws through VornButton.
    int paints = 0;
    void Paint(QPainter* painter) override {
        ++paints;
        VornButton::Paint(painter);
    }
};

// Creating and setting up a hidden button paints nothing; the first paint comes from its showing,
// a new caption paints once at once, and setting the same alignment again does not paint.
TEST_F(Buttons, ANewButtonPaintsOnceWhenShownThenAtEachChange) {
    auto* const b = new CountingButton;
    b->Create(top.get());
    b->SetRect(QRect(10, 10, 60, 25));
    b->SetCaption("One");
    b->SetTextAlign(VBA_Left | VBA_VCenter);
    EXPECT_EQ(b->paints, 0); // the paint of its showing draws all of it
    ASSERT_TRUE(WaitFor([&] { return b->paints == 1; }));
    b->SetCaption("Two");
    EXPECT_EQ(b->paints, 2);
    b->SetTextAlign(VBA_Left | VBA_VCenter);
    EXPECT_EQ(b->paints, 2);
}

// Flat with no mouse shows only the face (15); under the mouse it rises to light 20 and dark 16
// edges, and falls back when the mouse leaves.
TEST_F(Buttons, AFlatButtonRisesUnderTheMouse) {
    VornButton* const b = MakeButton();
    b->SetFlat(true);
    b->DrawWindow(false);
    EXPECT_EQ(b->Picture().pixelColor(0, 0), VornTypes_GetSysColor(15));
    MoveTo(b, QPoint(10, 10));
    ASSERT_TRUE(b->MouseIn());
    EXPECT_EQ(b->Picture().pixelColor(0, 0), VornTypes_GetSysColor(20)); // raised
    EXPECT_EQ(b->Picture().pixelColor(49, 24), VornTypes_GetSysColor(16));
    MoveTo(top.get(), QPoint(300, 180));
    EXPECT_EQ(b->Picture().pixelColor(0, 0), VornTypes_GetSysColor(15));
}

// Assign copies caption, rectangle, pixmap, both alignments, group, flat, check and down. Since
// the copy goes down in the same group 3, the source is raised.
TEST_F(Buttons, AssignCopiesTheButtonProperties) {
    VornButton* const source = MakeButton(QRect(5, 5, 70, 30));
    source->SetCaption("Src");
    source->SetPixmap(Solid(8, 8, Qt::red));
    source->SetTextAlign(VBA_Right);
    source->SetPixmapAlign(VBA_Bottom);
    source->SetGroupIndex(3);
    source->SetFlat(true);
    source->SetCheckButton(true);
    source->SetDown(true);
    VornButton* const copy = MakeButton();
    copy->Assign(source);
    EXPECT_EQ(copy->Caption(), "Src");
    EXPECT_EQ(copy->Rect(), source->Rect());
    EXPECT_EQ(copy->Pixmap().size(), QSize(8, 8));
    EXPECT_EQ(copy->TextAlign(), VBA_Right);
    EXPECT_EQ(copy->PixmapAlign(), VBA_Bottom);
    EXPECT_EQ(copy->GroupIndex(), 3);
    EXPECT_TRUE(copy->Flat() && copy->CheckButton() && copy->Down());
    EXPECT_FALSE(source->Down()) << "the copy went down in the same group";
}

// Inside the area inset by 4 pixels, a disabled caption is drawn with system colour 17 and leaves
// no black pixel.
TEST_F(Buttons, TheCaptionIsEngravedWhenDisabled) {
    VornButton* const b = MakeButton(QRect(10, 10, 60, 30));
    b->SetCaption("MMM");
    b->SetEnabled(false);
    b->DrawWindow(false);
    const QImage& picture = b->Picture();
    int grey = 0, black = 0;
    for (int y = 4; y < 26; ++y)
        for (int x = 4; x < 56; ++x) {
            const QColor c = picture.pixelColor(x, y);
            grey += c == VornTypes_GetSysColor(17);
            black += c == QColor(0, 0, 0);
        }
    EXPECT_GT(grey, 0);
    EXPECT_EQ(black, 0);
}

// Image placement inside a target rectangle, with no caption.
TEST(ButtonDrawing, TheImageIsPlacedByTheCaptionAlignment) {
    struct t_Case {
        const char* name;
        int textAlign;
        QPoint topLeft;
    };
    // For a 10 x 10 image in a 40 x 20 rectangle, centring gives ((40 - 10) / 2, (20 - 10) / 2) =
    // (15, 5) and bottom right gives (30, 10); 0x40 has no placement bits and is centred.
    const t_Case cases[] = {
        {"centred", VBA_HCenter | VBA_VCenter, QPoint(15, 5)},
        {"top left", VBA_Left | VBA_Top, QPoint(0, 0)},
        {"bottom right", VBA_Right | VBA_Bottom, QPoint(30, 10)},
        {"no bits centres", 0x40, QPoint(15, 5)},
    };
    for (const t_Case& c : cases) {
        QImage image(40, 20, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        VornButton::DrawTextWithPixmap(&p, "", Solid(10, 10, Qt::green), QRect(0, 0, 40, 20), c.textAlign,
                                       VBA_Left, false);
        p.end();
        EXPECT_EQ(image.pixelColor(c.topLeft), QColor(Qt::green)) << c.name;
        EXPECT_EQ(image.pixelColor(c.topLeft + QPoint(9, 9)), QColor(Qt::green)) << c.name;
        // The neighbour checks run only where a neighbouring pixel lies inside the 40-wide image.
        if (c.topLeft.x() > 0) {
            EXPECT_EQ(image.pixelColor(c.topLeft - QPoint(1, 0)), QColor(Qt::white)) << c.name;
        }
        if (c.topLeft.x() + 10 < 40) {
            EXPECT_EQ(image.pixelColor(c.topLeft + QPoint(10, 0)), QColor(Qt::white)) << c.name;
        }
    }
}

// Column x of the 30-wide pixmap has red x * 8. Centred in a 10-wide target it shows columns 10 to
// 19, so the first drawn pixel is red 80 and the last is 152, and nothing is drawn from x 10 on.
TEST(ButtonDrawing, AnImageWiderThanTheRectangleShowsItsMiddle) {
    QPixmap wide(30, 4);
    {
        QPainter p(&wide);
        for (int x = 0; x < 30; ++x)
            p.fillRect(x, 0, 1, 4, QColor(x * 8, 0, 0));
    }
    QImage image(20, 10, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    VornButton::DrawTextWithPixmap(&p, "", wide, QRect(0, 0, 10, 4), VBA_HCenter | VBA_VCenter, VBA_Left,
                                   false);
    p.end();
    EXPECT_EQ(image.pixelColor(0, 0), QColor(80, 0, 0));
    EXPECT_EQ(image.pixelColor(9, 3), QColor(152, 0, 0));
    EXPECT_EQ(image.pixelColor(10, 0), QColor(Qt::white));
}

// Caption and image form one block centred in 100 x 30: width 10 + text + 1 when side by side,
// height 10 + text + 1 when stacked, with the image centred across the block. For text 14 x 13 and
// VBA_Left: cw = 25, x = 37, y = 8 + 1 = 9.
TEST(ButtonDrawing, CaptionAndImageShareTheBlock) {
    QImage image(100, 40, QImage::Format_RGB32);
    QPainter p(&image);
    const QSize t =
        QFontMetrics(p.font()).size(Qt::TextSingleLine | Qt::TextShowMnemonic, QStringLiteral("Ab"));
    const int cw = 10 + t.width() + 1;  // side by side
    const int ch = 10 + t.height() + 1; // stacked
    const int beside = std::max(10, t.height());
    const int stackedWidth = std::max(10, t.width());
    struct t_Case {
        int pixmapAlign;
        QPoint image; // the image's top-left pixel
    };
    const t_Case cases[] = {
        {VBA_Left, QPoint((100 - cw) / 2, (30 - beside) / 2 + (beside - 10) / 2)},
        {VBA_Right, QPoint((100 - cw) / 2 + cw - 10, (30 - beside) / 2 + (beside - 10) / 2)},
        {VBA_Top, QPoint((100 - stackedWidth) / 2 + (stackedWidth - 10) / 2, (30 - ch) / 2)},
        {VBA_Bottom, QPoint((100 - stackedWidth) / 2 + (stackedWidth - 10) / 2, (30 - ch) / 2 + ch - 10)},
    };
    for (const t_Case& c : cases) {
        image.fill(Qt::white);
        VornButton::DrawTextWithPixmap(&p, "Ab", Solid(10, 10, Qt::green), QRect(0, 0, 100, 30),
                                       VBA_HCenter | VBA_VCenter, c.pixmapAlign, false);
        EXPECT_EQ(image.pixelColor(c.image), QColor(Qt::green)) << c.pixmapAlign;
        EXPECT_EQ(image.pixelColor(c.image + QPoint(9, 9)), QColor(Qt::green)) << c.pixmapAlign;
        EXPECT_EQ(image.pixelColor(c.image - QPoint(1, 0)), QColor(Qt::white)) << c.pixmapAlign;
        EXPECT_EQ(image.pixelColor(c.image - QPoint(0, 1)), QColor(Qt::white)) << c.pixmapAlign;
    }
}

// A sunken 3D frame is dark 16 on the left and light 20 on the right; the button frame's inner
// ring at 1 and 8 uses 21 and 22; DrawFrame draws its given colour out to the corners.
TEST(ButtonDrawing, FramesUseTheSystemColours) {
    QImage image(10, 10, QImage::Format_RGB32);
    QPainter p(&image);
    VornButton::Draw3DFrame(&p, 0, 0, 10, 10, true);
    EXPECT_EQ(image.pixelColor(0, 5), VornTypes_GetSysColor(16));
    EXPECT_EQ(image.pixelColor(9, 5), VornTypes_GetSysColor(20));
    VornButton::DrawButtonFrame(&p, 0, 0, 10, 10, true);
    EXPECT_EQ(image.pixelColor(1, 5), VornTypes_GetSysColor(21));
    EXPECT_EQ(image.pixelColor(8, 5), VornTypes_GetSysColor(22));
    VornButton::DrawFrame(&p, 0, 0, 10, 10, QColor(1, 2, 3));
    EXPECT_EQ(image.pixelColor(0, 0), QColor(1, 2, 3));
    EXPECT_EQ(image.pixelColor(9, 9), QColor(1, 2, 3));
}

} // namespace
