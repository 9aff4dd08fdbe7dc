#pragma once
// One model bought into a squad of the force: it refers to a library model and
// carries what the force adds to it: the upgrades bought for it with their
// value, its movement value as the upgrades change it, its own copy of the
// model's special-ability list (which gains or loses SA 14 as that movement value
// crosses 10), and the weapon chosen with an Amp upgrade.
//
// The chains are vectors in purchase or list order, owned by the member.
// Upgrade figures (cost, the SA granted, the MV change) come from the caller,
// which reads them from the upgrade catalogue.

#include <cstdint>
#include <vector>

#include "model/model_record.h"

class SquadMember {
public:
    // The SA every model of movement value 10 or more carries.
    static constexpr int SA_FAST_MOVER = 14;

    // The member of a model, with no upgrades, no Amp, the model's MV and a copy of
    // the model's SA list. The model is referenced, not owned, and must outlive
    // the member; a null model stands for an empty one.
    explicit SquadMember(const Model* model);

    const Model& GetModel() const { return *model; }

    // Appends {upgradeId, grantedSA} to the bought upgrades, adds cost to the
    // upgrades' TV and mvDelta to the member's MV, then applies the SA-14 rule.
    void AddUpgrade(int upgradeId, int cost, int grantedSA, int mvDelta);
    // Sells the first bought upgrade of this id: takes cost off the upgrades' TV
    // and mvDelta off the MV, applies the SA-14 rule and drops the upgrade. An id
    // the member does not carry shows an error box and changes nothing, so a
    // wrong sale cannot skew the totals; the result says whether it was sold.
    bool RemoveUpgrade(int upgradeId, int cost, int mvDelta);
    std::int32_t GetUpgradeCount() const { return static_cast<std::int32_t>(upgrades.size()); }
    // Id of bought upgrade i in purchase order; -1 outside 0 .. count-1.
    std::int32_t GetUpgradeId(int i) const;
    bool HasUpgrade(int upgradeId) const;
    const std::vector<IdValueNode>& GetUpgrades() const { return upgrades; }
    std::int32_t GetUpgradesTV() const { return upgradesTV; }

    // The value charged for the model in its squad (0 for a free infantry member).
    std::int32_t GetChargedTV() const { return chargedTV; }
    void SetChargedTV(int value) { chargedTV = value; }

    // The model's MV plus the MV changes of the bought upgrades.
    std::int32_t GetMV() const { return mv; }
    bool HasSA14() const { return hasSA14; }

    // The member's own SA list: the model's, with SA 14 added or removed by the
    // SA-14 rule.
    std::int32_t GetSACount() const { return static_cast<std::int32_t>(saList.size()); }
    // SA id of entry i; -1 outside 0 .. count-1.
    std::int32_t GetSAId(int i) const;
    const std::vector<IdValueNode>& GetSAList() const { return saList; }

    // The Amp upgrade's weapon (-1 for none) and its two RAV bonuses (0 until set).
    void SetAmp(int weaponId, int value10, int value11);
    std::int32_t GetAmpedWeaponId() const { return ampedWeaponId; }
    std::int32_t GetAmpValue10() const { return ampValue10; }
    std::int32_t GetAmpValue11() const { return ampValue11; }

    // The model's SA list holds the SA, or a bought upgrade grants it. The
    // member's own SA list is not consulted.
    bool HasSA(int saId) const;
    // The model has SA 66, 67 or 76, or upgrade 16 was bought.
    bool RequiresFIST() const;
    // The model has SA 65, 74 or 75, or upgrade 9 was bought.
    bool RequiresCombatEngineer() const;
    // How many Transport entries (SA 51) the model's SA list holds.
    std::int32_t CountTransportSA() const;

    // The two steps of the SA-14 rule.
    void AddSA14();
    void RemoveSA14();

private:
    void ApplySA14Rule();

    const Model* model;
    std::vector<IdValueNode> upgrades;  // {upgrade id, SA it grants}
    std::int32_t upgradesTV = 0;
    std::int32_t chargedTV = 0;
    std::int32_t ampValue10 = 0;
    std::int32_t ampValue11 = 0;
    bool hasSA14 = false;
    std::int32_t mv = 0;
    std::vector<IdValueNode> saList;
    std::int32_t ampedWeaponId = -1;
};
