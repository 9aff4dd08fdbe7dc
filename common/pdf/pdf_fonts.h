#pragma once
// The font families of one PDF document: TrueType files loaded through FreeType
// and handed to cairo, with DejaVu Sans standing in for a file that cannot be read.

#include <map>

#include <wx/string.h>

typedef struct _cairo_font_face cairo_font_face_t;

// The stand-ins for a font file that is missing or unreadable.
extern const char* const kPdfFallbackRegularFont;
extern const char* const kPdfFallbackBoldFont;

class PdfFontSet {
public:
    PdfFontSet() = default;
    ~PdfFontSet();
    PdfFontSet(const PdfFontSet&) = delete;
    PdfFontSet& operator=(const PdfFontSet&) = delete;

    // Registers a family in a style ("" regular, "B" bold; other letters are
    // ignored) from a TrueType file. True when that file was loaded; false when a
    // stand-in took its place (DejaVu Sans Bold for a family whose name contains
    // "Bold" or for style "B", else DejaVu Sans). The family is usable either way.
    // Families match without regard to case; a second registration of the same
    // family and style keeps the first. A standIn file, when given, is tried
    // before those.
    bool Add(const wxString& family, const wxString& style, const wxString& file,
             const wxString& standIn = wxString());

    bool Has(const wxString& family) const;

    // The face that draws family in the given weight; never null. Bold asked of a
    // family registered only as regular is the regular file emboldened by cairo,
    // so measuring and drawing agree. An unknown family draws in DejaVu Sans.
    cairo_font_face_t* Face(const wxString& family, bool bold);

private:
    struct Entry {
        wxString path;                       // the file in use (perhaps a stand-in); empty: none usable
        bool boldFile = false;               // the file is a bold design itself
        cairo_font_face_t* face = nullptr;   // as designed
        cairo_font_face_t* emboldened = nullptr;  // the same file, synthetic bold; made on demand
    };

    static wxString Key(const wxString& family, bool bold);
    Entry* Find(const wxString& family, bool bold);
    cairo_font_face_t* Emboldened(Entry& entry);
    Entry& Fallback(bool bold);

    std::map<wxString, Entry> entries_;
    std::map<bool, Entry> fallbacks_;
};
