#pragma once

#include <windows.h>

#include <string>

struct IStream;

namespace rotapix::ui::win32 {

struct GdiplusApi;
struct GdiplusImage;

// A PNG resource of the executable (type "PNG"), decoded with GDI+. GDI+ is
// loaded at run time: every system from XP on has it, and without it the
// callers draw something of their own instead.
class PngPicture {
public:
    // Decoded once per name and kept for the life of the program; null when
    // there is no such resource, it does not decode, or GDI+ is missing.
    static const PngPicture* FromResource(const std::string& name);

    PngPicture(const GdiplusApi& api, IStream* stream, GdiplusImage* image);
    ~PngPicture();
    PngPicture(const PngPicture&) = delete;
    PngPicture& operator=(const PngPicture&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Drawn scaled into the rectangle, with its alpha channel.
    void Draw(HDC dc, const RECT& box) const;

private:
    const GdiplusApi& api_;
    IStream* stream_;  // GDI+ reads from it for as long as the image lives
    GdiplusImage* image_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace rotapix::ui::win32
