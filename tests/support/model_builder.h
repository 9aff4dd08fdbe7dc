#pragma once
// Builds library models for tests without going through a model file.

#include <vector>

#include <wx/string.h>

#include "model_record.h"

// Starts as a Balanced-looking Walker ZEK of size 6 named "Test Model" with no
// weapon and no SA; each call changes one part and returns the builder.
class ModelBuilder {
public:
    ModelBuilder& Name(const wxString& value);
    ModelBuilder& Official(bool value);
    ModelBuilder& Type(int value);
    ModelBuilder& MovementClass(int value);
    ModelBuilder& Affiliation(int id, const wxString& customName = wxString());
    ModelBuilder& Task(int value);
    ModelBuilder& Size(int value);
    ModelBuilder& SizeClass(int value);
    ModelBuilder& Stats(int mv, int av, int dc, int dcModifier);
    ModelBuilder& CloseAssault(int second, int first);
    ModelBuilder& TV(int value);
    // One mount; mounts of an already fitted name join its weapon system.
    ModelBuilder& Mount(int weaponId, const wxString& weaponName, int location);
    // Several mounts of one weapon at one location.
    ModelBuilder& Mounts(int weaponId, const wxString& weaponName, int location, int n);
    ModelBuilder& SA(int saId);
    ModelBuilder& Mod33(const wxString& weaponName, int rav1Bonus, int rav2Bonus, int cost = 0);
    ModelBuilder& Mod44(const wxString& weaponName, int rav1Bonus, int rav2Bonus, int cost = 0);

    Model Build() const;

private:
    std::vector<WeaponSystem> systems;
    std::vector<IdValueNode> sas;
    std::vector<WeaponModEntry> mods33;
    std::vector<WeaponModEntry> mods44;
    wxString name = "Test Model";
    bool official = false;
    int type = 2;
    int movementClass = 1;
    int affiliationId = 0;
    wxString affiliationName;
    int task = 1;
    int size = 6;
    int sizeClass = 1;
    int mv = 9;
    int av = 5;
    int dc = 6;
    int dcModifier = 0;
    int closeAssaultSecond = 0;
    int closeAssaultFirst = 0;
    int tv = 0;
};
