#pragma once
// The force manager's main window. It owns the program's whole state: the
// catalogues, the model library, the force being built, the player details, the
// print options, the generator settings and a pointer to every control. Its
// members are spread over several files by concern:
//   vosku_window_ids.cpp        the identifiers and their names
//   vosku_frame.cpp             construction order, start-up, data files, grid finishing
//   vosku_frame_header.cpp      the force header above the notebook
//   vosku_frame_pages.cpp       the Squads and Units pages
//   vosku_frame_menus.cpp       notebook pages, menus, About box, event connections
//   vosku_frame_settings.cpp    the settings file wrappers
//   vosku_frame_squads.cpp      squads: adding, selecting, grids, limits and checks
//   vosku_frame_units.cpp       units: purchase, removal, filters, unit information
//   vosku_frame_faction.cpp     force header figures, faction and doctrine
//   vosku_frame_upgrades.cpp    upgrade purchase, sale and the Upgrades page display
//   vosku_frame_support.cpp     support purchases and status
//   vosku_frame_bunkers.cpp     bunkers, their spaces and weapons
//   vosku_frame_generator.cpp   the generation run and the bias group redraws
//   vosku_frame_files.cpp       New, Open, Save, the force check, player details, closing
//   vosku_frame_printing.cpp    the force document, export and print
// The Upgrades, Support, Bunkers and Generation pages are built and connected in
// their own files (Build*Page, Connect*Page); their handlers' bodies live there too
// (the Generation page's in vosku_frame_generation.cpp).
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
#include "window/vosku_window_ids.h"

class Model;
class PdfDocument;
class Squad;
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
    void BuildUpgradesPage();     // vosku_frame_upgrades_page.cpp
    void BuildSupportPage();      // vosku_frame_support_page.cpp
    void BuildBunkersPage();      // vosku_frame_bunkers_page.cpp
    void BuildGenerationPage();   // vosku_frame_generation_page.cpp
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
    static wxStaticText* MakeLabel(wxWindow* parent, wxWindowID id, const wxString& text, const wxPoint& pos,
                                   const wxSize& size, long style);

private:
    // ---- Handlers of the force header, Squads and Units pages, menus and closing ----
    void OnChoiceDoctrineSelect(wxCommandEvent& event);
    void OnComboBoxFactionSelected(wxCommandEvent& event);
    void OnComboBoxFactionTextUpdated(wxCommandEvent& event);
    void OnTextCtrlTVPText(wxCommandEvent& event);
    void OnTextCtrlC3BonusText(wxCommandEvent& event);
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
    void OnAbout(wxCommandEvent& event);
    void OnClose(wxCloseEvent& event);

    // ---- Squads (vosku_frame_squads.cpp) ----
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
    void CheckSquads();
    bool CheckSquadRatio();

    // ---- Units (vosku_frame_units.cpp) ----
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

    // ---- Force header figures, faction and doctrine (vosku_frame_faction.cpp) ----
    void ShowTVPFigures();
    // Other pieces call these two ShowFactionList and ShowDoctrineList.
    void BuildFactionList();
    void BuildDoctrineList();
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

    // ---- Support and bunkers (vosku_frame_support.cpp, vosku_frame_bunkers.cpp) ----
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

    // ---- Force document (vosku_frame_printing.cpp) ----
    void ExportPDF();
    void PrintForce();
    void RunPrintOptions(const wxString& path);
    PdfDocument* BuildForceDocument();
    void WritePageHeader(PdfDocument* pdf);
    void WriteForceRoster(PdfDocument* pdf);
    void WriteSquadBreakdown(PdfDocument* pdf);
    void WriteSquadBreakdownLine(SquadMember* member);
    void WriteSupportTable(PdfDocument* pdf);
    wxString WriteSupportLine(bool turret, int weaponId);
    void BreakPage(PdfDocument* pdf, double height);
    void WriteModelCards(PdfDocument* pdf);
    void WriteBunkerCards(PdfDocument* pdf, int bunker, int column, int row, int slotInGroup, int bunkerGroup);
    void WriteDescriptions(PdfDocument* pdf);
    void WriteSADescriptions(PdfDocument* pdf);
    void WriteUpgradeDescriptions(PdfDocument* pdf);
    void WriteSupportDescriptions(PdfDocument* pdf);
    void WriteDescriptionTitle(PdfDocument* pdf, const wxString& title);
    void WriteDescriptionEntry(PdfDocument* pdf, const wxString& title, const wxString& qualifier,
                               const wxString& text);
    void MeasureDescription(PdfDocument* pdf, double extra, const wxString& title, const wxString& qualifier,
                            const wxString& text);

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
    int squadSizeLimits[16][50][10] = {};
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
    // saDescriptions, upgradeDescriptions, supportDescriptions: the description
    // lists come here with the force document.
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
    wxStaticText* staticText5 = nullptr;            // "Pri. / Sec. (Spec.)"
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
    // ---- Upgrades, Support, Bunkers and Generation pages (end) ----
};
