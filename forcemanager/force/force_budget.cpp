/*
 * Derives the pool limits from the typed total. Recompute then works out what each pool counts and
 * what overflows into the flexible pool. SetTotalFromText, SetUpgradeAllowance, AddSpent and
 * ResetSpent end with Recompute, so the remaining figures read counted values that match the spent
 * sums. CanAfford replays the same overflow order on a prospective charge without changing
 * anything.
 */
#include "force/force_budget.h"

#include <algorithm>
#include <limits>

#include "force/number_texts.h"
#include "force/saturating_sum.h"
#include "io/number_text.h"

namespace {

// A tenth (or nine tenths) of the total, rounded half up.
std::int32_t Tenths(std::int64_t tenths, std::int32_t value)
{
    const std::int64_t scaled = tenths * value;
    // Rounds half up for a non-negative total: 3005 gives 2705 for nine tenths (27045 / 10 = 2704,
    // remainder 5) and 301 for one tenth.
    return static_cast<std::int32_t>(scaled / 10 + (scaled % 10 >= 5 ? 1 : 0));
}

}  // namespace

bool ForceBudget::SetTotalFromText(const wxString& text)
{
    std::int32_t value = 0;
    const TypedNumber read = ParseTypedNumber(text, MAX_TYPED_TOTAL, value);
    if (read == TypedNumber::Refused)
        return false;
    total = value;
    unitsLimit = Tenths(9, value);
    flexibleLimit = Tenths(1, value);
    supportLimit = flexibleLimit;
    Recompute();
    // A Refused result has already returned, so Empty counts as taken and only a corrected number
    // gives false.
    return read != TypedNumber::Corrected;
}

void ForceBudget::SetUpgradeAllowance(bool on)
{
    upgradeAllowance = on;
    // (total + 5) / 10 rounds half up as Tenths does for a non-negative total, so 3005 gives 301.
    upgradesLimit = on ? (total + 5) / 10 : 0;
    Recompute();
}

void ForceBudget::AddSpent(int units, int upgrades, int support)
{
    unitsSpent = SaturatingAdd(unitsSpent, units);
    upgradesSpent = SaturatingAdd(upgradesSpent, upgrades);
    supportSpent = SaturatingAdd(supportSpent, support);
    Recompute();
}

void ForceBudget::ResetSpent()
{
    unitsSpent = 0;
    upgradesSpent = 0;
    supportSpent = 0;
    Recompute();
}

void ForceBudget::Recompute()
{
    // In 64 bits, held at the 32-bit limits: an overspent force stays overspent.
    std::int64_t flexible = 0;
    std::int64_t support = supportSpent;
    unitsCounted = unitsSpent;
    upgradesCounted = upgradesSpent;
    // Upgrades spill into support before support is tested, so the order matters. With limits
    // 2700, 300, 300, 300 and spent 2800 units, 350 upgrades, 280 support, support becomes 330 and
    // flexible gets 100 from units and then 30 from support, 130 in all.
    if (upgradesSpent > upgradesLimit) {
        support += std::int64_t{upgradesSpent} - upgradesLimit;
        upgradesCounted = upgradesLimit;
    }
    if (unitsSpent > unitsLimit) {
        flexible = std::int64_t{unitsSpent} - unitsLimit;
        unitsCounted = unitsLimit;
    }
    if (support > supportLimit) {
        flexible += support - supportLimit;
        support = supportLimit;
    }
    supportCounted = SaturateToInt32(support);
    flexibleUsed = SaturateToInt32(flexible);
}

bool ForceBudget::CanAfford(int units, int upgrades, int support) const
{
    // Wide enough that no amount a caller passes can overflow.
    const std::int64_t u = std::int64_t{unitsLimit} - unitsCounted - units;
    const std::int64_t g = std::int64_t{upgradesLimit} - upgradesCounted - upgrades;
    std::int64_t s = std::int64_t{supportLimit} - supportCounted - support;
    std::int64_t f = std::int64_t{flexibleLimit} - flexibleUsed;
    // Only shortfalls move on: upgrades into support, then units and support into flexible. A
    // surplus in one pool never covers another.
    if (g < 0)
        s += g;
    if (u < 0)
        f += u;
    if (s < 0)
        f += s;
    return f >= 0;
}

int ForceBudget::GetFlexibleAndSupportRemaining() const
{
    return (flexibleLimit - flexibleUsed) + (supportLimit - supportCounted);
}

int ForceBudget::GetRemainingForShare(int percent) const
{
    // A total of 3000 and percent 25 give a share of 2250; with 2000 units counted and 100
    // flexible used, 150 remains.
    const std::int64_t share = (100 - std::int64_t{percent}) * total / 100;
    const std::int64_t remaining = share - unitsCounted - flexibleUsed;
    return static_cast<int>(std::clamp<std::int64_t>(remaining, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

wxString ForceBudget::GetTotalText() const
{
    return IntText(total);
}

wxString ForceBudget::GetRemainingText() const
{
    return IntText(GetRemaining());
}

wxString ForceBudget::GetUnitsRemainingText() const
{
    return IntText(GetUnitsRemaining());
}

wxString ForceBudget::GetFlexibleRemainingText() const
{
    return IntText(GetFlexibleRemaining());
}

wxString ForceBudget::GetSupportRemainingText() const
{
    return IntText(GetSupportRemaining());
}

wxString ForceBudget::GetUpgradeRemainingText() const
{
    return IntText(GetUpgradeRemaining());
}
