// Draws every conformance scene through Xlib on the X server named by argv[1] and writes the pixels to
// standard output: per scene, width x height words 0x00RRGGBB, row by row; the text scene last.
// With "colours" as argv[2], writes instead one line per colour string: what Xlib reads from it.
#include "colour_specs.h"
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
    if (argc > 2 && std::string(argv[2]) == "colours") {
        for (const std::string& spec : ColourSpecs())
            std::printf("%s\n", ColourLine(env, spec).c_str());
        XCloseDisplay(display);
        return 0;
    }
    for (const t_Scene* scene = scenes; scene->name; ++scene)
        WriteScene(env, *scene);
    WriteScene(env, textScene);
    XCloseDisplay(display);
    return 0;
}
