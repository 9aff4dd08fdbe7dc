#include "c3_tally.h"

#include "number_text.h"
#include "number_texts.h"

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
    return read == TypedNumber::Taken || read == TypedNumber::Empty;
}
