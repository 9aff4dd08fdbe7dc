#pragma once
// Whether the model under design is complete enough for its data card: eight
// rules in a fixed order, the first that fails deciding the message.

#include <wx/string.h>

#include "files/model_design_view.h"

// The message of the first rule the model breaks; "" when every rule holds.
wxString FindValidationFailure(const ModelDesignView& view);

// True when every rule holds. Otherwise, unless quiet, the rule's message is
// shown ("DRAMIK Alert!", exclamation icon, no parent window) before false.
bool ValidateModel(const ModelDesignView& view, bool quiet);
