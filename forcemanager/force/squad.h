#pragma once
// One squad of the force: its number and name within its roster list, the label
// shown to the player, its class and task, its members in the squad's fixed
// member order, and the running value totals of its units and their upgrades.
// The printed force document also uses a squad of class 2 (the card collection)
// to gather every distinct model once in card order.
//
// Members are owned by the squad; their models belong to the model library and
// must outlive the squad. Member indexes are 0-based; an index outside the
// squad is refused (false, null, "" or 0) rather than trusted. The value totals
// are summed in 64 bits and held at the 32-bit limits, so they never wrap.

#include <cstdint>
#include <memory>
#include <vector>

#include <wx/string.h>

#include "model/model_record.h"
#include "model/squad_member.h"

class Squad {
public:
    // The most units a squad holds, whatever the squad size limits say: a
    // purchase past it is refused, the generator builds no larger squad and a
    // force file with a larger one is damaged, so every force saved opens again.
    static constexpr int MAX_MEMBERS = 99;
    // Squad classes.
    static constexpr int CLASS_PRIMARY = 0;
    static constexpr int CLASS_SECONDARY = 1;
    static constexpr int CLASS_CARD_COLLECTION = 2;
    // Status words of the squad check (index into STATUS_WORDS).
    static constexpr int STATUS_OK = 0;
    static constexpr int STATUS_ERR = 1;

    // No members, no name or label, number 0, automatic label, class 0, task 0,
    // totals 0, status ERR, no officer.
    Squad() = default;
    Squad(const Squad&) = delete;
    Squad& operator=(const Squad&) = delete;

    // position is the squad's 0-based place in its roster list. Sets the number
    // (position + 1), class, task, name ("001AT") and automatic label
    // ("001AT-Attack"); the card collection gets neither name nor label.
    void Init(int position, int squadClass, int task);
    // n as "%i" with "0" put in front while shorter than three characters.
    static wxString FormatNumber(int n);
    // One number lower after an earlier squad of its list went; name and an
    // automatic label follow, a label the player set stays.
    void Renumber();
    // An empty text or the automatic label makes the label automatic again;
    // any other text becomes a label of the player's.
    void SetLabel(const wxString& text);
    // name + "-" + the task name of the class.
    wxString GetDisplayName() const;

    wxString GetName() const { return name; }
    wxString GetLabel() const { return label; }
    std::int32_t GetNumber() const { return number; }
    std::int32_t GetClass() const { return squadClass; }
    std::int32_t GetTask() const { return task; }
    std::int32_t GetUnitsTV() const { return unitsTV; }
    std::int32_t GetUpgradesTV() const { return upgradesTV; }
    std::int32_t GetStatus() const { return status; }
    void SetStatus(int value) { status = value; }
    bool HasAutoLabel() const { return autoLabel; }
    bool HasOfficer() const { return hasOfficer; }
    void SetHasOfficer(bool value) { hasOfficer = value; }
    // A member holds an upgrade that makes it the force officer.
    bool HasUpgradeFlag() const { return upgradeFlag; }
    void SetUpgradeFlag(bool value) { upgradeFlag = value; }
    // The squad's NCO: the command value of its upgrade, the DT of the member
    // holding it, and that member (null when none; a removed member never stays here).
    std::int32_t GetOfficerCommand() const { return officerCommand; }
    std::int32_t GetOfficerHolderDT() const { return officerHolderDT; }
    SquadMember* GetOfficerMember() const { return officerMember; }
    void SetOfficerCommand(int value) { officerCommand = value; }
    void SetOfficerHolderDT(int value) { officerHolderDT = value; }
    void SetOfficerMember(SquadMember* member) { officerMember = member; }

    // A new member for the model, inserted in the squad's member order and
    // charged the model's TV. Returns the member; a null model is refused.
    SquadMember* AddModel(const Model* model);
    // Removes member i with its upgrades: the model's TV (not the charged TV) and
    // the member's upgrade costs leave the totals. Callers under the
    // free-infantry rule recompute afterwards. When it held the NCO upgrade,
    // the squad's officer member becomes null.
    bool RemoveMember(int i);
    int GetMemberCount() const { return static_cast<int>(members.size()); }
    // Member i; null outside the squad.
    SquadMember* GetMember(int i) const;
    // Position of this very member; -1 when it is not one of the squad's.
    int IndexOf(const SquadMember* member) const;
    // The first and last member whose model is this very model; -1 when none.
    int FirstIndexOfModel(const Model* model) const;
    int LastIndexOfModel(const Model* model) const;
    wxString GetMemberName(int i) const;
    // The first member whose model name equals name exactly; -1 when none.
    int FindMemberByName(const wxString& memberName) const;
    int GetMemberType(int i) const;
    int GetMemberTask(int i) const;
    int GetMemberSize(int i) const;
    // The value charged for member i's model.
    int GetMemberTV(int i) const;
    int GetMemberUpgradesTV(int i) const;
    bool MemberHasSA9(int i) const;
    int CountMemberTransportSA(int i) const;
    // Buys or sells an upgrade of member i and keeps the squad's upgrade total
    // in step; false (nothing changed) when member i does not exist or, on a
    // sale, does not carry the upgrade.
    bool AddMemberUpgrade(int i, int upgradeId, int cost, int grantedSA, int mvDelta);
    bool RemoveMemberUpgrade(int i, int upgradeId, int cost, int mvDelta);

    bool HasAircraft() const;
    bool HasVehicle() const;
    // Some member refers to this very model.
    bool ContainsModel(const Model* model) const;
    // Movement class of the first infantry member; 0 when there is none.
    int GetInfantryClass() const;
    int CountInfantry() const;
    // The two highest infantry TVs as the free-infantry rule picks them (one
    // infantry member: its TV; none: 0).
    int GetTopTwoInfantryTV() const;
    // Every member charged its model's TV; the units total is their sum.
    void RecalcTV();
    // As RecalcTV, except that the two most valuable infantry members (the
    // earlier of equal ones) are charged nothing.
    void RecalcTVWithFreeInfantry();

private:
    using Member = std::unique_ptr<SquadMember>;

    // The insertion of each kind of squad; each places the member before the
    // first existing member its order puts after it, else at the tail.
    SquadMember* InsertKeyTaskFirst(Member member, int keyTask);
    SquadMember* InsertByName(Member member);
    SquadMember* InsertInfantryFirst(Member member);
    SquadMember* InsertMortar(Member member);
    SquadMember* InsertSpecialist(Member member);
    SquadMember* InsertBySize(Member member);
    SquadMember* InsertCardOrder(Member member);
    template <class GoesBefore>
    SquadMember* InsertBefore(Member member, GoesBefore goesBefore);

    bool ValidMember(int i) const { return i >= 0 && i < GetMemberCount(); }
    const Model& MemberModel(int i) const { return members[static_cast<std::size_t>(i)]->GetModel(); }

    std::vector<Member> members;  // member order
    wxString name;
    std::int32_t number = 0;
    wxString label;
    bool autoLabel = true;
    std::int32_t squadClass = 0;
    std::int32_t task = 0;
    std::int32_t upgradesTV = 0;
    std::int32_t unitsTV = 0;
    std::int32_t status = STATUS_ERR;
    bool hasOfficer = false;
    bool upgradeFlag = false;
    std::int32_t officerCommand = 0;
    std::int32_t officerHolderDT = 0;
    SquadMember* officerMember = nullptr;  // one of members, or null
};
