// The force document: export and print. Their bodies come with the force
// document's work.
#include "window/vosku_frame.h"

void DRAMIKFrame::OnMenuExportPDFSelected(wxCommandEvent&)
{
}

void DRAMIKFrame::OnMenuPrintSelected(wxCommandEvent&)
{
}

void DRAMIKFrame::ExportPDF()
{
}

void DRAMIKFrame::PrintForce()
{
}

void DRAMIKFrame::RunPrintOptions(const wxString&)
{
}

PdfDocument* DRAMIKFrame::BuildForceDocument()
{
    return nullptr;
}

void DRAMIKFrame::WritePageHeader(PdfDocument*)
{
}

void DRAMIKFrame::WriteForceRoster(PdfDocument*)
{
}

void DRAMIKFrame::WriteSquadBreakdown(PdfDocument*)
{
}

void DRAMIKFrame::WriteSquadBreakdownLine(SquadMember*)
{
}

void DRAMIKFrame::WriteSupportTable(PdfDocument*)
{
}

wxString DRAMIKFrame::WriteSupportLine(bool, int)
{
    return wxString();
}

void DRAMIKFrame::BreakPage(PdfDocument*, double)
{
}

void DRAMIKFrame::WriteModelCards(PdfDocument*)
{
}

void DRAMIKFrame::WriteBunkerCards(PdfDocument*, int, int, int, int, int)
{
}

void DRAMIKFrame::WriteDescriptions(PdfDocument*)
{
}

void DRAMIKFrame::WriteSADescriptions(PdfDocument*)
{
}

void DRAMIKFrame::WriteUpgradeDescriptions(PdfDocument*)
{
}

void DRAMIKFrame::WriteSupportDescriptions(PdfDocument*)
{
}

void DRAMIKFrame::WriteDescriptionTitle(PdfDocument*, const wxString&)
{
}

void DRAMIKFrame::WriteDescriptionEntry(PdfDocument*, const wxString&, const wxString&, const wxString&)
{
}

void DRAMIKFrame::MeasureDescription(PdfDocument*, double, const wxString&, const wxString&, const wxString&)
{
}
