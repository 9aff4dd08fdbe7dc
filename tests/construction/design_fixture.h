#pragma once
// The model under design as the window would hand it to the file, validation,
// card and batch code: every part the view refers to, owned in one place, with
// a catalogue of filler weapons ("Weapon 7") and SAs ("SA 46"), plus a box
// recorder and a command runner for the PDF tools.

#include <array>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "design/edited_model.h"
#include "design/editor_state.h"
#include "files/model_design_view.h"
#include "fitting/fitted_weapons.h"
#include "fitting/weapon_mod_list.h"
#include "lists/sa_entry_list.h"
#include "rules_catalogues.h"
#include "ui/message_box.h"

struct DesignFixture {
    WeaponManager weapons;
    SAManager sas;
    EditedModel model;
    EditorState state;
    WeaponLocations locations;
    WeaponModList mods33;
    WeaponModList mods44;
    std::vector<wxString> saList;
    std::vector<wxString> autoSAList;
    wxString sku;
    wxString url;
    bool ignoreLimits = false;

    // A complete Walker ZEK "Scout" of damage track 6: it passes validation.
    explicit DesignFixture(const std::map<int, WeaponFixture>& specialWeapons = {},
                           const std::map<int, SAFixture>& specialSAs = {})
    {
        FillWeapons(weapons, specialWeapons);
        FillSAs(sas, specialSAs);
        model.SetName("Scout");
        model.SetAffiliation(1, "Alpha");
        model.SetManufacturerId(1);
        model.SetManufacturerName("Works");
        model.SetType(2);
        model.SetMovementClass(1);
        model.SetTask(1);
        model.SetDamageTrack(6);
        model.SetEmphasis(1);
    }

    ModelDesignView View() const
    {
        return ModelDesignView{model, state, weapons, sas, locations, mods33, mods44, saList, autoSAList,
                               sku,   url,   ignoreLimits};
    }
};

// Every box shown through ShowMessageBox, answered with a fixed answer.
struct BoxRecorder {
    struct Box {
        wxString message;
        wxString caption;
        long style = 0;
    };
    std::vector<Box> boxes;
    ScopedMessageBoxHandler handler;

    explicit BoxRecorder(int answer = wxOK)
        : handler([this, answer](const wxString& message, const wxString& caption, long style) {
              boxes.push_back({message, caption, style});
              return answer;
          })
    {
    }

    std::vector<wxString> Messages() const
    {
        std::vector<wxString> texts;
        for (const Box& box : boxes)
            texts.push_back(box.message);
        return texts;
    }
};

// Runs a shell command line (stderr joined) and returns what it printed; the
// status is -1 when it could not be run.
inline std::string RunCommand(const std::string& command, int* status = nullptr)
{
    std::string output;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (pipe == nullptr) {
        if (status)
            *status = -1;
        return output;
    }
    std::array<char, 4096> buffer{};
    std::size_t n = 0;
    while ((n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0)
        output.append(buffer.data(), n);
    const int rc = pclose(pipe);
    if (status)
        *status = rc;
    return output;
}

inline std::string Quoted(const wxString& path)
{
    std::string quoted = "'";
    for (const char c : std::string(path.utf8_str()))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}
