#pragma once
// The model designer's main window. It owns the program's whole state: the
// catalogues, the lists behind the choice controls, the model under design and
// a pointer to every control. Its members are spread over several files:
//   dramik_frame.cpp            start-up order, data files, identifiers
//   dramik_frame_controls.cpp   header fields and the allocation area
//   dramik_frame_pages.cpp      the six notebook pages
//   dramik_frame_menus.cpp      menu bar and event bindings
//   dramik_frame_lists.cpp      affiliation and manufacturer lists, model picture
//   dramik_frame_header.cpp     the model header's bodies, New, editing on and off
//   dramik_frame_design.cpp     damage track, statistics, catalogues, locations, Loadout
//   dramik_frame_official.cpp   official mode
//   dramik_frame_close.cpp      About box, Buy Mini, unsaved changes and closing
//   dramik_frame_handlers.cpp   handlers whose rules live with the model design
//   dramik_frame_weapons.cpp    weapon fitting, locations, moves and drag and drop
//   dramik_frame_sa.cpp         special-ability purchase, removal and weapon modifications
//   dramik_frame_files.cpp      saving, choosing, card export and print, batch commands
//   dramik_frame_load.cpp       loading a model file by replaying it through the editor

#include <array>
#include <functional>
#include <map>
#include <vector>

#include <wx/frame.h>

#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "controls/quiet_controls.h"
#include "design/edited_model.h"
#include "design/editor_state.h"
#include "fitting/fitted_weapons.h"
#include "fitting/weapon_mod_list.h"
#include "io/data_file.h"
#include "lists/name_id_list.h"
#include "lists/sa_entry_list.h"
#include "window/dramik_window_ids.h"

class BackgroundWriter;
struct ModelSaveResult;
struct BatchCallbacks;
class wxBookCtrlEvent;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxGrid;
class wxGridEvent;
class wxImagePanel;
class wxListBox;
class wxListCtrl;
class wxListEvent;
class wxMenuItem;
class wxNotebook;
class wxPanel;
class wxSlider;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;
struct ModelDesignView;
struct StoredModel;

class DRAMIKFrame : public wxFrame {
public:
#define DRAMIK_DECLARE_ID(name) static const wxWindowID name;
    DRAMIK_CONTROL_IDS(DRAMIK_DECLARE_ID)
    DRAMIK_MENU_IDS(DRAMIK_DECLARE_ID)
#undef DRAMIK_DECLARE_ID

    // Location numbers of the six weapon lists, in the order of locationLists.
    enum Location { LOC_FRONT, LOC_BACK, LOC_LEFT, LOC_RIGHT, LOC_TURRET, LOC_UNASSIGNED, LOCATION_COUNT };

    DRAMIKFrame(wxWindow* parent, wxWindowID id);

    // False when a data file could not be read: the window has closed itself.
    bool IsStarted() const { return started; }

    bool LoadFactions();
    bool LoadWeapons();
    bool LoadSA();
    void DeleteTempPDFs();

    const WeaponManager& GetWeaponManager() const { return weaponManager; }
    const SAManager& GetSAManager() const { return saManager; }
    const FactionTable& GetFactions() const { return factions; }
    // The model under design, with its unsaved-changes flag, and the editor state.
    const EditedModel& GetModel() const { return model; }
    const EditorState& GetEditorState() const { return editorState; }
    wxString GetBaseFolder() const { return editorState.GetBaseFolder(); }
    bool IsOfficialMode() const { return editorState.IsOfficialMode(); }

    // The name of an identifier ("ID_TEXTCTRL1"); "" for an id that is not ours.
    static wxString IdName(wxWindowID id);

    // True when the caller may go on: the model has no unsaved changes or the
    // user agreed to lose them.
    bool ConfirmDiscardChanges();
    void ShowAbout();

    // Applies what a drag of a weapon from list `from` ended in; the begin-drag
    // handlers call it when the toolkit's drag returns. A drop on a location
    // list moves the weapon there, a drop on the weapon catalogue takes it off
    // the model; a cancelled drag or a drop anywhere else leaves it where it was.
    // The location number is the list's (1 Front .. 6 Unassigned) and not used.
    void ApplyWeaponDrop(wxListCtrl* from, int location, int item);

    // Model files, card export and the batch commands (dramik_frame_files.cpp,
    // dramik_frame_load.cpp). Folders are USER_MODELS_FOLDER or
    // OFFICIAL_MODELS_FOLDER, appended to the base folder.
    // Rebuilds the model of a model file by replaying it through the editor;
    // "OK" or an "ERR - " text. Batch mode shows no box and stops at the first refusal.
    wxString LoadModel(const wxString& folder, const wxString& fileName, bool batch);
    // Saves the model into its model folder; true when the file was written.
    bool SaveModel(bool batch);
    // Batch Update: SaveModel(true) with the file written by writer; the answer
    // waits for that write and is true when the file was written.
    std::function<bool()> SaveModelInBackground(BackgroundWriter& writer);
    // Lists a model folder, lets the user choose a file and loads it.
    void ChooseModelFile(const wxString& folder);
    // Writes the card into the models PDF folder; true when it was written.
    bool ExportPDF(bool batch);
    // Writes the card to a temporary file and hands it to the PDF viewer.
    void PrintModel();
    void BatchUpdate(const wxString& folder);
    void BatchExportPDFs();
    // What both batch commands share: the question, the load and New.
    BatchCallbacks MakeBatchCallbacks();
    // While a batch replays its models the window is frozen, the controls
    // that only show the model (statistics, Loadout page, catalogue grids,
    // picture, title) keep just the last value each was given, and the rules
    // read and write copies of the controls they read back (header choices,
    // combo boxes and fields, check boxes, location lists); ending the replay
    // shows those values once and thaws the window.
    void BeginQuietReplay();
    void EndQuietReplay();

private:
    bool Report(DataFile file, DataFileStatus status);
    void SetWindowIcon();
    void SetUpCatalogueGrids();
    void AttachDropTargets();
    void CheckOfficialMode();

    // Construction of the controls, in the order that fixes keyboard navigation.
    void CreateControls();
    void CreateHeaderFields();
    void CreatePages();
    void CreateWeaponsPage();
    void CreateSAPage();
    void CreateLoadoutPage();
    void CreateAutoSAPage();
    void CreateOfficialPage();
    void CreateKytPage();
    void CreateHeaderLabels();
    void CreateAllocationArea();
    void CreateMenus();
    void BindEvents();
    wxStaticText* MakeLabel(wxWindow* parent, wxWindowID id, const wxString& text, int x, int y, int w, int h,
                            long style = 0);
    wxTextCtrl* MakeReadOnlyField(wxWindow* parent, wxWindowID id, const wxString& value, int x, int y, int w,
                                  int h, bool centred);
    wxGrid* MakeCatalogueGrid(wxWindow* parent, wxWindowID id, const std::array<const char*, 4>& columns,
                              int columnCount);

    // The affiliation and manufacturer combo boxes and the picture.
    void BuildAffiliationList();
    void FillAffiliationCombo();
    void BuildManufacturerList();
    void FillManufacturerCombo();
    void UpdateModelPicture();

    // The model header's bodies: each reads its control, stores the value in the
    // model and reruns the rules that depend on it. The model-file reader replays
    // them after it has set the controls.
    void ApplyAffiliationChoice();
    void ApplyManufacturerChoice();
    void ApplyTaskChoice();
    void ApplyTypeChoice();
    void ApplyMovementClassChoice();
    void ApplyEmphasisChoice();
    void ApplyUserPrefix();
    void ApplyModelName();
    // Empties the editor for a new model once unsaved changes may be lost.
    void NewModel();
    void EnableEditing();
    void DisableEditing();

    // The window's side of the design rules: each computes through the plain
    // rule classes and writes the results into the controls.
    void RefreshCatalogues();
    void FillWeaponGrid();
    void FillSAGrid();
    void ApplyDamageTrack();
    void UpdateStats();
    void RefreshAutoSA();
    void ShowHardPoints();
    void UpdateLocationAvailability();
    void CollectFittedWeapons();
    void FillLoadout();
    // The six location lists, Front to Unassigned, and their item texts.
    // Writes a control that only shows the model, or during a quiet replay
    // keeps the write (the last one per control) until the replay ends.
    void ShowLater(wxWindow* control, std::function<void()> write);
    void ShowText(wxTextCtrl* field, const wxString& text);
    void ShowTitle(const wxString& title);
    void ShowMovementClassLabel(int type);
    // Whether a control is enabled or shown is read by no rule: a quiet
    // replay keeps the last state asked of each control until it ends.
    void EnableLater(wxWindow* control, bool enable);
    void ShowControlLater(wxWindow* control, bool show);
    // The damage track slider as the rules read it. A quiet replay keeps its
    // range and value here, clamped as the slider clamps them, and shows them
    // on the slider when it ends.
    int DamageTrackValue() const;
    void SetDamageTrackRange(int minimum, int maximum);
    void SetDamageTrackValue(int value);
    std::array<wxListCtrl*, LOCATION_COUNT> LocationListControls() const;
    // The item texts of the location lists; a quiet replay reads and writes
    // its copy of them.
    WeaponLocations ReadWeaponLocations() const;
    int LocationItemCount(const wxListCtrl* list) const;
    wxString LocationItemText(const wxListCtrl* list, int item) const;
    // Makes the list controls show the item texts of locations.
    void WriteWeaponLocations(const WeaponLocations& locations);
    void ClearWeaponLocations();
    // The position of a location list in LocationListControls(); -1 for another control.
    int LocationListIndex(const wxListCtrl* list) const;

    // Weapon fitting, moves and drag and drop (dramik_frame_weapons.cpp). The
    // model-file reader fits with AddWeapon (quiet in batch) and mounts with MoveWeapon.
    bool AddWeapon(wxString& name, bool quiet);
    void RemoveWeapon(wxListCtrl* list, int item);
    bool RemoveWeaponItem(wxListCtrl* list, int item);
    void PruneWeaponList(wxListCtrl* list);
    void MoveWeapon(wxListCtrl* from, wxListCtrl* to, int item);
    void UnassignAllWeapons(wxListCtrl* list);
    void DragWeapon(wxListCtrl* list, int location, const wxListEvent& event);
    void UpdateWeaponModCost();
    void UpdateCloseAssaultTotals();
    void ShowAlert(const wxString& message) const;

    // Special abilities (dramik_frame_sa.cpp). The model-file reader buys with
    // AddSA (skipPrerequisite, quiet in batch) and takes one back with RemoveSA.
    bool AddSA(const wxString& name, bool skipPrerequisite, bool quiet);
    void RemoveSA(int index);
    void ValidateSAList();
    void RemoveLastAmmoSA();
    void RemoveSAById(int id);
    // How a removal of SA 33 or SA 44 frees the weapon it modified.
    enum class ModificationUndo {
        Ask,    // the player's removal: asks which weapon when there are several
        Quiet,  // a clean-up: frees the latest modification without asking or reporting
        Skip,   // the caller has already taken the modification out
    };
    // False when nothing was removed (no such item, or the weapon choice was cancelled).
    bool RemoveSAItem(int index, ModificationUndo undo);
    bool ChooseWeaponToModify(const std::vector<wxString>& candidates, wxString& chosen);
    std::vector<wxString> BoughtSAs() const;
    std::vector<wxString> AutomaticSAs() const;
    // Saves through SaveModelFile, its file written by writer when one is
    // given, and names the file in the title.
    ModelSaveResult WriteModelFile(bool batch, BackgroundWriter* writer);
    // The whole model for the writer, the validation and the card, reading the
    // given locations (held by the caller while the view is used).
    ModelDesignView MakeDesignView(const WeaponLocations& locations) const;
    // Loading a model file: the stored affiliation and manufacturer put into
    // their combo boxes (a hidden one added to its list), and the stored weapon
    // modifications, weapons and SAs bought again through the rules ("OK", or
    // in batch mode the first refusal).
    void ApplyStoredAffiliation(const StoredModel& stored);
    void ApplyStoredManufacturer(const StoredModel& stored, int affiliation);
    wxString ReplayStoredEquipment(const StoredModel& stored, bool batch);

    // Handlers of this window's own concerns.
    void OnQuit(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);
    void OnNotebookPageChanged(wxBookCtrlEvent& event);
    void OnTextCtrlSKUText(wxCommandEvent& event);
    void OnButtonBuyMiniClick(wxCommandEvent& event);

    // Handlers whose rules belong to the model design, the files and the batch
    // commands (dramik_frame_handlers.cpp).
    void OnTextCtrlNameText(wxCommandEvent& event);
    void OnComboBoxAffiliationSelected(wxCommandEvent& event);
    void OnComboBoxManufacturerSelected(wxCommandEvent& event);
    void OnChoiceTypeSelect(wxCommandEvent& event);
    void OnChoiceTaskSelect(wxCommandEvent& event);
    void OnChoiceMovementClassSelect(wxCommandEvent& event);
    void OnSliderDamageTrackCmdScroll(wxCommandEvent& event);
    void OnChoiceEmphasisSelect(wxCommandEvent& event);
    void OnChoiceHardnessSelect(wxCommandEvent& event);
    void OnGridWeaponsCellLeftDClick(wxGridEvent& event);
    void OnGridSACellLeftDClick(wxGridEvent& event);
    void OnCheckBoxIgnoreLimitsClick(wxCommandEvent& event);
    void OnListBoxSADClick(wxCommandEvent& event);
    void OnListCtrlFrontBeginDrag(wxListEvent& event);
    void OnListCtrlFrontItemActivated(wxListEvent& event);
    void OnListCtrlBackBeginDrag(wxListEvent& event);
    void OnListCtrlBackItemActivated(wxListEvent& event);
    void OnListCtrlLeftBeginDrag(wxListEvent& event);
    void OnListCtrlLeftItemActivated(wxListEvent& event);
    void OnListCtrlRightBeginDrag(wxListEvent& event);
    void OnListCtrlRightItemActivated(wxListEvent& event);
    void OnListCtrlTurretBeginDrag(wxListEvent& event);
    void OnListCtrlTurretItemActivated(wxListEvent& event);
    void OnListCtrlUnassignedBeginDrag(wxListEvent& event);
    void OnListCtrlUnassignedItemActivated(wxListEvent& event);
    void OnMenuNewModelSelected(wxCommandEvent& event);
    void OnMenuOpenOfficialSelected(wxCommandEvent& event);
    void OnMenuOpenUserSelected(wxCommandEvent& event);
    void OnMenuSaveModelSelected(wxCommandEvent& event);
    void OnMenuBatchUpdateSelected(wxCommandEvent& event);
    void OnMenuExportModelPDFSelected(wxCommandEvent& event);
    void OnMenuBatchExportSelected(wxCommandEvent& event);
    void OnMenuPrintModelSelected(wxCommandEvent& event);

    WeaponManager weaponManager;
    WeaponModList weaponModsSA33;
    WeaponModList weaponModsSA44;
    SAManager saManager;
    SAEntryList fittedWeapons;
    SAEntryList cardSAs;
    NameIdList affiliationList;
    NameIdList manufacturerList;
    std::array<wxListCtrl*, LOCATION_COUNT> locationLists{};
    wxGrid* weaponGridWindow = nullptr;
    EditedModel model;
    EditorState editorState;
    FactionTable factions;
    bool started = false;
    // The quiet replay of a batch: the copies of the controls the rules read
    // back, and the writes it keeps back of those that only show the model.
    QuietControls standIns;
    bool locationsCopied = false;
    WeaponLocations quietLocations;
    bool loadoutPending = false;
    std::map<wxWindow*, std::function<void()>> pendingDisplay;
    std::map<wxWindow*, bool> pendingEnabled;
    std::map<wxWindow*, bool> pendingShown;
    struct TrackSlider {
        int minimum = 0;
        int maximum = 0;
        int value = 0;
    } quietTrack;

    // Containers.
    wxPanel* rootPanel = nullptr;                 // ID_PANEL1
    wxStaticBox* statsBox = nullptr;              // ID_STATICBOX1
    wxStaticBox* allocationBox = nullptr;         // ID_STATICBOX2
    wxNotebook* notebook = nullptr;               // ID_NOTEBOOK1
    wxPanel* weaponsPage = nullptr;               // ID_PANEL2
    wxPanel* officialPage = nullptr;              // ID_PANEL3
    wxPanel* saPage = nullptr;                    // ID_PANEL4
    wxPanel* loadoutPage = nullptr;               // ID_PANEL5
    wxPanel* autoSAPage = nullptr;                // ID_PANEL6
    wxPanel* kytPage = nullptr;                   // ID_PANEL7

    // Header fields and statistics.
    wxTextCtrl* nameField = nullptr;              // ID_TEXTCTRL1
    wxComboBox* affiliationCombo = nullptr;       // ID_COMBOBOX2
    wxComboBox* manufacturerCombo = nullptr;      // ID_COMBOBOX1
    wxChoice* typeChoice = nullptr;               // ID_CHOICE3
    wxChoice* taskChoice = nullptr;               // ID_CHOICE6
    wxChoice* movementClassChoice = nullptr;      // ID_CHOICE4
    wxSlider* damageTrackSlider = nullptr;        // ID_SLIDER1
    wxChoice* emphasisChoice = nullptr;           // ID_CHOICE5
    wxChoice* hardnessChoice = nullptr;           // ID_CHOICE1
    wxTextCtrl* mvField = nullptr;                // ID_TEXTCTRL2
    wxTextCtrl* avField = nullptr;                // ID_TEXTCTRL3
    wxTextCtrl* caField = nullptr;                // ID_TEXTCTRL4
    wxTextCtrl* tvField = nullptr;                // ID_TEXTCTRL5
    wxTextCtrl* dcField = nullptr;                // ID_TEXTCTRL6
    wxTextCtrl* chassisField = nullptr;           // ID_TEXTCTRL7
    wxTextCtrl* hardPointsField = nullptr;        // ID_TEXTCTRL8
    wxStaticText* nameLabel = nullptr;            // ID_STATICTEXT1
    wxStaticText* manufacturerLabel = nullptr;    // ID_STATICTEXT2
    wxStaticText* affiliationLabel = nullptr;     // ID_STATICTEXT3
    wxStaticText* typeLabel = nullptr;            // ID_STATICTEXT4
    wxStaticText* taskLabel = nullptr;            // ID_STATICTEXT5
    wxStaticText* movementClassLabel = nullptr;   // ID_STATICTEXT6
    wxStaticText* damageTrackLabel = nullptr;     // ID_STATICTEXT7
    wxStaticText* avLabel = nullptr;              // ID_STATICTEXT8
    wxStaticText* mvLabel = nullptr;              // ID_STATICTEXT9
    wxStaticText* emphasisLabel = nullptr;        // ID_STATICTEXT10
    wxStaticText* caLabel = nullptr;              // ID_STATICTEXT11
    wxStaticText* tvLabel = nullptr;              // ID_STATICTEXT12
    wxStaticText* dcLabel = nullptr;              // ID_STATICTEXT13
    wxStaticText* chassisLabel = nullptr;         // ID_STATICTEXT14
    wxStaticText* hardPointsLabel = nullptr;      // ID_STATICTEXT15
    wxStaticText* hardnessLabel = nullptr;        // ID_STATICTEXT24

    // Allocation area: the six location lists (Front .. Unassigned, also in
    // locationLists) with their labels, and the model's special abilities.
    wxListCtrl* frontList = nullptr;              // ID_LISTCTRL1
    wxListCtrl* backList = nullptr;               // ID_LISTCTRL2
    wxListCtrl* leftList = nullptr;               // ID_LISTCTRL3
    wxListCtrl* rightList = nullptr;              // ID_LISTCTRL4
    wxListCtrl* turretList = nullptr;             // ID_LISTCTRL5
    wxListCtrl* unassignedList = nullptr;         // ID_LISTCTRL6
    std::array<wxStaticText*, LOCATION_COUNT> locationLabels{};  // ID_STATICTEXT16 .. 21
    wxStaticText* saLabel = nullptr;              // ID_STATICTEXT23
    wxListBox* saList = nullptr;                  // ID_LISTBOX8

    // "Weapons" and "SA" pages.
    wxGrid* weaponGrid = nullptr;                 // ID_GRID1
    wxCheckBox* matchedWeaponsCheck = nullptr;    // ID_CHECKBOX1
    wxCheckBox* sameLocationCheck = nullptr;      // ID_CHECKBOX2
    wxGrid* saGrid = nullptr;                     // ID_GRID3

    // "Loadout" page: four rows, row 1 first.
    static constexpr int LOADOUT_ROWS = 4;
    std::array<wxStaticText*, LOADOUT_ROWS> loadoutRowLabels{};   // ID_STATICTEXT30 .. 33
    std::array<wxTextCtrl*, LOADOUT_ROWS> loadoutName{};          // ID_TEXTCTRL14 .. 17
    std::array<wxTextCtrl*, LOADOUT_ROWS> loadoutMod{};           // ID_TEXTCTRL18 .. 21
    std::array<wxTextCtrl*, LOADOUT_ROWS> loadoutCardText{};      // ID_TEXTCTRL22 .. 25
    std::array<wxTextCtrl*, LOADOUT_ROWS> loadoutNumber{};        // ID_TEXTCTRL26 .. 29
    std::array<wxTextCtrl*, LOADOUT_ROWS> loadoutTV{};            // ID_TEXTCTRL30 .. 33
    std::array<wxTextCtrl*, LOADOUT_ROWS> loadoutHP{};            // ID_TEXTCTRL34 .. 37
    std::array<wxTextCtrl*, LOADOUT_ROWS> loadoutRAV{};           // ID_TEXTCTRL38 .. 41
    std::array<wxTextCtrl*, LOADOUT_ROWS> loadoutLocation{};      // ID_TEXTCTRL42 .. 45
    wxStaticText* loadoutWeaponHeader = nullptr;  // ID_STATICTEXT27
    wxStaticText* loadoutModHeader = nullptr;     // ID_STATICTEXT29
    wxStaticText* loadoutNumberHeader = nullptr;  // ID_STATICTEXT34
    wxStaticText* loadoutTVHeader = nullptr;      // ID_STATICTEXT35
    wxStaticText* loadoutHPHeader = nullptr;      // ID_STATICTEXT36
    wxStaticText* loadoutRAVHeader = nullptr;     // ID_STATICTEXT37
    wxStaticText* loadoutLocationHeader = nullptr;  // ID_STATICTEXT38

    // "Auto SA" page.
    wxStaticText* autoSALabel = nullptr;          // ID_STATICTEXT40
    wxListBox* autoSAList = nullptr;              // ID_LISTBOX1

    // "Official" page.
    wxCheckBox* ignoreLimitsCheck = nullptr;      // ID_CHECKBOX3
    wxStaticText* skuLabel = nullptr;             // ID_STATICTEXT22
    wxTextCtrl* skuField = nullptr;               // ID_TEXTCTRL10
    wxTextCtrl* urlField = nullptr;               // ID_TEXTCTRL11
    wxStaticText* urlLabel = nullptr;             // ID_STATICTEXT26

    // "Kyt" page.
    wxImagePanel* picturePanel = nullptr;         // ID_IMAGEPANEL1
    wxTextCtrl* skuCopyField = nullptr;           // ID_TEXTCTRL9
    wxButton* buyMiniButton = nullptr;            // ID_BUTTON1
    wxStaticText* skuCopyLabel = nullptr;         // ID_STATICTEXT25

    // The kept menu items.
    wxMenuItem* newMenuItem = nullptr;
    wxMenuItem* openOfficialMenuItem = nullptr;
    wxMenuItem* openUserMenuItem = nullptr;
    wxMenuItem* saveMenuItem = nullptr;
    wxMenuItem* batchUpdateMenuItem = nullptr;
    wxMenuItem* exportPDFMenuItem = nullptr;
    wxMenuItem* batchExportMenuItem = nullptr;
    wxMenuItem* printMenuItem = nullptr;
};
