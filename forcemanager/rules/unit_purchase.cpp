/*
 * Applies the unit purchase rules and the ledger changes that follow a buy or a removal.
 * CheckUnitPurchase runs the type rules, the Unique test, the member cap, the composition limits
 * and the budget in that order, and returns the first refusal. BuyUnit performs none of these
 * checks itself: it adds the model, charges its TV, less the free-infantry saving where that rule
 * applies, and then moves the force officer and the squad NCO onto a larger new unit.
 * RemoveUnitFromSquad takes back the unit's C3, upgrade flags and TV. The last three functions
 * read integer text boxes.
 */
#include "rules/unit_purchase.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <cstdlib>
#include <limits>

#include "catalogues/upgrade_catalogue.h"
#include "catalogues/vocabulary.h"
#include "force/c3_tally.h"
#include "force/force_budget.h"
#include "force/saturating_sum.h"
#include "force/squad.h"
#include "force/squad_roster.h"

namespace {

constexpr int TASK_ATTACK = 1;
constexpr int TASK_FIRE_SUPPORT = 2;
constexpr int TASK_RECON = 3;
constexpr int TASK_TRANSPORT = 4;

bool IsKind(const Squad& squad, int squadClass, int task)
{
    return squad.GetClass() == squadClass && squad.GetTask() == task;
}

// plainBox is set only by the transport-type refusal below.
PurchaseRefusal Refuse(RefusalSource source, const wxString& text, bool plainBox = false)
{
    PurchaseRefusal refusal;
    refusal.source = source;
    refusal.text = text;
    refusal.plainBox = plainBox;
    return refusal;
}

// The member counts the composition limits read; every member counts once.
struct SquadCounts {
    int attack = 0;
    int fireSupport = 0;
    int recon = 0;
    int transport = 0;
    int attackInfantry = 0;
    int infantry = 0;
    int all = 0;
};

// Example: an Attack infantry, an Attack vehicle and a Transport vehicle give attack 2,
// attackInfantry 1, infantry 1, transport 1 and all 3; a task outside 1 to 4 counts only in all,
// and in infantry when the type is infantry.
SquadCounts CountMembers(const Squad& squad)
{
    SquadCounts counts;
    for (int j = 0; j < squad.GetMemberCount(); ++j) {
        const int task = squad.GetMemberTask(j);
        const bool infantry = squad.GetMemberType(j) == MT_INFANTRY;
        counts.attack += task == TASK_ATTACK;
        counts.fireSupport += task == TASK_FIRE_SUPPORT;
        counts.recon += task == TASK_RECON;
        counts.transport += task == TASK_TRANSPORT;
        counts.attackInfantry += infantry && task == TASK_ATTACK;
        counts.infantry += infantry;
        ++counts.all;
    }
    return counts;
}

// The "Only 1 / Only 2 non-... model(s)" rule of a squad kind: others are the
// members of the two other combat tasks.
wxString OthersRule(int limit, int others, const wxString& kind, const wxString& squadKind)
{
    // The others rule is consulted only for an off-task buy. Example: with a limit of 6, one
    // existing Recon member refuses a further off-task model in an Attack squad; with a limit of
    // 8, the refusal waits for two such members.
    if (limit <= 6 && others >= 1)
        return "Only 1 non-" + kind + " model allowed per " + squadKind + " Squad.";
    if (limit > 6 && others >= 2)
        return "Only 2 non-" + kind + " models allowed per " + squadKind + " Squad.";
    return wxString();
}

// A null member gives DT 0 and an empty name, so the cost lookups and report texts below still
// run.
int MemberDT(const SquadMember* member)
{
    return member ? member->GetModel().GetSize() : 0;
}

wxString MemberName(const SquadMember* member)
{
    return member ? member->GetModel().GetName() : wxString();
}

}  // namespace

PurchaseRefusal CheckModelTypeForSquad(const Squad& squad, const Model& model, bool doctrineChosen)
{
    const int squadClass = squad.GetClass();
    const int squadTask = squad.GetTask();
    const int count = squad.GetMemberCount();

    // The transport rule covers primary task 3 and every secondary squad except task 4. A
    // transport bought there must share the type of every transport already in the squad, and this
    // holds only once a doctrine is chosen.
    const bool transportRule = IsKind(squad, Squad::CLASS_PRIMARY, 3) ||
                               (squadClass == Squad::CLASS_SECONDARY && squadTask != 4);
    if (transportRule && model.GetTask() == TASK_TRANSPORT && doctrineChosen)
        for (int j = 0; j < count; ++j)
            if (squad.GetMemberTask(j) == TASK_TRANSPORT && squad.GetMemberType(j) != model.GetType())
                return Refuse(RefusalSource::TypeRule,
                              "Transport type must be " + VocabText(MODEL_TYPE_NAMES, squad.GetMemberType(j)),
                              true);

    // The infantry class rule holds whether or not a doctrine is chosen: the first infantry member
    // whose movement class differs refuses the buy and names its class.
    if (model.GetType() == MT_INFANTRY)
        for (int j = 0; j < count; ++j) {
            const SquadMember* member = squad.GetMember(j);
            if (member->GetModel().GetType() != MT_INFANTRY)
                continue;
            const int memberClass = member->GetModel().GetMovementClass();
            if (memberClass != model.GetMovementClass())
                return Refuse(RefusalSource::TypeRule,
                              "Infantry must be " + VocabText(INFANTRY_CLASS_NAMES, memberClass));
        }

    // The one-type rule compares against member 0 only, so an empty squad accepts any type.
    const bool oneTypeRule = IsKind(squad, Squad::CLASS_PRIMARY, 1) || IsKind(squad, Squad::CLASS_SECONDARY, 1) ||
                             IsKind(squad, Squad::CLASS_SECONDARY, 4);
    if (oneTypeRule && doctrineChosen && count > 0 && model.GetType() != squad.GetMemberType(0))
        return Refuse(RefusalSource::TypeRule, "Model must be a " + VocabText(MODEL_TYPE_NAMES, squad.GetMemberType(0)));
    return PurchaseRefusal();
}

bool IsModelInRoster(const SquadRoster& roster, const Model* model)
{
    // Null squad entries are skipped, and the first squad that reports the model ends the search.
    for (int i = 0; i < roster.GetSquadCount(); ++i) {
        const Squad* squad = roster.GetSquad(i);
        if (squad && squad->ContainsModel(model))
            return true;
    }
    return false;
}

wxString CheckSquadCompositionLimits(const Squad& squad, int task, const SquadLimitLookup& limit)
{
    // task is the new model's task. limit maps a size-table row to this squad's limit, and with no
    // lookup every row reads 0. Infantry class 3 reads the odd rows 7 and 11, while other classes
    // read rows 5 and 9.
    const SquadCounts n = CountMembers(squad);
    const bool powered = squad.GetInfantryClass() == 3;
    const auto M = [&limit](int row) { return limit ? limit(row) : 0; };

    if (squad.GetClass() == Squad::CLASS_PRIMARY) {
        switch (squad.GetTask()) {
        case 1: {
            const int m = M(1);
            // Equality, not "at least": a squad already over its limit is not refused here.
            if (n.all == m)
                return "Attack Squad limit reached.";
            if (task != TASK_ATTACK)
                return OthersRule(m, n.fireSupport + n.recon, "Attack", "Attack");
            return wxString();
        }
        case 2:
            // Only Attack-task infantry count here, and the refusal applies whatever the new
            // model's task. Example: a limit of 6 with six such members refuses a seventh model of
            // any kind.
            if (n.attackInfantry >= M(powered ? 7 : 5))
                return "Infantry Squad limit reached.";
            return wxString();
        case 3: {
            const int m = M(powered ? 11 : 9);
            // Infantry and transports are counted apart against the same row, so a limit of 4
            // admits four Attack infantry and four transports; a buy of any other task is checked
            // against the transport count.
            if (task == TASK_ATTACK && n.attackInfantry >= m)
                return "Mechanized Infantry Squad limit reached for Infantry models.";
            if (task != TASK_ATTACK && n.transport >= m)
                return "Mechanized Infantry Squad limit reached for Transport models.";
            return wxString();
        }
        case 4:
            // The Specialist limits are fixed at 4 and read no table row; core means every member
            // that is not a transport.
            if (task == TASK_TRANSPORT && n.transport >= 4)
                return "Specialist Squad limit reached for Transport models.";
            if (task != TASK_TRANSPORT && n.all - n.transport >= 4)
                return "Specialist Squad limit reached for core models.";
            return wxString();
        default: return wxString();
        }
    }
    if (squad.GetClass() != Squad::CLASS_SECONDARY)
        return wxString();
    switch (squad.GetTask()) {
    case 1: {
        const int m = M(1);
        if (n.all == m)
            return "Fire-Support Squad limit reached.";
        if (task != TASK_FIRE_SUPPORT)
            return OthersRule(m, n.attack + n.recon, "Fire-Support", "Fire-Support");
        return wxString();
    }
    case 2:
        // A Flight squad takes at most two members, and the second must have the first one's task.
        if (n.all == 1 && squad.GetMemberTask(0) != task)
            return "Flight Squad must have same task.";
        if (n.all == 2)
            return "Flight Squad Limit Reached.";
        return wxString();
    case 3: {
        // Mortar squads read row 15. A Transport buy is checked against the transports only, and a
        // Fire-Support buy skips the others rule.
        const int m = M(15);
        if (task == TASK_TRANSPORT && n.transport >= m)
            return "Mortar Squad limit reached for Transport models.";
        if (task != TASK_TRANSPORT && n.infantry >= m)
            return "Mortar Squad limit reached for Infantry models.";
        if (task != TASK_TRANSPORT && task != TASK_FIRE_SUPPORT)
            return OthersRule(m, n.attack + n.recon, "Fire-Support", "Mortar");
        return wxString();
    }
    case 4: {
        const int m = M(1);
        if (n.all == m)
            return "Recon Squad limit reached.";
        if (task != TASK_RECON)
            return OthersRule(m, n.attack + n.fireSupport, "Recon", "Recon");
        return wxString();
    }
    case 5:
        // Like the Attack, Fire-Support and Recon limits, this is an exact equality test on the
        // member count.
        if (n.all == M(3))
            return "Transport Squad limit reached.";
        return wxString();
    default: return wxString();
    }
}

PurchaseRefusal CheckUnitPurchase(const SquadRoster& roster, const Squad& squad, const Model& model,
                                  const ForceBudget& budget, const PurchaseRules& rules)
{
    // Primary task 4 squads skip every type rule.
    if (!IsKind(squad, Squad::CLASS_PRIMARY, 4)) {
        PurchaseRefusal refusal = CheckModelTypeForSquad(squad, model, rules.doctrineChosen);
        if (refusal.IsRefused())
            return refusal;
    }
    // The Unique test looks across every squad of the roster, including the target squad.
    if (model.HasSA(SA_UNIQUE) && IsModelInRoster(roster, &model))
        return Refuse(RefusalSource::Unique, "Cannot purchase duplicate model with SA: Unique.");
    // Held whatever the squad size limits say: a force file keeps no larger squad.
    if (squad.GetMemberCount() >= Squad::MAX_MEMBERS)
        return Refuse(RefusalSource::Composition,
                      wxString::Format("Squad is full.\nA squad holds at most %i units.", Squad::MAX_MEMBERS));
    // Without Hard Limit squads, only the member cap above bounds the squad.
    if (rules.hardLimitSquads) {
        const wxString text = CheckSquadCompositionLimits(squad, model.GetTask(), rules.limit);
        if (!text.empty())
            return Refuse(RefusalSource::Composition, text);
    }
    // The full TV, also where doctrine 4 will charge less.
    if (rules.hardLimitTVP && !budget.CanAfford(model.GetTV(), 0, 0))
        return Refuse(RefusalSource::Budget, "TVP limit reached.");
    return PurchaseRefusal();
}

bool FreeInfantryRuleApplies(int doctrineId, int modelType, int squadClass, int squadTask)
{
    // Example: doctrine DOCTRINE_FREE_INFANTRY, an infantry model and a primary squad of task 2 or
    // 3 give true; any secondary squad, or any other model type, gives false.
    return doctrineId == DOCTRINE_FREE_INFANTRY && modelType == MT_INFANTRY && squadClass == Squad::CLASS_PRIMARY &&
           (squadTask == 2 || squadTask == 3);
}

PurchaseOutcome BuyUnit(ForceLedger& ledger, int squadIndex, const Model& model)
{
    PurchaseOutcome outcome;
    Squad* squad = ledger.roster.GetSquad(squadIndex);
    // An index with no squad leaves the ledger untouched and returns the default outcome.
    if (!squad)
        return outcome;
    const UpgradeManager& upgrades = ledger.upgrades;
    ForceBudget& budget = ledger.budget;
    ForceOfficer& officer = ledger.officer;
    const int modelDT = model.GetSize();

    // The unit's C3 is counted before the squad changes; RemoveUnitFromSquad subtracts the same
    // count.
    ledger.c3.AddUnitC3(model.CountSA(SA_UNIT_C3));

    if (FreeInfantryRuleApplies(ledger.doctrineId, model.GetType(), squad->GetClass(), squad->GetTask())) {
        const std::int64_t before = squad->GetTopTwoInfantryTV();
        ledger.roster.AddModelToSquad(&model, squadIndex);
        squad->RecalcTVWithFreeInfantry();
        const std::int64_t after = squad->GetTopTwoInfantryTV();
        // The charge is the TV plus the change in the top two infantry TVs, computed in 64 bits
        // and then saturated. Example: TV 30, with a top two of 50 before and 70 after, charges 30
        // + 50 - 70 = 10.
        budget.AddSpent(SaturateToInt32(model.GetTV() + before - after), 0, 0);
    } else {
        ledger.roster.AddModelToSquad(&model, squadIndex);
        budget.AddSpent(model.GetTV(), 0, 0);
    }

    const int newIndex = squad->LastIndexOfModel(&model);
    outcome.member = squad->GetMember(newIndex);
    // ncoCandidate starts as the new member; the officer move below may replace it with the former
    // officer holder or clear it.
    SquadMember* ncoCandidate = outcome.member;

    // The force officer follows the largest suitable unit.
    if (officer.active && officer.command > officer.holderDT && modelDT > officer.holderDT) {
        Squad* oldSquad = officer.squad;
        const int oldIndex = ledger.roster.IndexOf(oldSquad);
        const int holderPos = oldSquad ? oldSquad->IndexOf(officer.member) : -1;
        if (oldIndex < 0 || holderPos < 0) {
            // A record whose holder is gone holds nothing to move.
            officer.Clear();
        } else {
            // The upgrade's MV value and its cost at the former holder's DT are read before the
            // removal, so the removal and the refund both use that DT.
            const int upgradeId = officer.upgradeId;
            const int mvBonus = upgrades.GetValue8ByID(upgradeId);
            SquadMember* formerHolder = officer.member;
            const wxString formerName = MemberName(formerHolder);
            const int cost = upgrades.GetCost(upgradeId, MemberDT(formerHolder));
            ledger.roster.RemoveMemberUpgrade(oldIndex, holderPos, upgradeId, cost, mvBonus);
            budget.AddSpent(0, -cost, 0);

            PurchaseReport formerSquadReport{PurchaseReportKind::FormerSquadNcoMoved, wxString()};
            // Within the same squad, the NCO step below then considers the former holder, which
            // has just lost the officer upgrade, rather than the new unit.
            if (oldSquad == squad) {
                ncoCandidate = formerHolder;
            } else {
                // For a move between squads, no NCO moves in the target squad. In the old squad,
                // its NCO passes to the former holder, but only when that squad has an NCO still
                // found among its members.
                ncoCandidate = nullptr;
                // No member of the old squad holds the officer upgrade any more.
                oldSquad->SetUpgradeFlag(false);
                const int ncoPos = oldSquad->IndexOf(oldSquad->GetOfficerMember());
                if (oldSquad->HasOfficer() && ncoPos >= 0) {
                    SquadMember* ncoHolder = oldSquad->GetOfficerMember();
                    const int ncoMV = upgrades.GetValue8ByID(UPGRADE_NCO);
                    const int offCost = upgrades.GetCost(UPGRADE_NCO, MemberDT(ncoHolder));
                    ledger.roster.RemoveMemberUpgrade(oldIndex, ncoPos, UPGRADE_NCO, offCost, ncoMV);
                    budget.AddSpent(0, -offCost, 0);
                    const int onCost = upgrades.GetCost(UPGRADE_NCO, MemberDT(formerHolder));
                    ledger.roster.AddMemberUpgrade(oldIndex, holderPos, UPGRADE_NCO, onCost,
                                                   upgrades.GetValue6ByID(UPGRADE_NCO), ncoMV);
                    budget.AddSpent(0, onCost, 0);
                    formerSquadReport.text = "Moved " + upgrades.GetNameByID(UPGRADE_NCO) + " from " +
                                             MemberName(ncoHolder) + " to " + formerName;
                    oldSquad->SetOfficerMember(formerHolder);
                    oldSquad->SetOfficerHolderDT(MemberDT(formerHolder));
                }
            }

            // The officer goes to the first copy of the model in the squad, and a miss falls back
            // to position 0.
            const int targetPos = std::max(squad->FirstIndexOfModel(&model), 0);
            officer.holderDT = modelDT;
            officer.squad = squad;
            officer.member = squad->GetMember(targetPos);
            const int newCost = upgrades.GetCost(upgradeId, modelDT);
            // The old upgrade has already been removed and refunded here, so an unaffordable new
            // cost loses the officer altogether. In the same squad the upgrade flag is cleared and
            // the NCO candidate returns to the new member.
            if (!budget.CanAfford(0, newCost, 0)) {
                officer.Clear();
                if (oldSquad == squad)
                    squad->SetUpgradeFlag(false);
                ncoCandidate = outcome.member;
                outcome.reports.push_back({PurchaseReportKind::OfficerLost,
                                           "Removed " + upgrades.GetNameByID(upgradeId) + " from " + formerName +
                                               ".\nNot enough TVP to purchase officer for " + model.GetName()});
            } else {
                ledger.roster.AddMemberUpgrade(squadIndex, targetPos, upgradeId, newCost,
                                               upgrades.GetValue6ByID(upgradeId), mvBonus);
                budget.AddSpent(0, newCost, 0);
                squad->SetUpgradeFlag(true);
                // The holder is read again after AddMemberUpgrade, and its DT becomes the
                // threshold for later moves.
                officer.member = squad->GetMember(targetPos);
                officer.holderDT = MemberDT(officer.member);
                outcome.reports.push_back({PurchaseReportKind::OfficerMoved, "Moved " + upgrades.GetNameByID(upgradeId) +
                                                                                " from " + formerName + " to " +
                                                                                model.GetName()});
            }
            // The former squad's report is queued only when its NCO actually moved.
            if (!formerSquadReport.text.empty())
                outcome.reports.push_back(formerSquadReport);
        }
    }

    // The squad's NCO follows likewise.
    if (ncoCandidate && squad->HasOfficer() && squad->GetOfficerCommand() > squad->GetOfficerHolderDT() &&
        modelDT > squad->GetOfficerHolderDT()) {
        // The old NCO is removed and refunded before the new cost is checked, so a failed check
        // leaves the squad without an NCO and produces only the NcoLost report.
        SquadMember* holder = squad->GetOfficerMember();
        const int holderPos = squad->IndexOf(holder);
        if (holderPos >= 0) {
            const int ncoMV = upgrades.GetValue8ByID(UPGRADE_NCO);
            const wxString ncoName = upgrades.GetNameByID(UPGRADE_NCO);
            const int offCost = upgrades.GetCost(UPGRADE_NCO, MemberDT(holder));
            ledger.roster.RemoveMemberUpgrade(squadIndex, holderPos, UPGRADE_NCO, offCost, ncoMV);
            budget.AddSpent(0, -offCost, 0);
            squad->SetHasOfficer(false);
            squad->SetOfficerMember(nullptr);

            const int onCost = upgrades.GetCost(UPGRADE_NCO, MemberDT(ncoCandidate));
            if (!budget.CanAfford(0, onCost, 0)) {
                outcome.reports.push_back({PurchaseReportKind::NcoLost,
                                           "Removed " + ncoName + " from " + MemberName(holder) +
                                               ".\nNot enough TVP to purchase officer for " + MemberName(ncoCandidate)});
            } else {
                // The candidate's position is looked up anew, since it may be the former officer
                // holder rather than the new member.
                ledger.roster.AddMemberUpgrade(squadIndex, squad->IndexOf(ncoCandidate), UPGRADE_NCO, onCost,
                                               upgrades.GetValue6ByID(UPGRADE_NCO), ncoMV);
                budget.AddSpent(0, onCost, 0);
                squad->SetHasOfficer(true);
                squad->SetOfficerMember(ncoCandidate);
                squad->SetOfficerHolderDT(MemberDT(ncoCandidate));
                outcome.reports.push_back({PurchaseReportKind::NcoMoved, "Moved " + ncoName + " from " +
                                                                            MemberName(holder) + " to " +
                                                                            MemberName(ncoCandidate)});
            }
        }
    }
    // Reports in the order they are shown: officer, NCO, the officer's former squad.
    std::stable_sort(outcome.reports.begin(), outcome.reports.end(),
                     [](const PurchaseReport& a, const PurchaseReport& b) { return a.kind < b.kind; });
    return outcome;
}

bool RemoveUnitFromSquad(ForceLedger& ledger, int squadIndex, int memberIndex)
{
    Squad* squad = ledger.roster.GetSquad(squadIndex);
    SquadMember* member = squad ? squad->GetMember(memberIndex) : nullptr;
    // A missing squad or member index changes nothing and returns false.
    if (!member)
        return false;
    const Model& model = member->GetModel();
    // The upgrade TV is read before RemoveMember; after that call the member is no longer read.
    const int upgradesTV = member->GetUpgradesTV();

    ledger.c3.AddUnitC3(-model.CountSA(SA_UNIT_C3));
    // Any upgrade with flag 14 clears the squad's upgrade flag, and the NCO upgrade clears the
    // squad's NCO record.
    for (int k = 0; k < member->GetUpgradeCount(); ++k) {
        const int id = member->GetUpgradeId(k);
        if (ledger.upgrades.GetFlag14ByID(id))
            squad->SetUpgradeFlag(false);
        if (id == UPGRADE_NCO) {
            squad->SetHasOfficer(false);
            squad->SetOfficerMember(nullptr);
        }
    }
    // The record never keeps a member that is about to be freed.
    if (ledger.officer.member == member)
        ledger.officer.Clear();
    // Each upgrade's value 9 comes off the C3 tally, alongside the unit C3 taken off above.
    for (int k = 0; k < member->GetUpgradeCount(); ++k)
        ledger.c3.AddUpgradeC3(-ledger.upgrades.GetValue9ByID(member->GetUpgradeId(k)));

    // Under the free-infantry rule, the refund is the change in the squad's units TV rather than
    // the model's TV. Example: a units TV of 120 before and 100 after gives -20.
    if (FreeInfantryRuleApplies(ledger.doctrineId, model.GetType(), squad->GetClass(), squad->GetTask())) {
        const std::int64_t before = squad->GetUnitsTV();
        ledger.roster.RemoveMember(squadIndex, memberIndex);
        squad->RecalcTVWithFreeInfantry();
        const std::int64_t after = squad->GetUnitsTV();
        ledger.budget.AddSpent(SaturateToInt32(after - before), -upgradesTV, 0);
    } else {
        const int tv = model.GetTV();
        ledger.roster.RemoveMember(squadIndex, memberIndex);
        // The negation is done in 64 bits, so a TV at the 32-bit minimum saturates instead of
        // overflowing.
        ledger.budget.AddSpent(SaturateToInt32(-std::int64_t{tv}), -upgradesTV, 0);
    }
    return true;
}

// The whole text must read as a base-10 number within 32 bits; on failure, value keeps what it
// held.
bool ParseWholeInt(const wxString& text, long long& value)
{
    long long read = 0;
    if (!text.ToLongLong(&read, 10))
        return false;
    if (read < std::numeric_limits<std::int32_t>::min() || read > std::numeric_limits<std::int32_t>::max())
        return false;
    value = read;
    return true;
}

// strtoll reads only the leading number: "12abc" gives 12, text with no leading number gives 0,
// and a result beyond 32 bits is saturated.
int LeadingInt(const wxString& text)
{
    const std::string narrow = text.ToStdString();
    errno = 0;
    const long long value = std::strtoll(narrow.c_str(), nullptr, 10);
    return SaturateToInt32(value);
}

RangeBoxAnswer ReadRangeBox(const wxString& text, int bound, int lastAccepted, bool keepLastOnZero)
{
    RangeBoxAnswer answer;
    answer.lastAccepted = lastAccepted;
    // A lone "0" marks the box empty, and keepLastOnZero decides whether lastAccepted survives it.
    if (text == "0") {
        answer.emptyBox = true;
        if (!keepLastOnZero)
            answer.lastAccepted = 0;
        return answer;
    }
    // Empty text changes nothing and asks for no rewrite.
    if (text.empty())
        return answer;
    long long v = 0;
    // Text that is not a whole 32-bit number asks for the box to be rewritten with the last
    // accepted value.
    if (!ParseWholeInt(text, v)) {
        answer.rewrite = true;
        answer.rewriteValue = lastAccepted;
        return answer;
    }
    // A negative number is made positive and then bounded by a single division by ten. Example:
    // with bound 100, "-250" becomes 250, then 25, and the box is rewritten to 25.
    if (v < 0) {
        v = -v;
        answer.rewrite = true;
    }
    if (v > bound) {
        v /= 10;
        answer.rewrite = true;
    }
    answer.lastAccepted = SaturateToInt32(v);
    answer.rewriteValue = answer.lastAccepted;
    return answer;
}
