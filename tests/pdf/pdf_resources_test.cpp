// Font files, pictures and the saved file: missing or broken inputs never stop a
// document, and a file that cannot be written is reported.
#include <cstdio>

#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/image.h>

#include "pdf/pdf_document.h"
#include "pdf/pdf_fonts.h"
#include "named_pipe.h"
#include "pdf_test_tools.h"
#include "temp_base_folder.h"

namespace {

// Reads the whole file in binary. A file that cannot be opened yields an empty string.
std::string FileBytes(const wxString& path)
{
    std::string bytes;
    FILE* f = std::fopen(path.fn_str(), "rb");
    if (!f)
        return bytes;
    char buffer[4096];
    // Reading stops once fread returns 0, at end of file or on an error.
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
        bytes.append(buffer, n);
    std::fclose(f);
    return bytes;
}

// The font's name without the subset tag ("ABCDEF+DejaVuSans" gives "DejaVuSans").
std::string BaseName(const std::string& name)
{
    // A name without a '+' is returned unchanged.
    const std::size_t plus = name.find('+');
    return plus == std::string::npos ? name : name.substr(plus + 1);
}

// Matching is on the name after the subset tag, so the random prefix of a subset font does not
// matter.
bool HasFont(const std::vector<FontRow>& fonts, const std::string& name)
{
    for (const FontRow& f : fonts)
        if (BaseName(f.name) == name)
            return true;
    return false;
}

TEST(PdfFonts, UnusableFontFilesFallBackToDejaVu)
{
    struct Case {
        const char* family;
        const char* file;  // below the base folder
        bool loaded;
        const char* embedded;  // a name the embedded font carries
    };
    // The three TT files are never written into the base folder, so they are missing. garbage.ttf
    // holds text, "data/fonts" is a folder, and only serif.ttf is a real font. The expected
    // fallback follows the family name, so both Bold families expect DejaVuSans-Bold.
    const Case cases[] = {
        {"Square 721 BT", "data/fonts/TT0246M.TTF", false, "DejaVuSans"},
        {"Square 721 Bold BT", "data/fonts/TT0247M.TTF", false, "DejaVuSans-Bold"},
        {"Square 721 Bold Extended BT", "data/fonts/TT0251M.TTF", false, "DejaVuSans-Bold"},
        {"Square 721 BT", "data/fonts/garbage.ttf", false, "DejaVuSans"},
        {"Square 721 BT", "data/fonts", false, "DejaVuSans"},
        {"Square 721 BT", "data/fonts/serif.ttf", true, "DejaVuSerif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + c.file);
        TempBaseFolder base;
        // Each case gets a new base folder, so the files are written again every time.
        base.Write("data/fonts/garbage.ttf", "this is not a font file");
        base.Write("data/fonts/serif.ttf", FileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
        PdfDocument pdf(4.0, 2.625);
        EXPECT_EQ(pdf.AddFont(c.family, "", c.file), c.loaded);
        pdf.AddPage();
        // SetFont succeeds even when AddFont returned false, because the family is still
        // registered with a fallback font.
        EXPECT_TRUE(pdf.SetFont(c.family, "", 8));
        EXPECT_GT(pdf.GetStringWidth("MEASURED"), 0.0);
        pdf.SetXY(0.5, 0.5);
        pdf.Cell(2.0, 0.2, wxString::FromUTF8("MEASURED Ünïcødé"));
        ASSERT_TRUE(pdf.SaveAsFile("font.pdf"));
        const std::vector<FontRow> fonts = ListFonts("font.pdf");
        // Only one family and style draw text, so exactly one font row is expected.
        ASSERT_EQ(fonts.size(), 1u);
        EXPECT_TRUE(fonts[0].embedded);
        EXPECT_TRUE(HasFont(fonts, c.embedded)) << fonts[0].name;
        const ToolResult text = RunTool(ToolOn("pdftotext", "font.pdf") + " -");
        // The search compares raw UTF-8 bytes against the UTF-8 literal.
        EXPECT_NE(text.output.find("MEASURED Ünïcødé"), std::string::npos) << text.output;
    }
}

TEST(PdfFonts, NamedPipeInPlaceOfAFontFallsBackWithoutWaiting)
{
    TempBaseFolder base;
    // The pipe is created at the full path under the base folder, while AddFont is given the same
    // file's path relative to the base folder.
    NamedPipeGuard pipe(base.File("data/fonts/TT0246M.TTF"));
    ASSERT_TRUE(pipe.Created());
    PdfDocument pdf(4.0, 2.625);
    EXPECT_FALSE(pdf.AddFont("Square 721 BT", "", "data/fonts/TT0246M.TTF"));
    // Opening a named pipe for reading blocks until a writer appears, so a font loader that opened
    // it could hang. ReaderWaited is checked to prove that never happened.
    EXPECT_FALSE(pipe.ReaderWaited()) << "the font engine opened the pipe and waited for a writer";
    pdf.AddPage();
    EXPECT_TRUE(pdf.SetFont("Square 721 BT", "", 8));
    EXPECT_GT(pdf.GetStringWidth("MEASURED"), 0.0);
}

// A stand-in of the caller's choosing takes the place of a missing file before
// DejaVu Sans does; a file that loads still wins, and an unusable stand-in
// falls back as before.
TEST(PdfFonts, AStandInIsTriedBeforeDejaVuSans)
{
    const char* condensed = "/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf";
    // The cases cover: a missing file with a loadable fourth argument, so the condensed font is
    // embedded; a loadable file, which wins over that argument; and both missing, which ends at
    // DejaVuSans.
    const struct {
        const char* file;
        const char* standIn;
        bool loaded;
        const char* embedded;
    } cases[] = {
        {"data/fonts/missing.ttf", condensed, false, "DejaVuSansCondensed"},
        {"data/fonts/serif.ttf", condensed, true, "DejaVuSerif"},
        {"data/fonts/missing.ttf", "data/fonts/also-missing.ttf", false, "DejaVuSans"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " " + c.standIn);
        TempBaseFolder base;
        base.Write("data/fonts/serif.ttf", FileBytes("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"));
        PdfDocument pdf(4.0, 2.625);
        // The fourth argument is the file tried when the third cannot be loaded.
        EXPECT_EQ(pdf.AddFont("Square 721 BT", "", c.file, c.standIn), c.loaded);
        pdf.AddPage();
        pdf.SetFont("Square 721 BT", "", 8);
        pdf.SetXY(0.5, 0.5);
        pdf.Cell(2.0, 0.2, "MEASURED");
        ASSERT_TRUE(pdf.SaveAsFile("font.pdf"));
        const std::vector<FontRow> fonts = ListFonts("font.pdf");
        ASSERT_EQ(fonts.size(), 1u);
        EXPECT_TRUE(HasFont(fonts, c.embedded)) << fonts[0].name;
    }
}

TEST(PdfFonts, BoldOfARegularFamilyIsEmboldenedAndBoldFilesWin)
{
    TempBaseFolder base;
    PdfDocument pdf(4.0, 2.625);
    RegisterCardFonts(pdf);
    // A family with a bold file of its own draws "B" from that file.
    pdf.AddFont("Serif", "", "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf");
    pdf.AddFont("Serif", "B", "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf");
    pdf.AddPage();
    pdf.SetAutoPageBreak(false, 0);
    // The lower-case spelling names the same family, so it adds no font of its own.
    const char* const families[] = {"Square 721 BT", "square 721 bt", "Serif"};
    for (const char* family : families)
        for (const char* style : {"", "B"}) {
            pdf.SetFont(family, style, 8);
            pdf.Cell(0.5, 0.2, "Ab");
        }
    ASSERT_TRUE(pdf.SaveAsFile("bold.pdf"));
    const auto fonts = ListFonts("bold.pdf");
    // DejaVu Sans, DejaVu Sans emboldened (not a file of its own), DejaVu Serif,
    // DejaVu Serif Bold: family names match without regard to case.
    EXPECT_EQ(fonts.size(), 4u);
    EXPECT_TRUE(HasFont(fonts, "DejaVuSerif-Bold"));
    // The regular family's "B" style does not load the DejaVu Sans bold file.
    EXPECT_FALSE(HasFont(fonts, "DejaVuSans-Bold"));
    for (const FontRow& f : fonts)
        EXPECT_TRUE(f.embedded) << f.name;
    // Unknown families are reported but still draw.
    EXPECT_FALSE(pdf.SetFont("Nowhere", "B", 8));
    // Even after SetFont fails, a font is still set, so measuring returns a positive width.
    EXPECT_GT(pdf.GetStringWidth("Ab"), 0.0);
}

// Builds the fixture pictures in its base folder: a 40 x 20 half-transparent PNG, a 30 x 60 JPEG,
// and broken copies of both. Members are constructed before the constructor body runs, so base
// already exists when the files are written.
class PdfImages : public ::testing::Test {
protected:
    PdfImages()
    {
        cairo_surface_t* png = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 40, 20);
        cairo_t* cr = cairo_create(png);
        cairo_set_source_rgba(cr, 0.2, 0.4, 0.6, 0.5);
        cairo_paint(cr);
        cairo_destroy(cr);
        cairo_surface_write_to_png(png, base.File("data/picture.png").fn_str());
        cairo_surface_destroy(png);

        // The check keeps the JPEG handler from being added a second time when the fixture is
        // built again for another test.
        if (!wxImage::FindHandler(wxBITMAP_TYPE_JPEG))
            wxImage::AddHandler(new wxJPEGHandler);
        wxImage jpeg(30, 60);
        jpeg.SetRGB(wxRect(0, 0, 30, 60), 200, 100, 50);
        jpeg.SaveFile(base.File("data/photo.jpg"), wxBITMAP_TYPE_JPEG);

        const std::string pngBytes = FileBytes(base.File("data/picture.png"));
        // The PNG keeps half its bytes and the JPEG only its first 40 bytes, so neither decodes.
        base.Write("data/truncated.png", pngBytes.substr(0, pngBytes.size() / 2));
        const std::string jpegBytes = FileBytes(base.File("data/photo.jpg"));
        base.Write("data/truncated.jpg", jpegBytes.substr(0, 40));
        base.Write("data/text.png", "not a picture");
        base.Write("data/empty.png", "");
    }

    TempBaseFolder base;
};

TEST_F(PdfImages, PngAndJpegAreScaledIntoTheirBoxAndBrokenOnesLeftOut)
{
    PdfDocument pdf(4.0, 2.625);
    pdf.SetAutoPageBreak(false, 0);
    pdf.AddPage();
    struct Case {
        const char* file;
        double w, h;
        bool placed;
        double placedW, placedH;
    };
    // A zero width or height is derived from the picture's proportions. The JPEG is 30 x 60 (1:2),
    // so w = 1 gives h = 2, and h = 1 gives w = 0.5. When both are given, as for the PNG, they are
    // used as they stand. CardBackground.png is never written, and a negative width is refused.
    const Case cases[] = {
        {"data/picture.png", 4.0, 2.65, true, 4.0, 2.65},
        {"data/photo.jpg", 1.0, 0, true, 1.0, 2.0},  // height from the proportions
        {"data/photo.jpg", 0, 1.0, true, 0.5, 1.0},
        {"data/background/CardBackground.png", 4.0, 2.65, false, 0, 0},
        {"data/truncated.png", 1.0, 1.0, false, 0, 0},
        {"data/truncated.jpg", 1.0, 1.0, false, 0, 0},
        {"data/text.png", 1.0, 1.0, false, 0, 0},
        {"data/empty.png", 1.0, 1.0, false, 0, 0},
        {"data", 1.0, 1.0, false, 0, 0},
        {"data/picture.png", -1.0, 1.0, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // ClearRecord leaves only this call's operation in the record, so a refused picture must
        // record nothing.
        pdf.ClearRecord();
        EXPECT_EQ(pdf.Image(c.file, 0.1, 0.2, c.w, c.h), c.placed);
        ASSERT_EQ(pdf.Recorded().size(), c.placed ? 1u : 0u);
        if (c.placed) {
            const PdfDrawOp& op = pdf.Recorded()[0];
            EXPECT_EQ(op.kind, PdfDrawOp::Kind::Image);
            EXPECT_DOUBLE_EQ(op.x, 0.1);
            EXPECT_DOUBLE_EQ(op.y, 0.2);
            EXPECT_DOUBLE_EQ(op.w, c.placedW);
            EXPECT_DOUBLE_EQ(op.h, c.placedH);
        }
    }
    // Pictures that were refused leave no trace, so the file must still pass qpdf --check.
    ASSERT_TRUE(pdf.SaveAsFile("images.pdf"));
    const ToolResult check = RunTool(ToolOn("qpdf --check", "images.pdf"));
    EXPECT_EQ(check.status, 0) << check.output;
    // The JPEG goes in as it is (DCT), the PNG as pixels.
    const ToolResult list = RunTool(ToolOn("pdfimages -list", "images.pdf"));
    EXPECT_NE(list.output.find("jpeg"), std::string::npos) << list.output;
    // The pdfimages -list output must show both pixel sizes, 40 x 20 and 30 x 60, in its width and
    // height columns.
    EXPECT_NE(list.output.find("    40    20"), std::string::npos) << list.output;
    EXPECT_NE(list.output.find("    30    60"), std::string::npos) << list.output;
}

TEST(PdfSave, UnwritableTargetsAreReportedAndLeaveNothingBehind)
{
    TempBaseFolder base;
    MakeFolders(base.File("pdf/forces/Existing.pdf"));  // a folder where the file should go
    PdfDocument pdf(8.0, 10.5);
    pdf.AddPage();
    pdf.Cell(1, 0.2, "kept");
    // The three targets are a missing parent folder, a path that is a folder, and an empty name.
    for (const char* target : {"missing/folder/force.pdf", "pdf/forces/Existing.pdf", ""}) {
        SCOPED_TRACE(target);
        EXPECT_FALSE(pdf.SaveAsFile(target));
    }
    wxArrayString left;
    wxDir::GetAllFiles(base.File("pdf"), &left);
    // No partial or temporary file may remain anywhere under pdf.
    EXPECT_TRUE(left.empty());
    // The document itself is unharmed: a good target still gets it.
    EXPECT_TRUE(pdf.SaveAsFile("pdf/forces/Force.pdf"));
    EXPECT_EQ(RunTool(ToolOn("qpdf --check", "pdf/forces/Force.pdf")).status, 0);
}

TEST(PdfSave, ReplacesAnExistingFile)
{
    TempBaseFolder base;
    base.Write("pdf/models/Card.pdf", "old contents");
    PdfDocument pdf(4.0, 2.625);
    pdf.AddPage();
    ASSERT_TRUE(pdf.SaveAsFile("pdf/models/Card.pdf"));
    // rfind with position 0 is a starts-with test: the file must begin with the PDF header, not
    // with the old contents.
    EXPECT_EQ(FileBytes("pdf/models/Card.pdf").rfind("%PDF-", 0), 0u);
}

}  // namespace
