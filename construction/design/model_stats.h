#pragma once
// Statistics of the model under design (armor value AV, move value MV) from its
// type, movement class, chassis class and emphasis plus its bonuses, the five
// stat texts, and the special abilities the model receives without buying them.

#include <cstdint>
#include <vector>

#include <wx/string.h>

class EditedModel;
class EditorState;
class SAEntryList;
class SAManager;
class WeaponManager;

// Step one of the statistics: the type's own AV and MV and the SA 35 and SA 55 flags.
struct BaseStats {
    std::int32_t armor = 0;
    std::int32_t move = 0;
    bool autoSA35 = false;
    bool autoSA55 = false;
};

// Emphasis 0 is Armor, 2 Move, anything else Balanced.
BaseStats ComputeBaseStats(int type, int movementClass, int chassisClass, int emphasis);

// What the five stat fields show.
struct StatTexts {
    wxString armor;
    wxString move;
    wxString closeAssault;
    wxString value;
    wxString damageControl;
};

// Recomputes AV and MV (bonuses added, AV less 2 while the weapon of id 52 is
// in the loadout, AV floored at 0, MV not), stores them and the SA 35 / SA 55
// flags in the model (which marks it changed and recomputes its value) and
// returns the stat texts. The close-assault weapon totals must be current.
StatTexts ComputeStats(EditedModel& model, const WeaponManager& weapons);

// Appends an automatic SA name unless the list already has it or it is of a
// one-per-model kind (Active Phased Array to Reinforced) that a bought SA
// already gives the model. True when it was appended.
bool OfferAutoSA(std::vector<wxString>& autoSAs, const wxString& name, const EditorState& state,
                 const SAManager& sas);

// The "Auto SA" list, in order: 46 soft, 24 hard, 9 / 35 / 55 by the model's
// flags, 14 for MV above 9, 52 with a non-empty turret; then the SA each fitted
// weapon grants (fitted-weapon list order) and the three granted SAs of each
// bought SA (SA list order). The fitted-weapon list must be current.
std::vector<wxString> BuildAutoSAList(const EditedModel& model, const EditorState& state, const SAManager& sas,
                                      const WeaponManager& weapons, const SAEntryList& fittedWeapons,
                                      int turretItemCount, const std::vector<wxString>& boughtSAs);
