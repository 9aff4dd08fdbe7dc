/*
 * Maps a squad class and task to one of nine lists and creates squads at the end of their list, up
 * to that list's capacity. A global index is turned into a list and position by walking the lists
 * in order and subtracting each list's size. The global order is list 0 to 8, each list in
 * insertion order, and the squad lookups go through Locate, mostly via GetSquad. Adding a squad
 * shifts every squad in later lists up by one index, and removing one shifts every later squad
 * down by one, so an index held across such a call may name a different squad.
 */
#include "force/squad_roster.h"

#include <utility>

namespace {

// List numbers follow ListFor: primary tasks 1 to 4 are lists 0 to 3, and secondary tasks 1 to 5
// are lists 4 to 8. That makes list 3 primary task 4, list 4 secondary task 1 and list 5 secondary
// task 2.
constexpr int SPECIALIST_LIST = 3;
constexpr int FIRST_SECONDARY_LIST = 4;
constexpr int FLIGHT_LIST = 5;
// Models that may not be copied into a duplicate squad.
constexpr int SA_NO_DUPLICATE = 63;

}  // namespace

int SquadRoster::ListFor(int squadClass, int task)
{
    // Example: primary task 2 gives list 1, and secondary task 2 gives 2 + 3 = list 5, the flight
    // list; task 0 or 6 gives -1 for either class.
    if (squadClass == Squad::CLASS_PRIMARY)
        return task >= 1 && task <= 4 ? task - 1 : -1;
    // Only primary and secondary squads belong to the force: a card collection
    // or an unknown class read from a damaged file has no list.
    if (squadClass == Squad::CLASS_SECONDARY)
        return task >= 1 && task <= 5 ? task + 3 : -1;
    return -1;
}

int SquadRoster::ListCapacity(int list)
{
    // Only the Specialist list is limited to MAX_SPECIALIST_SQUADS; the other eight lists share
    // MAX_SQUADS_PER_LIST.
    return list == SPECIALIST_LIST ? MAX_SPECIALIST_SQUADS : MAX_SQUADS_PER_LIST;
}

bool SquadRoster::Locate(int i, int& list, int& position) const
{
    if (i < 0)
        return false;
    // Worked case with list sizes 2, 0 and 3: i = 4 passes list 0 (i becomes 2), passes the empty
    // list 1 (still 2) and lands at position 2 of list 2. An i at or past the total count runs off
    // the last list, and the call fails with list and position untouched.
    for (int k = 0; k < LIST_COUNT; ++k) {
        const int count = static_cast<int>(lists[k].size());
        if (i < count) {
            list = k;
            position = i;
            return true;
        }
        i -= count;
    }
    return false;
}

bool SquadRoster::IsEmpty() const
{
    return GetSquadCount() == 0;
}

int SquadRoster::AddSquad(int squadClass, int task)
{
    const int k = ListFor(squadClass, task);
    if (k < 0)
        return -1;
    SquadList& list = lists[k];
    // The squad is initialised with its position in the list, so a full list is detected before
    // anything is created.
    const int position = static_cast<int>(list.size());
    if (position >= ListCapacity(k))
        return -1;
    auto squad = std::make_unique<Squad>();
    squad->Init(position, squadClass, task);
    list.push_back(std::move(squad));

    // The global index is the position plus the sizes of all earlier lists. With lists 0 to 3
    // holding 2, 1, 0 and 1 squads and list 4 holding 3, a new secondary task-1 squad gets
    // position 3 and index 3 + 4 = 7.
    int index = position;
    for (int before = 0; before < k; ++before)
        index += static_cast<int>(lists[before].size());
    return index;
}

Squad* SquadRoster::GetSquad(int i) const
{
    int k = 0;
    int p = 0;
    if (!Locate(i, k, p))
        return nullptr;
    return lists[k][static_cast<std::size_t>(p)].get();
}

void SquadRoster::RemoveSquad(int i)
{
    int k = 0;
    int p = 0;
    if (!Locate(i, k, p))
        return;
    SquadList& list = lists[k];
    // Erasing destroys the squad through its unique_ptr. Only the later squads of the same list
    // are renumbered; squads in other lists keep their numbers, but every later global index drops
    // by one.
    list.erase(list.begin() + p);
    for (std::size_t after = static_cast<std::size_t>(p); after < list.size(); ++after)
        list[after]->Renumber();
}

void SquadRoster::RemoveAllSquads()
{
    // Going from the last index down, each removal takes the last squad of some list, so nothing
    // is renumbered and the indices still to be removed do not shift.
    for (int i = GetSquadCount() - 1; i >= 0; --i)
        RemoveSquad(i);
}

bool SquadRoster::IsPrimaryIndex(int i) const
{
    const int primary = GetPrimaryCount();
    // Primary lists come first in the global order, so the primary squads hold exactly the indices
    // 0 to primary count - 1.
    return primary > 0 && i >= 0 && i < primary;
}

bool SquadRoster::CanDuplicateSquad(int i) const
{
    const Squad* squad = GetSquad(i);
    if (!squad)
        return false;
    // Any member whose model carries SA_NO_DUPLICATE blocks the copy; this is checked before the
    // list capacity.
    for (int j = 0; j < squad->GetMemberCount(); ++j)
        if (squad->GetMember(j)->GetModel().HasSA(SA_NO_DUPLICATE))
            return false;
    const int k = ListFor(squad->GetClass(), squad->GetTask());
    // A copy would go into the same list. The Specialist list holds at most one squad, so it never
    // has room and a Specialist squad cannot be duplicated.
    return k >= 0 && static_cast<int>(lists[k].size()) < ListCapacity(k);
}

int SquadRoster::GetListCount(int squadClass, int task) const
{
    const int k = ListFor(squadClass, task);
    return k < 0 ? 0 : static_cast<int>(lists[k].size());
}

int SquadRoster::GetSquadCount() const
{
    return GetPrimaryCount() + GetSecondaryCount();
}

int SquadRoster::GetPrimaryCount() const
{
    int count = 0;
    for (int k = 0; k < FIRST_SECONDARY_LIST; ++k)
        count += static_cast<int>(lists[k].size());
    return count;
}

int SquadRoster::GetSecondaryCount() const
{
    int count = 0;
    for (int k = FIRST_SECONDARY_LIST; k < LIST_COUNT; ++k)
        count += static_cast<int>(lists[k].size());
    return count;
}

int SquadRoster::GetFlightCount() const
{
    // Flight and Fire Support are secondary tasks 2 and 1, which are lists 5 and 4.
    return static_cast<int>(lists[FLIGHT_LIST].size());
}

int SquadRoster::GetFireSupportCount() const
{
    return static_cast<int>(lists[FIRST_SECONDARY_LIST].size());
}

int SquadRoster::IndexOf(const Squad* squad) const
{
    if (!squad)
        return -1;
    // Walks the lists in the same order as Locate, so the index found here addresses the same
    // squad through GetSquad. The match is by pointer, not by content.
    int index = 0;
    for (const SquadList& list : lists)
        for (const auto& held : list) {
            if (held.get() == squad)
                return index;
            ++index;
        }
    return -1;
}

int SquadRoster::CountMembers(int i, int type, int task) const
{
    const Squad* squad = GetSquad(i);
    if (!squad)
        return 0;
    int count = 0;
    for (int j = 0; j < squad->GetMemberCount(); ++j) {
        const Model& model = squad->GetMember(j)->GetModel();
        // A type or task of 0 or less matches any model: CountMembers(i, 3, 0) counts every member
        // whose model type is 3, whatever its task.
        if ((type <= 0 || model.GetType() == type) && (task <= 0 || model.GetTask() == task))
            ++count;
    }
    return count;
}

int SquadRoster::CountMembersWeighted(int i, bool /*flag*/, int type, int task) const
{
    return CountMembers(i, type, task);
}

// ---------------------------------------------------------------- delegations

wxString SquadRoster::GetSquadName(int i) const
{
    // Each delegation below looks squad i up once through GetSquad and forwards the call,
    // answering with a neutral value when the index has no squad.
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetName() : wxString("ERR");
}

wxString SquadRoster::GetSquadLabel(int i) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetLabel() : wxString();
}

int SquadRoster::GetSquadClass(int i) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetClass() : -1;
}

int SquadRoster::GetSquadTask(int i) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetTask() : -1;
}

void SquadRoster::SetSquadLabel(int i, const wxString& text)
{
    if (Squad* squad = GetSquad(i))
        squad->SetLabel(text);
}

bool SquadRoster::HasAutoLabel(int i) const
{
    const Squad* squad = GetSquad(i);
    return squad && squad->HasAutoLabel();
}

int SquadRoster::GetMemberCount(int i) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetMemberCount() : 0;
}

int SquadRoster::GetSquadUnitsTV(int i) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetUnitsTV() : 0;
}

int SquadRoster::GetSquadUpgradesTV(int i) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetUpgradesTV() : 0;
}

int SquadRoster::GetSquadStatus(int i) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetStatus() : Squad::STATUS_ERR;
}

void SquadRoster::SetSquadStatus(int i, int status)
{
    if (Squad* squad = GetSquad(i))
        squad->SetStatus(status);
}

SquadMember* SquadRoster::AddModelToSquad(const Model* model, int i)
{
    Squad* squad = GetSquad(i);
    return squad ? squad->AddModel(model) : nullptr;
}

bool SquadRoster::RemoveMember(int i, int j)
{
    Squad* squad = GetSquad(i);
    return squad && squad->RemoveMember(j);
}

SquadMember* SquadRoster::GetMember(int i, int j) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetMember(j) : nullptr;
}

wxString SquadRoster::GetMemberName(int i, int j) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetMemberName(j) : wxString();
}

int SquadRoster::FindMemberByName(int i, const wxString& name) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->FindMemberByName(name) : -1;
}

int SquadRoster::GetMemberType(int i, int j) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetMemberType(j) : 0;
}

int SquadRoster::GetMemberTask(int i, int j) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetMemberTask(j) : 0;
}

int SquadRoster::GetMemberSize(int i, int j) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetMemberSize(j) : 0;
}

int SquadRoster::GetMemberTV(int i, int j) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetMemberTV(j) : 0;
}

int SquadRoster::GetMemberUpgradesTV(int i, int j) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->GetMemberUpgradesTV(j) : 0;
}

bool SquadRoster::MemberHasSA9(int i, int j) const
{
    const Squad* squad = GetSquad(i);
    return squad && squad->MemberHasSA9(j);
}

int SquadRoster::CountMemberTransportSA(int i, int j) const
{
    const Squad* squad = GetSquad(i);
    return squad ? squad->CountMemberTransportSA(j) : 0;
}

bool SquadRoster::AddMemberUpgrade(int i, int j, int upgradeId, int cost, int grantedSA, int mvDelta)
{
    Squad* squad = GetSquad(i);
    return squad && squad->AddMemberUpgrade(j, upgradeId, cost, grantedSA, mvDelta);
}

bool SquadRoster::RemoveMemberUpgrade(int i, int j, int upgradeId, int cost, int mvDelta)
{
    Squad* squad = GetSquad(i);
    return squad && squad->RemoveMemberUpgrade(j, upgradeId, cost, mvDelta);
}
