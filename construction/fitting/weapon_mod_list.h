#pragma once
// The weapon modifications of the model under design that one special ability
// (SA 33 or SA 44) makes: which weapon it modifies, by how much each RAV value
// changes, what the modification cost and which SA made it. At most four
// entries, as many as the weapon types one model may carry.
//
// Plain data: the list checks nothing and shows nothing. Names compare exactly.

#include <array>
#include <cstdint>

#include <wx/string.h>

#include "model/model_record.h"  // WeaponModEntry, shared with the force manager's models

class WeaponModList {
public:
    static constexpr int CAPACITY = 4;

    WeaponModList() = default;

    void Clear() { count = 0; }
    // Appends an entry; a full list changes nothing and says nothing.
    void Add(const wxString& weaponName, std::int32_t rav1Bonus, std::int32_t rav2Bonus, std::int32_t cost,
             std::int32_t saId);
    // Deletes the first entry of that weapon; the later ones move down in order.
    void Remove(const wxString& weaponName);

    bool ContainsWeapon(const wxString& weaponName) const;
    bool HasSAId(std::int32_t saId) const;
    int GetCount() const { return count; }
    // The weapon of entry i; "" outside 0 .. count-1.
    wxString GetWeaponName(int i) const;

    // The first entry of the weapon decides; 0, 0, 0 and -1 without one.
    std::int32_t GetRAV1BonusByWeapon(const wxString& weaponName) const;
    std::int32_t GetRAV2BonusByWeapon(const wxString& weaponName) const;
    std::int32_t GetCostByWeapon(const wxString& weaponName) const;
    std::int32_t GetSAIdByWeapon(const wxString& weaponName) const;

private:
    const WeaponModEntry* Find(const wxString& weaponName) const;

    // Empty entries carry SA id -1 here.
    std::array<WeaponModEntry, CAPACITY> entries{WeaponModEntry(-1), WeaponModEntry(-1), WeaponModEntry(-1),
                                                 WeaponModEntry(-1)};
    int count = 0;
};
