// Draws every conformance scene through Xlib on the X server named by argv[1] and writes the pixels to
// standard output: per scene, width x height words 0x00RRGGBB, row by row.
// With "colours" as argv[2], writes instead one line per colour string: what Xlib reads from it; with
// "fonts", one line per font name: the font's record and text metrics.
#include "colour_strings.h"
#include "font_names.h"
#include "scenes.h"

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

void WriteScene(const t_SceneEnv& env, const t_Scene& scene) {
    Pixmap pixmap = XCreatePixmap(env.display, env.root, sceneWidth, sceneHeight, 24);
    GC gc = XCreateGC(env.display, pixmap, 0, nullptr);
    DrawBackground(env, pixmap, gc);
    scene.draw(env, pixmap, gc);
    XImage* image = XGetImage(env.display, pixmap, 0, 0, sceneWidth, sceneHeight, AllPlanes, ZPixmap);
    std::vector<std::uint32_t> words(sceneWidth * sceneHeight);
    for (int y = 0; y < sceneHeight; ++y)
        for (int x = 0; x < sceneWidth; ++x)
            words[y * sceneWidth + x] = static_cast<std::uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF);
    std::fwrite(words.data(), sizeof(std::uint32_t), words.size(), stdout);
    XDestroyImage(image);
    XFreeGC(env.display, gc);
    XFreePixmap(env.display, pixmap);
}

} // namespace

int main(int argc, char** argv) {
    Display* display = XOpenDisplay(argc > 1 ? argv[1] : nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open display\n");
        return 1;
    }
    const int screen = DefaultScreen(display);
    if (DefaultDepth(display, screen) != 24) {
        std::fprintf(stderr, "the reference needs a 24-bit screen\n");
        return 1;
    }
    const t_SceneEnv env{display, DefaultVisual(display, screen), RootWindow(display, screen)};
    const std::string mode = argc > 2 ? argv[2] : "";
    if (mode == "colours" || mode == "fonts") {
        for (const std::string& text : mode == "colours" ? ColourStrings() : FontNames())
            std::printf("%s\n", (mode == "colours" ? ColourLine(env, text) : FontLine(env, text)).c_str());
        XCloseDisplay(display);
        return 0;
    }
    for (const t_Scene* scene = scenes; scene->name; ++scene)
        WriteScene(env, *scene);
    XCloseDisplay(display);
    return 0;
}
