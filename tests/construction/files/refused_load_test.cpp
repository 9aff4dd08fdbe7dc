// A load refused part-way keeps the model it began, and a Batch Update whose
// last file is refused ends with that model when the closing question is
// answered No. The player then edits and saves it as any other model:
// nothing the replay set for its own use may stay behind.
#include <algorithm>
#include <cstdint>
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
        ModelFileFixture tuned;
        tuned.largestWeaponId = LIGHT_BEAM_PROJECTOR;
        tuned.largestSaId = MEDIC_TEAM;
        tuned.Block(ModelFileBlock::Front) = {Mount(MEDIUM_AUTOGUN), Mount(LIGHT_BEAM_PROJECTOR)};
        tuned.mods = {{Mount(LIGHT_BEAM_PROJECTOR), OVERCHARGED}};
        tuned.saIds = c.saIds;
        WriteUserModel("[U] Tuned.zmd", tuned);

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
