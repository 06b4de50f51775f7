// Image lists: IDs, groups, masked pixmaps, copies and the object-stream record with its refusals.
#include <Ondrel/s_databranch.h>
#include <Ondrel/s_objectstream.h>
#include <VornType/s_qtimagelist.h>
#include <VornType/sqtypes_images.h>

#include <QBitmap>
#include <QCoreApplication>
#include <QDir>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using t_List = std::unique_ptr<s_QtImageList, t_FreeObject>;
using t_Stream = std::unique_ptr<s_ObjectStream, t_FreeObject>;
using t_Bytes = std::vector<char>;

// Made through the meta type and freed by t_FreeObject when the pointer goes.
t_List NewList() {
    return t_List(static_cast<s_QtImageList*>(s_QtImageList::SMetaType_s_QtImageList()->New(nullptr)));
}

t_Stream NewStream() {
    return t_Stream(static_cast<s_ObjectStream*>(s_ObjectStream::SMetaType_s_ObjectStream()->New(nullptr)));
}

// A 12 x 12 image: a white background (the heuristic mask's colour) around a coloured square.
QImage* Picture(const QColor& color) {
    // The caller owns the returned image until it is attached. Tests delete an image only after
    // Detach has taken it out of the list.
    auto* image = new QImage(12, 12, QImage::Format_RGB32);
    image->fill(Qt::white);
    QPainter painter(image);
    painter.fillRect(3, 3, 6, 6, color);
    return image;
}

std::string TempPath(const std::string& name) {
    // The process ID in the name keeps concurrent test runs from sharing files.
    return QDir::temp().filePath(QStringLiteral("vorn_imagelist_%1_").arg(QCoreApplication::applicationPid()))
               .toStdString() + name;
}

t_Bytes ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Reads the whole file as bytes; a file that cannot be opened gives an empty vector.
    return t_Bytes(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const t_Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
}

void Save(s_QtImageList* list, const std::string& path) {
    t_Stream stream = NewStream();
    // Writes the list as one object record and closes the stream. If writing throws, Close is
    // skipped.
    stream->Open(path.c_str(), 1);
    stream->WriteObject(list->SMetaType(), list, nullptr);
    stream->Close();
}

// Every code seen by either intercepter is collected here, and Load clears it first.
std::vector<int> codes;

// Returning false leaves the stream to throw: the damage test expects a thrown code exactly when
// this intercepter is used.
bool Record(s_ObjectStream*, int code, t_SMetaType*, void*, void*) {
    codes.push_back(code);
    return false;
}

// Returning true lets the load finish without a throw, though the code is still recorded.
bool Accept(s_ObjectStream*, int code, t_SMetaType*, void*, void*) {
    codes.push_back(code);
    return true;
}

// Loads into `list`; returns the code thrown (0 when none).
int Load(s_QtImageList* list, const std::string& path, bool accept) {
    codes.clear();
    t_Stream stream = NewStream();
    // A null type installs the intercepter for every type the stream meets.
    stream->AddIntercepter(nullptr, accept ? &Accept : &Record);
    try {
        stream->Open(path.c_str(), 2);
        // object starts out as the given list, so the record is read into that list.
        void* object = list;
        stream->ReadObject(s_QtImageList::SMetaType_s_QtImageList(), &object, nullptr);
        stream->Close();
    } catch (e_ObjectStream* error) {
        const int code = error->Code();
        // The stream throws a heap-allocated error, which is freed here once its code is taken.
        delete error;
        return code;
    }
    return 0;
}

std::vector<int> IDs(const s_QtImageList& list) {
    std::vector<int> ids;
    // IDs are listed in index order, which lets tests compare both order and numbering.
    for (int i = 0; i < list.Count(); ++i) ids.push_back(list.ImageID(i));
    return ids;
}

QImage Argb(const QImage& image) {
    // Converting both sides to one pixel format lets the images be compared whatever format each
    // holds.
    return image.convertToFormat(QImage::Format_ARGB32);
}

class ImageList : public testing::Test {
protected:
    t_List list = NewList();
};

TEST_F(ImageList, NewImagesTakeTheSmallestFreeID) {
    QImage* a = Picture(Qt::red);
    QImage* b = Picture(Qt::green);
    // IDs go 1, 2, 3. Freeing 2 and then 1 makes each the next ID handed out.
    EXPECT_EQ(list->Attach("", a), 1);
    EXPECT_EQ(list->Attach("", b), 2);
    EXPECT_EQ(list->Attach("", Picture(Qt::blue)), 3);
    list->Detach(b);
    delete b;
    EXPECT_EQ(list->Attach("", Picture(Qt::cyan)), 2);
    // The refilled ID 2 sits between 1 and 3 in index order, so entries stay sorted by ID.
    EXPECT_EQ(IDs(*list), (std::vector<int>{1, 2, 3}));
    list->Detach(a);
    delete a;
    EXPECT_EQ(list->Attach("", Picture(Qt::gray)), 1);
    // The new ID 1 takes index 0, ahead of the others.
    EXPECT_EQ(list->Find(list->GetImageByID(1)), 0);
}

TEST_F(ImageList, AttachingTwiceKeepsTheEntryAndNullGivesZero) {
    QImage* a = Picture(Qt::red);
    list->Attach("x", a);
    // Attaching the same pointer again returns its existing ID. It keeps group "x" and adds no
    // entry.
    EXPECT_EQ(list->Attach("y", a), 1);
    EXPECT_EQ(list->Count(), 1);
    EXPECT_EQ(list->GetGroupNameByImage(0), "x");
    EXPECT_EQ(list->Attach("", nullptr), 0);
}

TEST_F(ImageList, GroupsCountTheirSubtreeAndVanishWhenEmpty) {
    QImage* b1 = Picture(Qt::red);
    QImage* b2 = Picture(Qt::green);
    list->Attach("a.b", b1);
    list->Attach("a.b", b2);
    list->Attach("a", Picture(Qt::blue));
    s_DataBranch* a = list->Root()->FindBranchByFullName("a", true, '.');
    ASSERT_NE(a, nullptr);
    // A branch value counts its whole subtree: one image in "a" plus two in "a.b" gives 3.
    // GetCountByGroupName counts only the direct image.
    EXPECT_EQ(a->Value(), 3);
    EXPECT_EQ(list->Root()->FindBranchByFullName("a.b", true, '.')->Value(), 2);
    EXPECT_EQ(list->GetCountByGroupName("a"), 1);
    EXPECT_EQ(list->GetImageByGroupName("a.b", 1), b2);
    list->Detach(b1);
    list->Detach(b2);
    delete b1;
    delete b2;
    // Once "a.b" holds nothing its branch goes, and "a" falls back to 1.
    EXPECT_EQ(list->Root()->FindBranchByFullName("a.b", true, '.'), nullptr);
    EXPECT_EQ(a->Value(), 1);
    // The 2 includes the root group along with "a".
    EXPECT_EQ(list->GroupCount(), 2);
}

TEST_F(ImageList, TheTwoGroupNumberingsDifferByOne) {
    list->Attach("", Picture(Qt::red));
    list->Attach("a", Picture(Qt::green));
    EXPECT_EQ(list->FindGroup(""), 0);
    // FindGroup numbers the root as 0, while GetGroupByImage and GroupImage number it as -1. Group
    // "a" is therefore 1 in one numbering and 0 in the other.
    EXPECT_EQ(list->GetGroupByImage(0), -1);
    const int a = list->FindGroup("a");
    EXPECT_EQ(a, 1);
    EXPECT_EQ(list->Group(a), "a");
    EXPECT_EQ(list->GetGroupByImage(1), a - 1);
    EXPECT_EQ(list->GroupImageCount(-1), 1);
    EXPECT_EQ(list->GroupImage(0, 0), list->Image(1));
    EXPECT_EQ(list->GroupImage(0, -1), nullptr);
    EXPECT_EQ(list->FindGroup("missing"), -1);
    EXPECT_EQ(list->Group(7), "");
}

TEST_F(ImageList, ChangeReplacesOrSwapsAndChangeGroupMovesTheCounts) {
    QImage* a = Picture(Qt::red);
    QImage* b = Picture(Qt::green);
    list->Attach("g", a);
    list->Attach("", b);
    QImage* c = Picture(Qt::blue);
    // An unknown ID changes nothing and hands back the image passed in.
    EXPECT_EQ(list->Change(9, c), c);
    // b is already the image at ID 2, so the two entries trade places and a comes back.
    EXPECT_EQ(list->Change(1, b), a); // swap: a moves to ID 2
    EXPECT_EQ(list->GetImageByID(1), b);
    EXPECT_EQ(list->GetImageByID(2), a);
    QImage* previous = list->Change(2, c);
    EXPECT_EQ(previous, a);
    delete previous; // handed back to the caller
    // Moving index 0, the only member of "g", into "h" removes "g" and gives "h" a count of 1.
    list->ChangeGroup("h", 0);
    EXPECT_EQ(list->FindGroup("g"), -1);
    EXPECT_EQ(list->Root()->FindBranchByFullName("h", true, '.')->Value(), 1);
    list->ChangeGroup("h", 5); // out of range: nothing
    EXPECT_EQ(list->GetCountByGroupName("h"), 1);
}

TEST_F(ImageList, PixmapsAreCachedAndMaskedPixelByPixel) {
    list->Attach("", Picture(QColor(200, 0, 0)));
    QPixmap* source = list->PixmapSourceByIndex(0);
    ASSERT_NE(source, nullptr);
    // The pixmap source is built once and cached: asking by index twice, or by ID 1, gives the
    // same pointer.
    EXPECT_EQ(list->PixmapSourceByIndex(0), source);
    EXPECT_EQ(list->PixmapSourceByID(1), source);
    EXPECT_EQ(list->PixmapSourceByIndex(1), nullptr);
    // Drawn masked over blue: the white background stays blue, the square shows.
    QImage canvas(12, 12, QImage::Format_RGB32);
    canvas.fill(QColor(0, 0, 255));
    {
        QPainter painter(&canvas);
        painter.drawPixmap(0, 0, list->GetPixmapByIndex(0, true));
    }
    // With the mask, white pixels become transparent, so the blue canvas shows at (0, 0) and the
    // red square shows at its centre.
    EXPECT_EQ(canvas.pixelColor(0, 0), QColor(0, 0, 255));
    EXPECT_EQ(canvas.pixelColor(6, 6), QColor(200, 0, 0));
    const QPixmap plain = list->GetPixmapByIndex(0, false);
    EXPECT_TRUE(plain.mask().isNull());
    EXPECT_EQ(plain.toImage().pixelColor(0, 0), QColor(255, 255, 255));
    // An unknown ID gives a null pixmap.
    EXPECT_TRUE(list->GetPixmapByID(4, true).isNull());
}

TEST_F(ImageList, AssignCopiesImagesIDsAndGroups) {
    list->Attach("a.b", Picture(Qt::red));
    list->Attach("", Picture(Qt::green));
    t_List copy = NewList();
    copy->Assign(list.get());
    ASSERT_EQ(copy->Count(), 2);
    // The copy holds its own images with equal pixels, and each keeps its ID and group.
    EXPECT_NE(copy->Image(0), list->Image(0));
    EXPECT_EQ(*copy->Image(0), *list->Image(0));
    EXPECT_EQ(copy->GetGroupNameByImage(0), "a.b");
    EXPECT_EQ(copy->GetGroupByImage(1), -1);
}

TEST_F(ImageList, ImageTreePlacesRootImagesUnderTheTarget) {
    list->Attach("", Picture(Qt::red));
    list->Attach("a", Picture(Qt::green));
    std::unique_ptr<s_DataBranch, t_FreeObject> target(
        static_cast<s_DataBranch*>(s_DataBranch::SMetaType_s_DataBranch()->New(nullptr)));
    // Images of the root group become direct children of target, with Value set to the ID and Data
    // to the image. Each named group becomes a branch holding its images.
    list->AssignImageTree(target.get());
    ASSERT_EQ(target->Count(), 2);
    auto* first = Ondrel_AsDataBranch(target->Child(0));
    EXPECT_EQ(first->Value(), 1);
    EXPECT_EQ(first->Data(), list->Image(0));
    s_DataBranch* a = target->FindBranchByFullName("a", true, '.');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Ondrel_AsDataBranch(a->Child(0))->Data(), list->Image(1));
}

// Saving and loading.

class ImageListStream : public ImageList {
protected:
    // Each test writes to a file named after itself, so a failed test's file cannot leak into
    // another.
    std::string path = TempPath(testing::UnitTest::GetInstance()->current_test_info()->name());

    void SetUp() override {
        list->Attach("", Picture(QColor(200, 0, 0)));
        list->Attach("a.b", Picture(QColor(0, 150, 0)));
        list->Attach("a", Picture(QColor(0, 0, 180)));
        QImage* middle = list->Image(1);
        list->Detach(middle);
        delete middle;
        // The saved list then holds IDs 1, 2 and 3 in the root, "c" and "a". "a.b" is gone, so
        // loading must rebuild "a" with a count of 1.
        list->Attach("c", Picture(QColor(10, 20, 30))); // ID 2 again, in group c
        Save(list.get(), path);
    }

    // std::remove ignores a missing file.
    void TearDown() override { std::remove(path.c_str()); }

    // The offset of the saved count: count 3, then ID 1 in the root group.
    std::size_t CountAt(const t_Bytes& bytes) const {
        const char pattern[] = {3, 0, 0, 0, 1, 0, 0, 0, -1, -1, -1, -1};
        const auto at = std::search(bytes.begin(), bytes.end(), std::begin(pattern), std::end(pattern));
        EXPECT_NE(at, bytes.end());
        return std::size_t(at - bytes.begin());
    }

    // `at` is relative to the count: 0 is the count, 4 the first entry's ID and 8 its group, as
    // the cases below use. Each Patch rereads and rewrites the file.
    void Patch(std::size_t at, std::int32_t value) {
        t_Bytes bytes = ReadBytes(path);
        std::memcpy(bytes.data() + CountAt(bytes) + at, &value, 4);
        WriteBytes(path, bytes);
    }
};

TEST_F(ImageListStream, LoadGivesBackIDsOrderGroupsPixelsAndMasks) {
    t_List loaded = NewList();
    ASSERT_EQ(Load(loaded.get(), path, false), 0);
    ASSERT_EQ(loaded->Count(), 3);
    EXPECT_EQ(IDs(*loaded), IDs(*list));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(loaded->GetGroupNameByImage(i), list->GetGroupNameByImage(i));
        EXPECT_EQ(Argb(*loaded->Image(i)), Argb(*list->Image(i)));
        EXPECT_EQ(loaded->PixmapSourceByIndex(i)->mask().toImage(), list->PixmapSourceByIndex(i)->mask().toImage());
    }
    EXPECT_EQ(loaded->GetGroupByImage(0), -1);
    EXPECT_EQ(loaded->Root()->FindBranchByFullName("a", true, '.')->Value(), 1);
    // The counts were rebuilt from the entries: detaching the last image of c frees c.
    QImage* c = loaded->GetImageByID(2);
    loaded->Detach(c);
    delete c;
    EXPECT_EQ(loaded->FindGroup("c"), -1);
}

TEST_F(ImageListStream, DamagedRecordsAreRefusedWithTheListLeftEmpty) {
    struct t_Case {
        const char* name;
        std::size_t at;
        std::int32_t value;
    };
    const t_Case cases[] = {
        {"negative count", 0, -1},
        {"count beyond the file", 0, 0x7FFFFFFF},
        {"group names no branch", 8, 99},
        {"group below -1", 8, -5},
        {"ID zero", 4, 0},
    };
    // Each case patches a fresh copy of the saved bytes, so earlier damage never carries over.
    const t_Bytes original = ReadBytes(path);
    for (const t_Case& c : cases) {
        SCOPED_TRACE(c.name);
        WriteBytes(path, original);
        Patch(c.at, c.value);
        // Both intercepters meet the same damage. Only Record lets the stream throw, but in either
        // case code 1296 is seen and the list ends empty with only its root group. The image
        // attached beforehand is dropped as well.
        for (bool accept : {false, true}) {
            t_List loaded = NewList();
            loaded->Attach("old", Picture(Qt::black));
            const int thrown = Load(loaded.get(), path, accept);
            EXPECT_EQ(thrown != 0, !accept);
            EXPECT_NE(std::find(codes.begin(), codes.end(), 1296), codes.end());
            EXPECT_EQ(loaded->Count(), 0);
            EXPECT_EQ(loaded->GroupCount(), 1);
        }
    }
}

TEST_F(ImageListStream, ImageRecordWithANegativeLengthIsRefused) {
    t_Bytes bytes = ReadBytes(path);
    // The first image record's length word: after count, ID, group and the 20-byte record header.
    const std::size_t at = CountAt(bytes) + 12 + 20;
    const std::int32_t bad = -7;
    std::memcpy(bytes.data() + at, &bad, 4);
    WriteBytes(path, bytes);
    t_List loaded = NewList();
    // A negative image length makes the load throw and leaves the list with no images.
    EXPECT_NE(Load(loaded.get(), path, false), 0);
    EXPECT_NE(std::find(codes.begin(), codes.end(), 1296), codes.end());
    EXPECT_EQ(loaded->Count(), 0);
}

} // namespace
