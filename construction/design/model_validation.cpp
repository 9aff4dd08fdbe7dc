/*
 * Checks the model under design against the rules its data card needs. It reads a ModelDesignView
 * that bundles the model, its weapon locations, the SA list, the SA catalogue and the
 * ignore-limits flag. FindValidationFailure returns at the first broken rule, so fixing one may
 * reveal the next. ValidateModel turns that message into a bool and an optional alert.
 */
#include "design/model_validation.h"

#include <algorithm>

#include <wx/msgdlg.h>

#include "catalogues/sa_catalogue.h"
#include "catalogues/vocabulary.h"
#include "design/edited_model.h"
#include "fitting/fitted_weapons.h"
#include "ui/message_box.h"

namespace {
constexpr int TRANSPORT_TASK = 4;
}

wxString FindValidationFailure(const ModelDesignView& view)
{
    const EditedModel& model = view.model;
    if (model.GetName().empty())
        return "Model requires a name!";
    // An affiliation counts as given when either its id is nonzero or its typed name is non-empty.
    if (model.GetAffiliationId() == 0 && model.GetAffiliationName().empty())
        return "Model requires an affiliation!";
    if (model.GetType() == MT_NONE)
        return "Model requires a type!";
    if (model.GetTask() == 0)
        return "Model requires a task!";
    if (model.GetMovementClass() == 0)
        return model.GetType() == MT_INFANTRY ? "Model requires an infantry class!"
                                              : "Model requires a movement class!";
    // Infantry is exempt because it is offered no location lists beyond Unassigned.
    if (model.GetType() != MT_INFANTRY && view.locations.GetCount(WL_UNASSIGNED) > 0)
        return "Unassigned weapons must be assigned locations!";
    if (model.GetHardPointsLeft() < 0.0f && !view.ignoreLimits)
        return "Model cannot have negative Hard Points remaining!";
    // Task 4 needs at least one listed SA whose catalogue flag 19 is set; an empty SA list always
    // fails here.
    if (model.GetTask() == TRANSPORT_TASK &&
        std::none_of(view.saList.begin(), view.saList.end(),
                     [&view](const wxString& name) { return view.sas.GetFlag19ByName(name); }))
        return "Model with Transport Task must have qualifying SA!";
    return wxString();
}

bool ValidateModel(const ModelDesignView& view, bool quiet)
{
    const wxString failure = FindValidationFailure(view);
    if (failure.empty())
        return true;
    if (!quiet)
        ShowMessageBox(failure, "DRAMIK Alert!", wxOK | wxICON_EXCLAMATION);
    return false;
}
