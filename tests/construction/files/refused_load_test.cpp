// A load refused part-way keeps the model it began, and a Batch Update whose
// last file is refused ends with that model when the closing question is
// answered No. The player then edits and saves it as any other model:
// nothing the replay set for its own use may stay behind.
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "design_frame_driver.h"
#include "expect_message_box.h"
#include "expect_single_choice.h"
#include "files/stored_model.h"
#include "saved_files/model_file_fixture.h"

namespace {

const char UNSAVED[] = "Unsaved changes will be lost!  Continue anyway?";
const char CHOOSE[] = "Select weapon to modify.";
const char CHOOSE_CAPTION[] = "DRAMIK ALERT!";
const char LOG_TITLE[] = "DRAMIK 1.8.18 Batch Update Log File\r\n";

// Weapon and SA ids of the sample data files.
constexpr int MEDIUM_AUTOGUN = 1;
constexpr int HEAVY_FIELD_GUN = 4;  // one per model
constexpr int LIGHT_BEAM_PROJECTOR = 13;
constexpr int JUMP_JETS = 3;  // one per model
constexpr int OVERCHARGED = 33;
constexpr int MEDIC_TEAM = 38;  // infantry only
constexpr int PRECISION_TUNING = 44;

ModelFileWeapon Mount(int id, PairMark mark = PairMark::None)
{
    ModelFileWeapon weapon;
    weapon.code = MakeWeaponCode(id, mark);
    return weapon;
}

int Copies(const std::vector<std::int32_t>& ids, std::int32_t id)
{
    return static_cast<int>(std::count(ids.begin(), ids.end(), id));
}

// A model of the sample's data with these front mounts, modifications and SAs.
ModelFileFixture Equipped(std::vector<ModelFileWeapon> front, std::vector<ModelFileMod> mods,
                          std::vector<std::int32_t> saIds)
{
    ModelFileFixture m;
    m.largestWeaponId = LIGHT_BEAM_PROJECTOR;
    m.largestSaId = PRECISION_TUNING;
    m.Block(ModelFileBlock::Front) = std::move(front);
    m.mods = std::move(mods);
    m.saIds = std::move(saIds);
    return m;
}

class RefusedLoadTest : public DesignFrameTest {
protected:
    void WriteUserModel(const wxString& fileName, const ModelFileFixture& m) const
    {
        base.Write("models/user/" + fileName, ModelFileBytes(m));
    }

    // Batch Update over the user folder, whose last file is refused: No at
    // the closing question keeps the model that file began.
    void BatchKeepingTheRefusedModel(int files)
    {
        wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_UPDATE),
                      ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_NO),
                      ExpectMessageBox(wxString::Format("Batch Update Summary:\n\nTotal Files: %d\nTotal Failed: 1",
                                                        files),
                                       "DRAMIK Info", wxICON_INFORMATION));
    }

    // File > Save over the file the model came from, read back.
    StoredModel SaveOver(const wxString& fileName)
    {
        wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_SAVE),
                      ExpectQuestion("Overwrite existing file?", "DRAMIK Alert!", frame, wxID_YES));
        StoredModel saved;
        EXPECT_EQ(ReadStoredModel(Read("models/user/" + fileName), saved), StoredModelStatus::Ok);
        return saved;
    }
};

}  // namespace

// Overcharged is bought from the file without a question; the refusal after
// it must not leave the editor buying and removing that way.
TEST_F(RefusedLoadTest, ModelKeptAfterARefusalBuysAndRemovesModifyingSAsAsAnyModel)
{
    struct Case {
        const char* what;
        std::vector<std::int32_t> saIds;
        const char* refused;
    };
    const Case cases[] = {
        {"an SA the model is not offered", {OVERCHARGED, MEDIC_TEAM}, "Medic Team"},
        {"an SA over its maximum", {JUMP_JETS, OVERCHARGED, JUMP_JETS}, "Jump Jets"},
    };
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteUserModel("[U] Tuned.zmd", Equipped({Mount(MEDIUM_AUTOGUN), Mount(LIGHT_BEAM_PROJECTOR)},
                                                 {{Mount(LIGHT_BEAM_PROJECTOR), OVERCHARGED}}, c.saIds));

        ASSERT_NO_FATAL_FAILURE(BatchKeepingTheRefusedModel(1));
        EXPECT_EQ(Read("data/logs/DRAMIK_Batch_Update_log.txt"),
                  std::string(LOG_TITLE) + "[U] Tuned.zmd - ERR - " + c.refused + "\r\n");
        ASSERT_NE(SAList()->FindString("Overcharged", true), wxNOT_FOUND);
        EXPECT_FALSE(frame->GetEditorState().IsAutoRemoving());

        // Both weapons can take the tuning: the player chooses.
        wxTEST_DIALOG(BuySA("Precision Tuning"),
                      wxExpectModal<wxSingleChoiceDialog>(CHOOSE, CHOOSE_CAPTION,
                                                          {"Light Beam Projector", "Medium Autogun"}, frame, 1));
        // The weapon Overcharged modified is freed with it.
        EXPECT_NO_DIALOG(RemoveSA("Overcharged"));

        const StoredModel saved = SaveOver("[U] Tuned.zmd");
        ASSERT_EQ(saved.mods.size(), 1u);
        EXPECT_EQ(saved.mods[0].weapon.code, MEDIUM_AUTOGUN);
        EXPECT_EQ(saved.mods[0].saId, PRECISION_TUNING);
        EXPECT_EQ(Copies(saved.saIds, PRECISION_TUNING), 1);
        EXPECT_EQ(Copies(saved.saIds, OVERCHARGED), 0);
    }
}

// The replay ticks the pair boxes for each stored pair; a load that stops
// after one must not fit the player's next weapon as a pair, whatever the
// model loaded before it had (here one that ignores the limits).
TEST_F(RefusedLoadTest, ModelKeptAfterARefusalFitsSingleWeapons)
{
    ModelFileFixture ignoring;
    ignoring.ignoreLimits = true;
    WriteUserModel("[U] Alpha.zmd", ignoring);
    struct Case {
        const char* what;
        std::int32_t damageTrack;
        std::vector<ModelFileWeapon> front;
        std::vector<std::int32_t> saIds;
        const char* refused;
    };
    const Case cases[] = {
        {"a matched pair refused", 8, {Mount(MEDIUM_AUTOGUN), Mount(HEAVY_FIELD_GUN, PairMark::Matched)}, {},
         "Heavy Field Gun"},
        {"an SA refused after a pair in one place", 6, {Mount(LIGHT_BEAM_PROJECTOR, PairMark::SameLocation)},
         {MEDIC_TEAM}, "Medic Team"},
    };
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelFileFixture paired = Equipped(c.front, {}, c.saIds);
        paired.damageTrack = c.damageTrack;
        WriteUserModel("[U] Paired.zmd", paired);

        ASSERT_NO_FATAL_FAILURE(BatchKeepingTheRefusedModel(2));
        EXPECT_EQ(Read("data/logs/DRAMIK_Batch_Update_log.txt"),
                  std::string(LOG_TITLE) + "[U] Alpha.zmd - OK\r\n[U] Paired.zmd - ERR - " + c.refused + "\r\n");
        EXPECT_FALSE(Find<wxCheckBox>("ID_CHECKBOX1")->IsChecked());
        EXPECT_FALSE(Find<wxCheckBox>("ID_CHECKBOX2")->IsChecked());
        EXPECT_NO_DIALOG(DoubleClickRow("ID_GRID1", "Light Autogun"));
        EXPECT_EQ(Items(UNASSIGNED), (std::vector<wxString>{"Light Autogun"}));

        wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_NEW), ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_YES));
    }
}

// The modifications are read before the weapons and the SAs that account for
// them: a load that stops before it has bought an SA keeps no modification
// of it, the latest going first.
TEST_F(RefusedLoadTest, ModelKeptAfterARefusalHoldsOnlyTheModificationsItBought)
{
    using Mod = std::pair<std::int32_t, std::int32_t>;  // weapon code, SA id
    struct Case {
        const char* what;
        std::vector<ModelFileWeapon> front;
        std::vector<ModelFileMod> mods;
        std::vector<std::int32_t> saIds;
        const char* refused;
        std::vector<Mod> kept;
    };
    const std::vector<ModelFileWeapon> twoWeapons = {Mount(MEDIUM_AUTOGUN), Mount(LIGHT_BEAM_PROJECTOR)};
    const Case cases[] = {
        {"a weapon refused",
         {Mount(MEDIUM_AUTOGUN), Mount(LIGHT_BEAM_PROJECTOR), Mount(HEAVY_FIELD_GUN), Mount(HEAVY_FIELD_GUN)},
         {{Mount(LIGHT_BEAM_PROJECTOR), OVERCHARGED}},
         {OVERCHARGED},
         "Heavy Field Gun",
         {}},
        {"an SA refused before Overcharged", twoWeapons, {{Mount(LIGHT_BEAM_PROJECTOR), OVERCHARGED}},
         {MEDIC_TEAM, OVERCHARGED}, "Medic Team", {}},
        {"an SA refused between two copies of Overcharged",
         twoWeapons,
         {{Mount(LIGHT_BEAM_PROJECTOR), OVERCHARGED},
          {Mount(MEDIUM_AUTOGUN), OVERCHARGED},
          {Mount(MEDIUM_AUTOGUN), PRECISION_TUNING}},
         {OVERCHARGED, PRECISION_TUNING, MEDIC_TEAM, OVERCHARGED},
         "Medic Team",
         {{LIGHT_BEAM_PROJECTOR, OVERCHARGED}, {MEDIUM_AUTOGUN, PRECISION_TUNING}}},
    };
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ModelFileFixture modded = Equipped(c.front, c.mods, c.saIds);
        modded.damageTrack = 8;
        WriteUserModel("[U] Modded.zmd", modded);

        ASSERT_NO_FATAL_FAILURE(BatchKeepingTheRefusedModel(1));
        EXPECT_EQ(Read("data/logs/DRAMIK_Batch_Update_log.txt"),
                  std::string(LOG_TITLE) + "[U] Modded.zmd - ERR - " + c.refused + "\r\n");

        const StoredModel saved = SaveOver("[U] Modded.zmd");
        std::vector<Mod> mods;
        for (const StoredWeaponMod& mod : saved.mods)
            mods.emplace_back(mod.weapon.code, mod.saId);
        EXPECT_EQ(mods, c.kept);
        for (const std::int32_t sa : {OVERCHARGED, PRECISION_TUNING}) {
            const auto made =
                std::count_if(mods.begin(), mods.end(), [sa](const Mod& mod) { return mod.second == sa; });
            EXPECT_EQ(made, Copies(saved.saIds, sa)) << "SA " << sa;
        }
    }
}
