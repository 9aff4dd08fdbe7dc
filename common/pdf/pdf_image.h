#pragma once
// Pictures for the PDF document: PNG and JPEG files decoded into cairo surfaces.

#include <wx/string.h>

typedef struct _cairo_surface cairo_surface_t;

// The picture in the file as a cairo image surface, or null when the file is
// missing, neither PNG nor JPEG (judged by its first bytes, not its name) or
// cannot be decoded. A JPEG keeps its original bytes attached so that the PDF
// embeds it as it is. The caller destroys the surface.
cairo_surface_t* LoadPdfImage(const wxString& path);
