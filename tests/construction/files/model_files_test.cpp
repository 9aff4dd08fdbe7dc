// Model files through the main window: loading by replay, saving, the
// choose-model dialog, card export and print, and the two batch commands.
#include <sys/stat.h>

#include <wx/checkbox.h>
#include <wx/choicdlg.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dramik_constants.h"
#include "dramik_frame_fixture.h"
#include "expect_message_box.h"
#include "files/model_file_writer.h"
#include "files/stored_model.h"
#include "io/data_stream.h"
#include "named_pipe.h"
#include "saved_files/file_mutations.h"
#include "saved_files/model_file_fixture.h"
#include "ui/platform_launch.h"

namespace {

const char UNSAVED[] = "Unsaved changes will be lost!  Continue anyway?";
const char UNTITLED[] = "ZEK Construction Program [Untitled]";

// Weapon and SA ids of the sample data files.
constexpr int MEDIUM_AUTOGUN = 1;
constexpr int LIGHT_BEAM_PROJECTOR = 13;
constexpr int HYDRAULIC_CLAW = 50;  // cannot take a modification
constexpr int JUMP_JETS = 3;        // walkers and powered armour only
constexpr int OVERCHARGED = 33;
constexpr int PRECISION_TUNING = 44;
constexpr int TRANSPORT = 51;
constexpr int HEAVY_FIELD_GUN = 4;   // one per model
constexpr int AFTERBURNERS = 30;     // aircraft only
constexpr int BOLSTERED_FRAME = 39;  // Reinforced
constexpr int MEDIC_TEAM = 38;       // infantry only

std::vector<wxString> Items(const wxListBox* list)
{
    std::vector<wxString> items;
    for (unsigned int i = 0; i < list->GetCount(); ++i)
        items.push_back(list->GetString(i));
    return items;
}

std::vector<wxString> Items(const wxListCtrl* list)
{
    std::vector<wxString> items;
    for (int i = 0; i < list->GetItemCount(); ++i)
        items.push_back(list->GetItemText(i));
    return items;
}

ModelFileWeapon Mount(int id, PairMark mark = PairMark::None)
{
    ModelFileWeapon weapon;
    weapon.code = MakeWeaponCode(id, mark);
    return weapon;
}

// A complete walker of the sample data: a typed affiliation and maker, a
// medium autogun in front, a matched pair of beam projectors split over Left
// and Right, Jump Jets, the SKU and the shop address.
ModelFileFixture CustomWalker()
{
    ModelFileFixture m;
    m.hard = true;
    m.ignoreLimits = true;
    m.largestWeaponId = LIGHT_BEAM_PROJECTOR;
    m.largestSaId = 24;  // Hardened, which the walker receives
    m.storedName = "Old Name";
    m.affiliationId = 0;
    m.affiliationName = "Freeport League";
    m.manufacturerId = 0;
    m.manufacturerName = "Harbor Forge";
    m.emphasis = 2;
    m.Block(ModelFileBlock::Front) = {Mount(MEDIUM_AUTOGUN)};
    m.Block(ModelFileBlock::Left) = {Mount(LIGHT_BEAM_PROJECTOR, PairMark::Matched)};
    m.saIds = {JUMP_JETS};
    m.sku = "X-1";
    m.url = "https://minis.example/x";
    return m;
}

// A hover vehicle that carries troops.
ModelFileFixture HoverTransport()
{
    ModelFileFixture m;
    m.type = 4;
    m.movementClass = 2;
    m.damageTrack = 4;
    m.task = 4;
    m.largestSaId = TRANSPORT;
    m.Block(ModelFileBlock::Front) = {Mount(0)};
    m.saIds = {TRANSPORT};
    return m;
}

// Answers the choose-model dialog: checks its texts, parent and items, then
// chooses an item (OK) or cancels (-1).
class ExpectModelChoice : public wxExpectModalBase<wxSingleChoiceDialog, ExpectModelChoice> {
public:
    ExpectModelChoice(const wxWindow* parent, std::vector<wxString> items, int choose)
        : parent_(parent), items_(std::move(items)), choose_(choose)
    {
    }

protected:
    int OnInvoked(wxSingleChoiceDialog* dialog) const override
    {
        EXPECT_EQ(dialog->GetTitle(), "DRAMIK Alert!");
        EXPECT_EQ(dialog->GetParent(), parent_);
        bool messageShown = false;
        std::vector<wxString> shown;
        for (const wxWindow* child : dialog->GetChildren()) {
            if (const auto* text = dynamic_cast<const wxStaticText*>(child))
                messageShown = messageShown || text->GetLabel() == "Select model to load:";
            if (const auto* list = dynamic_cast<const wxListBox*>(child))
                shown = Items(list);
        }
        EXPECT_TRUE(messageShown);
        EXPECT_EQ(shown, items_);
        if (choose_ < 0)
            return wxID_CANCEL;
        if (!items_.empty())
            dialog->SetSelection(choose_);
        return wxID_OK;
    }

    wxString GetDefaultDescription() const override { return "choose-model dialog"; }

private:
    const wxWindow* parent_;
    std::vector<wxString> items_;
    int choose_;
};

class ModelFilesTest : public DramikFrameTest {
protected:
    void WriteUserModel(const wxString& fileName, const ModelFileFixture& m, int version = MODEL_FILE_VERSION) const
    {
        base.Write("models/user/" + fileName, ModelFileBytes(m, version));
    }

    void MakeReadOnly(const wxString& relative) const
    {
        ASSERT_EQ(chmod(base.File(relative).fn_str(), 0444), 0);
    }

    // A saved model file, read back.
    StoredModel Saved(const wxString& relative) const
    {
        StoredModel saved;
        EXPECT_EQ(ReadStoredModel(Read(relative), saved), StoredModelStatus::Ok) << relative;
        return saved;
    }

    bool IgnoreLimitsChecked() const { return Find<wxCheckBox>("ID_CHECKBOX3")->IsChecked(); }
    wxString ShopAddress() const { return Find<wxTextCtrl>("ID_TEXTCTRL11")->GetValue(); }
    bool BuyMiniShown() const { return Find("ID_BUTTON1")->IsShown(); }
    std::vector<wxString> SAList() const { return Items(Find<wxListBox>("ID_LISTBOX8")); }
    std::vector<wxString> LocationList(const char* name) const { return Items(Find<wxListCtrl>(name)); }
};

}  // namespace

TEST_F(ModelFilesTest, OfficialSampleModelsLoadAndSaveByteForByte)
{
    OfficialMode();
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(frame->IsOfficialMode());
    const std::vector<wxString> files = SampleOfficialModelFiles();
    ASSERT_FALSE(files.empty());
    for (const wxString& file : files) {
        SCOPED_TRACE(file);
        const wxString relative = "models/official/" + file;
        const std::string original = Read(relative);
        wxString result;
        EXPECT_NO_DIALOG(result = frame->LoadModel(OFFICIAL_MODELS_FOLDER, file, false));
        EXPECT_EQ(result, "OK");
        EXPECT_FALSE(frame->GetModel().IsDirty());
        EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [" + file.BeforeLast('.') + "]");
        wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_SAVE),
                      ExpectQuestion("Overwrite existing file?", "DRAMIK Alert!", frame, wxID_YES));
        EXPECT_EQ(Read(relative), original);
        EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [" + file + "]");
    }
}

TEST_F(ModelFilesTest, UserFileOpensThroughTheDialogAndSavesUnchanged)
{
    WriteUserModel("[U] Custom.zmd", CustomWalker());
    const std::string original = Read("models/user/[U] Custom.zmd");
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_USER),
                  ExpectModelChoice(frame, {"[U] Custom.zmd"}, 0));
    EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [[U] Custom]");
    EXPECT_EQ(frame->GetModel().GetName(), "[U] Custom");
    EXPECT_EQ(frame->GetModel().GetStoredName(), "Old Name");
    EXPECT_EQ(frame->GetModel().GetAffiliationName(), "Freeport League");
    EXPECT_EQ(frame->GetModel().GetManufacturerName(), "Harbor Forge");
    // The matched pair read from the Left block stands in Left and in Right.
    EXPECT_EQ(LocationList("ID_LISTCTRL1"), (std::vector<wxString>{"Medium Autogun"}));
    EXPECT_EQ(LocationList("ID_LISTCTRL3"), (std::vector<wxString>{"Light Beam Projector (M)"}));
    EXPECT_EQ(LocationList("ID_LISTCTRL4"), (std::vector<wxString>{"Light Beam Projector (M)"}));
    EXPECT_EQ(SAList(), (std::vector<wxString>{"Jump Jets"}));
    EXPECT_EQ(Find<wxTextCtrl>("ID_TEXTCTRL11")->GetValue(), "https://minis.example/x");
    EXPECT_TRUE(Find("ID_BUTTON1")->IsShown());
    EXPECT_FALSE(frame->GetModel().IsDirty());

    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_SAVE),
                  ExpectQuestion("Overwrite existing file?", "DRAMIK Alert!", frame, wxID_YES));
    EXPECT_EQ(Read("models/user/[U] Custom.zmd"), original);
}

TEST_F(ModelFilesTest, IgnoreLimitsBoxFollowsTheFile)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    for (bool ignore : {true, false, true}) {
        SCOPED_TRACE(ignore);
        ModelFileFixture m = CustomWalker();
        m.ignoreLimits = ignore;
        WriteUserModel("[U] Custom.zmd", m);
        wxString result;
        EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Custom.zmd", false));
        EXPECT_EQ(result, "OK");
        EXPECT_EQ(IgnoreLimitsChecked(), ignore);
        EXPECT_FALSE(frame->GetModel().IsDirty());
    }
    // The box is the model's: New unticks it, but only once the model may go.
    Find<wxTextCtrl>("ID_TEXTCTRL1")->SetValue("[U] Changed");
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_NEW), ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_NO));
    EXPECT_TRUE(IgnoreLimitsChecked());
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_NEW), ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_YES));
    EXPECT_FALSE(IgnoreLimitsChecked());
}

TEST_F(ModelFilesTest, Version2FileRenumbersItsTaskAndAsksForAResave)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    struct Case {
        std::int32_t storedTask;
        std::int32_t task;
        const char* shown;
    };
    const Case cases[] = {{5, 4, "Transport"}, {6, 5, "Utility"}, {4, 0, "-Select-"}, {3, 3, "Recon"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.storedTask);
        ModelFileFixture m = HoverTransport();
        m.task = c.storedTask;
        m.hard = false;  // a version-2 file's hardness bit is not applied
        WriteUserModel("[U] Hauler.zmd", m, 2);
        wxString result;
        wxTEST_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Hauler.zmd", false),
                      ExpectMessageBox("Older file version.\nPlease re-save to update file version.",
                                       "DRAMIK Alert!", wxICON_EXCLAMATION));
        EXPECT_EQ(result, "OK");
        EXPECT_EQ(frame->GetModel().GetTask(), c.task);
        EXPECT_EQ(Find<wxChoice>("ID_CHOICE6")->GetStringSelection(), c.shown);
        EXPECT_TRUE(frame->GetModel().IsHardForChassisClass(frame->GetModel().GetChassisClass()));
        EXPECT_EQ(SAList(), (std::vector<wxString>{"Transport"}));
        EXPECT_FALSE(IgnoreLimitsChecked());
    }
    // In batch mode the note is not given.
    wxString result;
    EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Hauler.zmd", true));
    EXPECT_EQ(result, "OK");
}

TEST_F(ModelFilesTest, ModificationOfAWeaponThatCannotTakeItIsDroppedWithItsSA)
{
    ModelFileFixture m;
    m.largestWeaponId = HYDRAULIC_CLAW;
    m.largestSaId = PRECISION_TUNING;
    m.Block(ModelFileBlock::Front) = {Mount(LIGHT_BEAM_PROJECTOR)};
    m.Block(ModelFileBlock::Back) = {Mount(HYDRAULIC_CLAW)};
    m.mods = {{Mount(LIGHT_BEAM_PROJECTOR), OVERCHARGED}, {Mount(HYDRAULIC_CLAW), PRECISION_TUNING}};
    m.saIds = {OVERCHARGED, PRECISION_TUNING, JUMP_JETS};
    WriteUserModel("[U] Modded.zmd", m);
    ASSERT_NO_FATAL_FAILURE(StartWindow());

    wxString result;
    EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Modded.zmd", false));
    EXPECT_EQ(result, "OK");
    EXPECT_EQ(SAList(), (std::vector<wxString>{"Jump Jets", "Overcharged"}));
    EXPECT_EQ(LocationList("ID_LISTCTRL2"), (std::vector<wxString>{"Hydraulic Claw"}));

    // Saved again, the file keeps the one modification that still applies.
    EXPECT_TRUE(frame->SaveModel(true));
    StoredModel saved;
    ASSERT_EQ(ReadStoredModel(Read("models/user/[U] Modded.zmd"), saved), StoredModelStatus::Ok);
    ASSERT_EQ(saved.mods.size(), 1u);
    EXPECT_EQ(saved.mods[0].weapon.code, LIGHT_BEAM_PROJECTOR);
    EXPECT_EQ(saved.mods[0].saId, OVERCHARGED);
    EXPECT_EQ(saved.saIds, (std::vector<std::int32_t>{JUMP_JETS, OVERCHARGED}));
}

TEST_F(ModelFilesTest, RefusalsEndABatchLoadButNotAnInteractiveOne)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // A second heavy field gun is one more than a model may carry.
    ModelFileFixture guns;
    guns.damageTrack = 8;
    guns.Block(ModelFileBlock::Front) = {Mount(HEAVY_FIELD_GUN)};
    guns.Block(ModelFileBlock::Back) = {Mount(HEAVY_FIELD_GUN)};
    WriteUserModel("[U] Guns.zmd", guns);
    wxString result;
    wxTEST_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Guns.zmd", false),
                  ExpectMessageBox("Max number of Heavy Field Gun reached!", "DRAMIK Alert!", wxICON_EXCLAMATION));
    EXPECT_EQ(result, "OK");
    EXPECT_EQ(LocationList("ID_LISTCTRL1"), (std::vector<wxString>{"Heavy Field Gun"}));
    EXPECT_TRUE(LocationList("ID_LISTCTRL2").empty());
    EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Guns.zmd", true));
    EXPECT_EQ(result, "ERR - Heavy Field Gun");
    EXPECT_EQ(frame->GetTitle(), UNTITLED);

    // Jump Jets may be taken once: the purchase refuses the second copy.
    ModelFileFixture jets;
    jets.saIds = {JUMP_JETS, JUMP_JETS};
    WriteUserModel("[U] Jets.zmd", jets);
    wxTEST_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Jets.zmd", false),
                  ExpectMessageBox("Max number of Jump Jets reached!", "DRAMIK Alert!", wxICON_EXCLAMATION),
                  ExpectMessageBox("Invalid SA: Jump Jets", "DRAMIK Alert!", wxICON_EXCLAMATION));
    EXPECT_EQ(result, "OK");
    EXPECT_EQ(SAList(), (std::vector<wxString>{"Jump Jets"}));
    EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Jets.zmd", true));
    EXPECT_EQ(result, "ERR - Jump Jets");

    // An SA the catalogue does not offer to the model is skipped without a word.
    ModelFileFixture afterburners;
    afterburners.saIds = {AFTERBURNERS, JUMP_JETS};
    WriteUserModel("[U] Wings.zmd", afterburners);
    EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Wings.zmd", false));
    EXPECT_EQ(result, "OK");
    EXPECT_EQ(SAList(), (std::vector<wxString>{"Jump Jets"}));
    EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Wings.zmd", true));
    EXPECT_EQ(result, "ERR - Afterburners");
}

TEST_F(ModelFilesTest, StoredChoicesComeBackThroughTheirControls)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const auto load = [this](const ModelFileFixture& m, int version = MODEL_FILE_VERSION) {
        WriteUserModel("[U] Stored.zmd", m, version);
        wxString result;
        EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Stored.zmd", true));
        EXPECT_EQ(result, "OK");
    };
    const auto affiliation = [this] { return Find<wxComboBox>("ID_COMBOBOX2"); };
    const auto manufacturer = [this] { return Find<wxComboBox>("ID_COMBOBOX1"); };

    // A hidden affiliation and a hidden maker join their lists and are chosen.
    ModelFileFixture hidden;
    hidden.affiliationId = 10;
    hidden.manufacturerId = 1;
    load(hidden);
    EXPECT_EQ(affiliation()->GetStringSelection(), "Ashen Covenant");
    EXPECT_EQ(frame->GetModel().GetAffiliationId(), 10);
    EXPECT_EQ(manufacturer()->GetStringSelection(), "Cinder Forge");
    hidden.affiliationId = 2;
    hidden.manufacturerId = 3;
    load(hidden);
    EXPECT_EQ(manufacturer()->GetStringSelection(), "Kestane Motors");
    EXPECT_EQ(frame->GetModel().GetManufacturerId(), 3);

    // A typed name that matches a listed one, in another case, selects it, and
    // the replayed choice makes it the listed affiliation.
    ModelFileFixture typed;
    typed.affiliationId = 0;
    typed.affiliationName = "halvek";
    typed.manufacturerId = 2;
    load(typed);
    EXPECT_EQ(affiliation()->GetStringSelection(), "Halvek");
    EXPECT_EQ(frame->GetModel().GetAffiliationId(), 4);
    EXPECT_EQ(frame->GetModel().GetManufacturerName(), "Crestwind");

    // An empty typed name of version 6 leaves the box as New left it; in
    // version 5 the id 0 is the first faction of the file.
    typed.affiliationName = "";
    typed.manufacturerId = 1;
    const wxString first = affiliation()->GetString(0);
    load(typed, 6);
    EXPECT_EQ(affiliation()->GetStringSelection(), first);
    load(typed, 5);
    EXPECT_EQ(affiliation()->GetStringSelection(), "Unaligned");
    EXPECT_EQ(frame->GetModel().GetManufacturerName(), "Salvage Works");

    // A second Reinforced stands for the doubly reinforced frame.
    ModelFileFixture reinforced;
    reinforced.saIds = {BOLSTERED_FRAME, BOLSTERED_FRAME};
    load(reinforced);
    EXPECT_EQ(SAList(), (std::vector<wxString>{"Double Bolstered Frame"}));

    // Version 1 names its weapons by the old table and the model inside the file.
    ModelFileFixture old;
    old.modelName = "Relic";
    old.Block(ModelFileBlock::Front) = {ModelFileWeapon{0, "Medium AC (M)"}};
    old.sku = "ignored";
    load(old, 1);
    EXPECT_EQ(frame->GetModel().GetName(), "[U] Relic");
    EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [[U] Stored]");
    EXPECT_EQ(LocationList("ID_LISTCTRL1"), (std::vector<wxString>{"Medium Autogun"}));
    EXPECT_EQ(Find<wxTextCtrl>("ID_TEXTCTRL10")->GetValue(), "");
}

TEST_F(ModelFilesTest, OfficialFileOutsideOfficialModeOpensReadOnly)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_FALSE(frame->IsOfficialMode());
    const std::vector<wxString> files = SampleOfficialModelFiles();
    const auto ridgeback = std::find(files.begin(), files.end(), "Ridgeback.zmd");
    ASSERT_NE(ridgeback, files.end());
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_OFFICIAL),
                  ExpectModelChoice(frame, files, static_cast<int>(ridgeback - files.begin())),
                  ExpectMessageBox("Official ZEK File!\nDRAMIK is set to read-only.", "DRAMIK Alert!",
                                   wxICON_EXCLAMATION));
    // Loaded in full, without the user prefix, and nothing can be edited.
    EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [Ridgeback]");
    EXPECT_EQ(frame->GetModel().GetName(), "Ridgeback");
    EXPECT_EQ(SAList(), (std::vector<wxString>{"Jump Jets", "Overcharged"}));
    EXPECT_EQ(LocationList("ID_LISTCTRL4"), (std::vector<wxString>{"Light Beam Projector (M)"}));
    EXPECT_TRUE(frame->GetEditorState().IsWriteProtected());
    EXPECT_FALSE(Find("ID_TEXTCTRL1")->IsEnabled());
    EXPECT_FALSE(Find("ID_GRID1")->IsEnabled());
    EXPECT_FALSE(frame->GetModel().IsDirty());

    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_SAVE),
                  ExpectMessageBox("Cannot save when in read-only mode!", "DRAMIK Alert!", wxICON_EXCLAMATION));

    wxString result;
    EXPECT_NO_DIALOG(result = frame->LoadModel(OFFICIAL_MODELS_FOLDER, "Ridgeback.zmd", true));
    EXPECT_EQ(result, "ERR - Read-Only mode - file type error");

    // New makes the editor writable again.
    Menu(DRAMIKFrame::ID_MENUITEM_NEW);
    EXPECT_FALSE(frame->GetEditorState().IsWriteProtected());
    EXPECT_TRUE(Find("ID_TEXTCTRL1")->IsEnabled());
}

TEST_F(ModelFilesTest, BrokenFilesAreRefusedWithoutReadingPastThem)
{
    struct Case {
        const char* what;
        std::string bytes;
        const char* message;
        const char* caption;
        const char* result;
    };
    const std::string complete = ModelFileBytes(CustomWalker());
    ModelFileFixture badVersion = CustomWalker();
    badVersion.rawHeaderWord = 80;
    ModelFileFixture newerWeapons = CustomWalker();
    newerWeapons.largestWeaponId = 1000;
    ModelFileFixture newerSAs = CustomWalker();
    newerSAs.largestSaId = 80;
    ModelFileFixture newerFaction = CustomWalker();
    newerFaction.affiliationId = 11;
    ModelFileFixture negativeFaction = CustomWalker();
    negativeFaction.affiliationId = -7;
    ModelFileFixture newerMaker = CustomWalker();
    newerMaker.affiliationId = 1;
    newerMaker.manufacturerId = 4;
    ModelFileFixture hugeCount = CustomWalker();
    hugeCount.rawSaCount = 0x40000000;
    ModelFileFixture nameNotUtf8 = CustomWalker();
    nameNotUtf8.storedName = "Old @#@";
    ModelFileFixture makerNotUtf8 = CustomWalker();
    makerNotUtf8.manufacturerName = "Forge @#@";

    const char* damaged = "File damaged or incomplete!\n[U] Broken cannot be read.\nAborting file loading.";
    const char* factions = "Factions.dat needs to be updated!\n[U] Broken Requires data not available.\n"
                           "Aborting file loading.";
    const Case cases[] = {
        {"cut in the location blocks", complete.substr(0, complete.size() - 40), damaged, "DRAMIK Error!",
         "ERR - File damaged or incomplete"},
        {"cut in the last string", complete.substr(0, complete.size() - 3), damaged, "DRAMIK Error!",
         "ERR - File damaged or incomplete"},
        {"SA count beyond the file", ModelFileBytes(hugeCount), damaged, "DRAMIK Error!",
         "ERR - File damaged or incomplete"},
        {"negative affiliation", ModelFileBytes(negativeFaction), damaged, "DRAMIK Error!",
         "ERR - File damaged or incomplete"},
        // Text that could not be written back as it was read.
        {"a name with a surrogate", WithRawBytes(ModelFileBytes(nameNotUtf8), "@#@", "\xED\xA0\x80"), damaged,
         "DRAMIK Error!", "ERR - File damaged or incomplete"},
        {"a maker cut inside a character", WithRawBytes(ModelFileBytes(makerNotUtf8), "@#@", "\xF0\x9F\x98"),
         damaged, "DRAMIK Error!", "ERR - File damaged or incomplete"},
        {"larger than any model", complete + std::string(MAX_MODEL_FILE_BYTES + 1 - complete.size(), '\0'), damaged,
         "DRAMIK Error!", "ERR - File damaged or incomplete"},
        {"empty file", "", "File version mismatch!\nAborting file loading.", "DRAMIK Error!",
         "ERR - File version mismatch"},
        {"version 10", ModelFileBytes(badVersion), "File version mismatch!\nAborting file loading.", "DRAMIK Error!",
         "ERR - File version mismatch"},
        {"newer weapons", ModelFileBytes(newerWeapons),
         "Weapon.dat needs to be updated!\n[U] Broken Requires data not available.\nAborting file loading.",
         "DRAMIK Error!", "ERR - Weapon.dat needs to be updated"},
        {"newer SAs", ModelFileBytes(newerSAs),
         "Sa.dat needs to be updated!\n[U] Broken Requires data not available.\nAborting file loading.",
         "DRAMIK Error!", "ERR - Sa.dat needs to be updated!\n"},
        {"newer faction", ModelFileBytes(newerFaction), factions, "DRAMIK Alert!",
         "ERR - Factions.dat needs to be updated"},
        {"newer manufacturer", ModelFileBytes(newerMaker), factions, "DRAMIK Error!",
         "ERR - Factions.dat needs to be updated"},
    };
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base.Write("models/user/[U] Broken.zmd", c.bytes);
        wxString result;
        wxTEST_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Broken.zmd", false),
                      ExpectMessageBox(c.message, c.caption, wxICON_ERROR));
        EXPECT_EQ(result, c.result);
        // What the load applied before it ended stays, but the limits box
        // stands as New leaves it, unticked, whatever the file or the model
        // before had.
        EXPECT_EQ(frame->GetTitle(), UNTITLED);
        EXPECT_FALSE(IgnoreLimitsChecked());
        Find<wxCheckBox>("ID_CHECKBOX3")->SetValue(true);
        EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Broken.zmd", true));
        EXPECT_EQ(result, c.result);
        EXPECT_FALSE(IgnoreLimitsChecked());
    }
    // A file that is not there has no header either.
    wxString result;
    EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Missing.zmd", true));
    EXPECT_EQ(result, "ERR - File version mismatch");
    // Nor has a named pipe, which is not waited on.
    NamedPipeGuard pipe(base.File("models/user/[U] Pipe.zmd"));
    ASSERT_TRUE(pipe.Created());
    EXPECT_NO_DIALOG(result = frame->LoadModel(USER_MODELS_FOLDER, "[U] Pipe.zmd", true));
    EXPECT_FALSE(pipe.ReaderWaited()) << "the loader opened the pipe and waited for a writer";
    EXPECT_EQ(result, "ERR - File version mismatch");
}

TEST_F(ModelFilesTest, ChooseModelDialog)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // A folder that cannot be opened.
    wxFileName::Rmdir(base.File("models/user"), wxPATH_RMDIR_RECURSIVE);
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_USER),
                  ExpectMessageBox("No saved models found.", "DRAMIK Info", wxICON_INFORMATION));

    // An empty folder: an empty list, and OK loads nothing.
    ASSERT_TRUE(wxMkdir(base.File("models/user")));
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_USER), ExpectModelChoice(frame, {}, 0));
    EXPECT_EQ(frame->GetTitle(), UNTITLED);

    // Model files in any case of the extension, sorted; a read-only user file
    // is loaded after a warning.
    WriteUserModel("[U] Zed.zmd", CustomWalker());
    WriteUserModel("[U] Upper.ZMD", CustomWalker());
    base.Write("models/user/notes.txt", "not a model");
    MakeReadOnly("models/user/[U] Upper.ZMD");
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_USER),
                  ExpectModelChoice(frame, {"[U] Upper.ZMD", "[U] Zed.zmd"}, 0),
                  ExpectMessageBox("[U] Upper.ZMD is Read-Only!\nCannot over-write model.", "DRAMIK Alert!",
                                   wxICON_EXCLAMATION));
    EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [[U] Upper]");

    // Cancel keeps the model; unsaved changes are asked about first.
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_USER), ExpectModelChoice(frame, {"[U] Upper.ZMD", "[U] Zed.zmd"}, -1));
    EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [[U] Upper]");
    Find<wxTextCtrl>("ID_TEXTCTRL1")->SetValue("[U] Changed");
    ASSERT_TRUE(frame->GetModel().IsDirty());
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_USER), ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_NO));
    EXPECT_EQ(frame->GetModel().GetName(), "[U] Changed");
}

TEST_F(ModelFilesTest, FailedSaveKeepsTheUnsavedChanges)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    Find<wxTextCtrl>("ID_TEXTCTRL1")->SetValue("Scout");
    ASSERT_TRUE(frame->GetModel().IsDirty());
    // A folder stands where the file would go.
    base.Write("models/user/[U] Scout.zmd/inside", "x");
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_SAVE),
                  ExpectMessageBox(SaveFailedMessage("[U] Scout.zmd"), "DRAMIK Error!", wxICON_ERROR));
    EXPECT_TRUE(frame->GetModel().IsDirty());
    EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [[U] Scout.zmd]");

    // Once the way is free the save goes through and the question at New is gone.
    wxFileName::Rmdir(base.File("models/user/[U] Scout.zmd"), wxPATH_RMDIR_RECURSIVE);
    EXPECT_NO_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_SAVE));
    EXPECT_FALSE(frame->GetModel().IsDirty());
    EXPECT_TRUE(wxFileExists(base.File("models/user/[U] Scout.zmd")));
    EXPECT_NO_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_NEW));
}

TEST_F(ModelFilesTest, ExportWritesTheCardIntoTheModelsPdfFolder)
{
    WriteUserModel("[U] Custom.zmd", CustomWalker());
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    wxFileName::Rmdir(base.File("pdf"), wxPATH_RMDIR_RECURSIVE);

    // An incomplete model creates nothing.
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_EXPORT_PDF),
                  ExpectMessageBox("Model requires a name!", "DRAMIK Alert!", wxICON_EXCLAMATION));
    EXPECT_FALSE(wxDirExists(base.File("pdf")));

    ASSERT_EQ(frame->LoadModel(USER_MODELS_FOLDER, "[U] Custom.zmd", true), "OK");
    EXPECT_NO_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_EXPORT_PDF));
    const std::string pdf = Read("pdf/models/[U] Custom.pdf");
    EXPECT_EQ(pdf.substr(0, 5), "%PDF-");

    // An existing card is replaced only after Yes.
    base.Write("pdf/models/[U] Custom.pdf", "old");
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_EXPORT_PDF),
                  ExpectQuestion("Overwrite existing file?", "DRAMIK Alert!", frame, wxID_NO));
    EXPECT_EQ(Read("pdf/models/[U] Custom.pdf"), "old");
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_EXPORT_PDF),
                  ExpectQuestion("Overwrite existing file?", "DRAMIK Alert!", frame, wxID_YES));
    EXPECT_EQ(Read("pdf/models/[U] Custom.pdf").substr(0, 5), "%PDF-");
}

TEST_F(ModelFilesTest, SampleCardBackgroundIsALightPictureOfTheCardsShape)
{
    wxImage background;
    ASSERT_TRUE(background.LoadFile(base.File("data/background/CardBackground.png"), wxBITMAP_TYPE_PNG));
    // The card is 4.0 x 2.65 inches.
    EXPECT_NEAR(static_cast<double>(background.GetWidth()) / background.GetHeight(), 4.0 / 2.65, 0.01);
    // Light everywhere, so the card's black text stays readable, and not one flat colour.
    EXPECT_GT(background.GetRed(0, 0), 240);
    const int x = background.GetWidth() - 1;
    const int y = background.GetHeight() - 1;
    EXPECT_GT(background.GetRed(x, y), 200);
    EXPECT_LT(background.GetRed(x, y), background.GetRed(0, 0));
}

TEST_F(ModelFilesTest, PrintHandsATemporaryCardToTheViewer)
{
    WriteUserModel("[U] Custom.zmd", CustomWalker());
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    std::vector<std::pair<LaunchKind, wxString>> launched;
    ScopedLaunchHook hook([&launched](LaunchKind kind, const wxString& target) {
        launched.emplace_back(kind, target);
        return true;
    });
    ASSERT_EQ(frame->LoadModel(USER_MODELS_FOLDER, "[U] Custom.zmd", true), "OK");

    EXPECT_NO_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_PRINT));
    ASSERT_EQ(launched.size(), 1u);
    EXPECT_EQ(launched[0].first, LaunchKind::PdfViewer);
    EXPECT_EQ(launched[0].second, base.File("data/temp/temp0.pdf"));
    EXPECT_EQ(Read("data/temp/temp0.pdf").substr(0, 5), "%PDF-");

    // A print preview still open keeps its file: the next name is taken.
    MakeReadOnly("data/temp/temp0.pdf");
    EXPECT_NO_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_PRINT));
    ASSERT_EQ(launched.size(), 2u);
    EXPECT_EQ(launched[1].second, base.File("data/temp/temp1.pdf"));

    // An incomplete model is not printed.
    Menu(DRAMIKFrame::ID_MENUITEM_NEW);
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_PRINT),
                  ExpectMessageBox("Model requires a name!", "DRAMIK Alert!", wxICON_EXCLAMATION));
    EXPECT_EQ(launched.size(), 2u);
}

TEST_F(ModelFilesTest, BatchUpdateResavesTheUserModelsWithItsLog)
{
    ModelFileFixture jumper = HoverTransport();
    jumper.saIds = {TRANSPORT, JUMP_JETS};  // not offered to vehicles
    ModelFileFixture alpha = HoverTransport();
    alpha.task = 5;  // Transport in the old numbering
    WriteUserModel("[U] Alpha.zmd", alpha, 2);
    base.Write("models/user/[U] Broken.zmd", ModelFileBytes(CustomWalker()).substr(0, 30));
    WriteUserModel("[U] Jumper.zmd", jumper);
    WriteUserModel("[U] Locked.zmd", CustomWalker());
    MakeReadOnly("models/user/[U] Locked.zmd");
    base.Write("models/user/readme.txt", "not a model");
    const std::string locked = Read("models/user/[U] Locked.zmd");
    ASSERT_NO_FATAL_FAILURE(StartWindow());

    // The last model loaded was left half built, so New asks before it clears it.
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_UPDATE),
                  ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_YES),
                  ExpectMessageBox("Batch Update Summary:\n\nTotal Files: 4\nTotal Failed: 3", "DRAMIK Info",
                                   wxICON_INFORMATION));
    EXPECT_EQ(Read("data/logs/DRAMIK_Batch_Update_log.txt"),
              "DRAMIK 1.8.18 Batch Update Log File\r\n"
              "[U] Alpha.zmd - OK\r\n"
              "[U] Broken.zmd - ERR - File damaged or incomplete\r\n"
              "[U] Jumper.zmd - ERR - Jump Jets\r\n"
              "[U] Locked.zmd - ERR - File Read-Only\r\n");
    // The old file is now of the current version; the read-only one is untouched.
    StoredModel updated;
    ASSERT_EQ(ReadStoredModel(Read("models/user/[U] Alpha.zmd"), updated), StoredModelStatus::Ok);
    EXPECT_EQ(updated.Version(), MODEL_FILE_VERSION);
    EXPECT_EQ(updated.task, 4);
    EXPECT_EQ(Read("models/user/[U] Locked.zmd"), locked);
    EXPECT_EQ(frame->GetTitle(), UNTITLED);
    EXPECT_FALSE(frame->GetModel().IsDirty());
}

TEST_F(ModelFilesTest, BatchExportWritesEveryOfficialCardWithItsLog)
{
    OfficialMode();
    ModelFileFixture unfinished = CustomWalker();
    unfinished.official = true;
    unfinished.task = 0;
    base.Write("models/official/Unfinished.zmd", ModelFileBytes(unfinished));
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(frame->IsOfficialMode());

    // No is an answer too: nothing is written.
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_EXPORT),
                  ExpectQuestion("Print all official models?", "Please confirm", frame, wxID_NO));
    EXPECT_FALSE(wxFileExists(base.File("data/logs/DRAMIK_Batch_PDF_Export_log.txt")));

    std::vector<wxString> files = SampleOfficialModelFiles();
    files.push_back("Unfinished.zmd");
    std::sort(files.begin(), files.end());
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_EXPORT),
                  ExpectQuestion("Print all official models?", "Please confirm", frame, wxID_YES),
                  ExpectMessageBox(wxString::Format("Batch PDF Export Summary:\n\nTotal Files: %d\nTotal Failed: 1",
                                                    static_cast<int>(files.size())),
                                   "DRAMIK Info", wxICON_INFORMATION));
    std::string expected = "DRAMIK 1.8.18 Batch PDF Export Log File\r\n";
    for (const wxString& file : files) {
        const bool fails = file == "Unfinished.zmd";
        expected += (file + (fails ? " - FAIL\r\n" : " - OK\r\n")).ToStdString();
        EXPECT_EQ(wxFileExists(base.File("pdf/models/" + file.BeforeLast('.') + ".pdf")), !fails) << file;
    }
    EXPECT_EQ(Read("data/logs/DRAMIK_Batch_PDF_Export_log.txt"), expected);
    EXPECT_EQ(frame->GetTitle(), UNTITLED);
}

// The shop address sits on the Official page, hidden outside official mode:
// a design begun after a model with one must not carry it, in either mode.
TEST_F(ModelFilesTest, NewDesignCarriesNoShopAddressFromTheModelBefore)
{
    const std::vector<wxString> officialFiles = SampleOfficialModelFiles();
    const auto bastion = std::find(officialFiles.begin(), officialFiles.end(), "Bastion.zmd");
    ASSERT_NE(bastion, officialFiles.end());
    const int bastionIndex = static_cast<int>(bastion - officialFiles.begin());
    for (const bool official : {false, true}) {
        SCOPED_TRACE(official ? "official mode" : "user mode");
        if (official)
            OfficialMode();
        ASSERT_NO_FATAL_FAILURE(StartWindow());
        ASSERT_EQ(frame->IsOfficialMode(), official);
        if (official) {
            wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_OFFICIAL),
                          ExpectModelChoice(frame, officialFiles, bastionIndex));
        } else {
            wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_OFFICIAL),
                          ExpectModelChoice(frame, officialFiles, bastionIndex),
                          ExpectMessageBox("Official ZEK File!\nDRAMIK is set to read-only.", "DRAMIK Alert!",
                                           wxICON_EXCLAMATION));
        }
        ASSERT_EQ(ShopAddress(), "https://minis.example/dunmar/bastion");
        ASSERT_TRUE(BuyMiniShown());

        EXPECT_NO_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_NEW));
        EXPECT_EQ(ShopAddress(), "");
        EXPECT_FALSE(BuyMiniShown());
        Find<wxTextCtrl>("ID_TEXTCTRL1")->SetValue("Scout");
        EXPECT_NO_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_SAVE));
        const wxString fileName = official ? "Scout.zmd" : "[U] Scout.zmd";
        const wxString folder = official ? "models/official/" : "models/user/";
        const StoredModel saved = Saved(folder + fileName);
        EXPECT_EQ(saved.url, "");
        EXPECT_EQ(saved.sku, "");

        // Opened again, the design offers no shop.
        if (official) {
            std::vector<wxString> files = officialFiles;
            files.push_back(fileName);
            std::sort(files.begin(), files.end());
            const int index = static_cast<int>(std::find(files.begin(), files.end(), fileName) - files.begin());
            wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_OFFICIAL), ExpectModelChoice(frame, files, index));
        } else {
            wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_USER), ExpectModelChoice(frame, {fileName}, 0));
        }
        EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [" + fileName.BeforeLast('.') + "]");
        EXPECT_EQ(ShopAddress(), "");
        EXPECT_FALSE(BuyMiniShown());
    }
}

// A batch whose last model is refused part-way, kept by No at the closing
// question: the half-built model holds neither the address nor the ignored
// limits of the model before it, nor the limits that the replay switched
// off, and its save writes none of them. A batch whose last model loads is
// emptied by its New the same way, and the next design saves none of them.
TEST_F(ModelFilesTest, BatchRefusedPartWayLeavesNothingHiddenForTheNextSave)
{
    // With a shop address, and ignoring the limits.
    WriteUserModel("[U] Alpha.zmd", CustomWalker());
    // Four autoguns are two hard points more than the walker has; the team
    // of medics is offered to infantry only.
    ModelFileFixture medic;
    medic.largestWeaponId = MEDIUM_AUTOGUN;
    medic.largestSaId = MEDIC_TEAM;
    medic.Block(ModelFileBlock::Front) = {Mount(MEDIUM_AUTOGUN), Mount(MEDIUM_AUTOGUN), Mount(MEDIUM_AUTOGUN),
                                          Mount(MEDIUM_AUTOGUN)};
    medic.saIds = {MEDIC_TEAM};
    WriteUserModel("[U] Medic.zmd", medic);
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_FALSE(IgnoreLimitsChecked());

    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_UPDATE),
                  ExpectQuestion(UNSAVED, "Please confirm", frame, wxID_NO),
                  ExpectMessageBox("Batch Update Summary:\n\nTotal Files: 2\nTotal Failed: 1", "DRAMIK Info",
                                   wxICON_INFORMATION));
    EXPECT_EQ(Read("data/logs/DRAMIK_Batch_Update_log.txt"), "DRAMIK 1.8.18 Batch Update Log File\r\n"
                                                             "[U] Alpha.zmd - OK\r\n"
                                                             "[U] Medic.zmd - ERR - Medic Team\r\n");
    // The half-built model stays, with the limits on again: its hard points
    // show the overrun.
    EXPECT_EQ(frame->GetTitle(), UNTITLED);
    EXPECT_EQ(LocationList("ID_LISTCTRL1").size(), 4u);
    EXPECT_FALSE(IgnoreLimitsChecked());
    EXPECT_EQ(Find<wxTextCtrl>("ID_TEXTCTRL8")->GetValue(), "-2/6");
    EXPECT_EQ(ShopAddress(), "");
    EXPECT_FALSE(BuyMiniShown());
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_SAVE),
                  ExpectQuestion("Overwrite existing file?", "DRAMIK Alert!", frame, wxID_YES));
    const StoredModel saved = Saved("models/user/[U] Medic.zmd");
    EXPECT_FALSE(saved.header.ignoreLimits);
    EXPECT_EQ(saved.url, "");
    EXPECT_EQ(saved.sku, "");

    // The last model loads: the New that ends the batch takes its address
    // and its limits away.
    base.Remove("models/user/[U] Medic.zmd");
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_UPDATE),
                  ExpectMessageBox("Batch Update Summary:\n\nTotal Files: 1\nTotal Failed: 0", "DRAMIK Info",
                                   wxICON_INFORMATION));
    EXPECT_EQ(frame->GetTitle(), UNTITLED);
    EXPECT_EQ(ShopAddress(), "");
    EXPECT_FALSE(BuyMiniShown());
    EXPECT_FALSE(IgnoreLimitsChecked());
    Find<wxTextCtrl>("ID_TEXTCTRL1")->SetValue("Scout");
    EXPECT_NO_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_SAVE));
    const StoredModel scout = Saved("models/user/[U] Scout.zmd");
    EXPECT_FALSE(scout.header.ignoreLimits);
    EXPECT_EQ(scout.url, "");
}

// An Open that ends part-way (here at a maker the factions file lacks) keeps
// the model begun, but neither the limits the replay switched off nor those
// the model before it ignored.
TEST_F(ModelFilesTest, OpenRefusedPartWaySavesNoIgnoredLimits)
{
    WriteUserModel("[U] Ignoring.zmd", CustomWalker());
    ModelFileFixture newerMaker = CustomWalker();
    newerMaker.ignoreLimits = false;
    newerMaker.affiliationId = 1;
    newerMaker.manufacturerId = 4;
    WriteUserModel("[U] Maker.zmd", newerMaker);
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_USER),
                  ExpectModelChoice(frame, {"[U] Ignoring.zmd", "[U] Maker.zmd"}, 0));
    ASSERT_TRUE(IgnoreLimitsChecked());

    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_OPEN_USER),
                  ExpectModelChoice(frame, {"[U] Ignoring.zmd", "[U] Maker.zmd"}, 1),
                  ExpectMessageBox("Factions.dat needs to be updated!\n[U] Maker Requires data not available.\n"
                                   "Aborting file loading.",
                                   "DRAMIK Error!", wxICON_ERROR));
    EXPECT_EQ(frame->GetTitle(), UNTITLED);
    EXPECT_EQ(frame->GetModel().GetType(), MT_ZEK);
    EXPECT_FALSE(IgnoreLimitsChecked());
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_SAVE),
                  ExpectQuestion("Overwrite existing file?", "DRAMIK Alert!", frame, wxID_YES));
    EXPECT_FALSE(Saved("models/user/[U] Maker.zmd").header.ignoreLimits);
}
