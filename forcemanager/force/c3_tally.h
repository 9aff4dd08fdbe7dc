#pragma once
// The force's C3 figure: the bonus the player types into the force header plus
// three parts the force editing keeps up to date: one per squad, the C3 of the
// units bought (their models' SA 60 entries) and that of the upgrades bought.
// The total is never stored.

#include <cstdint>

#include <wx/string.h>

#include "force/saturating_sum.h"

class C3Tally {
public:
    // Typed bonuses above this are taken divided by 10.
    static constexpr std::int32_t MAX_TYPED_BONUS = 99999;

    C3Tally() = default;

    // New force.
    void ResetBonus() { bonus = 0; }
    // Force reset: the parts go, the bonus stays.
    void ResetParts();
    // n may be negative. The parts and the total are held within 32 bits.
    void AddSquadC3(int n) { squadC3 = SaturatingAdd(squadC3, n); }
    void AddUnitC3(int n) { unitC3 = SaturatingAdd(unitC3, n); }
    void AddUpgradeC3(int n) { upgradeC3 = SaturatingAdd(upgradeC3, n); }

    std::int32_t GetBonus() const { return bonus; }
    std::int32_t GetSquadC3() const { return squadC3; }
    std::int32_t GetUnitC3() const { return unitC3; }
    std::int32_t GetUpgradeC3() const { return upgradeC3; }
    std::int32_t GetTotal() const
    {
        return SaturateToInt32(std::int64_t{bonus} + squadC3 + unitC3 + upgradeC3);
    }

    // "%i", without separators.
    wxString GetTotalText() const;
    wxString GetBonusText() const;
    // Reads the bonus box's text; an empty text gives 0. False when the text was
    // not taken as typed: not a number (nothing changes), negative (made
    // positive) or above 99,999 (divided by 10).
    bool SetBonusFromText(const wxString& text);

private:
    std::int32_t bonus = 0;
    std::int32_t squadC3 = 0;
    std::int32_t unitC3 = 0;
    std::int32_t upgradeC3 = 0;
};
