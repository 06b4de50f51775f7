// The question a button asks its listeners for the image to draw at a given size.
#pragma once

class QPixmap;

/// Width and Height are the size offered; PixmapWidth and PixmapHeight stay -1 for the image's own
/// size. A listener may point Pixmap at another image that outlives the call.
struct t_GetOptimalPixmap {
    int Width = 0;
    int Height = 0;
    int PixmapWidth = -1;
    int PixmapHeight = -1;
    QPixmap* Pixmap = nullptr;
};
