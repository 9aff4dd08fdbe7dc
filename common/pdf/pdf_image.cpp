/*
 * Decodes a picture file into a cairo image surface for the PDF document, and picks the decoder
 * from the file's first bytes. PNG bytes reach cairo through a read callback over the buffer in
 * memory. JPEG bytes are decoded by the toolkit's handler and copied pixel by pixel into an RGB24
 * surface, which also keeps the file's bytes so the PDF can embed them as they are. Any failure
 * returns null.
 */
#include "pdf/pdf_image.h"

#include <cstdint>
#include <cstring>
#include <string>

#include <cairo.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>

#include "io/data_stream.h"

namespace {

// Read cursor for cairo's PNG stream: pos counts the bytes already handed out and never passes the
// buffer's size.
struct PngSource {
    const std::string* bytes;
    std::size_t pos;
};

cairo_status_t ReadPng(void* closure, unsigned char* data, unsigned int length)
{
    auto* source = static_cast<PngSource*>(closure);
    // A short tail fails instead of giving a partial copy: with 100 bytes and pos 96, a request
    // for 8 finds only 4 left.
    if (source->bytes->size() - source->pos < length)
        return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, source->bytes->data() + source->pos, length);
    source->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

cairo_surface_t* DecodePng(const std::string& bytes)
{
    PngSource source{&bytes, 0};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(ReadPng, &source);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return surface;
}

void FreeBytes(void* data)
{
    delete static_cast<std::string*>(data);
}

cairo_surface_t* DecodeJpeg(const std::string& bytes)
{
    wxImage image;
    {
        // A broken picture is left out quietly: the handler runs without its
        // messages, and the toolkit's log would otherwise show a box.
        wxLogNull quiet;
        wxJPEGHandler handler;
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        if (!handler.LoadFile(&image, stream, false) || !image.IsOk())
            return nullptr;
    }
    const int width = image.GetWidth();
    const int height = image.GetHeight();
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    // cairo must settle pending drawing before its pixels are written directly, and mark_dirty
    // afterwards tells it they changed.
    cairo_surface_flush(surface);
    const unsigned char* rgb = image.GetData();
    unsigned char* rows = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    // Each surface pixel is one 32-bit word with red, green and blue in its low three bytes, so
    // (10, 20, 30) becomes 0xFF0A141E. Rows start every stride bytes, which can be more than width
    // times four, while the toolkit's data is packed at three bytes a pixel.
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(rows + static_cast<std::size_t>(y) * stride);
        for (int x = 0; x < width; ++x, rgb += 3)
            row[x] = 0xFF000000u | (std::uint32_t(rgb[0]) << 16) | (std::uint32_t(rgb[1]) << 8) | rgb[2];
    }
    cairo_surface_mark_dirty(surface);
    // Once attached, the surface owns this copy and frees it through FreeBytes. If attaching
    // fails, the copy is deleted here and the surface is returned without it.
    auto* copy = new std::string(bytes);
    if (cairo_surface_set_mime_data(surface, CAIRO_MIME_TYPE_JPEG,
                                    reinterpret_cast<const unsigned char*>(copy->data()), copy->size(),
                                    FreeBytes, copy) != CAIRO_STATUS_SUCCESS)
        delete copy;
    return surface;
}

}  // namespace

cairo_surface_t* LoadPdfImage(const wxString& path)
{
    std::string bytes;
    if (!ReadWholeFile(path, bytes))
        return nullptr;
    static const char pngSignature[] = "\x89PNG\r\n\x1a\n";
    if (bytes.compare(0, 8, pngSignature, 8) == 0)
        return DecodePng(bytes);
    if (bytes.size() >= 3 && static_cast<unsigned char>(bytes[0]) == 0xFF &&
        static_cast<unsigned char>(bytes[1]) == 0xD8 && static_cast<unsigned char>(bytes[2]) == 0xFF)
        return DecodeJpeg(bytes);
    return nullptr;
}
