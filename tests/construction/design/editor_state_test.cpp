/*
 * Checks EditorState::Reset after official mode, the base folder and every other setter have been
 * used. Reset must keep the official mode and the base folder. It must clear write protection,
 * every component flag, the ammo and auto-removing flags, the chassis size bonus and the heavy
 * weapon name.
 */
#include <gtest/gtest.h>

#include "design/editor_state.h"

TEST(EditorState, ResetKeepsOfficialModeAndBaseFolderOnly)
{
    EditorState state;
    EXPECT_FALSE(state.IsOfficialMode());
    EXPECT_EQ(state.GetBaseFolder(), "");
    state.SetOfficialMode(true);
    state.SetBaseFolder("/tmp/base");
    state.SetWriteProtected(true);
    state.SetActivePhasedArray(true);
    state.SetArmorSA(true);
    state.SetECM(true);
    state.SetFireproof(true);
    state.SetChassisModification(true);
    state.SetAdvancedTargetingComputer(true);
    state.SetReinforced(true);
    state.SetFIST(true);
    state.SetCombatEngineer(true);
    state.SetAntiAircraft(true);
    state.SetHasAmmoWeapon(true);
    state.SetAutoRemoving(true);
    state.SetChassisSizeBonus(2);
    state.SetHeavyWeaponName("Big Gun");

    state.Reset();

    EXPECT_TRUE(state.IsOfficialMode());
    EXPECT_EQ(state.GetBaseFolder(), "/tmp/base");
    EXPECT_FALSE(state.IsWriteProtected());
    // The component flags are gathered into an array so that one loop checks each of them is
    // false.
    const bool kinds[] = {state.HasActivePhasedArray(),         state.HasArmorSA(),    state.HasECM(),
                          state.HasFireproof(),                 state.HasChassisModification(),
                          state.HasAdvancedTargetingComputer(), state.HasReinforced(), state.HasFIST(),
                          state.HasCombatEngineer(),            state.HasAntiAircraft()};
    for (bool kind : kinds)
        EXPECT_FALSE(kind);
    EXPECT_FALSE(state.HasAmmoWeapon());
    EXPECT_FALSE(state.IsAutoRemoving());
    EXPECT_EQ(state.GetChassisSizeBonus(), 0);
    EXPECT_EQ(state.GetHeavyWeaponName(), "");
}
