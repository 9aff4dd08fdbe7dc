#pragma once
// Buying a unit into a squad and removing it again, without the window: the
// checks a purchase passes in their order (type rules, the Unique rule, the
// squad's capacity, the squad composition limits, the value limit), the charge
// with the free infantry of doctrine 4, the moves of the force officer and of
// the squad's NCO onto a larger new unit, and the refunds of a removal. The window shows the
// refusal boxes and reports these answer, and refreshes its grids.

#include <functional>
#include <vector>

#include <wx/string.h>

class C3Tally;
class ForceBudget;
class Model;
class Squad;
class SquadMember;
class SquadRoster;
class UpgradeManager;

// Fixed ids of the purchase rules.
inline constexpr int SA_UNIQUE = 63;
inline constexpr int SA_UNIT_C3 = 60;
inline constexpr int UPGRADE_NCO = 28;
inline constexpr int DOCTRINE_FREE_INFANTRY = 4;

// Where a refusal comes from; the window shows the type rules' boxes only for
// an interactive purchase.
enum class RefusalSource { None, TypeRule, Unique, Composition, Budget };

struct PurchaseRefusal {
    RefusalSource source = RefusalSource::None;
    wxString text;
    // An OK box without icon ("Transport type must be ..."); else an exclamation box.
    bool plainBox = false;

    bool IsRefused() const { return source != RefusalSource::None; }
};

// The type rules of a squad in their order: the Transport type (Mech. Infantry
// and secondary squads but Recon, only with a doctrine entry other than the
// first chosen), the infantry class, one type per squad (Attack, Fire Support,
// Recon, with a doctrine chosen and members present). Codes outside the name
// tables give an empty name.
PurchaseRefusal CheckModelTypeForSquad(const Squad& squad, const Model& model, bool doctrineChosen);

// Whether any member of any squad refers to this very library model.
bool IsModelInRoster(const SquadRoster& roster, const Model* model);

// The squad size limit of a row of the size table at the force's faction and
// doctrine position.
using SquadLimitLookup = std::function<int(int row)>;

// The composition limits of a squad for one more model of task `task`: "" when
// the purchase may go on, else the refusal's text.
wxString CheckSquadCompositionLimits(const Squad& squad, int task, const SquadLimitLookup& limit);

// What the purchase checks read besides the squad and the model.
struct PurchaseRules {
    bool doctrineChosen = false;   // the doctrine choice stands on an entry other than its first
    bool hardLimitSquads = false;  // "Hard Limit Squads" ticked
    bool hardLimitTVP = false;     // "Hard Limit TVP" ticked
    SquadLimitLookup limit;
};

// The purchase checks in their order; the first refusal, or none.
PurchaseRefusal CheckUnitPurchase(const SquadRoster& roster, const Squad& squad, const Model& model,
                                  const ForceBudget& budget, const PurchaseRules& rules);

// Doctrine 4 makes the two dearest infantry units of a primary Infantry or
// Mech. Infantry squad free.
bool FreeInfantryRuleApplies(int doctrineId, int modelType, int squadClass, int squadTask);

// The force's one officer upgrade and where it stands.
struct ForceOfficer {
    bool active = false;
    int upgradeId = 0;
    int command = 0;
    int holderDT = 0;
    Squad* squad = nullptr;
    SquadMember* member = nullptr;

    void Clear() { *this = ForceOfficer(); }
};

// The reports of a purchase, in the order they are shown.
enum class PurchaseReportKind { OfficerMoved, OfficerLost, NcoMoved, NcoLost, FormerSquadNcoMoved };
struct PurchaseReport {
    PurchaseReportKind kind;
    wxString text;
};

// What a purchase did after its checks.
struct PurchaseOutcome {
    SquadMember* member = nullptr;  // the new member (the last of its model in member order)
    std::vector<PurchaseReport> reports;
};

// Everything a purchase or a removal changes besides the squad.
struct ForceLedger {
    SquadRoster& roster;
    ForceBudget& budget;
    C3Tally& c3;
    const UpgradeManager& upgrades;
    ForceOfficer& officer;
    int doctrineId;
};

// Buys the model into squad `squadIndex` after the checks have passed: unit
// C3, the charge (doctrine 4's free infantry), then the force officer and the
// squad's NCO move onto the new unit where its DT suits them better; an upgrade
// that no longer fits the budget is lost. Null member for a squad index that
// does not exist.
PurchaseOutcome BuyUnit(ForceLedger& ledger, int squadIndex, const Model& model);

// Removes member `memberIndex` of squad `squadIndex` with everything it carried:
// unit and upgrade C3, the force officer and the squad's NCO it held, its TV
// (doctrine 4: the change of the squad's charged TV) and its upgrades' TV.
// False, with nothing changed, for a squad or member that does not exist.
bool RemoveUnitFromSquad(ForceLedger& ledger, int squadIndex, int memberIndex);

// The whole text read as an integer (the toolkit's conversion: leading blanks and
// a sign, then digits to the end, within 32 bits); false otherwise.
bool ParseWholeInt(const wxString& text, long long& value);
// The text's leading integer: optional blanks and sign, then digits up to the
// first other character; 0 when there is none; held within 32 bits.
int LeadingInt(const wxString& text);

// One change of a filter range box: what the box then shows and which value
// it last accepted.
struct RangeBoxAnswer {
    bool emptyBox = false;  // the text was "0": the box is emptied
    bool rewrite = false;   // the text is replaced by rewriteValue as "%i"
    int rewriteValue = 0;
    int lastAccepted = 0;
};
// bound: 9999 for the TV boxes, 99 for the DT boxes. keepLastOnZero: the DT
// maximum box, which keeps its last value when "0" empties it.
RangeBoxAnswer ReadRangeBox(const wxString& text, int bound, int lastAccepted, bool keepLastOnZero);
