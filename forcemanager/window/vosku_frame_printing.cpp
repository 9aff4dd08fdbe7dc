// Export PDF and Print: the force check, the overwrite question or the print
// file, the print options, then the force document through its writer.
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/textctrl.h>

#include "document/force_export.h"
#include "settings/print_dialog.h"
#include "ui/message_box.h"
#include "window/vosku_frame.h"

void DRAMIKFrame::OnMenuExportPDFSelected(wxCommandEvent& /*event*/)
{
    ExportPDF();
}

void DRAMIKFrame::OnMenuPrintSelected(wxCommandEvent& /*event*/)
{
    PrintForce();
}

void DRAMIKFrame::ExportPDF()
{
    if (!CheckForce())
        return;
    ExportCheckedForce();
}

void DRAMIKFrame::PrintForce()
{
    if (!CheckForce())
        return;
    PrintCheckedForce();
}

void DRAMIKFrame::ExportCheckedForce()
{
    // Refuses a name that is not one file name, and makes the PDF folders.
    const wxString path = PrepareForceExport(generatorOptions.GetBaseFolder(), textCtrl1->GetValue());
    if (path.empty())
        return;
    // Asked of any existing file; one that may not be written is reported when
    // the document is saved.
    if (wxFileExists(path) && !AskYesNo("Overwrite existing file?", ForceAlertCaption(), this))
        return;
    if (!RunPrintOptions())
        return;
    ExportForceDocument(MakeForceDocumentView(), path);
}

void DRAMIKFrame::PrintCheckedForce()
{
    const wxString printFile = ChooseForcePrintFile(generatorOptions.GetBaseFolder());
    if (printFile.empty())
        return;
    // Cancel ends the print: nothing was written, so there is nothing to view.
    if (!RunPrintOptions())
        return;
    // A print file that could not be written is reported there, and no viewer starts.
    PrintForceDocument(MakeForceDocumentView(), printFile);
}

bool DRAMIKFrame::RunPrintOptions()
{
    PrintDialog dialog(this, -1);
    dialog.SetOptions(printEveryModel, printDetail, printReference);
    if (dialog.ShowModal() == wxID_CANCEL)
        return false;
    const PrintOptions options = dialog.ReadOptions();
    printEveryModel = options.printEveryModel;
    printDetail = options.printDetail;
    printReference = options.printReference;
    // Rewritten on every OK, changed or not, and before the document is built.
    WriteSettings();
    return true;
}

ForceDocumentView DRAMIKFrame::MakeForceDocumentView() const
{
    ForceDocumentView view(squadRoster, budget, c3Tally, bunkers, supportManager, upgradeManager, *weaponManager,
                           *saManager, *weaponSAManager, factions);
    view.forceName = textCtrl1->GetValue();

    // A faction typed into the box has no entry to give an id; the writer then
    // reads faction 7's tables.
    const int faction = comboBox1->GetSelection();
    if (!customFaction && faction >= 0 && faction < factionList.GetCount()) {
        view.factionText = factionList.GetName(faction);
        view.factionId = factionList.GetID(faction);
    } else {
        view.factionText = comboBox1->GetValue();
        view.customFaction = true;
    }
    view.doctrineSelection = choice1->GetSelection();
    view.doctrineName = doctrineList.GetName(view.doctrineSelection);  // "" without a selection
    view.doctrineId = doctrineId;

    view.playerName = playerName;
    view.playerHandle = playerHandle;
    view.playerEmail = playerEmail;
    // Refreshed by the force check just before.
    view.userModels = pdfUserModels;

    view.printEveryModel = printEveryModel;
    view.printDetail = printDetail;
    view.printReference = printReference;
    return view;
}
