// Draws every scene through this layer and through Xlib on a private X server, and compares the pixels
// scene by scene: every pixel must be the one the X server stores. A differing scene is saved beside
// the reference as a PNG, with its first differing pixels printed.
#include "colour_strings.h"
#include "font_names.h"
#include "scenes.h"
#include <testing/xvfb_server.h>

#include "vplat_bitmap_p.h"

#include <QGuiApplication>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using t_Pixels = std::vector<std::uint32_t>; // 0x00RRGGBB, row by row

// The number of 32-bit values in each picture read from the reference program and drawn here.
constexpr std::size_t scenePixels = sceneWidth * sceneHeight;

// Runs the reference program against the server and reads one picture per scene.
std::vector<t_Pixels> ReferencePictures(const std::string& display, std::size_t count) {
    // The program gets the display name and writes raw 0x00RRGGBB pictures back to back. A short
    // read stops the loop, and a failed popen returns nothing, so the result can hold fewer
    // pictures than scenes.
    const std::string command = std::string(XLIB_REFERENCE_PROGRAM) + " " + display;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::vector<t_Pixels> pictures;
    if (!pipe)
        return pictures;
    for (std::size_t i = 0; i < count; ++i) {
        t_Pixels pixels(scenePixels);
        if (std::fread(pixels.data(), sizeof(std::uint32_t), scenePixels, pipe) != scenePixels)
            break;
        pictures.push_back(std::move(pixels));
    }
    ::pclose(pipe);
    return pictures;
}

// Runs the reference program in one of its line modes ("colours", "fonts"): one line per string.
std::vector<std::string> ReferenceLines(const std::string& display, const char* mode) {
    const std::string command = std::string(XLIB_REFERENCE_PROGRAM) + " " + display + " " + mode;
    FILE* pipe = ::popen(command.c_str(), "r");
    std::vector<std::string> lines;
    if (!pipe)
        return lines;
    char line[256];
    while (std::fgets(line, sizeof line, pipe)) {
        std::string text(line);
        // The newline is stripped so the lines compare equal with ColourLine and FontLine output,
        // which ends without one.
        if (!text.empty() && text.back() == '\n')
            text.pop_back();
        lines.push_back(text);
    }
    ::pclose(pipe);
    return lines;
}

t_Pixels OurPicture(const t_Scene& scene) {
    // Draws through this layer with a null display and environment; no X server is involved on
    // this side.
    const t_SceneEnv env{nullptr, nullptr, nullptr};
    Pixmap pixmap = XCreatePixmap(nullptr, nullptr, sceneWidth, sceneHeight, 24);
    GC gc = XCreateGC(nullptr, pixmap, 0, nullptr);
    DrawBackground(env, pixmap, gc);
    scene.draw(env, pixmap, gc);
    XImage* image = XGetImage(nullptr, pixmap, 0, 0, sceneWidth, sceneHeight, AllPlanes, ZPixmap);
    t_Pixels pixels(scenePixels);
    for (int y = 0; y < sceneHeight; ++y)
        for (int x = 0; x < sceneWidth; ++x) {
            // Pixels keep red in the low byte, so they are turned into 0x00RRGGBB to match the
            // reference: navy 0x800000 becomes 0x000080.
            const auto p = static_cast<int>(XGetPixel(image, x, y));
            pixels[y * sceneWidth + x] =
                (xlib_RedByPixel(p) << 16) | (xlib_GreenByPixel(p) << 8) | xlib_BlueByPixel(p);
        }
    XDestroyImage(image);
    XFreePixmap(nullptr, pixmap);
    return pixels;
}

QImage ToImage(const t_Pixels& pixels) {
    QImage image(sceneWidth, sceneHeight, QImage::Format_RGB32);
    for (int y = 0; y < sceneHeight; ++y)
        for (int x = 0; x < sceneWidth; ++x)
            image.setPixel(x, y, 0xFF000000U | pixels[y * sceneWidth + x]);
    return image;
}

// Side by side: ours, the reference, the differing pixels in red; for looking at a failing scene.
void SaveComparison(const std::string& name, const t_Pixels& ours, const t_Pixels& reference) {
    // The sheet holds three panels with 4-pixel gray gaps: ours at x 0, the reference at
    // sceneWidth+4 and white-or-red differences at 2*sceneWidth+8, making 3*sceneWidth+8 in all.
    QImage sheet(sceneWidth * 3 + 8, sceneHeight, QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    const QImage a = ToImage(ours), b = ToImage(reference);
    for (int y = 0; y < sceneHeight; ++y)
        for (int x = 0; x < sceneWidth; ++x) {
            sheet.setPixel(x, y, a.pixel(x, y));
            sheet.setPixel(sceneWidth + 4 + x, y, b.pixel(x, y));
            const bool same = ours[y * sceneWidth + x] == reference[y * sceneWidth + x];
            sheet.setPixel(2 * sceneWidth + 8 + x, y, same ? 0xFFFFFFFF : 0xFFFF0000);
        }
    std::string file = "conformance_" + name + ".png";
    // Spaces in scene names become underscores; the file is written relative to the working
    // directory.
    for (char& c : file)
        if (c == ' ')
            c = '_';
    sheet.save(QString::fromLatin1(file.c_str()));
}

void PrintFirstDifferences(const t_Pixels& ours, const t_Pixels& reference) {
    int shown = 0;
    // Prints at most 12 pixels; the flat index i gives x = i % sceneWidth and y = i / sceneWidth.
    for (std::size_t i = 0; i < scenePixels && shown < 12; ++i)
        if (ours[i] != reference[i])
            std::printf("  (%zu, %zu) ours %06x Xlib %06x\n", i % sceneWidth, i / sceneWidth, ours[i], reference[i]),
                ++shown;
}

double SharePercent(const t_Pixels& a, const t_Pixels& b) {
    std::size_t same = 0;
    for (std::size_t i = 0; i < scenePixels; ++i)
        same += a[i] == b[i];
    // When every pixel matches, same equals scenePixels and the division gives exactly 100.0, so
    // the exact comparison in the scene test holds.
    return 100.0 * static_cast<double>(same) / static_cast<double>(scenePixels);
}

class XlibConformance : public ::testing::Test {
protected:
    // Scenes are counted up to the null-name sentinel. The server runs only while all the
    // reference output is read, then it is dropped, so no test touches X. With no display name,
    // the references stay empty and each test fails its size check with the Xvfb hint.
    static void SetUpTestSuite() {
        server = std::make_unique<t_XvfbServer>();
        std::size_t count = 0;
        for (const t_Scene* scene = scenes; scene->name; ++scene)
            ++count;
        if (!server->DisplayName().empty()) {
            reference = ReferencePictures(server->DisplayName(), count);
            referenceColours = ReferenceLines(server->DisplayName(), "colours");
            referenceFonts = ReferenceLines(server->DisplayName(), "fonts");
        }
        server.reset();
    }
    static void TearDownTestSuite() {
        reference.clear();
        referenceColours.clear();
        referenceFonts.clear();
    }

    static std::unique_ptr<t_XvfbServer> server;
    static std::vector<t_Pixels> reference;
    static std::vector<std::string> referenceColours;
    static std::vector<std::string> referenceFonts;
};

std::unique_ptr<t_XvfbServer> XlibConformance::server;
std::vector<t_Pixels> XlibConformance::reference;
std::vector<std::string> XlibConformance::referenceColours;
std::vector<std::string> XlibConformance::referenceFonts;

TEST_F(XlibConformance, CoreFontsMeasureAsXlibMeasuresThem) {
    const std::vector<std::string> names = FontNames();
    // Lines are compared by position, so FontNames must list fonts in the order the reference
    // program uses.
    ASSERT_EQ(referenceFonts.size(), names.size()) << "no reference fonts: is Xvfb installed?";
    const t_SceneEnv env{nullptr, nullptr, nullptr};
    for (std::size_t i = 0; i < names.size(); ++i)
        EXPECT_EQ(FontLine(env, names[i]), referenceFonts[i]) << '"' << names[i] << '"';
}

// The one deliberate difference: gray and grey are silver (192) here; X's database makes them 190.
bool SilverGray(const std::string& text) {
    return text == "gray" || text == "grey";
}

TEST_F(XlibConformance, ColourStringsReadAsXlibReadsThem) {
    const std::vector<std::string> strings = ColourStrings();
    ASSERT_EQ(referenceColours.size(), strings.size()) << "no reference colours: is Xvfb installed?";
    const t_SceneEnv env{nullptr, nullptr, nullptr};
    int differing = 0;
    for (std::size_t i = 0; i < strings.size(); ++i) {
        const std::string ours = ColourLine(env, strings[i]);
        // For gray and grey the lines must differ, which checks that the deliberate silver value
        // is still in place.
        if (SilverGray(strings[i])) {
            EXPECT_NE(ours, referenceColours[i]) << strings[i];
            continue;
        }
        // Differing lines are counted only for the summary; each one also fails through EXPECT_EQ.
        differing += ours != referenceColours[i];
        EXPECT_EQ(ours, referenceColours[i]) << '"' << strings[i] << '"';
    }
    std::printf("colour strings: %zu compared, %d differ from Xlib\n", strings.size(), differing);
}

TEST_F(XlibConformance, EverySceneMatchesXlibPixelForPixel) {
    // ASSERT_LT below stops indexing past the end when the reference gave fewer pictures than
    // there are scenes.
    ASSERT_GT(reference.size(), 1U) << "no reference pictures: is Xvfb installed?";
    std::size_t index = 0;
    for (const t_Scene* scene = scenes; scene->name; ++scene, ++index) {
        SCOPED_TRACE(scene->name);
        ASSERT_LT(index, reference.size());
        const t_Pixels ours = OurPicture(*scene);
        const double share = SharePercent(ours, reference[index]);
        std::printf("%-22s %7.3f%% identical\n", scene->name, share);
        if (share < 100.0) {
            SaveComparison(scene->name, ours, reference[index]);
            PrintFirstDifferences(ours, reference[index]);
        }
        EXPECT_EQ(share, 100.0);
    }
}

class t_AppEnvironment : public ::testing::Environment {
public:
    // The QGuiApplication is made before xlib_InitGDI, and TearDown undoes them in reverse order.
    void SetUp() override {
        app = std::make_unique<QGuiApplication>(argc, argv);
        xlib_InitGDI();
    }
    void TearDown() override {
        xlib_FinalGDI();
        app.reset();
    }

private:
    // argc and argv are members because Qt requires them to stay valid for the lifetime of the
    // application object.
    int argc = 1;
    char name[24] = "xlib_conformance_tests";
    char* argv[2] = {name, nullptr};
    std::unique_ptr<QGuiApplication> app;
};

} // namespace

// The environment is registered after InitGoogleTest; googletest takes ownership of it and runs
// its SetUp before any test.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new t_AppEnvironment);
    return RUN_ALL_TESTS();
}
