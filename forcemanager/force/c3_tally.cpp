/*
 * Formats the bonus and total as texts, reads a typed bonus, and clears the three parts on a force
 * reset.
 */
#include "force/c3_tally.h"

#include "force/number_texts.h"
#include "io/number_text.h"

void C3Tally::ResetParts()
{
    squadC3 = 0;
    unitC3 = 0;
    upgradeC3 = 0;
}

wxString C3Tally::GetTotalText() const
{
    return IntText(GetTotal());
}

wxString C3Tally::GetBonusText() const
{
    return IntText(bonus);
}

bool C3Tally::SetBonusFromText(const wxString& text)
{
    const TypedNumber read = ParseTypedNumber(text, MAX_TYPED_BONUS, bonus);
    // Only Taken and Empty give true.
    return read == TypedNumber::Taken || read == TypedNumber::Empty;
}
