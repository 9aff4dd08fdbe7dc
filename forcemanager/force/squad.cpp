/*
 * Keeps one squad's members in an order chosen by its class and task, and keeps its value totals.
 * AddModel picks one of the Insert rules, and each rule hands InsertBefore a comparator that
 * places the new member before the first existing member it ranks ahead of. Totals change step by
 * step through SaturatingAdd, or are rebuilt in full by the two Recalc methods, which also set
 * each member's charged TV. The officer pointer refers to one of the owned members and is cleared
 * when that member is removed.
 */
#include "force/squad.h"

#include <utility>

#include "catalogues/vocabulary.h"
#include "force/saturating_sum.h"

namespace {

// Values of a model's task as returned by GetTask. Fire-support infantry lead the infantry of a
// mortar squad, and transports form the last Specialist group.
constexpr int MODEL_TASK_FIRE_SUPPORT = 2;
constexpr int MODEL_TASK_TRANSPORT = 4;

bool IsInfantry(const Model& model)
{
    return model.GetType() == MT_INFANTRY;
}

// Larger size first, equal size by name.
bool BySizeThenName(const Model& n, const Model& x)
{
    // Equal size and equal name give false both ways, so a new member lands after existing equal
    // ones, keeping arrival order among ties.
    return n.GetSize() > x.GetSize() || (n.GetSize() == x.GetSize() && n.GetName() < x.GetName());
}

// Lower type first, then by size and name.
bool ByTypeSizeName(const Model& n, const Model& x)
{
    return n.GetType() < x.GetType() || (n.GetType() == x.GetType() && BySizeThenName(n, x));
}

// The Specialist groups: other models, then infantry, then transports.
int SpecialistGroup(const Model& model)
{
    // The infantry test comes first, so an infantry transport counts as infantry (group 2), not as
    // a transport (group 3).
    if (IsInfantry(model))
        return 2;
    return model.GetTask() == MODEL_TASK_TRANSPORT ? 3 : 1;
}

// Only the primary class uses the primary vocabulary; every other class, the card collection
// included, reads the secondary one.
wxString TaskCode(int squadClass, int task)
{
    return squadClass == Squad::CLASS_PRIMARY ? VocabText(PRIMARY_SQUAD_CODES, task)
                                              : VocabText(SECONDARY_SQUAD_CODES, task);
}

wxString TaskName(int squadClass, int task)
{
    return squadClass == Squad::CLASS_PRIMARY ? VocabText(PRIMARY_SQUAD_TYPES, task)
                                              : VocabText(SECONDARY_SQUAD_TYPES, task);
}

// The free-infantry walk: the highest and second highest infantry TV with their
// positions (-1 for none). Only a greater value displaces, so the earlier of
// equal members wins and a TV of 0 never does.
struct TopTwo {
    int firstTV = 0;
    int firstPos = -1;
    int secondTV = 0;
    int secondPos = -1;

    // Trace of offers 5@0, 8@1, 8@2, 3@3: 5 fills first; 8 pushes 5 to second; the second 8 is not
    // greater than 8 but beats 5, so it takes second. The result is 8@1 and 8@2. An offer of 0
    // never passes the initial 0, so its position stays -1.
    void Offer(int tv, int pos)
    {
        if (tv > firstTV) {
            secondTV = firstTV;
            secondPos = firstPos;
            firstTV = tv;
            firstPos = pos;
        } else if (tv > secondTV) {
            secondTV = tv;
            secondPos = pos;
        }
    }
};

}  // namespace

void Squad::Init(int position, int newClass, int newTask)
{
    // Position 0 gives number 1 and a name such as "001" followed by the task code.
    number = position + 1;
    squadClass = newClass;
    task = newTask;
    autoLabel = true;
    // The card collection keeps its number, class and task, but its name and label are left empty.
    if (squadClass == CLASS_CARD_COLLECTION) {
        name.clear();
        label.clear();
        return;
    }
    name = FormatNumber(number) + TaskCode(squadClass, task);
    label = name + "-" + TaskName(squadClass, task);
}

// Pads to three characters but never truncates: 7 gives "007" and 1234 gives "1234".
wxString Squad::FormatNumber(int n)
{
    wxString text = wxString::Format("%i", n);
    while (text.length() < 3)
        text.Prepend("0");
    return text;
}

void Squad::Renumber()
{
    number -= 1;
    name = FormatNumber(number) + TaskCode(squadClass, task);
    if (autoLabel)
        label = name + "-" + TaskName(squadClass, task);
}

void Squad::SetLabel(const wxString& text)
{
    // Typing the automatic text itself counts as automatic, so a later Renumber keeps updating the
    // label.
    const wxString displayName = GetDisplayName();
    if (text.empty() || text == displayName) {
        label = displayName;
        autoLabel = true;
    } else {
        label = text;
        autoLabel = false;
    }
}

wxString Squad::GetDisplayName() const
{
    return name + "-" + TaskName(squadClass, task);
}

// ---------------------------------------------------------------- members

SquadMember* Squad::AddModel(const Model* model)
{
    if (!model)
        return nullptr;
    // The member is charged its model's TV and the squad's total grows before the member is
    // placed, whatever rule places it.
    Member member = std::make_unique<SquadMember>(model);
    member->SetChargedTV(model->GetTV());
    unitsTV = SaturatingAdd(unitsTV, model->GetTV());

    if (squadClass == CLASS_CARD_COLLECTION)
        return InsertCardOrder(std::move(member));
    // Each known task of the primary and secondary classes maps to one insertion rule. Any other
    // task falls through to arrival order.
    if (squadClass == CLASS_PRIMARY) {
        switch (task) {
        case 1: return InsertKeyTaskFirst(std::move(member), 1);
        case 2: return InsertByName(std::move(member));
        case 3: return InsertInfantryFirst(std::move(member));
        case 4: return InsertSpecialist(std::move(member));
        default: break;
        }
    } else if (squadClass == CLASS_SECONDARY) {
        switch (task) {
        case 1: return InsertKeyTaskFirst(std::move(member), 2);
        case 2: return InsertBySize(std::move(member));
        case 3: return InsertMortar(std::move(member));
        case 4: return InsertKeyTaskFirst(std::move(member), 3);
        case 5: return InsertBySize(std::move(member));
        default: break;
        }
    }
    // A squad of no known kind has no order: arrival order.
    members.push_back(std::move(member));
    return members.back().get();
}

template <class GoesBefore>
SquadMember* Squad::InsertBefore(Member member, GoesBefore goesBefore)
{
    // A linear scan: the member goes before the first existing member for which goesBefore is
    // true, else at the end. The pointer returned stays valid while the squad owns the member,
    // because the vector moves only the unique_ptr, not the member.
    const Model& n = member->GetModel();
    auto place = members.begin();
    while (place != members.end() && !goesBefore(n, (*place)->GetModel()))
        ++place;
    return members.insert(place, std::move(member))->get();
}

SquadMember* Squad::InsertKeyTaskFirst(Member member, int keyTask)
{
    // Key-task members lead. A member never passes one whose task is different and not the key
    // task, so members of those tasks keep their arrival order relative to each other.
    return InsertBefore(std::move(member), [keyTask](const Model& n, const Model& x) {
        if (n.GetTask() == keyTask && x.GetTask() != keyTask)
            return true;
        return n.GetTask() == x.GetTask() && ByTypeSizeName(n, x);
    });
}

SquadMember* Squad::InsertByName(Member member)
{
    return InsertBefore(std::move(member), [](const Model& n, const Model& x) { return n.GetName() < x.GetName(); });
}

SquadMember* Squad::InsertInfantryFirst(Member member)
{
    return InsertBefore(std::move(member), [](const Model& n, const Model& x) {
        // Infantry go ahead of all non-infantry and are ordered among themselves by name.
        // Non-infantry pass only other non-infantry, by size and then name.
        if (IsInfantry(n))
            return !IsInfantry(x) || n.GetName() < x.GetName();
        return !IsInfantry(x) && BySizeThenName(n, x);
    });
}

SquadMember* Squad::InsertMortar(Member member)
{
    return InsertBefore(std::move(member), [](const Model& n, const Model& x) {
        // Infantry lead, fire-support infantry lead the infantry, and infantry of the same task
        // are ordered by name. Infantry of two different tasks, neither of them fire support, keep
        // arrival order.
        if (IsInfantry(n)) {
            if (!IsInfantry(x))
                return true;
            if (n.GetTask() == MODEL_TASK_FIRE_SUPPORT && x.GetTask() != MODEL_TASK_FIRE_SUPPORT)
                return true;
            return n.GetTask() == x.GetTask() && n.GetName() < x.GetName();
        }
        return !IsInfantry(x) && BySizeThenName(n, x);
    });
}

SquadMember* Squad::InsertSpecialist(Member member)
{
    return InsertBefore(std::move(member), [](const Model& n, const Model& x) {
        // The group decides first. Within group 1 the order is by task, then type, size and name;
        // within infantry by name alone; within transports by type, size and name.
        const int groupN = SpecialistGroup(n);
        const int groupX = SpecialistGroup(x);
        if (groupN != groupX)
            return groupN < groupX;
        switch (groupN) {
        case 1: return n.GetTask() < x.GetTask() || (n.GetTask() == x.GetTask() && ByTypeSizeName(n, x));
        case 2: return n.GetName() < x.GetName();
        default: return ByTypeSizeName(n, x);
        }
    });
}

SquadMember* Squad::InsertBySize(Member member)
{
    return InsertBefore(std::move(member), BySizeThenName);
}

SquadMember* Squad::InsertCardOrder(Member member)
{
    return InsertBefore(std::move(member), ByTypeSizeName);
}

bool Squad::RemoveMember(int i)
{
    if (!ValidMember(i))
        return false;
    const auto place = members.begin() + i;
    // Negated in 64 bits, so even the most negative 32-bit value can be subtracted without
    // overflow.
    unitsTV = SaturatingAdd(unitsTV, -std::int64_t{(*place)->GetModel().GetTV()});
    upgradesTV = SaturatingAdd(upgradesTV, -std::int64_t{(*place)->GetUpgradesTV()});
    // Checked before the erase, because the erase destroys the member and would leave the officer
    // pointer dangling.
    if (officerMember == place->get())
        officerMember = nullptr;
    members.erase(place);
    return true;
}

SquadMember* Squad::GetMember(int i) const
{
    return ValidMember(i) ? members[static_cast<std::size_t>(i)].get() : nullptr;
}

int Squad::IndexOf(const SquadMember* member) const
{
    for (int i = 0; i < GetMemberCount(); ++i)
        if (members[static_cast<std::size_t>(i)].get() == member)
            return i;
    return -1;
}

int Squad::FirstIndexOfModel(const Model* model) const
{
    for (int i = 0; i < GetMemberCount(); ++i)
        if (&MemberModel(i) == model)
            return i;
    return -1;
}

int Squad::LastIndexOfModel(const Model* model) const
{
    // Searches from the end, so a model present several times gives its highest index.
    for (int i = GetMemberCount() - 1; i >= 0; --i)
        if (&MemberModel(i) == model)
            return i;
    return -1;
}

wxString Squad::GetMemberName(int i) const
{
    return ValidMember(i) ? MemberModel(i).GetName() : wxString();
}

int Squad::FindMemberByName(const wxString& memberName) const
{
    for (int i = 0; i < GetMemberCount(); ++i)
        if (MemberModel(i).GetName() == memberName)
            return i;
    return -1;
}

int Squad::GetMemberType(int i) const
{
    return ValidMember(i) ? MemberModel(i).GetType() : 0;
}

int Squad::GetMemberTask(int i) const
{
    return ValidMember(i) ? MemberModel(i).GetTask() : 0;
}

int Squad::GetMemberSize(int i) const
{
    return ValidMember(i) ? MemberModel(i).GetSize() : 0;
}

int Squad::GetMemberTV(int i) const
{
    // This is the charged TV, which is 0 for a member made free by RecalcTVWithFreeInfantry,
    // unlike the model's TV.
    return ValidMember(i) ? GetMember(i)->GetChargedTV() : 0;
}

int Squad::GetMemberUpgradesTV(int i) const
{
    return ValidMember(i) ? GetMember(i)->GetUpgradesTV() : 0;
}

bool Squad::MemberHasSA9(int i) const
{
    return ValidMember(i) && GetMember(i)->HasSA(9);
}

int Squad::CountMemberTransportSA(int i) const
{
    return ValidMember(i) ? GetMember(i)->CountTransportSA() : 0;
}

bool Squad::AddMemberUpgrade(int i, int upgradeId, int cost, int grantedSA, int mvDelta)
{
    if (!ValidMember(i))
        return false;
    GetMember(i)->AddUpgrade(upgradeId, cost, grantedSA, mvDelta);
    upgradesTV = SaturatingAdd(upgradesTV, cost);
    return true;
}

bool Squad::RemoveMemberUpgrade(int i, int upgradeId, int cost, int mvDelta)
{
    // The check short-circuits, so the squad's upgrade total only drops when the member reports
    // that it actually removed the upgrade.
    if (!ValidMember(i) || !GetMember(i)->RemoveUpgrade(upgradeId, cost, mvDelta))
        return false;
    upgradesTV = SaturatingAdd(upgradesTV, -std::int64_t{cost});
    return true;
}

// ---------------------------------------------------------------- questions and totals

bool Squad::HasAircraft() const
{
    for (const Member& member : members)
        if (member->GetModel().GetType() == MT_AIRCRAFT)
            return true;
    return false;
}

bool Squad::HasVehicle() const
{
    for (const Member& member : members)
        if (member->GetModel().GetType() == MT_VEHICLE)
            return true;
    return false;
}

bool Squad::ContainsModel(const Model* model) const
{
    for (const Member& member : members)
        if (&member->GetModel() == model)
            return true;
    return false;
}

// Only the first infantry member in member order is looked at; the others may have other movement
// classes.
int Squad::GetInfantryClass() const
{
    for (const Member& member : members)
        if (IsInfantry(member->GetModel()))
            return member->GetModel().GetMovementClass();
    return 0;
}

int Squad::CountInfantry() const
{
    int count = 0;
    for (const Member& member : members)
        if (IsInfantry(member->GetModel()))
            ++count;
    return count;
}

int Squad::GetTopTwoInfantryTV() const
{
    TopTwo top;
    for (int i = 0; i < GetMemberCount(); ++i)
        if (IsInfantry(MemberModel(i)))
            top.Offer(MemberModel(i).GetTV(), i);
    // Infantry TVs 5, 8 and 8 give 16, the same pair RecalcTVWithFreeInfantry makes free.
    return SaturatingAdd(top.firstTV, top.secondTV);
}

void Squad::RecalcTV()
{
    // Summed in 64 bits and clamped once at the end, so the total cannot wrap even with many large
    // TVs.
    std::int64_t total = 0;
    for (const Member& member : members) {
        member->SetChargedTV(member->GetModel().GetTV());
        total += member->GetModel().GetTV();
    }
    unitsTV = SaturateToInt32(total);
}

void Squad::RecalcTVWithFreeInfantry()
{
    std::int64_t total = 0;
    TopTwo top;
    // A single pass charges every member its TV and collects the top two infantry. The charges of
    // the two winners are zeroed afterwards. Example: infantry 10, vehicle 30, infantry 6,
    // infantry 10 gives a total of 56. Members 0 and 3 are made free, so the units total is 36.
    for (int i = 0; i < GetMemberCount(); ++i) {
        const int tv = MemberModel(i).GetTV();
        members[static_cast<std::size_t>(i)]->SetChargedTV(tv);
        total += tv;
        if (IsInfantry(MemberModel(i)))
            top.Offer(tv, i);
    }
    if (top.firstPos >= 0)
        members[static_cast<std::size_t>(top.firstPos)]->SetChargedTV(0);
    if (top.secondPos >= 0)
        members[static_cast<std::size_t>(top.secondPos)]->SetChargedTV(0);
    // Subtracting both top values matches the two zeroed charges. With no infantry both values are
    // 0 and the total is the plain sum.
    unitsTV = SaturateToInt32(total - top.firstTV - top.secondTV);
}
