// Saving and choosing model files, the card's export and print, and the two
// batch commands. The rules live in plain code (model_file_writer, card_export,
// batch_commands); these members gather the model from the controls, ask the
// questions over the main window and write back what the window shows.
#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include "dramik_constants.h"
#include "files/batch_commands.h"
#include "files/card_export.h"
#include "files/design_card.h"
#include "files/model_design_view.h"
#include "files/model_file_names.h"
#include "files/model_file_writer.h"
#include "fitting/fitted_weapons.h"
#include "model/model_file_format.h"
#include "ui/message_box.h"
#include "window/dramik_frame.h"

namespace {

// Builds the window title for a model name, so "Orca" gives "ZEK Construction Program [Orca]".
wxString TitleFor(const wxString& name)
{
    return "ZEK Construction Program [" + name + "]";
}

}  // namespace

// Bundles the model, the editor state, both managers, the two weapon-modification lists, the
// bought and automatic SAs, and the SKU, URL and limits controls into one view. Callers collect
// fitted weapons and read the locations first, so the view matches what the controls show now.
ModelDesignView DRAMIKFrame::MakeDesignView(const WeaponLocations& locations) const
{
    return ModelDesignView{model,
                           editorState,
                           weaponManager,
                           saManager,
                           locations,
                           weaponModsSA33,
                           weaponModsSA44,
                           BoughtSAs(),
                           AutomaticSAs(),
                           standIns.GetValue(skuField),
                           standIns.GetValue(urlField),
                           standIns.IsChecked(ignoreLimitsCheck)};
}

// ---------------------------------------------------------------- saving and choosing

ModelSaveResult DRAMIKFrame::WriteModelFile(bool batch, BackgroundWriter* writer)
{
    // Fitted weapons are gathered and the locations read before the view is built; otherwise the
    // file would describe an earlier loadout.
    CollectFittedWeapons();
    const WeaponLocations locations = ReadWeaponLocations();
    const ModelDesignView view = MakeDesignView(locations);
    // The overwrite question goes in as a callback, so SaveModelFile decides when to ask it, and a
    // batch save can go ahead without a dialog.
    const ModelSaveResult result = SaveModelFile(
        view, batch,
        [this] { return AskYesNo("Overwrite existing file?", "DRAMIK Alert!", this); },
        writer);
    // The title names the file once its writing was attempted (or handed to
    // the writer), and stays when it failed.
    const ModelSaveOutcome outcome = result.outcome;
    if (outcome == ModelSaveOutcome::Saved || outcome == ModelSaveOutcome::WriteFailed ||
        outcome == ModelSaveOutcome::Queued)
        ShowTitle(TitleFor(result.fileName));
    // A batch saves only a model it has just loaded, whose flag is clear.
    if (outcome == ModelSaveOutcome::Saved)
        model.SetDirty(false);
    return result;
}

bool DRAMIKFrame::SaveModel(bool batch)
{
    // Only Saved counts as success, so WriteFailed and every other outcome give false. With no
    // writer, the file is written here or not at all.
    return WriteModelFile(batch, nullptr).outcome == ModelSaveOutcome::Saved;
}

std::function<bool()> DRAMIKFrame::SaveModelInBackground(BackgroundWriter& writer)
{
    // Always a batch save, so no overwrite question blocks a batch. Only a Queued outcome leads to
    // a real result later.
    const ModelSaveResult result = WriteModelFile(true, &writer);
    if (result.outcome != ModelSaveOutcome::Queued)
        return [] { return false; };
    // The writer is captured by reference and the result by copy, so the writer must outlive the
    // returned function. Calling that function finishes the queued save and reports whether it
    // succeeded.
    return [&writer, result] { return FinishQueuedSave(writer, result); };
}

void DRAMIKFrame::ChooseModelFile(const wxString& folder)
{
    // Unsaved changes are confirmed before any listing, so a refusal leaves the current model
    // untouched.
    if (!ConfirmDiscardChanges())
        return;
    const wxString folderPath = editorState.GetBaseFolder() + folder;
    // Sorted by name, ".zmd" in any case, at most MAX_LISTED_MODEL_FILES names.
    const auto names = ListModelFolder(folderPath);
    // An empty listing tells the player and loads nothing.
    if (!names) {
        ShowMessageBox("No saved models found.", "DRAMIK Info", wxOK | wxICON_INFORMATION);
        return;
    }
    wxArrayString choices;
    for (const wxString& name : *names)
        choices.Add(name);
    wxSingleChoiceDialog dialog(this, "Select model to load:", "DRAMIK Alert!", choices);
    if (dialog.ShowModal() != wxID_OK)
        return;
    const int chosen = dialog.GetSelection();
    // Rejects a selection outside the list, such as -1 when nothing is chosen, before it is used
    // as an index.
    if (chosen < 0 || static_cast<std::size_t>(chosen) >= names->size())
        return;
    const wxString fileName = (*names)[static_cast<std::size_t>(chosen)];

    // The read-only warning only informs: loading still goes on, and saving over the file is what
    // is refused.
    if (IsReadOnlyUserModel(folderPath + fileName, folder, editorState.IsOfficialMode()))
        ShowMessageBox(fileName + " is Read-Only!\nCannot over-write model.", "DRAMIK Alert!",
                       wxOK | wxICON_EXCLAMATION);
    // Checked after the warning, so a bad name can show both boxes before loading is abandoned.
    if (!IsModelFileName(fileName)) {
        ShowMessageBox("Invalid file type - ZMD ONLY!\nAborting file loading.", "DRAMIK Error!", wxOK | wxICON_ERROR);
        return;
    }
    LoadModel(folder, fileName, false);
}

// ---------------------------------------------------------------- card export and print

bool DRAMIKFrame::ExportPDF(bool batch)
{
    CollectFittedWeapons();
    const WeaponLocations locations = ReadWeaponLocations();
    const ModelDesignView view = MakeDesignView(locations);
    // The printer draws from the fitted weapons just collected and from the card's SAs.
    DesignCardPrinter printer(fittedWeapons, cardSAs);
    // As with saving, the overwrite question is asked only if ExportDesignCard calls back.
    const bool written = ExportDesignCard(printer, view, batch, [this] {
        return AskYesNo("Overwrite existing file?", "DRAMIK Alert!", this);
    });
    // Drawing a card shows the model's damage control in its field.
    ShowText(dcField, model.GetDCText());
    return written;
}

void DRAMIKFrame::PrintModel()
{
    CollectFittedWeapons();
    const WeaponLocations locations = ReadWeaponLocations();
    const ModelDesignView view = MakeDesignView(locations);
    DesignCardPrinter printer(fittedWeapons, cardSAs);
    // Printing uses the same view as the export but has no overwrite question and returns no
    // result.
    PrintDesignCard(printer, view);
    ShowText(dcField, model.GetDCText());
}

// ---------------------------------------------------------------- batch commands

BatchCallbacks DRAMIKFrame::MakeBatchCallbacks()
{
    BatchCallbacks callbacks;
    // Each batch question is asked over this window with the caption "Please confirm".
    callbacks.confirm = [this](const wxString& question) { return AskYesNo(question, "Please confirm", this); };
    callbacks.loadModel = [this](const wxString& modelFolder, const wxString& fileName) {
        BuildAffiliationList();
        // With batch set, LoadModel shows no message box and returns the failure report's result,
        // so the batch runner decides what to do with it.
        return LoadModel(modelFolder, fileName, true);
    };
    callbacks.newModel = [this] { NewModel(); };
    callbacks.beginReplay = [this] { BeginQuietReplay(); };
    callbacks.endReplay = [this] { EndQuietReplay(); };
    return callbacks;
}

void DRAMIKFrame::BatchUpdate(const wxString& folder)
{
    BatchCallbacks callbacks = MakeBatchCallbacks();
    // The files are written while the next model is loaded.
    callbacks.queueSave = [this](BackgroundWriter& writer) { return SaveModelInBackground(writer); };
    // The current dirty flag is passed in so the batch runner can deal with unsaved changes before
    // it loads its first model.
    RunBatch(BatchCommand::Update, editorState.GetBaseFolder(), folder, editorState.IsOfficialMode(),
             model.IsDirty(), callbacks);
}

void DRAMIKFrame::BatchExportPDFs()
{
    BatchCallbacks callbacks = MakeBatchCallbacks();
    // Batch export never asks about overwriting, since ExportPDF gets batch set.
    callbacks.exportPdf = [this] { return ExportPDF(true); };
    // The PDF batch always walks the official models folder, whatever the current mode.
    RunBatch(BatchCommand::PdfExport, editorState.GetBaseFolder(), OFFICIAL_MODELS_FOLDER,
             editorState.IsOfficialMode(), model.IsDirty(), callbacks);
}

// ---------------------------------------------------------------- menu commands

void DRAMIKFrame::OnMenuOpenOfficialSelected(wxCommandEvent& /*event*/)
{
    ChooseModelFile(OFFICIAL_MODELS_FOLDER);
}

void DRAMIKFrame::OnMenuOpenUserSelected(wxCommandEvent& /*event*/)
{
    ChooseModelFile(USER_MODELS_FOLDER);
}

void DRAMIKFrame::OnMenuSaveModelSelected(wxCommandEvent& /*event*/)
{
    SaveModel(false);
}

void DRAMIKFrame::OnMenuBatchUpdateSelected(wxCommandEvent& /*event*/)
{
    // The update batch walks the folder that matches the current mode: official models in official
    // mode, otherwise user models.
    BatchUpdate(editorState.IsOfficialMode() ? OFFICIAL_MODELS_FOLDER : USER_MODELS_FOLDER);
}

void DRAMIKFrame::OnMenuExportModelPDFSelected(wxCommandEvent& /*event*/)
{
    // The export's result is not used here.
    ExportPDF(false);
}

void DRAMIKFrame::OnMenuBatchExportSelected(wxCommandEvent& /*event*/)
{
    BatchExportPDFs();
}

void DRAMIKFrame::OnMenuPrintModelSelected(wxCommandEvent& /*event*/)
{
    PrintModel();
}
