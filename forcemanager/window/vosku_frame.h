#pragma once
// The force manager's main window. It owns the program's whole state: the
// catalogues, the model library, the force being built, the player details, the
// print options, the generator settings and a pointer to every control. Its
// members are spread over several files by concern. How the window is built
// (window/):
//   vosku_window_ids.cpp        the identifiers and their names
//   vosku_frame.cpp             construction order, start-up, data files, grid finishing
//   vosku_frame_header.cpp      the force header above the notebook
//   vosku_frame_pages*.cpp      the six pages (Build*Page) and their connections
//   vosku_frame_menus.cpp       notebook pages, menus, About box, event connections
//   vosku_frame_files.cpp       New, Open, Save, the force check, player details, closing
//   vosku_frame_printing.cpp    the force document, export and print
// What the pages do (editing/):
//   vosku_frame_squads.cpp      squads: adding, selecting, grids, limits and checks
//   vosku_frame_units.cpp       units: purchase, removal, filters, unit information
//   vosku_frame_faction.cpp     force header figures, faction and doctrine lists
//   vosku_frame_doctrine.cpp    the doctrine change and its rules
//   vosku_frame_upgrades.cpp    upgrade purchase, sale and the Upgrades page display
//   vosku_frame_support.cpp     support purchases and status
//   vosku_frame_bunkers.cpp     bunkers, their spaces and weapons
//   vosku_frame_generation.cpp  the Generation page's bias rows and basic settings
//   vosku_frame_generator.cpp   the generation run and the bias group redraws
// The settings file wrappers (settings/vosku_frame_settings.cpp) sit beside the
// settings codec and the two dialogs that edit what it keeps.
//
// Event connections: every handler is connected with VOSKU_CONNECT(id, event type,
// handler), one connection per identifier and event type. The frame records each
// connection (GetConnections) and routes it through one dispatcher, so a test can
// see which handler an event reaches (HandlerProbe) without running its body.

#include <initializer_list>
#include <memory>
#include <vector>

#include <wx/event.h>
#include <wx/frame.h>

#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/support_catalogue.h"
#include "catalogues/upgrade_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "catalogues/weapon_sa_catalogue.h"
#include "force/bunker.h"
#include "force/c3_tally.h"
#include "force/force_budget.h"
#include "force/squad_roster.h"
#include "generator/generator_options.h"
#include "generator/generator_tables.h"
#include "io/data_file.h"
#include "library/model_list.h"
#include "lists/name_id_list.h"
#include "lists/sa_entry_list.h"
#include "rules/bunker_rules.h"
#include "rules/squad_rules.h"
#include "window/vosku_window_ids.h"

class Model;
struct ForceOfficer;
class PdfDocument;
class Squad;
struct StoredBunker;
struct StoredForce;
struct StoredSquad;
struct ForceDocumentView;
class SquadMember;
class wxButton;
class wxCheckBox;
class wxChoice;
class wxComboBox;
class wxGauge;
class wxGrid;
class wxGridEvent;
class wxListBox;
class wxMenuItem;
class wxNotebook;
class wxPanel;
class wxRadioButton;
class wxSlider;
class wxSpinButton;
class wxSpinEvent;
class wxStaticBox;
class wxStaticText;
class wxTextCtrl;

class DRAMIKFrame : public wxFrame {
public:
#define VOSKU_DECLARE_ID(name) static const wxWindowID name;
    VOSKU_CONTROL_IDS(VOSKU_DECLARE_ID)
    VOSKU_MENU_IDS(VOSKU_DECLARE_ID)
#undef VOSKU_DECLARE_ID

    DRAMIKFrame(wxWindow* parent, wxWindowID id);
    ~DRAMIKFrame() override;

    // The name of an identifier ("ID_TEXTCTRL1"); "" for an id that is not ours.
    static wxString IdName(wxWindowID id);

    // False when a data file could not be read: the window has closed itself.
    bool IsStarted() const { return started; }

    // One event connection as it was made: identifier (wxID_ANY for the close
    // event), event type and the handler's name.
    struct EventConnection {
        int id;
        wxEventType type;
        const char* handler;
    };
    const std::vector<EventConnection>& GetConnections() const { return connections; }
    // When set, every connected event first reports its handler's name here; a
    // true answer keeps the handler's body from running. Tests only.
    static bool (*HandlerProbe)(const char* handler);

    const WeaponManager& GetWeaponManager() const { return *weaponManager; }
    const SAManager& GetSAManager() const { return *saManager; }
    const WeaponSAManager& GetWeaponSAManager() const { return *weaponSAManager; }
    const UpgradeManager& GetUpgradeManager() const { return upgradeManager; }
    const SupportManager& GetSupportManager() const { return supportManager; }
    const FactionTable& GetFactions() const { return factions; }
    const GeneratorOptions& GetGeneratorOptions() const { return generatorOptions; }
    const GeneratorTables& GetGeneratorTables() const { return generatorTables; }
    const ModelList& GetModelList() const { return modelList; }

    // Start-up: the game data files, each true when read (else its fatal box was shown).
    bool LoadWeapons();
    bool LoadSA();
    bool LoadWeaponSA();
    bool LoadUpgrades();
    bool LoadSupport();
    bool LoadFactions();
    bool LoadGeneratorTables();
    void DeleteTempPDFs();
    // Reads both model folders into the library; reports refusals itself.
    void LoadModelLibrary();
    // The settings file: print options and default player details. Neither reports anything.
    void ReadSettings();
    void WriteSettings();

    // The About box; no member of the frame is used.
    void ShowAbout();

    // The force check before an export or a print: the player details, then the
    // force rules; the first refusal is shown and answers false.
    bool CheckForce();
    // The Player Info step; false when the player cancelled.
    bool PromptPlayerInfo();
    // True when the caller may go on: no unsaved changes, or the user agreed to lose them.
    bool ConfirmDiscardChanges();

private:
    template <class Event>
    void ConnectHandler(int id, const wxEventTypeTag<Event>& type, void (DRAMIKFrame::*handler)(Event&),
                        const char* name)
    {
        connections.push_back({id, type, name});
        Bind(
            type,
            [this, handler, name](Event& event) {
                if (HandlerProbe && HandlerProbe(name))
                    return;
                (this->*handler)(event);
            },
            id);
    }
#define VOSKU_CONNECT(id, type, handler) ConnectHandler(id, type, &DRAMIKFrame::handler, #handler)

    bool Report(DataFile file, DataFileStatus status);
    void SetWindowIcon();

    // Construction, in the order that fixes keyboard navigation.
    void BuildForceHeader();
    void BuildC3Boxes();
    void BuildSquadsPage();
    void BuildUnitsPage();
    void BuildUpgradesPage();
    void BuildSupportPage();
    void BuildBunkersPage();
    void BuildGenerationPage();
    void AddNotebookPages();
    void BuildMenus();
    void ConnectEvents();
    void ConnectHeader();
    void ConnectSquadsPage();
    void ConnectUnitsPage();
    void ConnectUpgradesPage();
    void ConnectSupportPage();
    void ConnectBunkersPage();
    void ConnectGenerationPage();
    void ConnectMenus();
    // The ten grids after the client size is set: column widths, no dragging,
    // centred cells, whole-row selection.
    void FinishGrids();

public:
    // A read-only table as every grid of the window is made: no rows, the given
    // column titles, no editing, no grid lines, a 20-pixel label row, a 1-pixel
    // row label column, cells in the grid's own font and colour. Used by every page.
    static wxGrid* MakeGrid(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size, long style,
                            std::initializer_list<const char*> columns, int defaultColumnWidth);
    // A text box of the pages, with its identifier's name as window name.
    static wxTextCtrl* MakeTextBox(wxWindow* parent, wxWindowID id, const wxString& value, const wxPoint& pos,
                                   const wxSize& size, long style);
    // The squad ratio's label on the Squads page: primary / secondary, specialists
    // in brackets. Its width also decides the window's font.
    static const wxString SQUAD_RATIO_LABEL;
    static wxStaticText* MakeLabel(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
                                   const wxSize& size, long style);

private:
    // ---- Handlers of the force header, Squads and Units pages, menus and closing ----
    void OnChoiceDoctrineSelect(wxCommandEvent& event);
    void OnComboBoxFactionSelected(wxCommandEvent& event);
    void OnComboBoxFactionTextUpdated(wxCommandEvent& event);
    void OnTextCtrlTVPText(wxCommandEvent& event);
    void OnTextCtrlC3BonusText(wxCommandEvent& event);
    void OnTextCtrlForceNameText(wxCommandEvent& event);
    void OnGridSquadsCellClick(wxGridEvent& event);
    void OnButtonAddSquadClick(wxCommandEvent& event);
    void OnButtonRemoveSquadClick(wxCommandEvent& event);
    void OnButtonRenameSquadClick(wxCommandEvent& event);
    void OnRadioButtonPrimarySelect(wxCommandEvent& event);
    void OnRadioButtonSecondarySelect(wxCommandEvent& event);
    void OnButtonDuplicateSquadClick(wxCommandEvent& event);
    void OnChoiceUnitsSquadSelect(wxCommandEvent& event);
    void OnGridSquadUnitsCellLeftClick(wxGridEvent& event);
    void OnGridSquadUnitsCellLeftDClick(wxGridEvent& event);
    void OnGridAvailableUnitsCellLeftClick(wxGridEvent& event);
    void OnGridAvailableUnitsCellLeftDClick(wxGridEvent& event);
    void OnGridAvailableUnitsLabelLeftClick(wxGridEvent& event);
    void OnTextCtrlTVMinText(wxCommandEvent& event);
    void OnTextCtrlTVMaxText(wxCommandEvent& event);
    void OnTextCtrlDTMinText(wxCommandEvent& event);
    void OnTextCtrlDTMaxText(wxCommandEvent& event);
    void OnCheckBoxUnitFilterClick(wxCommandEvent& event);
    void OnMenuNewSelected(wxCommandEvent& event);
    void OnMenuOpenSelected(wxCommandEvent& event);
    void OnMenuSaveSelected(wxCommandEvent& event);
    void OnMenuExportPDFSelected(wxCommandEvent& event);
    void OnMenuPrintSelected(wxCommandEvent& event);
    void OnQuit(wxCommandEvent& event);
    void OnMenuUserModelsSelected(wxCommandEvent& event);
    // Hard Limit TVP and Hard Limit Squads: the force file keeps their marks.
    void OnMenuHardLimitSelected(wxCommandEvent& event);
    void OnAbout(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    // ---- Squads (vosku_frame_squads.cpp) ----
    // The window tests of every page reach the frame's state through this.
    friend struct VoskuFrameTestAccess;
    void FillSquadTypeList();
    // The squads grid row and selector entries of a squad just added by the player.
    void AddSquadRow(int index, int squadClass, int task);
    // The same for a squad that the generator has just created.
    void FillSquadGrid(int index, int squadClass, int task);
    void SelectSquad();
    void ResetSquadSelection();
    void RefreshSquadGrids();
    // Fills grid3 or its Upgrades page twin with the selected squad's units.
    void FillSquadUnitsGrid(wxGrid* grid);
    void InitSquadSizeLimits();
    bool CheckSquadComposition(Squad* squad, int task);
    // The squad rule check of one squad: status, its "OK" cell and both status boxes.
    void CheckSquads(int squadIndex);
    // The same for the selected squad.
    void CheckSquads();
    bool CheckSquadRatio();

    // ---- Units (vosku_frame_units.cpp) ----
    // The squad size limit of a row at the force's faction (7 while typed) and doctrine position.
    int UnitSizeLimit(int row) const;
    // The force officer record as the purchase rules keep it, and back.
    ForceOfficer TakeForceOfficer() const;
    void StoreForceOfficer(const ForceOfficer& officer);
    // Columns "#" and "TV" of a squad's row of grid1.
    void ShowSquadCountAndTV(int squadIndex);
    // Rewrites the cells of grid4's rows from the model list's results.
    void WriteAvailableUnitRows();
    // The rule of the four filter range boxes.
    void OnRangeBoxText(wxTextCtrl* box, int bound, int& lastAccepted, bool keepLastOnZero);
    bool PurchaseUnit(Squad* squad, const Model* model, bool interactive);
    bool CheckModelForSquad(Squad* squad, const Model* model, bool showMessages);
    bool IsModelInAnySquad(const Model* model) const;
    // Removes member `member` (0-based) of squad `squadIndex`.
    void RemoveUnit(int squadIndex, int member);
    bool HasUserModels();
    void RefreshAvailableUnits();
    void SetTaskFilters();
    void UpdateFactionFilters();
    void ShowUnitInfo(const Model* model);
    void ShowAvailableUnitInfo(const Model* model);
    void ShowSquadUnitInfo(SquadMember* unit);
    void BuildUnitSAList(const Model* model);
    void ClearUnitInfo();

    // ---- Force header figures, faction and doctrine lists (vosku_frame_faction.cpp) ----
    void ShowTVPFigures();
    // Other pieces call these two ShowFactionList and ShowDoctrineList.
    void BuildFactionList();
    void BuildDoctrineList();
    void ShowFactionList();
    void ShowDoctrineList();
    // The faction id the rules read: the selected entry's id, or 7 while the
    // faction is typed or no entry is selected.
    int RuleFactionId() const;

    // ---- Doctrine change and its rules (vosku_frame_doctrine.cpp) ----
    void ChangeDoctrine();
    void ApplyDoctrineChange();
    void RemoveDisallowedUnits();
    void RemoveMinorityTypeUnits();
    void RevokeDoctrineEffects(int previousDoctrine);
    void ApplyDoctrineEffects(int newDoctrine);
    // Both answer the change of the units amount they caused (zero or more).
    int ApplyFreeInfantryRule();
    int RevokeFreeInfantryRule();
    void ApplyDoctrineSliderRules();
    void ApplyDoctrineSquadRules();
    // The faction id of the combo box's entry (-1 with none) and the doctrine
    // position of the choice's entry (-1 with none).
    int SelectedFactionId() const;
    int SelectedDoctrinePosition() const;
    // The doctrine choice's entry of the doctrine in effect (0 when none lists it).
    int DoctrineEntryInEffect() const;
    // The doctrine position whose doctrine id was last applied (-1 for none).
    int doctrinePositionInEffect = -1;
    // The squad check for one squad, and for every squad in roster order.
    void CheckSquadAt(int index);
    void CheckEverySquad();
    // Column "TV" of every squad's row after the free-infantry charging changed.
    void ShowSquadUnitsTV();

    // ---- Upgrades (vosku_frame_upgrades.cpp) ----
    bool PurchaseUpgrade(SquadMember* member, int upgradeId, int ampedWeaponId);
    void ApplyUnitUpgrade(SquadMember* unit, int unitIndex, int upgradeId);
    void RemoveUnitUpgrade(int squadIndex, SquadMember* unit, int unitIndex, int upgradeId);
    void ReapplyDoctrineUpgrades();
    void ReapplyDoctrineInfantryUpgrades();
    void ShowUnitUpgradeGrid(SquadMember* unit);
    void ShowUnitUpgrades(SquadMember* unit);
    void BuildUpgradeUnitSAList(SquadMember* unit);
    void ClearUpgradeInfo();
    // A click on unit row `row` of either unit grid.
    void SelectSquadUnit(int row);
    // Rows of grid6 for the available upgrades, with their costs for the unit.
    void WriteAvailableUpgradeRows(SquadMember* unit);

    // ---- Support and bunkers (vosku_frame_support.cpp, vosku_frame_bunkers.cpp) ----
    // The spaces dialog is asked for and not yet answered: one click on the
    // spaces line opens it once.
    bool spacesDialogAsked = false;
    void AskBunkerSpaces();
    void FillAvailableSupportGrid();
    void RefreshSelectedSupport();
    void ShowSupportStatus();
    void FillBunkerWeaponGrid();
    void ShowBunkerRow();
    void RefreshBunkersPage();

    // ---- Generator (vosku_frame_generator.cpp) ----
    void SetGeneratorSquadCounts();
    void RefreshAfterGeneration();
    void RefreshPrimaryBias();
    void RefreshSecondaryBias();
    void RefreshSpecialistBias();
    void RefreshFactionBias();
    void RefreshHeavyUnitBias();
    void RefreshInfantryBias();
    void RefreshTransportBias();
    void ResetGenerationSettings();

    // ---- Force files and closing (vosku_frame_files.cpp) ----
    void NewForce();
    void OpenForce();
    void SaveForce();
    void ResetForce();
    // Open after the file was read and checked: the stored force replaces the
    // current one through the pages' routines, whose refusals show as boxes
    // (Open gathers them into one); answers the model names the library
    // lacks, each once, in the order first met.
    std::vector<wxString> ApplyStoredForce(const StoredForce& stored, const wxString& fileName);
    // Squad s of the file; false when the roster does not place it at s.
    bool OpenStoredSquad(const StoredSquad& stored, int s, std::vector<wxString>& missing);
    void OpenStoredBunker(const StoredBunker& stored);
    // The force as its file keeps it: the header from the controls, the rest from the force model.
    void GatherStoredForce(StoredForce& force);

    // ---- Force document (vosku_frame_printing.cpp) ----
    // The document's sections and its page flow belong to ForceDocumentWriter
    // (document/), which holds its own write position; the frame fills a view of
    // the force for it and runs export and print.
    void ExportPDF();
    void PrintForce();
    // The Print Options dialog: false after Cancel; after OK the options are
    // stored and the settings file is rewritten.
    bool RunPrintOptions();
    // The force as the document writer reads it, from the members and controls.
    ForceDocumentView MakeForceDocumentView() const;

public:
    // Export and print once the force check has passed: the overwrite question
    // or the print file, the print options, the document (and for print the
    // viewer). The menu handlers run the check first; the window tests call
    // these directly, for forces that only the editing routines could complete.
    void ExportCheckedForce();
    void PrintCheckedForce();

private:
    // ---- Data members, in the order of their construction ----
    GeneratorOptions generatorOptions;              // bias settings and the base folder
    bool dirty = false;                             // the force has unsaved changes
    std::unique_ptr<WeaponManager> weaponManager;   // weapons.dat
    SAEntryList cardWeapons;                        // weapons gathered for one card or breakdown line
    std::unique_ptr<SAManager> saManager;           // sa.dat
    std::unique_ptr<WeaponSAManager> weaponSAManager;  // weapon_sa.dat
    SAEntryList cardSAs;                            // SA and upgrade entries of a card or unit list
    SquadMember* selectedMember = nullptr;          // the unit the Upgrades page offers upgrades for
    int selectedMemberRow = 0;                      // its row in the units grids
    UpgradeManager upgradeManager;                  // upgrades.dat
    // The force's one officer upgrade.
    bool officerBought = false;
    int officerUpgradeId = 0;
    int officerCommand = 0;
    int officerModelSize = 0;
    Squad* officerSquad = nullptr;
    SquadMember* officerMember = nullptr;
    SupportManager supportManager;                  // support.dat and the support bought
    bool supportRequirementsMet = true;
    NameIdList factionList;                         // entries of comboBox1
    // factions.dat: the faction part (factionCount, factionName, factionName2,
    // factionHidden, squadSize1 to squadSize5) and the doctrine part (doctrineCount,
    // doctrineName, doctrineValue, doctrineText2, doctrineHidden, doctrineText3).
    FactionTable factions;
    NameIdList doctrineList;                        // entries of choice1
    int doctrineId = 0;                             // the force's doctrine, 0 for none
    SquadSizeTable squadSizeLimits;
    SquadRoster squadRoster;
    int primarySquadCount = 0;
    int secondarySquadCount = 0;
    ForceBudget budget;
    C3Tally c3Tally;
    bool primarySelected = true;                    // "Primary" is chosen on the Squads page
    bool customFaction = false;                     // comboBox1 holds a typed faction
    // Last accepted values of the Units page's filter boxes.
    int filterDTMin = 1;
    int filterDTMax = 12;
    int filterTVMin = 0;
    int filterTVMax = 9999;
    ModelList modelList;
    bool modelLoadFailed = false;
    BunkerList bunkers;
    int selectedBunker = 0;
    wxString playerName;
    wxString playerHandle;
    wxString playerEmail;
    wxString defaultPlayerName;
    wxString defaultPlayerHandle;
    wxString defaultPlayerEmail;
    bool printEveryModel = true;
    int printDetail = 1;                            // 0 no breakdown, 1 low, 2 high detail
    bool printReference = true;
    // The description lists and the write position (pdfLeftColumn, pdfX, pdfY)
    // are the document writer's own, set afresh for every document; these three
    // stay in their place and are not read. pdfUserModels goes to the writer.
    bool pdfLeftColumn = true;
    bool pdfUserModels = false;
    double pdfX = 0.0;
    double pdfY = 0.0;
    int selectedSquad = 0;
    GeneratorTables generatorTables;                // Generation.dat
    int generatedSquadCount = 0;

    std::vector<EventConnection> connections;
    bool started = false;

    // ---- Controls: the force header ----
    wxPanel* panel1 = nullptr;                      // top panel
    wxStaticText* staticText1 = nullptr;            // "Force Name"
    wxStaticText* staticText2 = nullptr;            // "Faction"
    wxStaticText* staticText3 = nullptr;            // "Doctrine"
    wxStaticText* staticText4 = nullptr;            // "TVP"
    wxStaticText* staticText6 = nullptr;            // "Remainder TVP / Flexible / Bonus"
    wxStaticText* staticText7 = nullptr;            // "C3 Bonus / Total"
    wxTextCtrl* textCtrl1 = nullptr;                // force name
    wxChoice* choice1 = nullptr;                    // doctrine
    wxComboBox* comboBox1 = nullptr;                // faction (typed text accepted)
    wxTextCtrl* textCtrl2 = nullptr;                // TVP, editable
    wxTextCtrl* textCtrl3 = nullptr;                // remainder TVP
    wxTextCtrl* textCtrl4 = nullptr;                // flexible left
    wxTextCtrl* textCtrl5 = nullptr;                // bonus (support) left
    wxNotebook* notebook1 = nullptr;                // the six pages
    wxTextCtrl* textCtrl6 = nullptr;                // C3 bonus, editable
    wxTextCtrl* textCtrl7 = nullptr;                // C3 total

    // ---- Controls: Squads page ----
    wxPanel* panel2 = nullptr;                      // the page
    wxGrid* grid1 = nullptr;                        // squads
    wxComboBox* comboBox2 = nullptr;                // squad types for Add
    wxButton* button1 = nullptr;                    // "Add"
    wxButton* button2 = nullptr;                    // "Remove"
    wxButton* button3 = nullptr;                    // "Rename"
    wxRadioButton* radioButton1 = nullptr;          // "Primary"
    wxRadioButton* radioButton2 = nullptr;          // "Secondary"
    wxTextCtrl* textCtrl8 = nullptr;                // primary / secondary counts
    wxStaticText* staticText5 = nullptr;            // the squad ratio's label, SQUAD_RATIO_LABEL
    wxStaticText* staticText8 = nullptr;            // "Info"
    wxGrid* grid2 = nullptr;                        // units of the selected squad
    wxTextCtrl* textCtrl45 = nullptr;               // squad ratio "OK" / "ERR"
    wxButton* button8 = nullptr;                    // "Duplicate"

    // ---- Controls: Units page ----
    wxPanel* panel3 = nullptr;                      // the page
    wxStaticBox* staticBox2 = nullptr;              // "Info" frame
    wxTextCtrl* textCtrl11 = nullptr;               // unit: model type
    wxChoice* choice2 = nullptr;                    // squad selector; its count is the squad count
    wxTextCtrl* textCtrl9 = nullptr;                // selected squad's check status
    wxGrid* grid3 = nullptr;                        // units of the selected squad
    wxGrid* grid4 = nullptr;                        // available units
    wxStaticBox* staticBox1 = nullptr;              // "Filters" frame
    wxTextCtrl* textCtrl13 = nullptr;               // unit: affiliation
    wxTextCtrl* textCtrl14 = nullptr;               // unit: size class
    wxTextCtrl* textCtrl15 = nullptr;               // unit: movement class
    wxListBox* listBox1 = nullptr;                  // unit: weapons
    wxListBox* listBox2 = nullptr;                  // unit: special abilities
    wxStaticText* staticText9 = nullptr;            // "Threat Value"
    wxTextCtrl* textCtrl16 = nullptr;               // TV filter minimum
    wxTextCtrl* textCtrl17 = nullptr;               // TV filter maximum
    wxStaticText* staticText10 = nullptr;           // "Damage Track"
    wxTextCtrl* textCtrl18 = nullptr;               // DT filter minimum
    wxTextCtrl* textCtrl19 = nullptr;               // DT filter maximum
    wxCheckBox* checkBox1 = nullptr;                // task filter "Attack"
    wxCheckBox* checkBox2 = nullptr;                // task filter "Fire Support"
    wxCheckBox* checkBox3 = nullptr;                // task filter "Recon"
    wxCheckBox* checkBox5 = nullptr;                // task filter "Transport"
    wxCheckBox* checkBox6 = nullptr;                // faction filter "Quessa"
    wxCheckBox* checkBox7 = nullptr;                // faction filter "Vintaro"
    wxCheckBox* checkBox8 = nullptr;                // faction filter "Ostrel"
    wxCheckBox* checkBox9 = nullptr;                // faction filter "Dunmar"
    wxCheckBox* checkBox10 = nullptr;               // faction filter "Halvek"
    wxCheckBox* checkBox11 = nullptr;               // faction filter "Sornath"
    wxCheckBox* checkBox12 = nullptr;               // faction filter "Kelmir"
    wxTextCtrl* textCtrl20 = nullptr;               // selected squad's type
    wxTextCtrl* textCtrl21 = nullptr;               // unit: DT
    wxTextCtrl* textCtrl22 = nullptr;               // unit: AV
    wxTextCtrl* textCtrl23 = nullptr;               // unit: MV
    wxTextCtrl* textCtrl24 = nullptr;               // unit: CA
    wxTextCtrl* textCtrl25 = nullptr;               // unit: DC
    wxTextCtrl* textCtrl26 = nullptr;               // unit: TV
    wxStaticText* staticText11 = nullptr;           // "DT"
    wxStaticText* staticText12 = nullptr;           // "AV"
    wxStaticText* staticText13 = nullptr;           // "MV"
    wxStaticText* staticText14 = nullptr;           // "CA"
    wxStaticText* staticText15 = nullptr;           // "DC"
    wxStaticText* staticText16 = nullptr;           // "TV"
    wxStaticText* staticText17 = nullptr;           // "Available Units"
    wxListBox* listBox3 = nullptr;                  // unit: upgrades bought
    wxStaticText* staticText18 = nullptr;           // "-" between the DT boxes
    wxStaticText* staticText19 = nullptr;           // "-" between the TV boxes
    wxTextCtrl* textCtrl10 = nullptr;               // unit: name
    wxTextCtrl* textCtrl12 = nullptr;               // unit: task
    wxTextCtrl* textCtrl27 = nullptr;               // number of available units
    wxCheckBox* checkBox69 = nullptr;               // filter "Independent"
    wxStaticText* staticText109 = nullptr;          // "BULKY = Transport (2)"
    wxCheckBox* checkBox4 = nullptr;                // filter "Open"

    // ---- Controls: the Options check items, the force's global switches ----
    wxMenuItem* hardLimitTVPItem = nullptr;
    wxMenuItem* hardLimitSquadsItem = nullptr;
    wxMenuItem* userModelsItem = nullptr;

    // ---- Upgrades, Support, Bunkers and Generation pages (begin) ----
    // Control members (named after their identifiers: ID_GRID5 -> grid5) and the
    // pages' handler declarations. Connect with VOSKU_CONNECT in Connect*Page.
    // Upgrades page handlers (vosku_frame_upgrades.cpp)
    void OnGridUpgradeUnitsCellLeftClick(wxGridEvent& event);
    void OnGridAvailableUpgradesCellLeftDClick(wxGridEvent& event);
    void OnGridAvailableUpgradesLabelLeftClick(wxGridEvent& event);
    void OnChoiceUpgradesSquadSelect(wxCommandEvent& event);
    void OnListBoxUnitUpgradesDClick(wxCommandEvent& event);
    // Support page handlers (vosku_frame_support.cpp)
    void OnGridSelectedSupportCellLeftDClick(wxGridEvent& event);
    void OnGridAvailableSupportCellLeftDClick(wxGridEvent& event);
    void OnGridAvailableSupportLabelLeftClick(wxGridEvent& event);
    // Bunkers page handlers (vosku_frame_bunkers.cpp)
    void OnGridBunkersCellClick(wxGridEvent& event);
    void OnGridBunkerWeaponsCellLeftDClick(wxGridEvent& event);
    void OnGridBunkerWeaponsLabelLeftClick(wxGridEvent& event);
    void OnButtonAddBunkerClick(wxCommandEvent& event);
    void OnButtonRemoveBunkerClick(wxCommandEvent& event);
    void OnButtonRenameBunkerClick(wxCommandEvent& event);
    void OnSpinButtonBunkerSpacesChangeUp(wxSpinEvent& event);
    void OnSpinButtonBunkerSpacesChangeDown(wxSpinEvent& event);
    void OnRadioButtonNoTurretSelect(wxCommandEvent& event);
    void OnRadioButtonTurretSelect(wxCommandEvent& event);
    void OnListBoxBunkerWeaponDClick(wxCommandEvent& event);
    void OnListBoxBunkerSpacesSelect(wxCommandEvent& event);
    // Generation page handlers (vosku_frame_generation.cpp)
    void OnButtonGenerateForceClick(wxCommandEvent& event);
    void OnButtonDefaultSettingsClick(wxCommandEvent& event);
    void OnSliderTVPReserveCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderPrimarySecondaryCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderTVBiasCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderDTBiasCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderPrimaryAttackCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderPrimaryInfantryCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderPrimaryMechInfantryCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderPrimarySpecialistCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderSecondaryFireSupportCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderSecondaryFlightCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderSecondaryMortarCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderSecondaryReconCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderSecondaryTransportCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderSpecialistHeavyUnitCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderSpecialistAircraftCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderSpecialistInfantryCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderFactionQuessaCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderFactionVintaroCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderFactionOstrelCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderFactionDunmarCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderFactionHalvekCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderFactionSornathCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderFactionKelmirCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderFactionIndependentCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderHeavyUnitZEKCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderHeavyUnitVehicleCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderInfantryLightCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderInfantryHeavyCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderInfantryPoweredCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderTransportZEKCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderTransportVehicleCmdSliderUpdated(wxCommandEvent& event);
    void OnSliderTransportAircraftCmdSliderUpdated(wxCommandEvent& event);
    void OnCheckBoxPrimaryAttackClick(wxCommandEvent& event);
    void OnCheckBoxPrimaryInfantryClick(wxCommandEvent& event);
    void OnCheckBoxPrimaryMechInfantryClick(wxCommandEvent& event);
    void OnCheckBoxPrimarySpecialistClick(wxCommandEvent& event);
    void OnCheckBoxSecondaryFireSupportClick(wxCommandEvent& event);
    void OnCheckBoxSecondaryFlightClick(wxCommandEvent& event);
    void OnCheckBoxSecondaryMortarClick(wxCommandEvent& event);
    void OnCheckBoxSecondaryReconClick(wxCommandEvent& event);
    void OnCheckBoxSecondaryTransportClick(wxCommandEvent& event);
    void OnCheckBoxSpecialistHeavyUnitClick(wxCommandEvent& event);
    void OnCheckBoxSpecialistAircraftClick(wxCommandEvent& event);
    void OnCheckBoxSpecialistInfantryClick(wxCommandEvent& event);
    void OnCheckBoxFactionQuessaClick(wxCommandEvent& event);
    void OnCheckBoxFactionVintaroClick(wxCommandEvent& event);
    void OnCheckBoxFactionOstrelClick(wxCommandEvent& event);
    void OnCheckBoxFactionDunmarClick(wxCommandEvent& event);
    void OnCheckBoxFactionHalvekClick(wxCommandEvent& event);
    void OnCheckBoxFactionSornathClick(wxCommandEvent& event);
    void OnCheckBoxFactionKelmirClick(wxCommandEvent& event);
    void OnCheckBoxFactionIndependentClick(wxCommandEvent& event);
    void OnCheckBoxHeavyUnitZEKClick(wxCommandEvent& event);
    void OnCheckBoxHeavyUnitVehicleClick(wxCommandEvent& event);
    void OnCheckBoxInfantryLightClick(wxCommandEvent& event);
    void OnCheckBoxInfantryHeavyClick(wxCommandEvent& event);
    void OnCheckBoxInfantryPoweredClick(wxCommandEvent& event);
    void OnCheckBoxTransportZEKClick(wxCommandEvent& event);
    void OnCheckBoxTransportVehicleClick(wxCommandEvent& event);
    void OnCheckBoxTransportAircraftClick(wxCommandEvent& event);
    void OnCheckBoxPrimaryAttackLockClick(wxCommandEvent& event);
    void OnCheckBoxPrimaryInfantryLockClick(wxCommandEvent& event);
    void OnCheckBoxPrimaryMechInfantryLockClick(wxCommandEvent& event);
    void OnCheckBoxSecondaryFireSupportLockClick(wxCommandEvent& event);
    void OnCheckBoxSecondaryFlightLockClick(wxCommandEvent& event);
    void OnCheckBoxSecondaryMortarLockClick(wxCommandEvent& event);
    void OnCheckBoxSecondaryReconLockClick(wxCommandEvent& event);
    void OnCheckBoxSecondaryTransportLockClick(wxCommandEvent& event);
    void OnCheckBoxSpecialistHeavyUnitLockClick(wxCommandEvent& event);
    void OnCheckBoxSpecialistAircraftLockClick(wxCommandEvent& event);
    void OnCheckBoxSpecialistInfantryLockClick(wxCommandEvent& event);
    void OnCheckBoxFactionQuessaLockClick(wxCommandEvent& event);
    void OnCheckBoxFactionVintaroLockClick(wxCommandEvent& event);
    void OnCheckBoxFactionOstrelLockClick(wxCommandEvent& event);
    void OnCheckBoxFactionDunmarLockClick(wxCommandEvent& event);
    void OnCheckBoxFactionHalvekLockClick(wxCommandEvent& event);
    void OnCheckBoxFactionSornathLockClick(wxCommandEvent& event);
    void OnCheckBoxFactionKelmirLockClick(wxCommandEvent& event);
    void OnCheckBoxFactionIndependentLockClick(wxCommandEvent& event);
    void OnCheckBoxHeavyUnitZEKLockClick(wxCommandEvent& event);
    void OnCheckBoxHeavyUnitVehicleLockClick(wxCommandEvent& event);
    void OnCheckBoxInfantryLightLockClick(wxCommandEvent& event);
    void OnCheckBoxInfantryHeavyLockClick(wxCommandEvent& event);
    void OnCheckBoxInfantryPoweredLockClick(wxCommandEvent& event);
    void OnCheckBoxTransportZEKLockClick(wxCommandEvent& event);
    void OnCheckBoxTransportVehicleLockClick(wxCommandEvent& event);
    void OnCheckBoxTransportAircraftLockClick(wxCommandEvent& event);

    // The four controls of bias slot `slot`'s row on the Generation page, for the
    // group redraws; the lock box is null for slot 3, and all are null outside 0..27.
    struct BiasRowControls {
        wxCheckBox* include = nullptr;
        wxSlider* slider = nullptr;
        wxStaticText* percent = nullptr;
        wxCheckBox* lock = nullptr;
    };
    BiasRowControls BiasRow(int slot) const;
    // Where the bunker spin button rests between clicks: mid-range, so both arrows always answer.
    static constexpr int BUNKER_SPIN_REST = 50;

    // Upgrades page
    wxPanel* panel4 = nullptr;                      // the page
    wxGrid* grid5 = nullptr;                        // units of the selected squad
    wxGrid* grid6 = nullptr;                        // upgrades the selected unit may take
    wxStaticBox* staticBox4 = nullptr;              // "Info" frame
    wxChoice* choice3 = nullptr;                    // squad selector, twin of choice2
    wxTextCtrl* textCtrl28 = nullptr;               // selected squad's type
    wxStaticText* staticText20 = nullptr;           // "Available Upgrades"
    wxTextCtrl* textCtrl29 = nullptr;               // number of available upgrades
    wxTextCtrl* textCtrl30 = nullptr;               // selected squad's check status
    wxListBox* listBox4 = nullptr;                  // unit: weapons
    wxListBox* listBox5 = nullptr;                  // unit: special abilities
    wxListBox* listBox6 = nullptr;                  // unit: upgrades bought
    wxTextCtrl* textCtrl31 = nullptr;               // unit: name
    wxTextCtrl* textCtrl32 = nullptr;               // unit: affiliation
    wxTextCtrl* textCtrl33 = nullptr;               // unit: model type
    wxTextCtrl* textCtrl34 = nullptr;               // unit: size class
    wxTextCtrl* textCtrl35 = nullptr;               // unit: task
    wxTextCtrl* textCtrl36 = nullptr;               // unit: movement class
    wxTextCtrl* textCtrl37 = nullptr;               // unit: DT
    wxTextCtrl* textCtrl38 = nullptr;               // unit: AV
    wxTextCtrl* textCtrl39 = nullptr;               // unit: MV
    wxTextCtrl* textCtrl40 = nullptr;               // unit: CA
    wxTextCtrl* textCtrl41 = nullptr;               // unit: DC
    wxTextCtrl* textCtrl42 = nullptr;               // unit: TV
    wxStaticText* staticText21 = nullptr;           // "DT"
    wxStaticText* staticText22 = nullptr;           // "AV"
    wxStaticText* staticText23 = nullptr;           // "MV"
    wxStaticText* staticText24 = nullptr;           // "CA"
    wxStaticText* staticText25 = nullptr;           // "DC"
    wxStaticText* staticText26 = nullptr;           // "TV"
    wxTextCtrl* textCtrl43 = nullptr;               // upgrade points left (doctrine 8 only)
    wxStaticText* staticText27 = nullptr;           // "Upgrade Pts." (doctrine 8 only)
    // Support page
    wxPanel* panel5 = nullptr;                      // the page
    wxGrid* grid7 = nullptr;                        // support bought
    wxGrid* grid8 = nullptr;                        // support available
    wxTextCtrl* textCtrl44 = nullptr;               // support requirement status
    // Bunkers page
    wxPanel* panel6 = nullptr;                      // the page
    wxGrid* grid9 = nullptr;                        // the bunkers
    wxGrid* grid10 = nullptr;                       // weapons that may be mounted
    wxStaticBox* staticBox3 = nullptr;              // "Info" frame
    wxButton* button4 = nullptr;                    // "Add" bunker
    wxButton* button5 = nullptr;                    // "Remove" bunker
    wxButton* button6 = nullptr;                    // "Rename" bunker
    wxStaticText* staticText28 = nullptr;           // "Available Weapons"
    wxTextCtrl* textCtrl46 = nullptr;               // bunker: name
    wxSpinButton* spinButton1 = nullptr;            // one space more or less
    wxRadioButton* radioButton3 = nullptr;          // "No Turret"
    wxRadioButton* radioButton4 = nullptr;          // "Turret"
    wxStaticText* staticText35 = nullptr;           // "TV"
    wxTextCtrl* textCtrl49 = nullptr;               // bunker: TV of the spaces
    wxTextCtrl* textCtrl50 = nullptr;               // bunker: TV of the weapon
    wxTextCtrl* textCtrl51 = nullptr;               // bunker: TV of the mount
    wxTextCtrl* textCtrl52 = nullptr;               // bunker: TV in all
    wxListBox* listBox7 = nullptr;                  // bunker: the mounted weapon (one line)
    wxListBox* listBox8 = nullptr;                  // bunker: number of spaces (one line)
    // Generation page (a bias row's four controls: BiasRow)
    wxPanel* panel7 = nullptr;                      // the page
    wxStaticText* staticText29 = nullptr;           // "Basic Settings"
    wxStaticText* staticText30 = nullptr;           // "TVP Reserve"
    wxStaticText* staticText31 = nullptr;           // "Primary / Secondary"
    wxStaticText* staticText32 = nullptr;           // "TV Bias" (never shown)
    wxStaticText* staticText33 = nullptr;           // "DT Bias"
    wxStaticText* staticText34 = nullptr;           // "Primary Bias"
    wxStaticText* staticText36 = nullptr;           // "Attack"
    wxStaticText* staticText37 = nullptr;           // "Infantry"
    wxStaticText* staticText38 = nullptr;           // "Mech. Infantry"
    wxStaticText* staticText39 = nullptr;           // "Specialist"
    wxStaticText* staticText40 = nullptr;           // "Secondary Bias"
    wxStaticText* staticText41 = nullptr;           // "Fire Support"
    wxStaticText* staticText42 = nullptr;           // "Flight"
    wxStaticText* staticText43 = nullptr;           // "Mortar"
    wxStaticText* staticText44 = nullptr;           // "Recon"
    wxStaticText* staticText45 = nullptr;           // "Transport"
    wxStaticText* staticText46 = nullptr;           // TVP Reserve value
    wxStaticText* staticText47 = nullptr;           // "Faction Bias"
    wxStaticText* staticText48 = nullptr;           // "Heavy Unit Bias"
    wxStaticText* staticText49 = nullptr;           // "Infantry Bias"
    wxStaticText* staticText50 = nullptr;           // "Specialist Bias"
    wxStaticText* staticText51 = nullptr;           // "Transport Bias"
    wxStaticText* staticText52 = nullptr;           // "lock"
    wxStaticText* staticText53 = nullptr;           // Primary / Secondary value
    wxStaticText* staticText54 = nullptr;           // "Heavy Unit"
    wxStaticText* staticText55 = nullptr;           // "Infantry"
    wxStaticText* staticText56 = nullptr;           // TV Bias value (never shown)
    wxStaticText* staticText57 = nullptr;           // DT Bias value
    wxStaticText* staticText58 = nullptr;           // percent of bias slot 0
    wxStaticText* staticText59 = nullptr;           // percent of bias slot 1
    wxStaticText* staticText60 = nullptr;           // percent of bias slot 2
    wxStaticText* staticText61 = nullptr;           // percent of bias slot 3
    wxStaticText* staticText62 = nullptr;           // percent of bias slot 4
    wxStaticText* staticText63 = nullptr;           // percent of bias slot 5
    wxStaticText* staticText64 = nullptr;           // "Quessa"
    wxStaticText* staticText65 = nullptr;           // "Vintaro"
    wxStaticText* staticText66 = nullptr;           // "Ostrel"
    wxStaticText* staticText67 = nullptr;           // "Dunmar"
    wxStaticText* staticText68 = nullptr;           // "Halvek"
    wxStaticText* staticText69 = nullptr;           // "Sornath"
    wxStaticText* staticText70 = nullptr;           // "Kelmir"
    wxStaticText* staticText71 = nullptr;           // "ZEK"
    wxStaticText* staticText72 = nullptr;           // "Vehicle"
    wxStaticText* staticText73 = nullptr;           // "Light Infantry"
    wxStaticText* staticText74 = nullptr;           // "Heavy Infantry"
    wxStaticText* staticText75 = nullptr;           // "Powered Infantry"
    wxStaticText* staticText76 = nullptr;           // "ZEK"
    wxStaticText* staticText77 = nullptr;           // "Vehicle"
    wxStaticText* staticText78 = nullptr;           // "Aircraft"
    wxStaticText* staticText79 = nullptr;           // percent of bias slot 6
    wxStaticText* staticText80 = nullptr;           // percent of bias slot 7
    wxStaticText* staticText81 = nullptr;           // percent of bias slot 8
    wxStaticText* staticText82 = nullptr;           // percent of bias slot 9
    wxStaticText* staticText83 = nullptr;           // percent of bias slot 10
    wxStaticText* staticText84 = nullptr;           // "lock"
    wxStaticText* staticText85 = nullptr;           // "Aircraft"
    wxStaticText* staticText86 = nullptr;           // percent of bias slot 12
    wxStaticText* staticText87 = nullptr;           // percent of bias slot 13
    wxStaticText* staticText88 = nullptr;           // percent of bias slot 14
    wxStaticText* staticText89 = nullptr;           // percent of bias slot 15
    wxStaticText* staticText90 = nullptr;           // percent of bias slot 16
    wxStaticText* staticText91 = nullptr;           // percent of bias slot 17
    wxStaticText* staticText92 = nullptr;           // percent of bias slot 18
    wxStaticText* staticText93 = nullptr;           // percent of bias slot 20
    wxStaticText* staticText94 = nullptr;           // percent of bias slot 21
    wxStaticText* staticText95 = nullptr;           // percent of bias slot 22
    wxStaticText* staticText96 = nullptr;           // percent of bias slot 23
    wxStaticText* staticText97 = nullptr;           // percent of bias slot 24
    wxStaticText* staticText98 = nullptr;           // percent of bias slot 25
    wxStaticText* staticText99 = nullptr;           // percent of bias slot 26
    wxStaticText* staticText100 = nullptr;          // percent of bias slot 27
    wxStaticText* staticText101 = nullptr;          // "lock"
    wxStaticText* staticText102 = nullptr;          // percent of bias slot 11
    wxStaticText* staticText103 = nullptr;          // "lock"
    wxStaticText* staticText104 = nullptr;          // "lock"
    wxStaticText* staticText105 = nullptr;          // "lock"
    wxStaticText* staticText106 = nullptr;          // "lock"
    wxStaticText* staticText107 = nullptr;          // "Independent"
    wxStaticText* staticText108 = nullptr;          // percent of bias slot 19
    wxSlider* slider1 = nullptr;                    // TVP Reserve
    wxSlider* slider2 = nullptr;                    // Primary / Secondary
    wxSlider* slider3 = nullptr;                    // TV Bias (never shown)
    wxSlider* slider4 = nullptr;                    // DT Bias
    wxSlider* slider5 = nullptr;                    // bias slot 0
    wxSlider* slider6 = nullptr;                    // bias slot 1
    wxSlider* slider7 = nullptr;                    // bias slot 2
    wxSlider* slider8 = nullptr;                    // bias slot 3
    wxSlider* slider9 = nullptr;                    // bias slot 4
    wxSlider* slider10 = nullptr;                   // bias slot 5
    wxSlider* slider11 = nullptr;                   // bias slot 6
    wxSlider* slider12 = nullptr;                   // bias slot 7
    wxSlider* slider13 = nullptr;                   // bias slot 8
    wxSlider* slider14 = nullptr;                   // bias slot 12
    wxSlider* slider15 = nullptr;                   // bias slot 13
    wxSlider* slider16 = nullptr;                   // bias slot 14
    wxSlider* slider17 = nullptr;                   // bias slot 15
    wxSlider* slider18 = nullptr;                   // bias slot 16
    wxSlider* slider19 = nullptr;                   // bias slot 17
    wxSlider* slider20 = nullptr;                   // bias slot 18
    wxSlider* slider21 = nullptr;                   // bias slot 20
    wxSlider* slider22 = nullptr;                   // bias slot 21
    wxSlider* slider23 = nullptr;                   // bias slot 22
    wxSlider* slider24 = nullptr;                   // bias slot 23
    wxSlider* slider25 = nullptr;                   // bias slot 24
    wxSlider* slider26 = nullptr;                   // bias slot 25
    wxSlider* slider27 = nullptr;                   // bias slot 26
    wxSlider* slider28 = nullptr;                   // bias slot 9
    wxSlider* slider29 = nullptr;                   // bias slot 10
    wxSlider* slider30 = nullptr;                   // bias slot 27
    wxSlider* slider31 = nullptr;                   // bias slot 11
    wxSlider* slider32 = nullptr;                   // bias slot 19
    wxCheckBox* checkBox13 = nullptr;               // includes bias slot 0
    wxCheckBox* checkBox14 = nullptr;               // includes bias slot 1
    wxCheckBox* checkBox15 = nullptr;               // includes bias slot 2
    wxCheckBox* checkBox16 = nullptr;               // includes bias slot 3
    wxCheckBox* checkBox17 = nullptr;               // includes bias slot 4
    wxCheckBox* checkBox18 = nullptr;               // includes bias slot 5
    wxCheckBox* checkBox19 = nullptr;               // includes bias slot 6
    wxCheckBox* checkBox20 = nullptr;               // includes bias slot 7
    wxCheckBox* checkBox21 = nullptr;               // includes bias slot 8
    wxCheckBox* checkBox22 = nullptr;               // includes bias slot 9
    wxCheckBox* checkBox23 = nullptr;               // includes bias slot 10
    wxCheckBox* checkBox24 = nullptr;               // includes bias slot 11
    wxCheckBox* checkBox25 = nullptr;               // includes bias slot 12
    wxCheckBox* checkBox26 = nullptr;               // includes bias slot 13
    wxCheckBox* checkBox27 = nullptr;               // includes bias slot 14
    wxCheckBox* checkBox28 = nullptr;               // includes bias slot 15
    wxCheckBox* checkBox29 = nullptr;               // includes bias slot 16
    wxCheckBox* checkBox30 = nullptr;               // includes bias slot 17
    wxCheckBox* checkBox31 = nullptr;               // includes bias slot 18
    wxCheckBox* checkBox32 = nullptr;               // includes bias slot 19
    wxCheckBox* checkBox33 = nullptr;               // includes bias slot 20
    wxCheckBox* checkBox34 = nullptr;               // includes bias slot 21
    wxCheckBox* checkBox35 = nullptr;               // includes bias slot 22
    wxCheckBox* checkBox36 = nullptr;               // includes bias slot 23
    wxCheckBox* checkBox37 = nullptr;               // includes bias slot 24
    wxCheckBox* checkBox38 = nullptr;               // includes bias slot 25
    wxCheckBox* checkBox39 = nullptr;               // includes bias slot 26
    wxCheckBox* checkBox40 = nullptr;               // includes bias slot 27
    wxCheckBox* checkBox41 = nullptr;               // locks bias slot 0
    wxCheckBox* checkBox42 = nullptr;               // locks bias slot 1
    wxCheckBox* checkBox43 = nullptr;               // locks bias slot 2
    wxCheckBox* checkBox45 = nullptr;               // locks bias slot 4
    wxCheckBox* checkBox46 = nullptr;               // locks bias slot 5
    wxCheckBox* checkBox47 = nullptr;               // locks bias slot 6
    wxCheckBox* checkBox48 = nullptr;               // locks bias slot 7
    wxCheckBox* checkBox49 = nullptr;               // locks bias slot 8
    wxCheckBox* checkBox50 = nullptr;               // locks bias slot 9
    wxCheckBox* checkBox51 = nullptr;               // locks bias slot 10
    wxCheckBox* checkBox52 = nullptr;               // locks bias slot 11
    wxCheckBox* checkBox53 = nullptr;               // locks bias slot 12
    wxCheckBox* checkBox54 = nullptr;               // locks bias slot 13
    wxCheckBox* checkBox55 = nullptr;               // locks bias slot 14
    wxCheckBox* checkBox56 = nullptr;               // locks bias slot 15
    wxCheckBox* checkBox57 = nullptr;               // locks bias slot 16
    wxCheckBox* checkBox58 = nullptr;               // locks bias slot 17
    wxCheckBox* checkBox59 = nullptr;               // locks bias slot 18
    wxCheckBox* checkBox60 = nullptr;               // locks bias slot 19
    wxCheckBox* checkBox61 = nullptr;               // locks bias slot 20
    wxCheckBox* checkBox62 = nullptr;               // locks bias slot 21
    wxCheckBox* checkBox63 = nullptr;               // locks bias slot 22
    wxCheckBox* checkBox64 = nullptr;               // locks bias slot 23
    wxCheckBox* checkBox65 = nullptr;               // locks bias slot 24
    wxCheckBox* checkBox66 = nullptr;               // locks bias slot 25
    wxCheckBox* checkBox67 = nullptr;               // locks bias slot 26
    wxCheckBox* checkBox68 = nullptr;               // locks bias slot 27
    wxButton* button9 = nullptr;                    // "Generate Force"
    wxButton* button7 = nullptr;                    // "Default Settings"
    wxGauge* gauge1 = nullptr;                      // generation progress
    // 15A2: under Xvfb/GTK 3 the 25 x 21 spin button shows only its "-" half (the
    // GtkSpinButton lays out both buttons side by side); please check the "+" is reachable.
    // ---- Upgrades, Support, Bunkers and Generation pages (end) ----
};
