#pragma once
// All squads of the force in nine lists, one per squad class and task. The
// roster creates squads within the squad limits, numbers them per list, removes
// and renumbers them, and gives every squad a global index that runs through
// the lists in a fixed order: primary Attack, Infantry, Mech. Infantry,
// Specialist, then secondary Fire Support, Flight, Mortar, Recon, Transport, each
// in number order. Every per-squad operation of the force builder addresses a
// squad by that index.
//
// The roster owns its squads (and through them their members). A global index
// outside 0 .. squad count - 1, or a member index outside the squad, is refused
// by every operation: a null, "ERR", "", -1, 0 or false result, or no change.

#include <array>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "force/squad.h"
#include "model/model_record.h"

class SquadRoster {
public:
    static constexpr int LIST_COUNT = 9;
    // The most squads of one list; the primary Specialist list takes one.
    static constexpr int MAX_SQUADS_PER_LIST = 999;
    static constexpr int MAX_SPECIALIST_SQUADS = 1;

    SquadRoster() = default;
    SquadRoster(const SquadRoster&) = delete;
    SquadRoster& operator=(const SquadRoster&) = delete;

    bool IsEmpty() const;
    // A new squad at the end of the list of its class (0 primary, 1 secondary)
    // and task; its global index, or -1 for a class or task without a list or a
    // full list. Nothing is shown.
    int AddSquad(int squadClass, int task);
    // Squad i; null outside the roster (a negative i too: callers check).
    Squad* GetSquad(int i) const;
    // Removes squad i; the squads behind it in its list move one number down.
    void RemoveSquad(int i);
    // Removes every squad, the last index first.
    void RemoveAllSquads();
    // There are primary squads and i is below their number.
    bool IsPrimaryIndex(int i) const;
    // False when there is no squad i, a member's model has SA 63, or the squad's
    // list has no room for a copy.
    bool CanDuplicateSquad(int i) const;

    // Squads of the list of this class and task; 0 for a pair without a list.
    int GetListCount(int squadClass, int task) const;
    int GetSquadCount() const;
    int GetPrimaryCount() const;
    int GetSecondaryCount() const;
    int GetFlightCount() const;
    // Secondary Fire Support squads.
    int GetFireSupportCount() const;
    // Global index of this very squad; -1 when it is not in the roster (or null).
    int IndexOf(const Squad* squad) const;
    // Members of squad i whose model has this type and this task; 0 or less
    // means any.
    int CountMembers(int i, int type, int task) const;
    // The same count; the flag is not used.
    int CountMembersWeighted(int i, bool flag, int type, int task) const;

    // Squad i's name; "ERR" when there is no squad i.
    wxString GetSquadName(int i) const;
    wxString GetSquadLabel(int i) const;
    // -1 when there is no squad i.
    int GetSquadClass(int i) const;
    int GetSquadTask(int i) const;
    void SetSquadLabel(int i, const wxString& text);
    bool HasAutoLabel(int i) const;
    int GetMemberCount(int i) const;
    int GetSquadUnitsTV(int i) const;
    int GetSquadUpgradesTV(int i) const;
    // Squad::STATUS_ERR when there is no squad i.
    int GetSquadStatus(int i) const;
    void SetSquadStatus(int i, int status);

    // The model joins squad i in its member order; the new member, or null.
    SquadMember* AddModelToSquad(const Model* model, int i);
    bool RemoveMember(int i, int j);
    SquadMember* GetMember(int i, int j) const;
    wxString GetMemberName(int i, int j) const;
    int FindMemberByName(int i, const wxString& name) const;
    int GetMemberType(int i, int j) const;
    int GetMemberTask(int i, int j) const;
    int GetMemberSize(int i, int j) const;
    int GetMemberTV(int i, int j) const;
    int GetMemberUpgradesTV(int i, int j) const;
    bool MemberHasSA9(int i, int j) const;
    int CountMemberTransportSA(int i, int j) const;
    // False (nothing changed) when the squad or member does not exist or, on a
    // sale, the member does not carry the upgrade.
    bool AddMemberUpgrade(int i, int j, int upgradeId, int cost, int grantedSA, int mvDelta);
    bool RemoveMemberUpgrade(int i, int j, int upgradeId, int cost, int mvDelta);

private:
    using SquadList = std::vector<std::unique_ptr<Squad>>;

    // The list of a class and task; -1 when there is none.
    static int ListFor(int squadClass, int task);
    static int ListCapacity(int list);
    // List and position of global index i; false outside the roster.
    bool Locate(int i, int& list, int& position) const;

    std::array<SquadList, LIST_COUNT> lists;
};
