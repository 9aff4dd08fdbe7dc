/*
 * Tests writing a design card to a PDF under the base folder and printing it through a temporary
 * PDF opened in a viewer. The fixture points the design at a temporary base folder and counts
 * overwrite questions through the confirm callback. It also catches every launch with a hook, so
 * no real viewer starts. In the export tests, a failing batch export returns false without a box,
 * while an interactive one shows a message box. The print tests cover the outcomes PrintDesignCard
 * returns and the box shown for each.
 */
#include <sys/stat.h>

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/msgdlg.h>

#include "design_fixture.h"
#include "files/card_export.h"
#include "files/design_card.h"
#include "files/model_file_names.h"
#include "io/data_stream.h"
#include "io/temp_pdfs.h"
#include "temp_base_folder.h"
#include "ui/platform_launch.h"

namespace {

struct ExportTest : ::testing::Test {
    TempBaseFolder base;
    DesignFixture d;
    SAEntryList fitted;
    SAEntryList cardSAs;
    // The printer draws on the two SA lists above, which start empty here.
    DesignCardPrinter printer{fitted, cardSAs};
    int questions = 0;
    bool answer = true;
    std::vector<wxString> opened;
    bool viewerWorks = true;
    // Catches every launch; any launch other than a PDF viewer fails the test, and viewerWorks
    // decides whether the open succeeds.
    ScopedLaunchHook hook{[this](LaunchKind kind, const wxString& target) {
        EXPECT_EQ(kind, LaunchKind::PdfViewer);
        opened.push_back(target);
        return viewerWorks;
    }};

    ExportTest() { d.state.SetBaseFolder(base.Path()); }

    // Each overwrite question increments questions and is answered with answer.
    bool Export(bool batch)
    {
        return ExportDesignCard(printer, d.View(), batch, [this] {
            ++questions;
            return answer;
        });
    }

    bool IsPdf(const wxString& relative) const
    {
        std::string bytes;
        // rfind with position 0 checks only for a "%PDF" prefix, so a leftover text file such as
        // "old" does not count.
        return ReadWholeFile(base.File(relative), bytes) && bytes.rfind("%PDF", 0) == 0;
    }
};

}  // namespace

TEST_F(ExportTest, ExportWritesTheCardCreatingBothFolders)
{
    // Both pdf and pdf/models are missing, so a passing export shows that it creates nested
    // folders.
    wxFileName::Rmdir(base.File("pdf"), wxPATH_RMDIR_RECURSIVE);
    BoxRecorder boxes;
    EXPECT_TRUE(Export(false));
    EXPECT_EQ(CardExportPath(base.Path(), "Scout"), base.Path() + "/pdf/models/Scout.pdf");
    EXPECT_TRUE(IsPdf("pdf/models/Scout.pdf"));
    EXPECT_EQ(questions, 0);
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ExportTest, InvalidModelCreatesNothing)
{
    wxFileName::Rmdir(base.File("pdf"), wxPATH_RMDIR_RECURSIVE);
    // Task 0 makes the model invalid; nothing may be written, and the check must come before the
    // folders are created, since pdf must not exist afterwards.
    d.model.SetTask(0);
    BoxRecorder boxes;
    EXPECT_FALSE(Export(true));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(Export(false));
    EXPECT_EQ(boxes.Messages(), std::vector<wxString>{"Model requires a task!"});
    EXPECT_FALSE(wxDirExists(base.File("pdf")));
}

TEST_F(ExportTest, UnsafeNameCreatesNothing)
{
    // A name that climbs out of the folder is refused before any path is built from it.
    d.model.SetName("../Scout");
    BoxRecorder boxes;
    EXPECT_FALSE(Export(false));
    EXPECT_EQ(boxes.Messages(), std::vector<wxString>{UnsafeFileNameMessage()});
    EXPECT_FALSE(wxFileExists(base.File("pdf/Scout.pdf")));
}

TEST_F(ExportTest, ExistingCardIsOverwrittenOnlyAfterYesEvenInBatch)
{
    for (const bool batch : {false, true}) {
        SCOPED_TRACE(batch);
        base.Write("pdf/models/Scout.pdf", "old");
        questions = 0;
        answer = false;
        // Answering No leaves the old file in place and returns false; the question is asked in
        // batch mode too.
        EXPECT_FALSE(Export(batch));
        EXPECT_EQ(questions, 1);
        EXPECT_FALSE(IsPdf("pdf/models/Scout.pdf"));
        answer = true;
        EXPECT_TRUE(Export(batch));
        EXPECT_EQ(questions, 2);
        EXPECT_TRUE(IsPdf("pdf/models/Scout.pdf"));
    }
}

TEST_F(ExportTest, ReadOnlyCardIsRefused)
{
    base.Write("pdf/models/Scout.pdf", "old");
    ASSERT_EQ(chmod(base.File("pdf/models/Scout.pdf").fn_str(), 0444), 0);
    BoxRecorder boxes;
    // A read-only card is refused without an overwrite question, since questions stays at 0.
    EXPECT_FALSE(Export(true));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(Export(false));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, "Scout.pdf is Read-Only!\nPDF write operation failed!");
    EXPECT_EQ(boxes.boxes[0].caption, "DRAMK Error!");
    EXPECT_EQ(boxes.boxes[0].style & wxICON_MASK, wxICON_ERROR);
    EXPECT_EQ(questions, 0);
    EXPECT_FALSE(IsPdf("pdf/models/Scout.pdf"));
}

TEST_F(ExportTest, CardThatCannotBeWrittenIsAFailure)
{
    // A folder where the card should go: the rename over it fails for root too.
    MakeFolders(base.File("pdf/models/Scout.pdf"));
    BoxRecorder boxes;
    EXPECT_FALSE(Export(true));
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(Export(false));
    EXPECT_EQ(boxes.Messages(), std::vector<wxString>{"Scout.pdf could not be written!\nPDF write operation failed!"});
}

TEST_F(ExportTest, PrintTakesTheFirstUsableTemporaryNameAndOpensIt)
{
    wxFileName::Rmdir(base.File("data/temp"), wxPATH_RMDIR_RECURSIVE);
    BoxRecorder boxes;
    EXPECT_EQ(PrintDesignCard(printer, d.View()), PrintOutcome::Opened);
    EXPECT_TRUE(IsPdf("data/temp/temp0.pdf"));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], base.Path() + "/data/temp/temp0.pdf");

    // A writable file is reused; a read-only one is passed over.
    EXPECT_EQ(PrintDesignCard(printer, d.View()), PrintOutcome::Opened);
    // The same temp0 is opened again because it is still writable.
    EXPECT_EQ(opened.back(), base.Path() + "/data/temp/temp0.pdf");
    ASSERT_EQ(chmod(TempPDFPath(base.Path(), 0).fn_str(), 0444), 0);
    EXPECT_EQ(PrintDesignCard(printer, d.View()), PrintOutcome::Opened);
    // With temp0 read-only, the next index is taken.
    EXPECT_EQ(opened.back(), base.Path() + "/data/temp/temp1.pdf");
    EXPECT_TRUE(boxes.boxes.empty());
}

TEST_F(ExportTest, PrintFailuresAreReported)
{
    BoxRecorder boxes;
    viewerWorks = false;
    EXPECT_EQ(PrintDesignCard(printer, d.View()), PrintOutcome::ViewerFailed);
    EXPECT_EQ(boxes.Messages(), std::vector<wxString>{
                                    "No PDF reader detected!\nPlease install PDF reader to be able to print PDF files."});

    // What the system's MIME table says decides the box; the card is written either way.
    viewerWorks = true;
    struct LookupCase {
        PdfViewerLookup lookup;
        const char* message;
    };
    const LookupCase lookups[] = {
        {PdfViewerLookup::NoFileType,
         "DRAMIK unable to open print preview on this platform!\n\nTo print:\n1.  Export PDF file.\n2.  Open PDF "
         "file in reader.\n3.  Print file from reader."},
        {PdfViewerLookup::NoOpenCommand,
         "No PDF reader detected!\nPlease install PDF reader to be able to print PDF files."},
    };
    for (const LookupCase& c : lookups) {
        SCOPED_TRACE(c.message);
        ScopedPdfLookupHook lookup([&c](const wxString&) { return c.lookup; });
        boxes.boxes.clear();
        opened.clear();
        // Removing temp0 makes each case write the card again, so the check that follows shows it
        // is written even when the viewer cannot open.
        wxRemoveFile(TempPDFPath(base.Path(), 0));
        EXPECT_EQ(PrintDesignCard(printer, d.View()), PrintOutcome::ViewerFailed);
        ASSERT_EQ(boxes.boxes.size(), 1u);
        EXPECT_EQ(boxes.boxes[0].message, c.message);
        EXPECT_EQ(boxes.boxes[0].caption, "DRAMIK Alert!");
        EXPECT_EQ(boxes.boxes[0].style, wxOK | wxICON_EXCLAMATION);
        EXPECT_TRUE(opened.empty());
        EXPECT_TRUE(IsPdf("data/temp/temp0.pdf"));
    }

    boxes.boxes.clear();
    // Makes every temporary name read-only so that none is free.
    for (int n = 0; n < TEMP_PDF_COUNT; ++n) {
        base.Write(wxString::Format("data/temp/temp%i.pdf", n), "busy");
        ASSERT_EQ(chmod(TempPDFPath(base.Path(), n).fn_str(), 0444), 0);
    }
    opened.clear();
    EXPECT_EQ(PrintDesignCard(printer, d.View()), PrintOutcome::NoFreeName);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message,
              "20 print previews open!\nClose a print preview before trying to open a new one.");
    EXPECT_EQ(boxes.boxes[0].caption, "DRAMIK Alert!");
    EXPECT_TRUE(opened.empty());

    boxes.boxes.clear();
    // An empty name makes the model invalid before any temporary file is chosen, so nothing is
    // opened.
    d.model.SetName("");
    EXPECT_EQ(PrintDesignCard(printer, d.View()), PrintOutcome::Invalid);
    EXPECT_EQ(boxes.Messages(), std::vector<wxString>{"Model requires a name!"});
    EXPECT_TRUE(opened.empty());
}
