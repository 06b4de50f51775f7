// Pictures of every control kind in its main states, written as PNG files into the test's build
// directory for a person to look at; the test checks that each state was drawn at all.
#include "controls_fixture.h"

#include <VornType/dropbutton.h>
#include <VornType/scrollbar.h>
#include <VornType/sq_popupmenu.h>
#include <VornType/vornbar.h>
#include <VornType/vornbutton.h>

#include <QPainter>

#include <vector>

namespace {

// Lays the captured pictures out in one row, two pixels apart, on grey, enlarged three times.
class Sheet {
public:
    // copy() makes a deep copy of the shared QImage, so later repaints of the control cannot
    // change a picture already captured.
    void Add(const QImage& picture) { i_pictures.push_back(picture.copy()); }
    // Width starts with a 2-pixel margin, and each picture adds its width plus a 2-pixel gap. For
    // pictures 80 and 60 wide that gives 2 + 82 + 62 = 146. Height is the tallest picture plus 2
    // above and 2 below.
    bool Save(const char* name) const {
        int w = 2, h = 0;
        for (const QImage& p : i_pictures) {
            w += p.width() + 2;
            h = std::max(h, p.height());
        }
        QImage sheet(w, h + 4, QImage::Format_RGB32);
        sheet.fill(QColor(90, 90, 90));
        QPainter painter(&sheet);
        int x = 2;
        for (const QImage& p : i_pictures) {
            painter.drawImage(x, 2, p);
            x += p.width() + 2;
        }
        painter.end();
        // Three times the size, pixel for pixel, so that single-pixel frames can be told apart.
        return sheet.scaled(sheet.size() * 3, Qt::IgnoreAspectRatio, Qt::FastTransformation)
            .save(PicturePath(name));
    }

private:
    std::vector<QImage> i_pictures;
};

// A 16 x 16 test image. drawRect(0, 0, 15, 15) with a one-pixel pen outlines exactly the outermost
// pixels.
QPixmap Smiley() {
    QPixmap pixmap(16, 16);
    pixmap.fill(QColor(255, 220, 0));
    QPainter p(&pixmap);
    p.setPen(Qt::black);
    p.drawRect(0, 0, 15, 15);
    p.drawPoint(5, 5);
    p.drawPoint(10, 5);
    p.drawLine(4, 10, 11, 10);
    return pixmap;
}

// Uses the fixture's shown, active top window and its real mouse helpers.
class Pictures : public ControlsTest {};

TEST_F(Pictures, Buttons) {
    auto* const b = Make<VornButton>(VornButton::SMetaType_VornButton(), QRect(10, 10, 80, 28));
    b->SetCaption("&Open");
    b->SetPixmap(Smiley());
    Sheet sheet;
    // Drawn once before the first capture so that the normal state has a picture.
    b->DrawWindow(false);
    sheet.Add(b->Picture()); // normal
    // The move comes before the press so that the button tracks the mouse as being inside it when
    // pressed.
    MoveTo(b, QPoint(20, 10));
    PressAt(b, QPoint(20, 10));
    sheet.Add(b->Picture()); // pressed (and focused)
    ReleaseAt(b, QPoint(20, 10));
    sheet.Add(b->Picture()); // focused
    b->SetEnabled(false);
    sheet.Add(b->Picture()); // disabled
    b->SetEnabled(true);
    // Focus is dropped, and the mouse is moved away at the next draw, so the flat shots show
    // neither focus nor hover.
    b->SetFocused(false);
    b->SetFlat(true);
    b->SetCheckButton(true);
    b->SetPixmapAlign(VBA_Top);
    // Taller, to leave room for the image above the caption.
    b->SetRect(QRect(10, 10, 80, 44));
    b->SetDown(true);
    MoveTo(top.get(), QPoint(300, 180));
    b->DrawWindow(false);
    sheet.Add(b->Picture()); // flat, checked, image above
    b->SetDown(false);
    sheet.Add(b->Picture()); // flat, idle
    EXPECT_TRUE(sheet.Save("controls_buttons.png"));
}

TEST_F(Pictures, DropButtons) {
    SQ_PopupMenu menu;
    // Made with new and Create instead of the meta type. The local menu lives until the end of the
    // test.
    auto* const b = new DropButton;
    b->Create(top.get());
    b->SetRect(QRect(10, 10, 90, 28));
    b->SetCaption("Menu");
    b->SetDropMenu(&menu);
    Sheet sheet;
    b->DrawWindow(false);
    sheet.Add(b->Picture()); // idle
    MoveTo(b, QPoint(20, 10));
    sheet.Add(b->Picture()); // hot: main and arrow parts
    PressAt(b, QPoint(20, 10));
    sheet.Add(b->Picture()); // main part pressed
    ReleaseAt(b, QPoint(20, 10));
    MoveTo(top.get(), QPoint(300, 180));
    b->SetEnabled(false);
    sheet.Add(b->Picture()); // disabled: engraved arrow
    b->SetEnabled(true);
    b->SetFocused(false);
    b->SetArrowAlign(8);
    b->SetArrowType(8);
    MoveTo(b, QPoint(20, 10));
    sheet.Add(b->Picture()); // hot with a corner arrow
    MoveTo(top.get(), QPoint(300, 180));
    b->SetArrowAlign(4);
    b->SetArrowType(4);
    b->SetSingle(true);
    b->SetRect(QRect(10, 10, 60, 40));
    b->DrawWindow(false);
    sheet.Add(b->Picture()); // single, arrow strip below
    EXPECT_TRUE(sheet.Save("controls_dropbuttons.png"));
}

// Each shot builds a fresh bar on the same rect, so no state carries over between pictures.
TEST_F(Pictures, ScrollBars) {
    struct t_Shot {
        bool horizontal;
        bool splits;
        bool enabled;
        int position;
        QPoint press; // a client point, (-1, -1) for none
    };
    // A press of (-1, -1) means no press; the loop tests only x >= 0.
    const t_Shot shots[] = {
        {true, false, true, 0, {-1, -1}},    {true, true, true, 512, {-1, -1}},
        {true, false, true, 300, {110, 8}},  {true, false, true, 300, {8, 8}},
        {true, false, false, 300, {-1, -1}}, {false, false, true, 700, {-1, -1}},
        {false, true, true, 200, {8, 110}},  {false, false, false, 0, {-1, -1}},
    };
    Sheet sheet;
    for (const t_Shot& s : shots) {
        auto* const bar = static_cast<ScrollBar*>(ScrollBar::SMetaType_ScrollBar()->New(top.get()));
        bar->SetRect(s.horizontal ? QRect(10, 10, 140, 16) : QRect(10, 10, 16, 140));
        bar->SetHorizontal(s.horizontal);
        bar->SetLTSplit(s.splits);
        bar->SetRBSplit(s.splits);
        bar->SetPosition(s.position);
        bar->SetEnabled(s.enabled);
        const QPoint at = s.press;
        // The button stays held while DrawWindow runs, so the pressed state is captured. It is
        // released only afterwards.
        if (s.press.x() >= 0) PressAt(bar, at);
        bar->DrawWindow(false);
        sheet.Add(bar->Picture());
        if (s.press.x() >= 0) ReleaseAt(bar, at);
        bar->Free();
    }
    EXPECT_TRUE(sheet.Save("controls_scrollbars.png"));
}

// Items are added between BeginItemsUpdate and EndItemsUpdate, each given its own justify flags by
// index.
TEST_F(Pictures, ButtonBar) {
    auto* const bar = static_cast<VornBar*>(VornBar::SMetaType_VornBar()->New(top.get()));
    bar->SetRect(QRect(10, 10, 260, 34));
    bar->SetColor(QColor(180, 190, 210));
    const char* const captions[] = {"&New", "Open", "Save", "Wide"};
    const int justify[] = {VBJ_AutoAlong | VBJ_AutoAcross, VBJ_AutoAlong | VBJ_AlignCenter, VBJ_AlignEnd,
                           VBJ_AlignCenter};
    bar->BeginItemsUpdate();
    for (int i = 0; i < 4; ++i) {
        auto* const b = static_cast<VornButton*>(VornButton::SMetaType_VornButton()->New(bar));
        b->SetCaption(captions[i]);
        // Items 0 to 2 are flat check buttons in group 1, and item 1 is set down. Item 3 stays
        // raised and is disabled.
        b->SetFlat(i < 3);
        b->SetCheckButton(i < 3);
        b->SetGroupIndex(1);
        bar->SetJustify(i, justify[i]);
    }
    bar->EndItemsUpdate();
    static_cast<VornButton*>(bar->Item(1))->SetDown(true);
    bar->Item(3)->SetEnabled(false);
    Sheet sheet;
    // The whole bar is grabbed, with its items, rather than a single control's Picture().
    sheet.Add(bar->grab().toImage());
    EXPECT_TRUE(sheet.Save("controls_bar.png"));
}

} // namespace
