/*
 * Tests the library's drawing and pixmap helpers on white QImages, reading the results back either
 * as the set of non-white pixels from Drawn or as single pixel values. Dotted lines and rectangles
 * are drawn with a copy or XOR mode and checked for which pixels they touch and for the painter
 * state they leave behind. Centred pixmap drawing is checked for where the copied columns and rows
 * land. Resampling is checked for leaving an unchanged pixmap alone and for clearing or creating
 * it. Disabled pixmaps are checked for their size, colours and mask.
 */
#include <VornType/sq_qt2.h>
#include <VornType/sqtypes_dotline.h>
#include <VornType/sqtypes_pixmap.h>
#include <VornType/vorntypes_syscolor.h>

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <set>
#include <utility>

namespace {

using t_Pixels = std::set<std::pair<int, int>>;

// The pixels of `image` that differ from white.
t_Pixels Drawn(const QImage& image) {
    // Collects every pixel that is not pure white, so a set compares whole drawings independent of
    // scan order.
    t_Pixels pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != qRgb(255, 255, 255)) pixels.insert({x, y});
    return pixels;
}

QImage White(int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}

TEST(DotLine, EvenPixelsOnly) {
    QImage image = White(8, 8);
    QPainter painter(&image);
    // Marks every second pixel from the start: length 5 from (1,1) gives offsets 0, 2 and 4, that
    // is x = 1, 3 and 5.
    SQTypes_DrawDotLine(&painter, 1, 1, 5, true, Qt::black, SQ_CopyROP);
    // Vertical, length 4 from (7,0), gives rows 0 and 2; the next call, with length 0, draws
    // nothing.
    SQTypes_DrawDotLine(&painter, 7, 0, 4, false, Qt::black, SQ_CopyROP);
    SQTypes_DrawDotLine(&painter, 0, 7, 0, true, Qt::black, SQ_CopyROP);
    EXPECT_EQ(painter.pen().color(), QColor(Qt::black)) << "the pen stays the line colour";
    EXPECT_EQ(painter.compositionMode(), QPainter::CompositionMode_SourceOver) << "the mode is restored";
    painter.end();
    EXPECT_EQ(Drawn(image), (t_Pixels{{1, 1}, {3, 1}, {5, 1}, {7, 0}, {7, 2}}));
}

TEST(DotLine, RectangleCornersDoNotOverlapSoXorTwiceRestores) {
    QImage image = White(6, 5);
    QPainter painter(&image);
    // Along the 4x3 outline the dots fall so that no pixel is hit twice. XOR of white on white
    // turns each dot black, and a second pass turns it white again.
    SQTypes_DrawDotRect(&painter, QRect(0, 0, 4, 3), Qt::white, SQ_XorROP);
    EXPECT_EQ(Drawn(image), (t_Pixels{{0, 0}, {2, 0}, {3, 0}, {0, 1}, {1, 2}, {3, 2}}));
    SQTypes_DrawDotRect(&painter, QRect(0, 0, 4, 3), Qt::white, SQ_XorROP);
    painter.end();
    EXPECT_TRUE(Drawn(image).empty());
    // A null painter must be tolerated; there is nothing to check afterwards.
    SQTypes_DrawDotRect(nullptr, QRect(0, 0, 4, 3), Qt::white, SQ_XorROP);
}

TEST(CenterPixmap, ShowsTheMiddleOfAWidePixmap) {
    // Column c of the source has red value c * 20, so the copied columns can be read back.
    QImage source(10, 10, QImage::Format_RGB32);
    for (int x = 0; x < 10; ++x)
        for (int y = 0; y < 10; ++y)
            source.setPixel(x, y, qRgb(x * 20, 0, 0));
    QImage target = White(40, 20);
    QPainter painter(&target);
    // The expected pixels below lie at untranslated coordinates outside this clip, so the call
    // draws ignoring both.
    painter.translate(100, 100);
    painter.setClipRect(0, 0, 1, 1);
    // The rect is 4 wide but the pixmap 10, so the copy starts at source column (10 - 4) / 2 = 3
    // and runs on to the pixmap's end, covering target columns 20 to 26.
    SQTypes_DrawCenterPixmap(&painter, QRect(20, 0, 4, 20), QPixmap::fromImage(source));
    painter.end();
    for (int x = 20; x < 27; ++x)
        EXPECT_EQ(qRed(target.pixel(x, 5)), (x - 17) * 20) << "column " << x;
    EXPECT_EQ(target.pixel(27, 5), qRgb(255, 255, 255)) << "the copy ends with the pixmap";
    EXPECT_EQ(target.pixel(19, 5), qRgb(255, 255, 255));
    EXPECT_EQ(qRed(target.pixel(20, 5)), 60);
    EXPECT_EQ(target.pixel(20, 4), qRgb(255, 255, 255)) << "vertically centred: rows 5 to 14";
    // Rows are centred the same way: (20 - 10) / 2 = 5, so rows 5 to 14 are drawn.
    EXPECT_EQ(target.pixel(20, 14), qRgb(60, 0, 0));
    EXPECT_EQ(target.pixel(20, 15), qRgb(255, 255, 255));
}

TEST(CenterPixmap, CentresASmallPixmap) {
    QImage target = White(20, 20);
    QPixmap dot(2, 2);
    dot.fill(Qt::black);
    QPainter painter(&target);
    // The offset is (7 - 2) / 2 = 2 by integer division, so the 2x2 dot lands at columns and rows
    // 2 and 3.
    SQTypes_DrawCenterPixmap(&painter, QRect(0, 0, 7, 7), dot);
    painter.end();
    EXPECT_EQ(Drawn(target), (t_Pixels{{2, 2}, {3, 2}, {2, 3}, {3, 3}}));
}

TEST(ResamplePixmap, ScalesResizesOrLeavesAlone) {
    QPixmap pm(4, 2);
    pm.fill(Qt::red);
    // The cache key changes whenever the pixmap's data is replaced, so an equal key shows the call
    // left it alone.
    const qint64 key = pm.cacheKey();
    SQTypes_ResamplePixmap(pm, 4, 2);
    EXPECT_EQ(pm.cacheKey(), key) << "same size: untouched";
    SQTypes_ResamplePixmap(pm, 8, 6);
    EXPECT_EQ(pm.size(), QSize(8, 6));
    EXPECT_EQ(pm.toImage().pixelColor(7, 5), QColor(Qt::red));
    // A negative width leaves a null pixmap, and the next call builds a 3x3 one from that null
    // pixmap.
    SQTypes_ResamplePixmap(pm, -3, 6);
    EXPECT_TRUE(pm.isNull());
    SQTypes_ResamplePixmap(pm, 3, 3);
    EXPECT_EQ(pm.size(), QSize(3, 3));
    EXPECT_EQ(pm.toImage().pixelColor(1, 1).alpha(), 0) << "fresh pixels are transparent";
}

TEST(DisablePixmap, EmbossesOnePixelLarger) {
    QImage picture = White(16, 16);
    {
        QPainter painter(&picture);
        painter.fillRect(4, 4, 8, 8, Qt::blue);
    }
    // The blue square covers 4 to 11; its copy one pixel down-right covers 5 to 12, so (12,12)
    // holds only that copy.
    const QPixmap disabled = VornTypes_CreateDisablePixmap(QPixmap::fromImage(picture));
    ASSERT_EQ(disabled.size(), QSize(17, 17));
    EXPECT_FALSE(disabled.hasAlpha()) << "no mask in, no mask out";
    const QImage image = disabled.toImage();
    EXPECT_EQ(image.pixelColor(0, 0), VornTypes_GetSysColor(15)) << "background: button face";
    EXPECT_EQ(image.pixelColor(4, 4), VornTypes_GetSysColor(17)) << "the shape in grey text";
    EXPECT_EQ(image.pixelColor(12, 12), VornTypes_GetSysColor(20)) << "its highlight one pixel down-right";
    // An empty pixmap in gives an empty pixmap out.
    EXPECT_TRUE(VornTypes_CreateDisablePixmap(QPixmap()).isNull());
}

TEST(DisablePixmap, KeepsTheShapeOfAMaskedPixmap) {
    QPixmap source(16, 16);
    source.fill(Qt::transparent);
    {
        QPainter painter(&source);
        painter.fillRect(2, 2, 4, 4, Qt::black);
    }
    const QPixmap disabled = VornTypes_CreateDisablePixmap(source);
    ASSERT_TRUE(disabled.hasAlpha());
    const QImage image = disabled.toImage();
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(image.pixel(2, 2)), 255);
    // The black square covers 2 to 5, and its shifted copy covers 3 to 6. So (6,6) is opaque,
    // while (7,7), outside both, stays transparent.
    EXPECT_EQ(qAlpha(image.pixel(6, 6)), 255) << "the highlight copy is part of the mask";
    EXPECT_EQ(qAlpha(image.pixel(7, 7)), 0);
}

} // namespace
