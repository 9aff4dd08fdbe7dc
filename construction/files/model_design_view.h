#pragma once
// The model under design as the main window holds it, gathered in one place for
// the code that reads the whole model at once: the model-file writer, the
// validation, the design card and its export. The window fills one from its
// members and controls just before such a call; nothing here is kept. The
// referenced parts (a WeaponLocations read from the lists among them) must be
// held in named objects that outlive the view.

#include <vector>

#include <wx/string.h>

class EditedModel;
class EditorState;
class SAManager;
class WeaponLocations;
class WeaponManager;
class WeaponModList;

struct ModelDesignView {
    const EditedModel& model;
    const EditorState& state;
    const WeaponManager& weapons;
    const SAManager& sas;
    // The item texts of the six location lists.
    const WeaponLocations& locations;
    // The weapon modifications of SA 33 and of SA 44.
    const WeaponModList& mods33;
    const WeaponModList& mods44;
    // The model's bought SAs, in list order (the SA list box).
    std::vector<wxString> saList;
    // The SAs the model receives automatically (the "Auto SA" list box).
    std::vector<wxString> autoSAList;
    wxString sku;
    wxString url;
    // "Ignore Equipment Ratio / HP Limits" checked.
    bool ignoreLimits = false;
};
