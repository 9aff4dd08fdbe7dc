// Support purchases and the support requirement status. The limits and the
// status line are plain rules (rules/support_rules.h); these members read and
// write the Support page's controls and call them.
#include <vector>

#include <wx/choice.h>
#include <wx/grid.h>
#include <wx/menuitem.h>
#include <wx/msgdlg.h>
#include <wx/textctrl.h>

#include "force/number_texts.h"
#include "force/squad.h"
#include "model/squad_member.h"
#include "rules/support_rules.h"
#include "rules/upgrade_rules.h"
#include "ui/entry_dialogs.h"
#include "window/vosku_frame.h"

namespace {

// Fills grid row `row` from the manager's item at that same position, so the grid's row order
// follows whatever order the manager was last sorted into. Columns 0 to 3 take the manager's texts
// as they are, and column 4 takes the TV formatted as an integer.
void WriteAvailableSupportRow(wxGrid* grid, int row, const SupportManager& support)
{
    const int id = support.GetID(row);
    grid->SetCellValue(row, 0, support.GetNameByID(id));
    grid->SetCellValue(row, 1, support.GetRangeByID(id));
    grid->SetCellValue(row, 2, support.GetRAVByID(id));
    grid->SetCellValue(row, 3, support.GetTPRByID(id));
    grid->SetCellValue(row, 4, wxString::Format("%i", support.GetTVByID(id)));
}

}  // namespace

void DRAMIKFrame::FillAvailableSupportGrid()
{
    // The manager starts on another column, so this sorts by name, ascending.
    supportManager.Sort(0);
    // Each pass appends one row and writes into the grid's last row, so item i lands in the row
    // just added.
    for (int i = 0; i < supportManager.GetCount(); ++i) {
        grid8->AppendRows(1);
        WriteAvailableSupportRow(grid8, grid8->GetNumberRows() - 1, supportManager);
    }
}

// Rebuilds the purchased grid from scratch with one row per purchase entry: the name, the
// quantity, and the charge that SupportCharge gives for the item's TV and quantity. It ends by
// recomputing the status, because the purchases are what the status judges.
void DRAMIKFrame::RefreshSelectedSupport()
{
    // Rows are deleted only when some exist, so an empty grid is left alone.
    if (grid7->GetNumberRows() > 0)
        grid7->DeleteRows(0, grid7->GetNumberRows());
    for (int r = 0; r < supportManager.GetPurchaseCount(); ++r) {
        grid7->AppendRows(1);
        const int id = supportManager.GetItemID(r);
        const int quantity = supportManager.GetPurchasedQuantity(id);
        grid7->SetCellValue(r, 0, supportManager.GetNameByID(id));
        grid7->SetCellValue(r, 1, FormatNumber(quantity));
        grid7->SetCellValue(r, 2, FormatNumber(SupportCharge(supportManager.GetTVByID(id), quantity)));
    }
    ShowSupportStatus();
}

void DRAMIKFrame::ShowSupportStatus()
{
    // The Units page's squad selector holds one entry per squad of the force.
    const int squads = static_cast<int>(choice2->GetCount());
    // One SupportNeed per purchase entry, carrying the item's three requirement flags and the
    // quantity bought.
    std::vector<SupportNeed> needs;
    for (int r = 0; r < supportManager.GetPurchaseCount(); ++r) {
        const int id = supportManager.GetItemID(r);
        SupportNeed need;
        need.needsCombatEngineer = supportManager.NeedsCombatEngineerByID(id);
        need.needsFIST = supportManager.NeedsFISTByID(id);
        need.onePerSquad = supportManager.IsOnePerSquadByID(id);
        need.quantity = supportManager.GetPurchasedQuantity(id);
        needs.push_back(need);
    }
    std::vector<SupportProvider> members;
    // Squad members are only gathered when something is bought. With no purchases the provider
    // list stays empty, but the squad count is still passed on.
    if (!needs.empty()) {
        for (int s = 0; s < squads; ++s) {
            const Squad* squad = squadRoster.GetSquad(s);
            // A squad index that the roster cannot resolve is skipped rather than ending the scan.
            if (squad == nullptr)
                continue;
            for (int m = 0; m < squad->GetMemberCount(); ++m) {
                const SquadMember* member = squad->GetMember(m);
                if (member != nullptr)
                    members.push_back(
                        {member->RequiresCombatEngineer(), upgrade_rules::CountsAsFIST(doctrineId, *member)});
            }
        }
    }
    // The evaluation feeds both the status text box and the supportRequirementsMet flag, so the
    // two always come from the same result.
    const SupportStatus status = EvaluateSupportStatus(needs, squads, members);
    textCtrl44->ChangeValue(status.Text());
    supportRequirementsMet = status.Met();
}

// The Support page's handlers.
void DRAMIKFrame::OnGridSelectedSupportCellLeftDClick(wxGridEvent& event)
{
    // A row of the purchased grid is a purchase position, and it is mapped to an item id. A
    // negative id means no item sits at that row.
    const int id = supportManager.GetItemID(event.GetRow());
    if (id < 0)
        return;
    const int tv = supportManager.GetTVByID(id);
    const int have = supportManager.GetPurchasedQuantity(id);
    // The dialog's upper bound comes from the item's TV, the current holding, the hard-limit menu
    // check and the flexible-and-support budget left.
    const int limit = SupportChangeLimit(tv, have, hardLimitTVPItem->IsChecked(),
                                         budget.GetFlexibleAndSupportRemaining());
    // The dialog opens on the current quantity with a range of 0 to limit. A negative answer
    // leaves everything unchanged.
    const long n = GetNumberFromUser(supportManager.GetNameByID(id), "Number of items:", "VOSKU Support Transaction",
                                     have, 0, limit, this);
    if (n < 0)
        return;
    // The change can be negative. For example, holding 3 and entering 1 gives delta -2, which goes
    // to both AddPurchase and SupportCharge, so the sale flows through the same two calls as a
    // purchase.
    const int delta = static_cast<int>(n) - have;
    supportManager.AddPurchase(id, delta);
    budget.AddSpent(0, 0, SupportCharge(tv, delta));
    ShowTVPFigures();
    RefreshSelectedSupport();
    dirty = true;
}

void DRAMIKFrame::OnGridAvailableSupportCellLeftDClick(wxGridEvent& event)
{
    // GetID reads the manager's current sort position, which matches grid8's rows because the fill
    // and the header click both write rows in that order.
    const int id = supportManager.GetID(event.GetRow());
    if (id < 0)
        return;
    const int tv = supportManager.GetTVByID(id);
    const int limit = SupportBuyLimit(tv, supportManager.GetPurchasedQuantity(id), hardLimitTVPItem->IsChecked(),
                                      budget.GetFlexibleAndSupportRemaining());
    // When nothing more can be bought, the user is told so before any dialog opens.
    if (limit <= 0) {
        wxMessageBox("Cannot add more.", "VOSKU Alert!", wxOK | wxICON_EXCLAMATION);
        return;
    }
    // The dialog defaults to 1 within 0 to limit. Both 0 and a negative answer end with no change.
    const long n = GetNumberFromUser(supportManager.GetNameByID(id), "Add:", "VOSKU Support Transaction", 1, 0,
                                     limit, this);
    if (n <= 0)
        return;
    supportManager.AddPurchase(id, static_cast<int>(n));
    budget.AddSpent(0, 0, SupportCharge(tv, static_cast<int>(n)));
    ShowTVPFigures();
    RefreshSelectedSupport();
    dirty = true;
}

void DRAMIKFrame::OnGridAvailableSupportLabelLeftClick(wxGridEvent& event)
{
    supportManager.Sort(event.GetCol());
    // Only the rows already in the grid are rewritten, in the new order. The loop stops at
    // whichever is shorter, the item count or the row count.
    for (int row = 0; row < supportManager.GetCount() && row < grid8->GetNumberRows(); ++row)
        WriteAvailableSupportRow(grid8, row, supportManager);
}
