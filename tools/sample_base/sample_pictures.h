#pragma once
// The pictures of the sample base folder, drawn here so that no picture file
// has to be shipped: plain labelled cards (a name on a coloured background),
// no drawing of any real miniature.

#include <string>

#include <wx/string.h>

// Model types as the model file stores them (1 aircraft, 2 ZEK, 3 infantry,
// 4 vehicle); any other value is drawn as a ZEK.
//
// The placeholder the designer shows for a model without a picture of its own,
// as JPEG bytes: the type's name and "NO PICTURE" on the type's colour.
std::string PlaceholderPictureBytes(int modelType);

// A sample model's own picture, as JPEG bytes: the model's name large, with its
// type below, on the type's colour in a lighter shade than the placeholder.
std::string ModelPictureBytes(const wxString& modelName, int modelType);

// A program's window icon in the Windows icon format (32 x 32): the letters on a
// coloured rounded square. red, green and blue are 0..255.
std::string ProgramIconBytes(const wxString& letters, int red, int green, int blue);

// The side of the square model pictures, in pixels: they show whole, unscaled,
// in the designer's picture panel (248 pixels square, of which the page shows
// a little less).
constexpr int SAMPLE_PICTURE_SIZE = 224;
constexpr int SAMPLE_ICON_SIZE = 32;
