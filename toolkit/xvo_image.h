// A server image: a QImage built from the application's bits or a file, optionally coloured by a
// colour map.
#pragma once

#include <Ravlin/ravlinobject.h>

class QImage;
class xvo_ColorMap;

/// The application's bits are used in place, never copied: they must outlive the image.
class RAVLIN_EXPORT xvo_Image : public RavlinObject {
public:
    void CreateWidget(RavlinObject* owner) override;
    void DestroyWidget() override;
    void CreateDone() override;
    void ReferenceDestroyed(RavlinObject* source) override;
    bool GetAttr(std::intptr_t& value, std::uint32_t attribute, t_AttrCursor& cursor) override;
    bool SetAttr(std::uint32_t attribute, t_AttrCursor& cursor) override;
    t_SMetaType* SMetaType() override;
    static t_SMetaType* SMetaType_xvo_Image();

    /// The image, or null.
    QImage* Image() const { return i_image; }
    int Width() const { return i_width; }
    int Height() const { return i_height; }
    int Depth() const { return i_depth; }
    /// Negative sizes become 0. Two non-zero sizes scale the picture smoothly; otherwise the image is
    /// made again empty.
    void Resize(int width, int height);
    /// Only 1 to 32; the picture is converted.
    void SetDepth(int depth);
    /// Null or a live colour map; the map is referenced.
    void SetColorMap(void* handle);
    /// A file that cannot be read leaves the image as it was.
    void Load(const char* fileName);

private:
    void Synchronise();
    void BuildFromBits();
    void SetBits(void* bits);
    bool SetImageAttr(std::uint32_t attribute, t_AttrCursor& cursor);
    bool GetImageAttr(std::intptr_t& value, std::uint32_t attribute);

    QImage* i_image = nullptr; // the bound widget; owned unless the keep flag is set
    int i_width = 0;
    int i_height = 0;
    int i_depth = 1;
    void* i_bits = nullptr;    // the application's, not owned
    bool i_keep = false;
    xvo_ColorMap* i_colorMap = nullptr; // referenced
};
