/*
 * A builder whose setters each record one field and return the builder for chaining. The starting
 * values come from the member defaults. Build passes every field to Model's constructor, and the
 * weapon systems, SAs and modification lists keep the order in which they were added.
 */
#include "model_builder.h"

ModelBuilder& ModelBuilder::Name(const wxString& value)
{
    name = value;
    return *this;
}

ModelBuilder& ModelBuilder::Official(bool value)
{
    official = value;
    return *this;
}

ModelBuilder& ModelBuilder::Type(int value)
{
    type = value;
    return *this;
}

ModelBuilder& ModelBuilder::MovementClass(int value)
{
    movementClass = value;
    return *this;
}

ModelBuilder& ModelBuilder::Affiliation(int id, const wxString& customName)
{
    affiliationId = id;
    affiliationName = customName;
    return *this;
}

ModelBuilder& ModelBuilder::Task(int value)
{
    task = value;
    return *this;
}

ModelBuilder& ModelBuilder::Size(int value)
{
    size = value;
    return *this;
}

ModelBuilder& ModelBuilder::SizeClass(int value)
{
    sizeClass = value;
    return *this;
}

ModelBuilder& ModelBuilder::Stats(int mvValue, int avValue, int dcValue, int dcModifierValue)
{
    mv = mvValue;
    av = avValue;
    dc = dcValue;
    dcModifier = dcModifierValue;
    return *this;
}

ModelBuilder& ModelBuilder::CloseAssault(int second, int first)
{
    closeAssaultSecond = second;
    closeAssaultFirst = first;
    return *this;
}

ModelBuilder& ModelBuilder::TV(int value)
{
    tv = value;
    return *this;
}

ModelBuilder& ModelBuilder::Mount(int weaponId, const wxString& weaponName, int location)
{
    // Systems are matched by name, not by weapon id, with a linear search, so two mounts that
    // share a name but carry different ids join one system.
    for (WeaponSystem& system : systems) {
        if (system.GetName() == weaponName) {
            system.AddMount(weaponId, weaponName, location);
            return *this;
        }
    }
    // A name that no system has yet starts a new system at the end, so systems stay in the order
    // of their first mounts.
    systems.emplace_back();
    systems.back().AddMount(weaponId, weaponName, location);
    return *this;
}

ModelBuilder& ModelBuilder::Mounts(int weaponId, const wxString& weaponName, int location, int n)
{
    // An n of zero or less adds no mount.
    for (int i = 0; i < n; ++i)
        Mount(weaponId, weaponName, location);
    return *this;
}

ModelBuilder& ModelBuilder::SA(int saId)
{
    IdValueNode node;
    // Each call appends a node, so the same SA id given twice is kept twice.
    node.Set(saId, -1);
    sas.push_back(node);
    return *this;
}

ModelBuilder& ModelBuilder::Mod33(const wxString& weaponName, int rav1Bonus, int rav2Bonus, int cost)
{
    mods33.emplace_back();
    // Mod33 and Mod44 differ only in the list they fill and the number passed as Set's last
    // argument.
    mods33.back().Set(weaponName, rav1Bonus, rav2Bonus, cost, 33);
    return *this;
}

ModelBuilder& ModelBuilder::Mod44(const wxString& weaponName, int rav1Bonus, int rav2Bonus, int cost)
{
    mods44.emplace_back();
    mods44.back().Set(weaponName, rav1Bonus, rav2Bonus, cost, 44);
    return *this;
}

// Build is const, so one builder can make several models and keep changing between calls.
Model ModelBuilder::Build() const
{
    // The arguments are positional and must follow the order of Model's constructor.
    return Model(systems, sas, name, official, type, movementClass, affiliationId, affiliationName, task, size,
                 sizeClass, mv, av, dc, dcModifier, closeAssaultSecond, closeAssaultFirst, tv, mods33, mods44);
}
