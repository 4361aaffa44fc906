/*
 * Loads GDI+ on first use, binds the flat-API entry points it needs, and decodes PNG resources of
 * the executable through it. FromResource looks a name up in a map held by the Gdiplus singleton;
 * the first request copies the resource into an HGLOBAL stream, decodes it into a GDI+ bitmap and
 * stores the result, or a null entry on failure. Each PngPicture keeps its stream and image until
 * the singleton is destroyed, and Draw makes a GDI+ graphics object on the given DC for one call.
 */
#include "ui/win32/png_picture.h"

#include <objbase.h>

#include <cstring>
#include <map>
#include <memory>

#include "win32/handles.h"
#include "win32/proc_address.h"
#include "win32/wide.h"

namespace rotapix::ui::win32 {

struct GdiplusGraphics;

// The flat API of gdiplus.dll, as far as we use it.
struct GdiplusApi {
    using Status = int;
    static constexpr Status kOk = 0;
    static constexpr int kHighQualityBicubic = 7;

    Status(WINAPI* createBitmapFromStream)(IStream*, GdiplusImage**) = nullptr;
    Status(WINAPI* getImageWidth)(GdiplusImage*, UINT*) = nullptr;
    Status(WINAPI* getImageHeight)(GdiplusImage*, UINT*) = nullptr;
    Status(WINAPI* disposeImage)(GdiplusImage*) = nullptr;
    Status(WINAPI* createFromHdc)(HDC, GdiplusGraphics**) = nullptr;
    Status(WINAPI* setInterpolationMode)(GdiplusGraphics*, int) = nullptr;
    Status(WINAPI* drawImageRectI)(GdiplusGraphics*, GdiplusImage*, INT, INT, INT, INT) = nullptr;
    Status(WINAPI* deleteGraphics)(GdiplusGraphics*) = nullptr;
};

namespace {

using Status = GdiplusApi::Status;

// Passed to GdiplusStartup as its input structure: version 1, no debug callback, background thread
// and external codecs left on.
struct StartupInput {
    UINT32 version = 1;
    void* debugCallback = nullptr;
    BOOL suppressBackgroundThread = FALSE;
    BOOL suppressExternalCodecs = FALSE;
};

// The loaded library, started once and shut down at the end of the program
// after the pictures it decoded.
class Gdiplus {
public:
    static Gdiplus& Get() {
        static Gdiplus library;
        return library;
    }
    ~Gdiplus() {
        // Pictures go first: their destructors call disposeImage, which needs GDI+ still started
        // and loaded, while plain member destruction would release module_ before pictures.
        pictures.clear();
        // A zero token means startup never succeeded, so there is nothing to shut down.
        if (token_) shutdown_(token_);
    }
    Gdiplus(const Gdiplus&) = delete;
    Gdiplus& operator=(const Gdiplus&) = delete;

    bool Ready() const { return token_ != 0; }

    GdiplusApi api;
    std::map<std::string, std::unique_ptr<PngPicture>> pictures;  // null: tried and failed

private:
    Gdiplus() : module_(::LoadLibraryW(L"gdiplus.dll")) {
        if (!module_) return;
        // A local, since the startup entry is used only here.
        Status(WINAPI * startup)(ULONG_PTR*, const StartupInput*, void*) = nullptr;
        // The && chain stops at the first missing export, leaving later entries null.
        const bool complete =
            Bind(startup, "GdiplusStartup") && Bind(shutdown_, "GdiplusShutdown") &&
            Bind(api.createBitmapFromStream, "GdipCreateBitmapFromStream") &&
            Bind(api.getImageWidth, "GdipGetImageWidth") && Bind(api.getImageHeight, "GdipGetImageHeight") &&
            Bind(api.disposeImage, "GdipDisposeImage") && Bind(api.createFromHdc, "GdipCreateFromHDC") &&
            Bind(api.setInterpolationMode, "GdipSetInterpolationMode") &&
            Bind(api.drawImageRectI, "GdipDrawImageRectI") && Bind(api.deleteGraphics, "GdipDeleteGraphics");
        const StartupInput input;
        // complete is tested first so startup, which may be null, is called only when every entry
        // bound; any failure leaves token_ 0, Ready() false, and FromResource returning null for
        // every name.
        if (!complete || startup(&token_, &input, nullptr) != GdiplusApi::kOk) token_ = 0;
    }

    template <class Entry>
    bool Bind(Entry& entry, const char* name) {
        entry = rotapix::win32::ProcAddress<Entry>(module_.get(), name);
        return entry != nullptr;
    }

    rotapix::win32::UniqueModule module_;
    ULONG_PTR token_ = 0;
    void(WINAPI* shutdown_)(ULONG_PTR) = nullptr;
};

// A stream over a copy of the resource, which it owns.
IStream* ResourceStream(const std::string& name) {
    // Resources are looked up in the executable itself.
    HMODULE module = ::GetModuleHandleW(nullptr);
    HRSRC info = ::FindResourceW(module, rotapix::win32::Wide(name).c_str(), L"PNG");
    HGLOBAL loaded = info ? ::LoadResource(module, info) : nullptr;
    const void* bytes = loaded ? ::LockResource(loaded) : nullptr;
    const DWORD size = info ? ::SizeofResource(module, info) : 0;
    if (!bytes || size == 0) return nullptr;
    // The bytes are copied into movable global memory because CreateStreamOnHGlobal takes an
    // HGLOBAL.
    HGLOBAL copy = ::GlobalAlloc(GMEM_MOVEABLE, size);
    void* target = copy ? ::GlobalLock(copy) : nullptr;
    if (!target) {
        if (copy) ::GlobalFree(copy);
        return nullptr;
    }
    std::memcpy(target, bytes, size);
    ::GlobalUnlock(copy);
    IStream* stream = nullptr;
    // With TRUE the stream frees copy when it is released; only when no stream is made does this
    // function free it.
    if (FAILED(::CreateStreamOnHGlobal(copy, TRUE, &stream))) {
        ::GlobalFree(copy);
        return nullptr;
    }
    return stream;
}

std::unique_ptr<PngPicture> Decode(const GdiplusApi& api, const std::string& name) {
    IStream* stream = ResourceStream(name);
    if (!stream) return nullptr;
    GdiplusImage* image = nullptr;
    if (api.createBitmapFromStream(stream, &image) != GdiplusApi::kOk || !image) {
        // Releasing the stream also frees its copy of the resource.
        stream->Release();
        return nullptr;
    }
    return std::make_unique<PngPicture>(api, stream, image);
}

}  // namespace

const PngPicture* PngPicture::FromResource(const std::string& name) {
    Gdiplus& gdiplus = Gdiplus::Get();
    if (!gdiplus.Ready()) return nullptr;
    auto found = gdiplus.pictures.find(name);
    // A failed decode is stored as null, so a missing or broken resource is looked up only once
    // and later calls return null at once.
    if (found == gdiplus.pictures.end()) found = gdiplus.pictures.emplace(name, Decode(gdiplus.api, name)).first;
    return found->second.get();
}

PngPicture::PngPicture(const GdiplusApi& api, IStream* stream, GdiplusImage* image)
    : api_(api), stream_(stream), image_(image) {
    // If either query fails that size stays 0.
    UINT width = 0, height = 0;
    api_.getImageWidth(image_, &width);
    api_.getImageHeight(image_, &height);
    width_ = static_cast<int>(width);
    height_ = static_cast<int>(height);
}

PngPicture::~PngPicture() {
    api_.disposeImage(image_);
    stream_->Release();
}

void PngPicture::Draw(HDC dc, const RECT& box) const {
    GdiplusGraphics* graphics = nullptr;
    // If no graphics object can be made for the DC, nothing is drawn.
    if (api_.createFromHdc(dc, &graphics) != GdiplusApi::kOk || !graphics) return;
    const int width = box.right - box.left, height = box.bottom - box.top;
    // The interpolation mode is set only when the box differs from the natural size; at its own
    // size the default mode is left.
    if (width != width_ || height != height_) api_.setInterpolationMode(graphics, GdiplusApi::kHighQualityBicubic);
    api_.drawImageRectI(graphics, image_, box.left, box.top, width, height);
    api_.deleteGraphics(graphics);
}

}  // namespace rotapix::ui::win32
