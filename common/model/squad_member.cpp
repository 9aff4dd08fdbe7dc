/*
 * Holds the force-side state of one bought model: a referenced model, the bought upgrades, the MV
 * and the member's own copy of the SA list. Each purchase or sale changes the upgrade TV and the
 * MV and then re-runs the SA-14 rule. That rule adds or removes one SA 14 entry whenever the MV
 * crosses between 9 and 10.
 */
#include "model/squad_member.h"

#include <wx/defs.h>
#include <wx/intl.h>

#include "ui/message_box.h"

namespace {

// A function-local static, so every member built from a null model points at one shared empty
// model that lives until the program ends.
const Model& EmptyModel()
{
    static const Model empty;
    return empty;
}

}  // namespace

SquadMember::SquadMember(const Model* unit)
    : model(unit ? unit : &EmptyModel()), mv(model->GetMV()), saList(model->GetSAList())
{
    // Only the flag follows the MV here; the copied list keeps whatever SA 14 entries the model
    // itself lists.
    hasSA14 = mv >= 10;
}

void SquadMember::AddUpgrade(int upgradeId, int cost, int grantedSA, int mvDelta)
{
    IdValueNode node;
    node.Set(upgradeId, grantedSA);
    upgrades.push_back(node);
    upgradesTV += cost;
    mv += mvDelta;
    // Example: MV 8 with an upgrade of mvDelta 3 gives 11 while the flag is clear, so SA 14 is
    // appended; selling that upgrade brings MV back to 8 and removes the entry again.
    ApplySA14Rule();
}

bool SquadMember::RemoveUpgrade(int upgradeId, int cost, int mvDelta)
{
    auto found = upgrades.begin();
    while (found != upgrades.end() && found->id != upgradeId)
        ++found;
    if (found == upgrades.end()) {
        ShowMessageBox(wxString::Format("ERROR:  UPGRADE REMOVAL FAILED.  UPGRADE ID = %i", upgradeId),
                       wxGetTranslation("VOSKU Info"), wxOK | wxCENTRE);
        return false;
    }
    // Only the found node is erased, so a later purchase of the same id stays bought.
    upgrades.erase(found);
    upgradesTV -= cost;
    mv -= mvDelta;
    ApplySA14Rule();
    return true;
}

std::int32_t SquadMember::GetUpgradeId(int i) const
{
    if (i < 0 || i >= GetUpgradeCount())
        return -1;
    return upgrades[static_cast<std::size_t>(i)].id;
}

bool SquadMember::HasUpgrade(int upgradeId) const
{
    for (const IdValueNode& node : upgrades)
        if (node.id == upgradeId)
            return true;
    return false;
}

std::int32_t SquadMember::GetSAId(int i) const
{
    if (i < 0 || i >= GetSACount())
        return -1;
    return saList[static_cast<std::size_t>(i)].id;
}

void SquadMember::SetAmp(int weaponId, int value10, int value11)
{
    ampedWeaponId = weaponId;
    ampValue10 = value10;
    ampValue11 = value11;
}

bool SquadMember::HasSA(int saId) const
{
    if (model->HasSA(saId))
        return true;
    // An upgrade node keeps the SA it grants in its value field, so that field is what is compared
    // here.
    for (const IdValueNode& node : upgrades)
        if (node.value == saId)
            return true;
    return false;
}

bool SquadMember::RequiresFIST() const
{
    return model->HasSA(66) || model->HasSA(67) || model->HasSA(76) || HasUpgrade(16);
}

bool SquadMember::RequiresCombatEngineer() const
{
    return model->HasSA(65) || model->HasSA(74) || model->HasSA(75) || HasUpgrade(9);
}

std::int32_t SquadMember::CountTransportSA() const
{
    return model->CountSA(51);
}

void SquadMember::AddSA14()
{
    hasSA14 = true;
    IdValueNode node;
    node.Set(SA_FAST_MOVER, -1);
    saList.push_back(node);
}

void SquadMember::RemoveSA14()
{
    hasSA14 = false;
    // Only the first SA 14 entry is erased, which pairs with the single entry that AddSA14
    // appends.
    for (auto it = saList.begin(); it != saList.end(); ++it) {
        if (it->id == SA_FAST_MOVER) {
            saList.erase(it);
            return;
        }
    }
}

void SquadMember::ApplySA14Rule()
{
    // MV is an integer, so the two tests split at 10: 9 or less drops SA 14 and 10 or more adds
    // it. When the flag already matches the MV, nothing changes.
    if (hasSA14 && mv <= 9)
        RemoveSA14();
    else if (!hasSA14 && mv >= 10)
        AddSA14();
}
