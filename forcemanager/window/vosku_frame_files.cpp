// New, Open and Save of a force, the force check with the player details, and
// closing. A force file is read whole and checked before the current force is
// touched; it is then replayed through the pages' own purchase routines, so the
// running program's rules and budget decide what comes back.
#include <algorithm>
#include <limits>
#include <vector>

#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "catalogues/vocabulary.h"
#include "force/force_file.h"
#include "force/force_folder.h"
#include "force/number_texts.h"
#include "io/data_stream.h"
#include "io/file_names.h"
#include "rules/upgrade_rules.h"
#include "settings/name_dialog.h"
#include "ui/message_box.h"
#include "vosku_constants.h"
#include "window/vosku_frame.h"

namespace {

const wxString MAIN_TITLE = "ZEK Force Manager";

// Lines of the one box of refusals after a load; a last line "..." says there were more.
constexpr std::size_t MAX_LISTED_REFUSALS = 20;

// What a bunker costs on top of its weapon: per space, and the weapon's mount.
constexpr int BUNKER_SPACE_TV = 25;
constexpr int BUNKER_MOUNT_TV = 50;
constexpr int BUNKER_TURRET_MOUNT_TV = 75;

wxString AlertCaption()
{
    return APP_SHORT_NAME + " Alert!";
}

wxString ErrorCaption()
{
    return APP_SHORT_NAME + " Error!";
}

void Alert(const wxString& message)
{
    ShowMessageBox(message, AlertCaption(), wxOK | wxICON_EXCLAMATION);
}

void Error(const wxString& message)
{
    ShowMessageBox(message, ErrorCaption(), wxOK | wxICON_ERROR);
}

wxString TitleWithFile(const wxString& fileName)
{
    return MAIN_TITLE + " [" + fileName + "]";
}

}  // namespace

void DRAMIKFrame::OnMenuNewSelected(wxCommandEvent& /*event*/)
{
    if (ConfirmDiscardChanges())
        NewForce();
}

void DRAMIKFrame::OnMenuOpenSelected(wxCommandEvent& /*event*/)
{
    // The question comes before the file is chosen.
    if (ConfirmDiscardChanges())
        OpenForce();
}

void DRAMIKFrame::OnMenuSaveSelected(wxCommandEvent& /*event*/)
{
    SaveForce();
}

void DRAMIKFrame::ResetForce()
{
    squadRoster.RemoveAllSquads();
    const int squadEntries = static_cast<int>(choice2->GetCount());
    if (squadEntries > 0) {
        const int rows = std::min(squadEntries, grid1->GetNumberRows());
        if (rows > 0)
            grid1->DeleteRows(0, rows);
        choice2->Clear();
        choice3->Clear();
    }
    RefreshSquadGrids();
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
    ClearUnitInfo();

    // Each text raises its box's handler, which takes the value as the filter's.
    textCtrl18->SetValue("1");
    textCtrl19->SetValue("12");
    textCtrl16->SetValue("1");
    textCtrl17->SetValue("9999");

    primarySquadCount = 0;
    secondarySquadCount = 0;
    supportRequirementsMet = true;
    selectedMember = nullptr;
    officerBought = false;
    officerUpgradeId = 0;
    officerCommand = 0;
    officerModelSize = 0;
    officerSquad = nullptr;
    officerMember = nullptr;
    primarySelected = true;

    RefreshAvailableUnits();
    ResetSquadSelection();
    CheckSquadRatio();

    for (int r = supportManager.GetPurchaseCount() - 1; r >= 0; --r) {
        const int id = supportManager.GetItemID(r);
        supportManager.AddPurchase(id, -supportManager.GetPurchasedQuantity(id));
    }
    RefreshSelectedSupport();

    for (int i = bunkers.GetCount() - 1; i >= 0; --i) {
        bunkers.Remove(i);
        if (i < grid9->GetNumberRows())
            grid9->DeleteRows(i, 1);
    }
    RefreshBunkersPage();

    radioButton1->SetValue(true);
    radioButton2->SetValue(false);
    FillSquadTypeList();

    // User Models is the player's own choice and survives a new force.
    hardLimitSquadsItem->Check(true);
    hardLimitTVPItem->Check(true);

    budget.ResetSpent();
    textCtrl2->SetValue(budget.GetTotalText());
    ShowTVPFigures();

    c3Tally.ResetParts();
    textCtrl6->SetValue(c3Tally.GetBonusText());
    textCtrl7->SetValue(AddThousandsSeparators(c3Tally.GetTotalText()));

    dirty = false;
}

void DRAMIKFrame::NewForce()
{
    SetTitle(MAIN_TITLE);
    playerName = defaultPlayerName;
    playerHandle = defaultPlayerHandle;
    playerEmail = defaultPlayerEmail;
    textCtrl1->SetValue(wxString());

    customFaction = false;
    if (comboBox1->GetCount() > 0)
        comboBox1->SetSelection(0);
    UpdateFactionFilters();
    if (choice1->GetCount() > 0)
        choice1->SetSelection(0);
    // The doctrine left takes its effects along (the upgrade allowance and its
    // figure, the slider's range), and no choice of it is remembered.
    RevokeDoctrineEffects(doctrineId);
    doctrineId = 0;
    doctrinePositionInEffect = -1;

    budget.ResetTotal();
    c3Tally.ResetBonus();
    ResetGenerationSettings();
    notebook1->SetSelection(0);
    ResetForce();
}

void DRAMIKFrame::OpenForce()
{
    const wxString folder = generatorOptions.GetBaseFolder() + FORCES_FOLDER;
    const std::vector<wxString> files = ListForceFiles(folder);
    if (files.empty()) {
        Alert("No saved forces found.");
        return;
    }

    wxArrayString choices;
    for (const wxString& name : files)
        choices.Add(name);
    wxSingleChoiceDialog chooser(this, "Select force to load:", "VOSKU Alert!", choices);
    if (chooser.ShowModal() != wxID_OK)
        return;
    const int chosen = chooser.GetSelection();
    if (chosen < 0 || chosen >= static_cast<int>(files.size()))
        return;
    const wxString fileName = files[static_cast<std::size_t>(chosen)];
    const wxString path = folder + fileName;

    if (IsReadOnlyFile(path))
        Alert(fileName + " is Read-Only!\nCannot over-write force.");

    // The whole file is read and checked first: a refused file leaves the
    // current force exactly as it was.
    StoredForce stored;
    ForceFileStatus status = LoadForceFile(path, AmpPredicate(upgradeManager), stored);
    if (status == ForceFileStatus::Ok) {
        const int factionId = stored.factionSelection == FORCE_FILE_TYPED_FACTION
                                  ? FORCE_FILE_TYPED_FACTION
                                  : FactionIdOfEntry(factions, stored.factionSelection);
        // A faction without doctrines of its own still stores entry 0.
        status = CheckForceSelections(stored, FactionEntryCount(factions),
                                      std::max(1, DoctrineEntryCount(factions, factionId)));
    }
    if (status != ForceFileStatus::Ok) {
        Error(ForceFileStatusMessage(status, fileName));
        return;
    }

    std::vector<wxString> missing;
    wxString refusals;
    {
        // Every box that the purchases of the load raise goes into one box
        // after it: a file of many refused units cannot flood the screen.
        GatheredMessages gathered(MAX_LISTED_REFUSALS);
        missing = ApplyStoredForce(stored, fileName);
        refusals = gathered.Joined();
    }
    if (!refusals.empty())
        Alert(refusals);
    if (missing.empty())
        return;
    wxArrayString names;
    for (const wxString& name : missing)
        names.Add(name);
    wxSingleChoiceDialog list(this, "Models Not Found:", AlertCaption(), names);
    if (list.ShowModal() != wxID_OK)
        NewForce();
}

std::vector<wxString> DRAMIKFrame::ApplyStoredForce(const StoredForce& stored, const wxString& fileName)
{
    NewForce();
    playerName = stored.playerName;
    playerHandle = stored.playerHandle;
    playerEmail = stored.playerEmail;
    // The options, faction, doctrine and TVP are in force before the first purchase.
    hardLimitTVPItem->Check(stored.hardLimitTVP);
    hardLimitSquadsItem->Check(stored.hardLimitSquads);
    userModelsItem->Check(stored.userModels);

    SetTitle(TitleWithFile(fileName));
    textCtrl1->SetValue(ForceNameFromFileName(fileName));

    if (stored.factionSelection == FORCE_FILE_TYPED_FACTION)
        comboBox1->SetValue(stored.customFaction);  // its text handler takes it as typed
    else if (stored.factionSelection < static_cast<int>(comboBox1->GetCount()))
        comboBox1->SetSelection(stored.factionSelection);
    UpdateFactionFilters();
    if (stored.doctrineSelection < static_cast<int>(choice1->GetCount()))
        choice1->SetSelection(stored.doctrineSelection);
    ApplyDoctrineChange();

    budget.SetTotalFromText(wxString::Format("%i", stored.tvp));
    textCtrl2->SetValue(budget.GetTotalText());
    ShowTVPFigures();
    c3Tally.SetBonusFromText(wxString::Format("%i", stored.c3Bonus));
    textCtrl6->SetValue(c3Tally.GetBonusText());
    textCtrl7->SetValue(AddThousandsSeparators(c3Tally.GetTotalText()));

    std::vector<wxString> missing;
    choice2->Enable(true);
    choice3->Enable(true);
    for (std::size_t s = 0; s < stored.squads.size(); ++s)
        if (!OpenStoredSquad(stored.squads[s], static_cast<int>(s), missing))
            break;

    // Support records the catalogue does not know, or with no quantity, are
    // dropped: they never reach the budget.
    for (const StoredSupport& record : UsableSupport(stored, supportManager)) {
        const int tv = StoredSupportTV(supportManager, record);
        if (!hardLimitTVPItem->IsChecked() || budget.CanAfford(0, 0, tv)) {
            supportManager.AddPurchase(record.id, record.quantity);
            budget.AddSpent(0, 0, tv);
        }
    }

    for (const StoredBunker& record : stored.bunkers)
        OpenStoredBunker(record);

    RefreshSquadGrids();
    FillSquadUnitsGrid(grid3);
    FillSquadUnitsGrid(grid5);
    ClearUpgradeInfo();
    if (squadRoster.GetSquadCount() > 0) {
        choice2->SetSelection(0);
        selectedSquad = 0;
        SelectSquad();
        RefreshAvailableUnits();
    }
    ShowTVPFigures();
    // The squads and units bought back have added to the tally since the box
    // was written above; a squad without units would otherwise go unseen.
    textCtrl7->ChangeValue(AddThousandsSeparators(c3Tally.GetTotalText()));
    RefreshSelectedSupport();
    ShowBunkerRow();
    RefreshBunkersPage();
    CheckSquadRatio();
    notebook1->SetSelection(0);
    dirty = false;
    return missing;
}

bool DRAMIKFrame::OpenStoredSquad(const StoredSquad& stored, int s, std::vector<wxString>& missing)
{
    // The file keeps the squads in global index order and the reader checked
    // their lists, so each one lands at the end; anything else stops the squads.
    if (squadRoster.AddSquad(stored.squadClass, stored.task) != s)
        return false;
    c3Tally.AddSquadC3(1);
    if (!stored.label.empty())
        squadRoster.SetSquadLabel(s, stored.label);

    grid1->InsertRows(s, 1);
    choice2->Insert(squadRoster.GetSquadLabel(s), static_cast<unsigned int>(s));
    choice3->Insert(squadRoster.GetSquadLabel(s), static_cast<unsigned int>(s));
    choice2->SetSelection(s);
    selectedSquad = s;

    std::vector<wxString> names;
    std::vector<bool> bought;
    for (const StoredUnit& unit : stored.units) {
        names.push_back(unit.modelName);
        const Model* model = modelList.FindModelByName(unit.modelName);
        if (model) {
            bought.push_back(PurchaseUnit(squadRoster.GetSquad(s), model, true));
        } else {
            bought.push_back(false);
            if (std::find(missing.begin(), missing.end(), unit.modelName) == missing.end())
                missing.push_back(unit.modelName);
        }
    }

    // Each bought unit's upgrades go to its own rebuilt member; those of a unit
    // that did not come back are dropped.
    std::vector<wxString> rebuilt;
    for (int j = 0; j < squadRoster.GetMemberCount(s); ++j)
        rebuilt.push_back(squadRoster.GetMemberName(s, j));
    const std::vector<int> targets = MapUpgradeTargets(names, bought, rebuilt);
    for (std::size_t m = 0; m < stored.units.size(); ++m) {
        if (targets[m] < 0)
            continue;
        selectedMember = squadRoster.GetMember(s, targets[m]);
        selectedMemberRow = targets[m];
        for (const StoredUpgrade& upgrade : stored.units[m].upgrades) {
            // An Amp stored without its weapon is dropped with a refusal: the
            // purchase would ask for a weapon, and a load asks nothing.
            if (upgrade.amp && upgrade.weaponId == -1) {
                Alert(upgrade_rules::AmpWeaponRefusal({upgradeManager, *weaponManager, *saManager}, upgrade.id, -1));
                continue;
            }
            PurchaseUpgrade(selectedMember, upgrade.id, upgrade.amp ? upgrade.weaponId : -1);
        }
    }

    if (stored.squadClass == 0) {
        grid1->SetCellValue(s, 2, "Pri.");
        ++primarySquadCount;
        grid1->SetCellValue(s, 3, VocabText(PRIMARY_SQUAD_TYPES, stored.task));
    } else {
        grid1->SetCellValue(s, 2, "Sec.");
        ++secondarySquadCount;
        grid1->SetCellValue(s, 3, VocabText(SECONDARY_SQUAD_TYPES, stored.task));
    }
    grid1->SetCellValue(s, 0, squadRoster.GetSquadName(s));
    grid1->SetCellValue(s, 1, squadRoster.GetSquadLabel(s));
    grid1->SetCellValue(s, 4, wxString::Format("%i", squadRoster.GetMemberCount(s)));
    grid1->SetCellValue(s, 5, wxString::Format("%i", squadRoster.GetSquadUnitsTV(s)));
    grid1->SetCellValue(s, 6, wxString::Format("%i", squadRoster.GetSquadUpgradesTV(s)));
    grid1->SetCellValue(s, 7, VocabText(STATUS_WORDS, squadRoster.GetSquadStatus(s)));
    return true;
}

void DRAMIKFrame::OpenStoredBunker(const StoredBunker& stored)
{
    // Bunkers are always held to the budget, and to the list's limit before
    // anything is charged for them.
    if (bunkers.GetCount() >= BunkerList::MAX_BUNKERS || !budget.CanAfford(0, 0, BUNKER_SPACE_TV))
        return;
    budget.AddSpent(0, 0, BUNKER_SPACE_TV);
    bunkers.Add();
    grid9->AppendRows(1);
    const int i = bunkers.GetCount() - 1;
    bunkers.SetName(i, stored.name);

    const int spacesTV = BUNKER_SPACE_TV * stored.extraSpaces;
    if (stored.extraSpaces > 0 && budget.CanAfford(0, 0, spacesTV)) {
        bunkers.AddSpaces(i, stored.extraSpaces);
        budget.AddSpent(0, 0, spacesTV);
    }

    // A weapon the catalogue does not hold stays off the bunker, as one the
    // budget refuses does.
    if (stored.weaponId == -1 || weaponManager->GetNameByID(stored.weaponId).empty())
        return;
    const int weaponTV = weaponManager->GetTVByID(stored.weaponId);
    const long long wideCost =
        static_cast<long long>(weaponTV) + (stored.turret ? BUNKER_TURRET_MOUNT_TV : BUNKER_MOUNT_TV);
    if (weaponTV < 0 || wideCost > std::numeric_limits<int>::max())
        return;
    const int cost = static_cast<int>(wideCost);
    if (!budget.CanAfford(0, 0, cost))
        return;
    budget.AddSpent(0, 0, cost);
    bunkers.SetWeapon(i, stored.weaponId, weaponTV);
    if (stored.turret)
        bunkers.SetTurret(i, true);
}

void DRAMIKFrame::GatherStoredForce(StoredForce& force)
{
    force.playerName = playerName;
    force.playerHandle = playerHandle;
    force.playerEmail = playerEmail;
    force.hardLimitTVP = hardLimitTVPItem->IsChecked();
    force.hardLimitSquads = hardLimitSquadsItem->IsChecked();
    force.userModels = userModelsItem->IsChecked();
    const int faction = comboBox1->GetSelection();
    force.factionSelection = faction == wxNOT_FOUND ? FORCE_FILE_TYPED_FACTION : faction;
    force.customFaction = faction == wxNOT_FOUND ? comboBox1->GetValue() : wxString();
    // A doctrine box without a selection is stored as its first entry, which
    // every faction offers, so that the file opens again.
    force.doctrineSelection = std::max(0, choice1->GetSelection());
    GatherForce(force, budget, c3Tally, squadRoster, supportManager, bunkers, AmpPredicate(upgradeManager));
}

void DRAMIKFrame::SaveForce()
{
    const wxString forceName = textCtrl1->GetValue();
    if (forceName.empty()) {
        Alert("Must name force before saving it.");
        return;
    }
    // The name becomes a file name: it must stay one name inside the forces folder.
    if (!IsSafeFileName(forceName)) {
        Alert("Force name cannot be used as a file name!\n"
              "Remove any /, \\, .. and control characters from the name.");
        return;
    }
    if (!PromptPlayerInfo())
        return;

    const wxString folder = generatorOptions.GetBaseFolder() + FORCES_FOLDER;
    if (!wxDirExists(folder))
        wxMkdir(folder, 0777);
    const wxString fileName = forceName + FORCE_FILE_EXTENSION;
    const wxString path = folder + fileName;

    if (wxFileExists(path)) {
        if (!AskYesNo("Overwrite existing file?", AlertCaption(), this))
            return;
        // Checked by its mode bits: the new file replaces the old one by a
        // rename, which a read-only file would not stop.
        if (IsReadOnlyFile(path)) {
            Error(fileName + " is Read-Only!\nForce write operation failed!");
            return;
        }
    }

    SetTitle(TitleWithFile(fileName));
    StoredForce force;
    GatherStoredForce(force);
    // Written beside the old file and renamed over it only when complete. A
    // folder that is read-only by its mode bits is refused for root as well.
    if (IsReadOnlyFile(folder) || !SaveForceFile(path, force)) {
        Error("Save failed!");
        return;
    }
    dirty = false;
}

bool DRAMIKFrame::CheckForce()
{
    if (!PromptPlayerInfo())
        return false;
    const auto refuse = [](const wxString& message) {
        // No parent: the force check's boxes stand alone.
        ShowMessageBox(message, AlertCaption(), wxOK | wxICON_EXCLAMATION);
        return false;
    };
    // A name of blanks passes.
    if (textCtrl1->GetValue().empty())
        return refuse("Force requires a name!");
    // A typed faction has no selected entry and passes.
    if (comboBox1->GetSelection() == 0)
        return refuse("Force requires an affiliation!");
    if (!budget.CanAfford(0, 0, 0))
        return refuse("TVP not within limits.");
    const int squads = static_cast<int>(choice2->GetCount());
    if (squads == 0)
        return refuse("Force requires at least 1 squad!");
    for (int i = 0; i < squads; ++i)
        if (squadRoster.GetSquadStatus(i) != 0)
            return refuse("Squad Error:\n" + squadRoster.GetSquadLabel(i));
    if (!CheckSquadRatio())
        return refuse("Squad Ratio error.");
    if (!supportRequirementsMet)
        return refuse("Support requirements not met.");
    // Asked in every case: the answer also sets the printed force's header.
    const bool userModels = HasUserModels();
    if (userModels && !userModelsItem->IsChecked())
        return refuse("Remove user models or change setting to include them.");
    return true;
}

bool DRAMIKFrame::PromptPlayerInfo()
{
    NameDialog dialog(this);
    dialog.SetValues(playerName, playerHandle, playerEmail, defaultPlayerName, defaultPlayerHandle,
                     defaultPlayerEmail);
    if (dialog.ShowModal() == wxID_CANCEL)
        return false;
    // Only "Set Default" changes the dialog's defaults; the file is written
    // only when they differ from the stored ones.
    if (dialog.GetDefaultPlayerName() != defaultPlayerName || dialog.GetDefaultPlayerHandle() != defaultPlayerHandle ||
        dialog.GetDefaultEmail() != defaultPlayerEmail) {
        defaultPlayerName = dialog.GetDefaultPlayerName();
        defaultPlayerHandle = dialog.GetDefaultPlayerHandle();
        defaultPlayerEmail = dialog.GetDefaultEmail();
        WriteSettings();
    }
    // The details go into the force file: a change of them is a change of the force.
    if (dialog.GetPlayerName() != playerName || dialog.GetPlayerHandle() != playerHandle ||
        dialog.GetEmail() != playerEmail)
        dirty = true;
    playerName = dialog.GetPlayerName();
    playerHandle = dialog.GetPlayerHandle();
    playerEmail = dialog.GetEmail();
    return true;
}

bool DRAMIKFrame::ConfirmDiscardChanges()
{
    if (!dirty)
        return true;
    return AskYesNo("Unsaved changes will be lost!  Continue anyway?", "Please confirm", this);
}

void DRAMIKFrame::OnClose(wxCloseEvent& /*event*/)
{
    // Declining leaves the window as it is: the request is neither vetoed nor passed on.
    if (!ConfirmDiscardChanges())
        return;
    DeleteTempPDFs();
    Destroy();
}
