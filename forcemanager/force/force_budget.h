#pragma once
// The force's value limit (TVP) and what the purchases spend of it. The limit is
// split into pools: units nine tenths of the total, flexible one tenth, support
// a further tenth on top, and upgrades one tenth while the upgrade allowance is
// on. Spending beyond a pool overflows: upgrades into support, units and
// support into the flexible pool. The force is within its limits while the
// flexible pool is not overspent.
//
// The budget shows nothing and refuses nothing: the force editing asks
// CanAfford before a purchase it may refuse, then charges it with AddSpent.

#include <cstdint>

#include <wx/string.h>

class ForceBudget {
public:
    static constexpr std::int32_t DEFAULT_TOTAL = 3000;
    // Typed totals above this are taken divided by 10.
    static constexpr std::int32_t MAX_TYPED_TOTAL = 9999999;

    // Total 3000, nothing spent, allowance off; the limits stay 0 until the
    // first SetTotalFromText.
    ForceBudget() = default;

    // Total back to 3000; the limits follow only when the total is set again.
    void ResetTotal() { total = DEFAULT_TOTAL; }
    // Reads the TVP box's text and sets the total and the three tenths limits
    // (the upgrade limit follows at the next SetUpgradeAllowance). An empty text
    // gives 0. False when the text was not taken as typed: not a number (nothing
    // changes), negative (made positive) or above 9,999,999 (divided by 10).
    bool SetTotalFromText(const wxString& text);
    // The upgrade pool is a tenth of the current total while on, else empty.
    void SetUpgradeAllowance(bool on);
    // Adds signed amounts to the three spent sums; sales pass negative amounts.
    void AddSpent(int units, int upgrades, int support);
    void ResetSpent();
    // Derives the counted values and the flexible use from the spent sums.
    void Recompute();
    // Whether charging the amounts would keep the flexible pool within its
    // limit; only shortfalls count, so a negative amount frees nothing.
    bool CanAfford(int units, int upgrades, int support) const;
    // The most support spending can still grow by.
    int GetFlexibleAndSupportRemaining() const;
    // What the units may still take when percent of the total is held back:
    // (100 - percent) % of the total, less what units and the flexible pool
    // already carry. Computed in 64 bits, so large totals cannot overflow.
    int GetRemainingForShare(int percent) const;

    // The figures as "%i" texts.
    wxString GetTotalText() const;
    wxString GetRemainingText() const;
    wxString GetUnitsRemainingText() const;
    wxString GetFlexibleRemainingText() const;
    wxString GetSupportRemainingText() const;
    wxString GetUpgradeRemainingText() const;

    // The figures behind the texts.
    std::int32_t GetRemaining() const { return GetUnitsRemaining() + GetFlexibleRemaining(); }
    std::int32_t GetUnitsRemaining() const { return unitsLimit - unitsCounted; }
    std::int32_t GetFlexibleRemaining() const { return flexibleLimit - flexibleUsed; }
    std::int32_t GetSupportRemaining() const { return supportLimit - supportCounted; }
    std::int32_t GetUpgradeRemaining() const { return upgradesLimit - upgradesCounted; }

    std::int32_t GetTotal() const { return total; }
    std::int32_t GetUnitsSpent() const { return unitsSpent; }
    std::int32_t GetUpgradesSpent() const { return upgradesSpent; }
    std::int32_t GetSupportSpent() const { return supportSpent; }
    std::int32_t GetUnitsCounted() const { return unitsCounted; }
    std::int32_t GetFlexibleUsed() const { return flexibleUsed; }
    std::int32_t GetSupportCounted() const { return supportCounted; }
    std::int32_t GetUpgradesCounted() const { return upgradesCounted; }
    std::int32_t GetUnitsLimit() const { return unitsLimit; }
    std::int32_t GetFlexibleLimit() const { return flexibleLimit; }
    std::int32_t GetSupportLimit() const { return supportLimit; }
    std::int32_t GetUpgradesLimit() const { return upgradesLimit; }
    bool HasUpgradeAllowance() const { return upgradeAllowance; }

private:
    std::int32_t total = DEFAULT_TOTAL;
    std::int32_t unitsSpent = 0;
    std::int32_t upgradesSpent = 0;
    std::int32_t supportSpent = 0;
    std::int32_t unitsCounted = 0;
    std::int32_t flexibleUsed = 0;
    std::int32_t supportCounted = 0;
    std::int32_t upgradesCounted = 0;
    std::int32_t unitsLimit = 0;
    std::int32_t flexibleLimit = 0;
    std::int32_t supportLimit = 0;
    std::int32_t upgradesLimit = 0;
    bool upgradeAllowance = false;
};
