/*
 * Turns a ModelDesignView into the bytes of a current-version model file and saves them.
 * BuildModelFileBytes writes, in file order: the header word, the two largest ids, the model's
 * fields, the weapon modifications, each location block with its count, the SA ids, the SKU and
 * the URL. SaveModelFile checks the mode, the name and the target file. It then writes the bytes
 * through WriteFileAtomically or, in batch mode with a writer, hands them to the BackgroundWriter.
 * FinishQueuedSave later waits on that write's ticket.
 */
#include "files/model_file_writer.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <wx/filefn.h>
#include <wx/msgdlg.h>

#include "catalogues/sa_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "design/edited_model.h"
#include "design/editor_state.h"
#include "dramik_constants.h"
#include "files/model_file_names.h"
#include "fitting/fitted_weapons.h"
#include "fitting/weapon_mod_list.h"
#include "io/data_stream.h"
#include "io/file_names.h"
#include "lists/sa_entry_list.h"
#include "model/model_file_format.h"
#include "ui/message_box.h"

namespace {

const wxString ALERT_CAPTION = "DRAMIK Alert!";

// The editor's list behind a block of the file (the mount codes of the blocks
// are the list numbers).
WeaponLocation ListOfBlock(ModelFileBlock block)
{
    // This relies on each block's mount code being equal to the WeaponLocation number of the
    // editor list it is read from.
    return static_cast<WeaponLocation>(MountLocationOfBlock(block));
}

std::vector<wxString> ItemsOf(const WeaponLocations& locations, WeaponLocation location)
{
    std::vector<wxString> items;
    for (int i = 0; i < locations.GetCount(location); ++i)
        items.push_back(locations.GetItem(location, i));
    return items;
}

void WriteMods(DataWriter& out, const WeaponModList& mods, const WeaponManager& weapons)
{
    // Each modification is two int32 values, the weapon id and then the SA id, which is the 8
    // bytes per entry the reader counts on. Both ids are looked up by the weapon's name.
    for (int i = 0; i < mods.GetCount(); ++i) {
        const wxString weapon = mods.GetWeaponName(i);
        out.WriteInt32(weapons.GetIDByName(weapon));
        out.WriteInt32(mods.GetSAIdByWeapon(weapon));
    }
}

// The line a save that could not write its file leaves on standard output.
void ReportSaveFailure()
{
    std::fputs("\n\nSave FAILED!!!\n\n", stdout);
    std::fflush(stdout);
}

}  // namespace

std::int32_t LargestFittedWeaponId(const ModelDesignView& view)
{
    // Gathers the weapons fitted across all location lists into one list and keeps the largest
    // catalogue id among their names; with nothing fitted the result stays 0.
    SAEntryList fitted;
    CollectFittedWeapons(fitted, view.weapons, view.locations);
    std::int32_t largest = 0;
    for (int i = 0; i < fitted.GetCount(); ++i)
        largest = std::max<std::int32_t>(largest, view.weapons.GetIDByName(fitted.GetName(i)));
    return largest;
}

std::int32_t LargestModelSAId(const ModelDesignView& view)
{
    std::int32_t largest = 0;
    for (const wxString& name : view.saList) {
        // A bought SA counts together with the three SAs it grants, so the stored word also covers
        // the granted SAs.
        largest = std::max(largest, view.sas.GetIDByName(name));
        largest = std::max(largest, view.sas.GetGrantedSA1ByName(name));
        largest = std::max(largest, view.sas.GetGrantedSA2ByName(name));
        largest = std::max(largest, view.sas.GetGrantedSA3ByName(name));
    }
    for (const wxString& name : view.autoSAList)
        largest = std::max(largest, view.sas.GetIDByName(name));
    return largest;
}

std::int32_t ModelFileHeaderWordOf(const ModelDesignView& view)
{
    const EditedModel& model = view.model;
    return ModelHeaderWord(model.IsHardForChassisClass(model.GetChassisClass()), view.state.IsOfficialMode(),
                           view.ignoreLimits);
}

std::string BuildModelFileBytes(const ModelDesignView& view)
{
    const EditedModel& model = view.model;
    // The version's typed-name marker. An affiliation or manufacturer id equal to it is followed
    // by the typed name, which is the pairing ReadIdWithName expects when reading.
    const int marker = CustomNameMarker(MODEL_FILE_VERSION);
    DataWriter out;
    out.WriteInt32(ModelFileHeaderWordOf(view));
    out.WriteInt32(LargestFittedWeaponId(view));
    out.WriteInt32(LargestModelSAId(view));
    out.WriteInt32(view.state.GetChassisSizeBonus());
    out.WriteString(model.GetStoredName());
    out.WriteInt32(model.GetType());
    out.WriteInt32(model.GetMovementClass());
    out.WriteInt32(model.GetAffiliationId());
    if (model.GetAffiliationId() == marker)
        out.WriteString(model.GetAffiliationName());
    out.WriteInt32(model.GetManufacturerId());
    if (model.GetManufacturerId() == marker)
        out.WriteString(model.GetManufacturerName());
    out.WriteInt32(model.GetTask());
    out.WriteInt32(model.GetDamageTrack());
    out.WriteInt32(model.GetEmphasis());

    // One count covers both lists, and SA 33's modifications are written before SA 44's.
    out.WriteInt32(view.mods33.GetCount() + view.mods44.GetCount());
    WriteMods(out, view.mods33, view.weapons);
    WriteMods(out, view.mods44, view.weapons);

    // Each block's count is the number of codes actually written for it, so a
    // reader can never lose step with the file.
    const auto idOfName = [&view](const wxString& name) { return view.weapons.GetIDByName(name); };
    // The reader fills StoredModel::blocks in array order, so the order of MODEL_FILE_BLOCKS has
    // to agree with it.
    for (const ModelFileBlock block : MODEL_FILE_BLOCKS) {
        const std::vector<std::int32_t> codes =
            LocationBlockCodes(block, ItemsOf(view.locations, ListOfBlock(block)), idOfName);
        out.WriteInt32(static_cast<std::int32_t>(codes.size()));
        for (const std::int32_t code : codes)
            out.WriteInt32(code);
    }

    // Only the bought SAs are stored here; the automatic SAs reach the file only through the
    // largest-id word.
    out.WriteInt32(static_cast<std::int32_t>(view.saList.size()));
    for (const wxString& name : view.saList)
        out.WriteInt32(view.sas.GetIDByName(name));
    out.WriteString(view.sku);
    out.WriteString(view.url);
    return out.Bytes();
}

wxString SaveFolderOf(const ModelDesignView& view)
{
    return view.state.IsOfficialMode() ? OFFICIAL_MODELS_FOLDER : USER_MODELS_FOLDER;
}

wxString SaveFailedMessage(const wxString& fileName)
{
    return fileName + " could not be written!\nModel write operation failed!";
}

ModelSaveResult SaveModelFile(const ModelDesignView& view, bool batch, const OverwriteQuestion& askOverwrite,
                              BackgroundWriter* writer)
{
    // Outside batch mode the writer is dropped, so an interactive save always writes
    // synchronously.
    if (!batch)
        writer = nullptr;
    ModelSaveResult result;
    // A box appears only outside batch mode; a batch save reports through the returned outcome
    // alone.
    const auto tell = [batch](const wxString& message, const wxString& caption, long icon) {
        if (!batch)
            ShowMessageBox(message, caption, wxOK | icon);
    };

    // The checks stop at the first refusal. For the first three outcomes, fileName and path stay
    // empty.
    if (view.state.IsWriteProtected()) {
        tell("Cannot save when in read-only mode!", ALERT_CAPTION, wxICON_EXCLAMATION);
        result.outcome = ModelSaveOutcome::WriteProtected;
        return result;
    }
    const wxString name = view.model.GetName();
    if (name.empty()) {
        tell("Cannot save without a model name!", ALERT_CAPTION, wxICON_EXCLAMATION);
        result.outcome = ModelSaveOutcome::NoName;
        return result;
    }
    if (!IsSafeFileName(name)) {
        tell(UnsafeFileNameMessage(), ALERT_CAPTION, wxICON_EXCLAMATION);
        result.outcome = ModelSaveOutcome::UnsafeName;
        return result;
    }

    // Example: a model named Ranger saved in official mode goes to base folder +
    // OFFICIAL_MODELS_FOLDER + "Ranger.zmd".
    result.fileName = name + MODEL_FILE_EXTENSION;
    const wxString folder = view.state.GetBaseFolder() + SaveFolderOf(view);
    result.path = folder + result.fileName;
    EnsureFolder(folder);

    // The target as the batch's earlier saves leave it.
    const std::string target(result.path.fn_str());
    if (writer)
        writer->WaitForName(target);
    if (wxFileExists(result.path)) {
        if (IsReadOnlyFile(result.path)) {
            tell(result.fileName + " is Read-Only!\nModel write operation failed!", "DRAMK Alert!",
                 wxICON_EXCLAMATION);
            result.outcome = ModelSaveOutcome::ReadOnlyFile;
            return result;
        }
        // In batch mode an existing file is overwritten without asking. Interactively, a missing
        // question counts as No.
        if (!batch && !(askOverwrite && askOverwrite())) {
            result.outcome = ModelSaveOutcome::OverwriteDeclined;
            return result;
        }
    }

    if (writer) {
        // The bytes are built at this call from the view as it stands, not later when the writer
        // reaches them.
        result.ticket = writer->Submit(target, BuildModelFileBytes(view));
        result.outcome = ModelSaveOutcome::Queued;
        return result;
    }
    if (!WriteFileAtomically(target, BuildModelFileBytes(view))) {
        // The console line is printed in every mode; the box only appears interactively.
        ReportSaveFailure();
        tell(SaveFailedMessage(result.fileName), "DRAMIK Error!", wxICON_ERROR);
        result.outcome = ModelSaveOutcome::WriteFailed;
        return result;
    }
    result.outcome = ModelSaveOutcome::Saved;
    return result;
}

bool FinishQueuedSave(BackgroundWriter& writer, const ModelSaveResult& result)
{
    // A result that never queued passes straight through: true only for Saved, so every refusal or
    // failure gives false.
    if (result.outcome != ModelSaveOutcome::Queued)
        return result.outcome == ModelSaveOutcome::Saved;
    if (writer.Wait(result.ticket))
        return true;
    ReportSaveFailure();
    return false;
}
