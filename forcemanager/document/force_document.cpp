/*
 * Builds the force document as one PDF and holds the flow state that the section writers share.
 * BuildForceDocument calls the writers in a fixed order, and pdfX, pdfY and pdfLeftColumn carry
 * the position from one writer to the next. BreakPage moves that flow from the left column to the
 * right column, then to a new page with its header. ForceCell is the card cell at
 * FORCE_CELL_HEIGHT that these writers draw with.
 */
#include "document/force_document.h"

#include "cards/data_card.h"
#include "force/bunker.h"
#include "force/number_texts.h"
#include "force/squad_roster.h"
#include "io/text_case.h"
#include "pdf/pdf_document.h"

void ForceCell(PdfDocument& pdf, double x, double y, double w, const wxString& text, PdfAlign align, double room)
{
    CardCell(pdf, x, y, w, FORCE_CELL_HEIGHT, text, align, room);
}

ForceDocumentWriter::ForceDocumentWriter(const ForceDocumentView& forceView) : view(forceView) {}

std::unique_ptr<PdfDocument> ForceDocumentWriter::BuildForceDocument()
{
    auto pdf = std::make_unique<PdfDocument>(FORCE_PAGE_WIDTH, FORCE_PAGE_HEIGHT);
    // Automatic page breaks are off, so each writer adds its own pages.
    pdf->SetAutoPageBreak(false, 0.0);
    // A missing font file is replaced by a stand-in, measured and drawn alike.
    RegisterDataCardFonts(*pdf, view.fontFolderBase);
    SetFlow(0.0, FLOW_FIRST_PAGE_TOP, true);

    WritePageHeader(*pdf);
    WriteForceRoster(*pdf);
    if (view.printDetail != 0)
        WriteSquadBreakdown(*pdf);
    WriteSupportTable(*pdf);
    WriteModelCards(*pdf);
    if (view.printReference)
        WriteDescriptions(*pdf);
    return pdf;
}

void ForceDocumentWriter::SetFlow(double x, double y, bool leftColumn)
{
    pdfX = x;
    pdfY = y;
    pdfLeftColumn = leftColumn;
}

void ForceDocumentWriter::WritePageHeader(PdfDocument& pdf)
{
    pdf.AddPage();
    pdf.SetAlpha(0.2);
    pdf.Rect(0.03, 0.01, 7.94, 0.21);
    pdf.SetAlpha(0.1);
    pdf.Rect(0.03, 10.28, 7.94, 0.21);

    const wxString name = UpperText(view.forceName);
    pdf.SetFont(CARD_FONT_EXTENDED_FAMILY, "B", 11);
    // A faint shadow, then the name in white over it, 0.01 left and up; both
    // at the one size at which the name fits the narrower cell, the shadow's.
    const double shadowWidth = 4.0;
    pdf.SetAlpha(0.4);
    ForceCell(pdf, 0.02, 0.065, shadowWidth, name, PdfAlign::Left);
    pdf.SetTextColour(255, 255, 255);
    pdf.SetAlpha(1.0);
    ForceCell(pdf, 0.01, 0.055, 5.1, name, PdfAlign::Left, CardCellRoom(shadowWidth, PdfAlign::Left));
    pdf.SetTextColour(0, 0, 0);

    pdf.SetFont(CARD_FONT_EXTENDED_FAMILY, "B", 9);
    // The footer names the model set in use, and the page number is the PDF's page count at the
    // moment the header is drawn.
    ForceCell(pdf, 0.01, 10.335, 2.73, view.userModels ? "USER MODELS" : "OFFICIAL MODELS", PdfAlign::Left);
    ForceCell(pdf, 5.26, 10.335, 2.73, "PAGE " + FormatNumber(pdf.PageNo()), PdfAlign::Right);
}

void ForceDocumentWriter::BreakPage(PdfDocument& pdf, double height)
{
    // A block of this height that would end below the bottom limit plus tolerance moves on. From
    // the left column it goes to the right column of the same page, where page 1 gets a band and
    // starts lower at FLOW_FIRST_PAGE_TOP. From the right column it goes to a new page with its
    // header.
    if (pdfY + height <= FLOW_BOTTOM_LIMIT + FLOW_TOLERANCE)
        return;
    pdfY = FLOW_PAGE_TOP;
    if (pdfLeftColumn) {
        pdfX = RIGHT_COLUMN_X;
        pdfLeftColumn = false;
        if (pdf.PageNo() == 1) {
            pdf.SetAlpha(0.1);
            pdf.Rect(4.03, 0.625, 3.94, 0.21);
            pdf.SetAlpha(1.0);
            pdfY = FLOW_FIRST_PAGE_TOP;
        }
    } else {
        pdfX = 0.0;
        pdfLeftColumn = true;
        WritePageHeader(pdf);
    }
}

int ForceDocumentWriter::SquadCount() const
{
    return view.roster.GetSquadCount();
}

int ForceDocumentWriter::BunkerTV(int i) const
{
    // A bunker's TV is the sum of its spaces TV, weapon TV and mount TV.
    return view.bunkers.GetSpacesTV(i) + view.bunkers.GetWeaponTV(i) + view.bunkers.GetMountTV(i);
}
