#include "pdf/pdf_fonts.h"

#include <cairo-ft.h>
#include <cairo.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include "io/data_stream.h"

const char* const kPdfFallbackRegularFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* const kPdfFallbackBoldFont = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

namespace {

// cairo may keep a face in its caches after the document is gone and frees the
// FreeType face only then, so the library they come from lives as long as the process.
FT_Library FreeTypeLibrary()
{
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0)
            made = nullptr;
        return made;
    }();
    return library;
}

cairo_user_data_key_t ftFaceKey;

void DoneFace(void* face)
{
    FT_Done_Face(static_cast<FT_Face>(face));
}

// A cairo face of its own FreeType face for the file, or null when FreeType cannot
// read it. Each face gets its own FreeType face: cairo shares one font face per
// FreeType face, and the synthetic bold setting must not reach the regular one.
cairo_font_face_t* LoadFace(const wxString& path, bool embolden)
{
    FT_Library library = FreeTypeLibrary();
    // The font engine opens the file itself: a named pipe would keep it waiting.
    if (!library || !IsRegularFile(path))
        return nullptr;
    FT_Face ftFace = nullptr;
    if (FT_New_Face(library, path.fn_str(), 0, &ftFace) != 0 || !ftFace)
        return nullptr;
    if (!FT_IS_SCALABLE(ftFace)) {
        FT_Done_Face(ftFace);
        return nullptr;
    }
    FT_Select_Charmap(ftFace, FT_ENCODING_UNICODE);
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ftFace, 0);
    if (cairo_font_face_status(face) != CAIRO_STATUS_SUCCESS ||
        cairo_font_face_set_user_data(face, &ftFaceKey, ftFace, DoneFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        FT_Done_Face(ftFace);
        return nullptr;
    }
    if (embolden)
        cairo_ft_font_face_set_synthesize(face, CAIRO_FT_SYNTHESIZE_BOLD);
    return face;
}

// The last resort when not even the stand-in file can be read.
cairo_font_face_t* ToyFace(bool bold)
{
    return cairo_toy_font_face_create("sans", CAIRO_FONT_SLANT_NORMAL,
                                      bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
}

bool StyleIsBold(const wxString& style)
{
    return style.Upper().Find('B') != wxNOT_FOUND;
}

}  // namespace

PdfFontSet::~PdfFontSet()
{
    auto release = [](Entry& entry) {
        if (entry.face)
            cairo_font_face_destroy(entry.face);
        if (entry.emboldened)
            cairo_font_face_destroy(entry.emboldened);
    };
    for (auto& item : entries_)
        release(item.second);
    for (auto& item : fallbacks_)
        release(item.second);
}

wxString PdfFontSet::Key(const wxString& family, bool bold)
{
    return family.Lower() + (bold ? "|B" : "|");
}

bool PdfFontSet::Add(const wxString& family, const wxString& style, const wxString& file, const wxString& standIn)
{
    const bool bold = StyleIsBold(style);
    const wxString key = Key(family, bold);
    if (entries_.count(key))
        return true;
    Entry entry;
    entry.boldFile = bold || family.Lower().Find("bold") != wxNOT_FOUND;
    entry.path = file;
    entry.face = LoadFace(file, false);
    const bool loaded = entry.face != nullptr;
    if (!loaded && !standIn.empty()) {
        entry.path = standIn;
        entry.face = LoadFace(standIn, false);
    }
    if (!entry.face) {
        entry.path = entry.boldFile ? kPdfFallbackBoldFont : kPdfFallbackRegularFont;
        entry.face = LoadFace(entry.path, false);
    }
    if (!entry.face) {
        entry.path.clear();
        entry.face = ToyFace(entry.boldFile);
    }
    entries_.emplace(key, entry);
    return loaded;
}

bool PdfFontSet::Has(const wxString& family) const
{
    return entries_.count(Key(family, false)) || entries_.count(Key(family, true));
}

PdfFontSet::Entry* PdfFontSet::Find(const wxString& family, bool bold)
{
    const auto it = entries_.find(Key(family, bold));
    return it == entries_.end() ? nullptr : &it->second;
}

cairo_font_face_t* PdfFontSet::Emboldened(Entry& entry)
{
    if (!entry.emboldened) {
        entry.emboldened = LoadFace(entry.path, true);
        if (!entry.emboldened)
            entry.emboldened = ToyFace(true);
    }
    return entry.emboldened;
}

PdfFontSet::Entry& PdfFontSet::Fallback(bool bold)
{
    Entry& entry = fallbacks_[bold];
    if (!entry.face) {
        entry.boldFile = bold;
        entry.path = bold ? kPdfFallbackBoldFont : kPdfFallbackRegularFont;
        entry.face = LoadFace(entry.path, false);
        if (!entry.face) {
            entry.path.clear();
            entry.face = ToyFace(bold);
        }
    }
    return entry;
}

cairo_font_face_t* PdfFontSet::Face(const wxString& family, bool bold)
{
    if (bold) {
        if (Entry* own = Find(family, true))
            return own->face;
        if (Entry* regular = Find(family, false))
            return Emboldened(*regular);
        return Fallback(true).face;
    }
    if (Entry* own = Find(family, false))
        return own->face;
    if (Entry* boldOnly = Find(family, true))
        return boldOnly->face;
    return Fallback(false).face;
}
