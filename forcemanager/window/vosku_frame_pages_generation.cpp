// The Generation page: the generator's basic settings, one row per bias slot in
// two columns, "Generate Force", its gauge and "Default Settings", and the page's
// event connections. The rows start as the generator options stand after their
// construction; the group redraws keep them in step from the first change on.
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "window/vosku_frame.h"

namespace {

// Every static text is 16 high, so on a 24-pixel row it leaves 8 pixels below.
constexpr int TEXT_HEIGHT = 16;
// A slider starting at x 120 ends at 320, exactly where the percent or value text begins.
constexpr int SLIDER_WIDTH = 200;
constexpr int SLIDER_HEIGHT = 24;
constexpr int PERCENT_WIDTH = 32;
// The three bottom-line items, each 256 wide at x 0, 264 and 528, leave 8-pixel gaps and end at
// 784.
constexpr int BUTTON_WIDTH = 256;
constexpr int BUTTON_HEIGHT = 23;
// The bottom line starts where the lowest left row ends: the Specialist Infantry row at 456 plus
// the slider height of 24.
constexpr int BOTTOM_LINE_Y = 480;

// The x positions of one column's row controls.
struct ColumnLayout {
    // In the left column the label ends at 96 (0 + 96), 8 before the include box at 104. The
    // slider covers 120 to 320, the percent text 320 to 352 and the lock box stands at 360.
    int labelX;
    int labelWidth;
    int includeX;
    int sliderX;
    int percentX;
    int lockX;
};
// The right column repeats the left one with every x shifted by exactly 400.
constexpr ColumnLayout LEFT_COLUMN = {0, 96, 104, 120, 320, 360};
constexpr ColumnLayout RIGHT_COLUMN = {400, 96, 504, 520, 720, 760};
// The four Primary rows' labels stand a little further in.
constexpr int PRIMARY_LABEL_X = 8;
// 8 + 88 = 96, so the right-aligned Primary labels still end at the same x as the others; only
// their left edge moves in.
constexpr int PRIMARY_LABEL_WIDTH = 88;

// The row y of a slot: 16 below its group's heading, then 24 apart.
constexpr int RowY(int headingY, int index)
{
    // For example, PRIMARY_Y 128 at index 3 gives 128 + 16 + 72 = 216. That slider reaches 240, 8
    // above the Secondary heading at 248.
    return headingY + 16 + 24 * index;
}

// Every text gets the fixed height of 16 and IdName(id) as its window name.
wxStaticText* MakeText(wxWindow* panel, wxWindowID id, const wxString& text, int x, int y, int width, long style)
{
    return new wxStaticText(panel, id, text, wxPoint(x, y), wxSize(width, TEXT_HEIGHT), style,
                            DRAMIKFrame::IdName(id));
}

wxSlider* MakeSlider(wxWindow* panel, wxWindowID id, int value, int minimum, int maximum, int x, int y)
{
    // Style 0 gives a horizontal slider. Every slider here is 200 by 24, whatever its range.
    return new wxSlider(panel, id, value, minimum, maximum, wxPoint(x, y), wxSize(SLIDER_WIDTH, SLIDER_HEIGHT), 0,
                        wxDefaultValidator, DRAMIKFrame::IdName(id));
}

wxCheckBox* MakeCheckBox(wxWindow* panel, wxWindowID id, bool ticked, int x, int y)
{
    // The box has no label of its own; the row's visible name is the separate text that Label
    // creates.
    auto* box = new wxCheckBox(panel, id, wxEmptyString, wxPoint(x, y), wxDefaultSize, 0, wxDefaultValidator,
                               DRAMIKFrame::IdName(id));
    box->SetValue(ticked);
    return box;
}

// One bias row's controls and where they stand.
struct BiasRowPlace {
    wxWindowID label;
    const char* text;
    int y;
    wxWindowID include;
    wxWindowID slider;
    wxWindowID percent;
    wxWindowID lock;  // wxID_NONE for the primary "Specialist" row
    // Points at LEFT_COLUMN or RIGHT_COLUMN. Both have static storage, so the pointer stays valid
    // for as long as the table does.
    const ColumnLayout* column;
};

// The 28 bias rows in slot order, hung from their group headings' y positions.
const BiasRowPlace& BiasRowOf(int slot)
{
    using F = DRAMIKFrame;
    // These y values repeat the heading positions written as literals in BuildGenerationPage.
    // Change both together, or the rows drift away from their headings.
    constexpr int PRIMARY_Y = 128, SECONDARY_Y = 248, SPECIALIST_Y = 392;
    constexpr int FACTION_Y = 8, HEAVY_UNIT_Y = 224, INFANTRY_Y = 296, TRANSPORT_Y = 392;
    const ColumnLayout* L = &LEFT_COLUMN;
    const ColumnLayout* R = &RIGHT_COLUMN;
    // Built once, on the first call. Each entry's index must equal its slot constant, and the
    // order must match the members table in BiasRow, because both are indexed by the same slot.
    static const BiasRowPlace rows[GENERATOR_SLOT_COUNT] = {
        {F::ID_STATICTEXT36, "Attack", RowY(PRIMARY_Y, 0), F::ID_CHECKBOX13, F::ID_SLIDER5, F::ID_STATICTEXT58,
         F::ID_CHECKBOX41, L},
        {F::ID_STATICTEXT37, "Infantry", RowY(PRIMARY_Y, 1), F::ID_CHECKBOX14, F::ID_SLIDER6, F::ID_STATICTEXT59,
         F::ID_CHECKBOX42, L},
        {F::ID_STATICTEXT38, "Mech. Infantry", RowY(PRIMARY_Y, 2), F::ID_CHECKBOX15, F::ID_SLIDER7,
         F::ID_STATICTEXT60, F::ID_CHECKBOX43, L},
        {F::ID_STATICTEXT39, "Specialist", RowY(PRIMARY_Y, 3), F::ID_CHECKBOX16, F::ID_SLIDER8, F::ID_STATICTEXT61,
         wxID_NONE, L},
        {F::ID_STATICTEXT41, "Fire Support", RowY(SECONDARY_Y, 0), F::ID_CHECKBOX17, F::ID_SLIDER9,
         F::ID_STATICTEXT62, F::ID_CHECKBOX45, L},
        {F::ID_STATICTEXT42, "Flight", RowY(SECONDARY_Y, 1), F::ID_CHECKBOX18, F::ID_SLIDER10, F::ID_STATICTEXT63,
         F::ID_CHECKBOX46, L},
        {F::ID_STATICTEXT43, "Mortar", RowY(SECONDARY_Y, 2), F::ID_CHECKBOX19, F::ID_SLIDER11, F::ID_STATICTEXT79,
         F::ID_CHECKBOX47, L},
        {F::ID_STATICTEXT44, "Recon", RowY(SECONDARY_Y, 3), F::ID_CHECKBOX20, F::ID_SLIDER12, F::ID_STATICTEXT80,
         F::ID_CHECKBOX48, L},
        {F::ID_STATICTEXT45, "Transport", RowY(SECONDARY_Y, 4), F::ID_CHECKBOX21, F::ID_SLIDER13, F::ID_STATICTEXT81,
         F::ID_CHECKBOX49, L},
        {F::ID_STATICTEXT54, "Heavy Unit", RowY(SPECIALIST_Y, 0), F::ID_CHECKBOX22, F::ID_SLIDER28,
         F::ID_STATICTEXT82, F::ID_CHECKBOX50, L},
        {F::ID_STATICTEXT85, "Aircraft", RowY(SPECIALIST_Y, 1), F::ID_CHECKBOX23, F::ID_SLIDER29, F::ID_STATICTEXT83,
         F::ID_CHECKBOX51, L},
        {F::ID_STATICTEXT55, "Infantry", RowY(SPECIALIST_Y, 2), F::ID_CHECKBOX24, F::ID_SLIDER31,
         F::ID_STATICTEXT102, F::ID_CHECKBOX52, L},
        {F::ID_STATICTEXT64, "Quessa", RowY(FACTION_Y, 0), F::ID_CHECKBOX25, F::ID_SLIDER14, F::ID_STATICTEXT86,
         F::ID_CHECKBOX53, R},
        {F::ID_STATICTEXT65, "Vintaro", RowY(FACTION_Y, 1), F::ID_CHECKBOX26, F::ID_SLIDER15, F::ID_STATICTEXT87,
         F::ID_CHECKBOX54, R},
        {F::ID_STATICTEXT66, "Ostrel", RowY(FACTION_Y, 2), F::ID_CHECKBOX27, F::ID_SLIDER16, F::ID_STATICTEXT88,
         F::ID_CHECKBOX55, R},
        {F::ID_STATICTEXT67, "Dunmar", RowY(FACTION_Y, 3), F::ID_CHECKBOX28, F::ID_SLIDER17, F::ID_STATICTEXT89,
         F::ID_CHECKBOX56, R},
        {F::ID_STATICTEXT68, "Halvek", RowY(FACTION_Y, 4), F::ID_CHECKBOX29, F::ID_SLIDER18, F::ID_STATICTEXT90,
         F::ID_CHECKBOX57, R},
        {F::ID_STATICTEXT69, "Sornath", RowY(FACTION_Y, 5), F::ID_CHECKBOX30, F::ID_SLIDER19, F::ID_STATICTEXT91,
         F::ID_CHECKBOX58, R},
        {F::ID_STATICTEXT70, "Kelmir", RowY(FACTION_Y, 6), F::ID_CHECKBOX31, F::ID_SLIDER20, F::ID_STATICTEXT92,
         F::ID_CHECKBOX59, R},
        {F::ID_STATICTEXT107, "Independent", RowY(FACTION_Y, 7), F::ID_CHECKBOX32, F::ID_SLIDER32,
         F::ID_STATICTEXT108, F::ID_CHECKBOX60, R},
        {F::ID_STATICTEXT71, "ZEK", RowY(HEAVY_UNIT_Y, 0), F::ID_CHECKBOX33, F::ID_SLIDER21, F::ID_STATICTEXT93,
         F::ID_CHECKBOX61, R},
        {F::ID_STATICTEXT72, "Vehicle", RowY(HEAVY_UNIT_Y, 1), F::ID_CHECKBOX34, F::ID_SLIDER22, F::ID_STATICTEXT94,
         F::ID_CHECKBOX62, R},
        {F::ID_STATICTEXT73, "Light Infantry", RowY(INFANTRY_Y, 0), F::ID_CHECKBOX35, F::ID_SLIDER23,
         F::ID_STATICTEXT95, F::ID_CHECKBOX63, R},
        {F::ID_STATICTEXT74, "Heavy Infantry", RowY(INFANTRY_Y, 1), F::ID_CHECKBOX36, F::ID_SLIDER24,
         F::ID_STATICTEXT96, F::ID_CHECKBOX64, R},
        {F::ID_STATICTEXT75, "Powered Infantry", RowY(INFANTRY_Y, 2), F::ID_CHECKBOX37, F::ID_SLIDER25,
         F::ID_STATICTEXT97, F::ID_CHECKBOX65, R},
        {F::ID_STATICTEXT76, "ZEK", RowY(TRANSPORT_Y, 0), F::ID_CHECKBOX38, F::ID_SLIDER26, F::ID_STATICTEXT98,
         F::ID_CHECKBOX66, R},
        {F::ID_STATICTEXT77, "Vehicle", RowY(TRANSPORT_Y, 1), F::ID_CHECKBOX39, F::ID_SLIDER27, F::ID_STATICTEXT99,
         F::ID_CHECKBOX67, R},
        {F::ID_STATICTEXT78, "Aircraft", RowY(TRANSPORT_Y, 2), F::ID_CHECKBOX40, F::ID_SLIDER30,
         F::ID_STATICTEXT100, F::ID_CHECKBOX68, R},
    };
    // An out-of-range slot falls back to row 0 instead of reading outside the table, so it yields
    // the Attack row's IDs and position.
    return rows[slot >= 0 && slot < GENERATOR_SLOT_COUNT ? slot : 0];
}

// Builds a bias row's controls as the slot stands in the generator options:
// the slider greyed while the slot is excluded, locked or automatic, the percent
// text and the lock box while it is excluded; the include box always clickable.
class BiasRowBuilder {
public:
    // Holds a reference to the options, not a copy, so the builder must not outlive them.
    // BuildGenerationPage uses it only as a local.
    BiasRowBuilder(wxWindow* page, const GeneratorOptions& generatorOptions)
        : panel(page), options(generatorOptions)
    {
    }

    // For GS_PRIMARY_ATTACK this gives x 8, width 88 and y 144. Other rows take their column's
    // label x and width of 96.
    wxStaticText* Label(int slot) const
    {
        const BiasRowPlace& row = BiasRowOf(slot);
        // The range test assumes the Primary slots run without a break from GS_PRIMARY_ATTACK to
        // GS_PRIMARY_SPECIALIST.
        const bool primary = slot >= GS_PRIMARY_ATTACK && slot <= GS_PRIMARY_SPECIALIST;
        return MakeText(panel, row.label, row.text, primary ? PRIMARY_LABEL_X : row.column->labelX, row.y,
                        primary ? PRIMARY_LABEL_WIDTH : row.column->labelWidth, wxALIGN_RIGHT);
    }

    wxCheckBox* Include(int slot) const
    {
        const BiasRowPlace& row = BiasRowOf(slot);
        // The box is ticked as IsIncluded reports and is never disabled here.
        return MakeCheckBox(panel, row.include, options.IsIncluded(slot), row.column->includeX, row.y);
    }

    wxSlider* Slider(int slot) const
    {
        const BiasRowPlace& row = BiasRowOf(slot);
        // The range is always 0 to 100, and the starting value comes from GetPercent at build
        // time.
        wxSlider* slider = MakeSlider(panel, row.slider, options.GetPercent(slot), 0, 100, row.column->sliderX, row.y);
        // The only test here is IsFixed; whether the slot is included is not checked for the
        // slider.
        if (options.IsFixed(slot))
            slider->Disable();
        return slider;
    }

    wxStaticText* Percent(int slot) const
    {
        const BiasRowPlace& row = BiasRowOf(slot);
        // The text shows GetPercentText as it stands at build time and is 32 wide at the column's
        // percent x.
        wxStaticText* text =
            MakeText(panel, row.percent, options.GetPercentText(slot), row.column->percentX, row.y, PERCENT_WIDTH, 0);
        if (!options.IsIncluded(slot))
            text->Disable();
        return text;
    }

    wxCheckBox* Lock(int slot) const
    {
        const BiasRowPlace& row = BiasRowOf(slot);
        // For the Primary Specialist row, row.lock is wxID_NONE. BuildGenerationPage never calls
        // Lock for that slot.
        wxCheckBox* box = MakeCheckBox(panel, row.lock, options.IsLocked(slot), row.column->lockX, row.y);
        if (!options.IsIncluded(slot))
            box->Disable();
        return box;
    }

private:
    wxWindow* panel;
    const GeneratorOptions& options;
};

}  // namespace

// Maps a slot to the four controls BuildGenerationPage stored, through a pointer-to-member table
// that parallels BiasRowOf's. It reads those members, so it is meaningful only after the page has
// been built.
DRAMIKFrame::BiasRowControls DRAMIKFrame::BiasRow(int slot) const
{
    using Include = wxCheckBox* DRAMIKFrame::*;
    using Slider = wxSlider* DRAMIKFrame::*;
    using Percent = wxStaticText* DRAMIKFrame::*;
    struct Members {
        Include include;
        Slider slider;
        Percent percent;
        Include lock;
    };
    // Entries are in slot order, matching BiasRowOf. The fourth entry has a null lock, because the
    // Primary Specialist row has no lock box.
    static const Members members[GENERATOR_SLOT_COUNT] = {
        {&DRAMIKFrame::checkBox13, &DRAMIKFrame::slider5, &DRAMIKFrame::staticText58, &DRAMIKFrame::checkBox41},
        {&DRAMIKFrame::checkBox14, &DRAMIKFrame::slider6, &DRAMIKFrame::staticText59, &DRAMIKFrame::checkBox42},
        {&DRAMIKFrame::checkBox15, &DRAMIKFrame::slider7, &DRAMIKFrame::staticText60, &DRAMIKFrame::checkBox43},
        {&DRAMIKFrame::checkBox16, &DRAMIKFrame::slider8, &DRAMIKFrame::staticText61, nullptr},
        {&DRAMIKFrame::checkBox17, &DRAMIKFrame::slider9, &DRAMIKFrame::staticText62, &DRAMIKFrame::checkBox45},
        {&DRAMIKFrame::checkBox18, &DRAMIKFrame::slider10, &DRAMIKFrame::staticText63, &DRAMIKFrame::checkBox46},
        {&DRAMIKFrame::checkBox19, &DRAMIKFrame::slider11, &DRAMIKFrame::staticText79, &DRAMIKFrame::checkBox47},
        {&DRAMIKFrame::checkBox20, &DRAMIKFrame::slider12, &DRAMIKFrame::staticText80, &DRAMIKFrame::checkBox48},
        {&DRAMIKFrame::checkBox21, &DRAMIKFrame::slider13, &DRAMIKFrame::staticText81, &DRAMIKFrame::checkBox49},
        {&DRAMIKFrame::checkBox22, &DRAMIKFrame::slider28, &DRAMIKFrame::staticText82, &DRAMIKFrame::checkBox50},
        {&DRAMIKFrame::checkBox23, &DRAMIKFrame::slider29, &DRAMIKFrame::staticText83, &DRAMIKFrame::checkBox51},
        {&DRAMIKFrame::checkBox24, &DRAMIKFrame::slider31, &DRAMIKFrame::staticText102, &DRAMIKFrame::checkBox52},
        {&DRAMIKFrame::checkBox25, &DRAMIKFrame::slider14, &DRAMIKFrame::staticText86, &DRAMIKFrame::checkBox53},
        {&DRAMIKFrame::checkBox26, &DRAMIKFrame::slider15, &DRAMIKFrame::staticText87, &DRAMIKFrame::checkBox54},
        {&DRAMIKFrame::checkBox27, &DRAMIKFrame::slider16, &DRAMIKFrame::staticText88, &DRAMIKFrame::checkBox55},
        {&DRAMIKFrame::checkBox28, &DRAMIKFrame::slider17, &DRAMIKFrame::staticText89, &DRAMIKFrame::checkBox56},
        {&DRAMIKFrame::checkBox29, &DRAMIKFrame::slider18, &DRAMIKFrame::staticText90, &DRAMIKFrame::checkBox57},
        {&DRAMIKFrame::checkBox30, &DRAMIKFrame::slider19, &DRAMIKFrame::staticText91, &DRAMIKFrame::checkBox58},
        {&DRAMIKFrame::checkBox31, &DRAMIKFrame::slider20, &DRAMIKFrame::staticText92, &DRAMIKFrame::checkBox59},
        {&DRAMIKFrame::checkBox32, &DRAMIKFrame::slider32, &DRAMIKFrame::staticText108, &DRAMIKFrame::checkBox60},
        {&DRAMIKFrame::checkBox33, &DRAMIKFrame::slider21, &DRAMIKFrame::staticText93, &DRAMIKFrame::checkBox61},
        {&DRAMIKFrame::checkBox34, &DRAMIKFrame::slider22, &DRAMIKFrame::staticText94, &DRAMIKFrame::checkBox62},
        {&DRAMIKFrame::checkBox35, &DRAMIKFrame::slider23, &DRAMIKFrame::staticText95, &DRAMIKFrame::checkBox63},
        {&DRAMIKFrame::checkBox36, &DRAMIKFrame::slider24, &DRAMIKFrame::staticText96, &DRAMIKFrame::checkBox64},
        {&DRAMIKFrame::checkBox37, &DRAMIKFrame::slider25, &DRAMIKFrame::staticText97, &DRAMIKFrame::checkBox65},
        {&DRAMIKFrame::checkBox38, &DRAMIKFrame::slider26, &DRAMIKFrame::staticText98, &DRAMIKFrame::checkBox66},
        {&DRAMIKFrame::checkBox39, &DRAMIKFrame::slider27, &DRAMIKFrame::staticText99, &DRAMIKFrame::checkBox67},
        {&DRAMIKFrame::checkBox40, &DRAMIKFrame::slider30, &DRAMIKFrame::staticText100, &DRAMIKFrame::checkBox68},
    };
    // An out-of-range slot returns an empty BiasRowControls here, unlike BiasRowOf, which falls
    // back to slot 0.
    if (slot < 0 || slot >= GENERATOR_SLOT_COUNT)
        return {};
    const Members& m = members[slot];
    // Applying a null member pointer is undefined, so the lock is tested first and becomes nullptr
    // for the fourth row.
    return {this->*m.include, this->*m.slider, this->*m.percent, m.lock ? this->*m.lock : nullptr};
}

void DRAMIKFrame::BuildGenerationPage()
{
    panel7 = new wxPanel(notebook1, ID_PANEL7, wxDefaultPosition, wxDefaultSize, wxTAB_TRAVERSAL, IdName(ID_PANEL7));

    wxPanel* page = panel7;
    // The builder reads generatorOptions while each call runs, so the rows show the options as
    // they stand during this build.
    const BiasRowBuilder row(page, generatorOptions);
    // Headings are centred over their sliders; "lock" heads the lock boxes.
    auto heading = [page](wxWindowID id, const wxString& text, int x, int y, int width) {
        return MakeText(page, id, text, x, y, width, wxALIGN_CENTRE);
    };
    auto lockHeading = [page](wxWindowID id, int x, int y) {
        return MakeText(page, id, "lock", x, y, PERCENT_WIDTH, wxALIGN_CENTRE);
    };
    // The basic rows: a right-aligned label, a slider, its value text.
    auto basicLabel = [page](wxWindowID id, const wxString& text, int y) {
        return MakeText(page, id, text, 0, y, 120, wxALIGN_RIGHT);
    };
    auto basicSlider = [page](wxWindowID id, int value, int minimum, int maximum, int y) {
        return MakeSlider(page, id, value, minimum, maximum, 120, y);
    };
    auto basicValue = [page](wxWindowID id, const wxString& text, int y, int width) {
        return MakeText(page, id, text, 320, y, width, 0);
    };
    // The DT row at 72 sits above the TV row at 96, so hiding the TV row leaves no gap among the
    // visible basic rows.
    constexpr int TVP_RESERVE_Y = 24, PRIMARY_SECONDARY_Y = 48, DT_BIAS_Y = 72, TV_BIAS_Y = 96;

    // Creation order is the keyboard order the players know.
    staticText29 = heading(ID_STATICTEXT29, "Basic Settings", 120, 8, 200);
    // TVP Reserve runs from 0 to 90 and starts at 10. The "10%" text created further down is a
    // literal that must match this start.
    slider1 = basicSlider(ID_SLIDER1, 10, 0, 90, TVP_RESERVE_Y);
    staticText30 = basicLabel(ID_STATICTEXT30, "TVP Reserve", TVP_RESERVE_Y);
    staticText31 = basicLabel(ID_STATICTEXT31, "Primary / Secondary", PRIMARY_SECONDARY_Y);
    // The TV Bias row is kept (the reset still writes it) but never shown.
    staticText32 = basicLabel(ID_STATICTEXT32, "TV Bias", TV_BIAS_Y);
    staticText32->Disable();
    staticText32->Hide();
    staticText33 = basicLabel(ID_STATICTEXT33, "DT Bias", DT_BIAS_Y);
    // Primary / Secondary runs from 50 to 100 and starts at 50, matching the literal "50% / 50%"
    // created further down.
    slider2 = basicSlider(ID_SLIDER2, 50, 50, 100, PRIMARY_SECONDARY_Y);
    slider3 = basicSlider(ID_SLIDER3, 5, 1, 10, TV_BIAS_Y);
    slider3->Disable();
    slider3->Hide();
    slider4 = basicSlider(ID_SLIDER4, 5, 1, 10, DT_BIAS_Y);
    staticText34 = heading(ID_STATICTEXT34, "Primary Bias", 120, 128, 200);
    // Each slider is created before its label, so Tab reaches the slider first even though the
    // label stands to its left.
    slider5 = row.Slider(GS_PRIMARY_ATTACK);
    staticText36 = row.Label(GS_PRIMARY_ATTACK);
    staticText37 = row.Label(GS_PRIMARY_INFANTRY);
    staticText38 = row.Label(GS_PRIMARY_MECH_INFANTRY);
    staticText39 = row.Label(GS_PRIMARY_SPECIALIST);
    slider6 = row.Slider(GS_PRIMARY_INFANTRY);
    slider7 = row.Slider(GS_PRIMARY_MECH_INFANTRY);
    slider8 = row.Slider(GS_PRIMARY_SPECIALIST);
    staticText40 = heading(ID_STATICTEXT40, "Secondary Bias", 120, 248, 200);
    staticText41 = row.Label(GS_SECONDARY_FIRE_SUPPORT);
    staticText42 = row.Label(GS_SECONDARY_FLIGHT);
    staticText43 = row.Label(GS_SECONDARY_MORTAR);
    staticText44 = row.Label(GS_SECONDARY_RECON);
    staticText45 = row.Label(GS_SECONDARY_TRANSPORT);
    slider9 = row.Slider(GS_SECONDARY_FIRE_SUPPORT);
    slider10 = row.Slider(GS_SECONDARY_FLIGHT);
    slider11 = row.Slider(GS_SECONDARY_MORTAR);
    slider12 = row.Slider(GS_SECONDARY_RECON);
    slider13 = row.Slider(GS_SECONDARY_TRANSPORT);
    // A fixed literal, not read from slider1, so the two must be kept equal by hand.
    staticText46 = basicValue(ID_STATICTEXT46, "10%", TVP_RESERVE_Y, 32);
    // Generate Force is created partway through, so Tab reaches it after the Secondary sliders and
    // before the faction sliders.
    button9 = new wxButton(page, ID_BUTTON9, "Generate Force", wxPoint(0, BOTTOM_LINE_Y),
                           wxSize(BUTTON_WIDTH, BUTTON_HEIGHT), 0, wxDefaultValidator, IdName(ID_BUTTON9));
    // The Faction heading is 192 wide (520 to 712); the other headings are 200.
    staticText47 = heading(ID_STATICTEXT47, "Faction Bias", 520, 8, 192);
    slider14 = row.Slider(GS_FACTION_QUESSA);
    slider15 = row.Slider(GS_FACTION_VINTARO);
    slider16 = row.Slider(GS_FACTION_OSTREL);
    slider17 = row.Slider(GS_FACTION_DUNMAR);
    slider18 = row.Slider(GS_FACTION_HALVEK);
    slider19 = row.Slider(GS_FACTION_SORNATH);
    slider20 = row.Slider(GS_FACTION_KELMIR);
    staticText48 = heading(ID_STATICTEXT48, "Heavy Unit Bias", 520, 224, 200);
    slider21 = row.Slider(GS_HEAVY_UNIT_ZEK);
    slider22 = row.Slider(GS_HEAVY_UNIT_VEHICLE);
    staticText49 = heading(ID_STATICTEXT49, "Infantry Bias", 520, 296, 200);
    slider23 = row.Slider(GS_INFANTRY_LIGHT);
    slider24 = row.Slider(GS_INFANTRY_HEAVY);
    slider25 = row.Slider(GS_INFANTRY_POWERED);
    // "Specialist Bias" heads the left column at y 392, while the Transport sliders are created
    // right after it. Their places come from BiasRowOf, so this order affects only the tab
    // sequence.
    staticText50 = heading(ID_STATICTEXT50, "Specialist Bias", 120, 392, 200);
    slider26 = row.Slider(GS_TRANSPORT_ZEK);
    slider27 = row.Slider(GS_TRANSPORT_VEHICLE);
    staticText51 = heading(ID_STATICTEXT51, "Transport Bias", 520, 392, 200);
    slider28 = row.Slider(GS_SPECIALIST_HEAVY_UNIT);
    slider29 = row.Slider(GS_SPECIALIST_AIRCRAFT);
    slider30 = row.Slider(GS_TRANSPORT_AIRCRAFT);
    // A lock heading spans 352 to 384, centred over the lock box at 360 (752 and 760 on the
    // right). There are seven: at 128, 248 and 392 on the left, and at 8, 224, 296 and 392 on the
    // right.
    staticText52 = lockHeading(ID_STATICTEXT52, 352, 128);
    // 64 wide so that two percentages fit side by side.
    staticText53 = basicValue(ID_STATICTEXT53, "50% / 50%", PRIMARY_SECONDARY_Y, 64);
    staticText54 = row.Label(GS_SPECIALIST_HEAVY_UNIT);
    staticText55 = row.Label(GS_SPECIALIST_INFANTRY);
    staticText56 = basicValue(ID_STATICTEXT56, "5", TV_BIAS_Y, 32);
    staticText56->Disable();
    staticText56->Hide();
    // The "5" matches slider4's starting value.
    staticText57 = basicValue(ID_STATICTEXT57, "5", DT_BIAS_Y, 32);
    staticText58 = row.Percent(GS_PRIMARY_ATTACK);
    staticText59 = row.Percent(GS_PRIMARY_INFANTRY);
    staticText60 = row.Percent(GS_PRIMARY_MECH_INFANTRY);
    staticText61 = row.Percent(GS_PRIMARY_SPECIALIST);
    staticText62 = row.Percent(GS_SECONDARY_FIRE_SUPPORT);
    staticText63 = row.Percent(GS_SECONDARY_FLIGHT);
    staticText64 = row.Label(GS_FACTION_QUESSA);
    staticText65 = row.Label(GS_FACTION_VINTARO);
    staticText66 = row.Label(GS_FACTION_OSTREL);
    staticText67 = row.Label(GS_FACTION_DUNMAR);
    staticText68 = row.Label(GS_FACTION_HALVEK);
    staticText69 = row.Label(GS_FACTION_SORNATH);
    staticText70 = row.Label(GS_FACTION_KELMIR);
    staticText71 = row.Label(GS_HEAVY_UNIT_ZEK);
    staticText72 = row.Label(GS_HEAVY_UNIT_VEHICLE);
    staticText73 = row.Label(GS_INFANTRY_LIGHT);
    staticText74 = row.Label(GS_INFANTRY_HEAVY);
    staticText75 = row.Label(GS_INFANTRY_POWERED);
    staticText76 = row.Label(GS_TRANSPORT_ZEK);
    staticText77 = row.Label(GS_TRANSPORT_VEHICLE);
    staticText78 = row.Label(GS_TRANSPORT_AIRCRAFT);
    staticText79 = row.Percent(GS_SECONDARY_MORTAR);
    staticText80 = row.Percent(GS_SECONDARY_RECON);
    staticText81 = row.Percent(GS_SECONDARY_TRANSPORT);
    staticText82 = row.Percent(GS_SPECIALIST_HEAVY_UNIT);
    staticText83 = row.Percent(GS_SPECIALIST_AIRCRAFT);
    staticText84 = lockHeading(ID_STATICTEXT84, 352, 248);
    staticText86 = row.Percent(GS_FACTION_QUESSA);
    staticText87 = row.Percent(GS_FACTION_VINTARO);
    staticText88 = row.Percent(GS_FACTION_OSTREL);
    staticText89 = row.Percent(GS_FACTION_DUNMAR);
    staticText90 = row.Percent(GS_FACTION_HALVEK);
    staticText91 = row.Percent(GS_FACTION_SORNATH);
    staticText92 = row.Percent(GS_FACTION_KELMIR);
    staticText93 = row.Percent(GS_HEAVY_UNIT_ZEK);
    staticText94 = row.Percent(GS_HEAVY_UNIT_VEHICLE);
    staticText95 = row.Percent(GS_INFANTRY_LIGHT);
    staticText96 = row.Percent(GS_INFANTRY_HEAVY);
    staticText97 = row.Percent(GS_INFANTRY_POWERED);
    staticText98 = row.Percent(GS_TRANSPORT_ZEK);
    staticText99 = row.Percent(GS_TRANSPORT_VEHICLE);
    staticText100 = row.Percent(GS_TRANSPORT_AIRCRAFT);
    staticText101 = lockHeading(ID_STATICTEXT101, 752, 8);
    staticText103 = lockHeading(ID_STATICTEXT103, 752, 296);
    staticText104 = lockHeading(ID_STATICTEXT104, 752, 392);
    // Default Settings at 528 completes the bottom line after the gauge at 264.
    button7 = new wxButton(page, ID_BUTTON7, "Default Settings", wxPoint(528, BOTTOM_LINE_Y),
                           wxSize(BUTTON_WIDTH, BUTTON_HEIGHT), 0, wxDefaultValidator, IdName(ID_BUTTON7));
    staticText85 = row.Label(GS_SPECIALIST_AIRCRAFT);
    slider31 = row.Slider(GS_SPECIALIST_INFANTRY);
    staticText102 = row.Percent(GS_SPECIALIST_INFANTRY);
    staticText105 = lockHeading(ID_STATICTEXT105, 352, 392);
    // The include boxes are created after every slider, label and percent text, so Tab passes
    // through them as one block.
    checkBox13 = row.Include(GS_PRIMARY_ATTACK);
    checkBox14 = row.Include(GS_PRIMARY_INFANTRY);
    checkBox15 = row.Include(GS_PRIMARY_MECH_INFANTRY);
    checkBox16 = row.Include(GS_PRIMARY_SPECIALIST);
    checkBox17 = row.Include(GS_SECONDARY_FIRE_SUPPORT);
    checkBox18 = row.Include(GS_SECONDARY_FLIGHT);
    checkBox19 = row.Include(GS_SECONDARY_MORTAR);
    checkBox20 = row.Include(GS_SECONDARY_RECON);
    checkBox21 = row.Include(GS_SECONDARY_TRANSPORT);
    checkBox22 = row.Include(GS_SPECIALIST_HEAVY_UNIT);
    checkBox23 = row.Include(GS_SPECIALIST_AIRCRAFT);
    checkBox24 = row.Include(GS_SPECIALIST_INFANTRY);
    checkBox25 = row.Include(GS_FACTION_QUESSA);
    checkBox26 = row.Include(GS_FACTION_VINTARO);
    checkBox27 = row.Include(GS_FACTION_OSTREL);
    checkBox28 = row.Include(GS_FACTION_DUNMAR);
    checkBox29 = row.Include(GS_FACTION_HALVEK);
    checkBox30 = row.Include(GS_FACTION_SORNATH);
    checkBox31 = row.Include(GS_FACTION_KELMIR);
    // GF_FACTION_OTHER picks the Independent row (ID_CHECKBOX32, ID_SLIDER32). This holds only
    // while its value is that row's index in both tables.
    checkBox32 = row.Include(GF_FACTION_OTHER);
    checkBox33 = row.Include(GS_HEAVY_UNIT_ZEK);
    checkBox34 = row.Include(GS_HEAVY_UNIT_VEHICLE);
    checkBox35 = row.Include(GS_INFANTRY_LIGHT);
    checkBox36 = row.Include(GS_INFANTRY_HEAVY);
    checkBox37 = row.Include(GS_INFANTRY_POWERED);
    checkBox38 = row.Include(GS_TRANSPORT_ZEK);
    checkBox39 = row.Include(GS_TRANSPORT_VEHICLE);
    staticText106 = lockHeading(ID_STATICTEXT106, 752, 224);
    slider32 = row.Slider(GF_FACTION_OTHER);
    staticText107 = row.Label(GF_FACTION_OTHER);
    staticText108 = row.Percent(GF_FACTION_OTHER);
    checkBox40 = row.Include(GS_TRANSPORT_AIRCRAFT);
    // Lock boxes follow slot order but skip GS_PRIMARY_SPECIALIST, so there is no checkBox44.
    checkBox41 = row.Lock(GS_PRIMARY_ATTACK);
    checkBox42 = row.Lock(GS_PRIMARY_INFANTRY);
    checkBox43 = row.Lock(GS_PRIMARY_MECH_INFANTRY);
    checkBox45 = row.Lock(GS_SECONDARY_FIRE_SUPPORT);
    checkBox46 = row.Lock(GS_SECONDARY_FLIGHT);
    checkBox47 = row.Lock(GS_SECONDARY_MORTAR);
    checkBox48 = row.Lock(GS_SECONDARY_RECON);
    checkBox49 = row.Lock(GS_SECONDARY_TRANSPORT);
    checkBox50 = row.Lock(GS_SPECIALIST_HEAVY_UNIT);
    checkBox51 = row.Lock(GS_SPECIALIST_AIRCRAFT);
    checkBox52 = row.Lock(GS_SPECIALIST_INFANTRY);
    checkBox53 = row.Lock(GS_FACTION_QUESSA);
    checkBox54 = row.Lock(GS_FACTION_VINTARO);
    checkBox55 = row.Lock(GS_FACTION_OSTREL);
    checkBox56 = row.Lock(GS_FACTION_DUNMAR);
    checkBox57 = row.Lock(GS_FACTION_HALVEK);
    checkBox58 = row.Lock(GS_FACTION_SORNATH);
    checkBox59 = row.Lock(GS_FACTION_KELMIR);
    checkBox60 = row.Lock(GF_FACTION_OTHER);
    checkBox61 = row.Lock(GS_HEAVY_UNIT_ZEK);
    checkBox62 = row.Lock(GS_HEAVY_UNIT_VEHICLE);
    checkBox63 = row.Lock(GS_INFANTRY_LIGHT);
    checkBox64 = row.Lock(GS_INFANTRY_HEAVY);
    checkBox65 = row.Lock(GS_INFANTRY_POWERED);
    checkBox66 = row.Lock(GS_TRANSPORT_ZEK);
    checkBox67 = row.Lock(GS_TRANSPORT_VEHICLE);
    checkBox68 = row.Lock(GS_TRANSPORT_AIRCRAFT);
    // The gauge has a range of 100 and is created last, after every lock box. No handler is
    // connected to it below.
    gauge1 = new wxGauge(page, ID_GAUGE1, 100, wxPoint(264, BOTTOM_LINE_Y), wxSize(BUTTON_WIDTH, BUTTON_HEIGHT), 0,
                         wxDefaultValidator, IdName(ID_GAUGE1));
}

// Connects every slider, include box, lock box and both buttons by ID; no texts and no gauge. A
// new slot needs entries in both tables, creation lines in BuildGenerationPage and a line here.
void DRAMIKFrame::ConnectGenerationPage()
{
    // One connection per control, in the page's creation order.
    VOSKU_CONNECT(ID_SLIDER1, wxEVT_SLIDER, OnSliderTVPReserveCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER2, wxEVT_SLIDER, OnSliderPrimarySecondaryCmdSliderUpdated);
    // The hidden TV Bias slider is still connected.
    VOSKU_CONNECT(ID_SLIDER3, wxEVT_SLIDER, OnSliderTVBiasCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER4, wxEVT_SLIDER, OnSliderDTBiasCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER5, wxEVT_SLIDER, OnSliderPrimaryAttackCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER6, wxEVT_SLIDER, OnSliderPrimaryInfantryCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER7, wxEVT_SLIDER, OnSliderPrimaryMechInfantryCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER8, wxEVT_SLIDER, OnSliderPrimarySpecialistCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER9, wxEVT_SLIDER, OnSliderSecondaryFireSupportCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER10, wxEVT_SLIDER, OnSliderSecondaryFlightCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER11, wxEVT_SLIDER, OnSliderSecondaryMortarCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER12, wxEVT_SLIDER, OnSliderSecondaryReconCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER13, wxEVT_SLIDER, OnSliderSecondaryTransportCmdSliderUpdated);
    VOSKU_CONNECT(ID_BUTTON9, wxEVT_BUTTON, OnButtonGenerateForceClick);
    VOSKU_CONNECT(ID_SLIDER14, wxEVT_SLIDER, OnSliderFactionQuessaCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER15, wxEVT_SLIDER, OnSliderFactionVintaroCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER16, wxEVT_SLIDER, OnSliderFactionOstrelCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER17, wxEVT_SLIDER, OnSliderFactionDunmarCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER18, wxEVT_SLIDER, OnSliderFactionHalvekCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER19, wxEVT_SLIDER, OnSliderFactionSornathCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER20, wxEVT_SLIDER, OnSliderFactionKelmirCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER21, wxEVT_SLIDER, OnSliderHeavyUnitZEKCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER22, wxEVT_SLIDER, OnSliderHeavyUnitVehicleCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER23, wxEVT_SLIDER, OnSliderInfantryLightCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER24, wxEVT_SLIDER, OnSliderInfantryHeavyCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER25, wxEVT_SLIDER, OnSliderInfantryPoweredCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER26, wxEVT_SLIDER, OnSliderTransportZEKCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER27, wxEVT_SLIDER, OnSliderTransportVehicleCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER28, wxEVT_SLIDER, OnSliderSpecialistHeavyUnitCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER29, wxEVT_SLIDER, OnSliderSpecialistAircraftCmdSliderUpdated);
    VOSKU_CONNECT(ID_SLIDER30, wxEVT_SLIDER, OnSliderTransportAircraftCmdSliderUpdated);
    VOSKU_CONNECT(ID_BUTTON7, wxEVT_BUTTON, OnButtonDefaultSettingsClick);
    VOSKU_CONNECT(ID_SLIDER31, wxEVT_SLIDER, OnSliderSpecialistInfantryCmdSliderUpdated);
    VOSKU_CONNECT(ID_CHECKBOX13, wxEVT_CHECKBOX, OnCheckBoxPrimaryAttackClick);
    VOSKU_CONNECT(ID_CHECKBOX14, wxEVT_CHECKBOX, OnCheckBoxPrimaryInfantryClick);
    VOSKU_CONNECT(ID_CHECKBOX15, wxEVT_CHECKBOX, OnCheckBoxPrimaryMechInfantryClick);
    VOSKU_CONNECT(ID_CHECKBOX16, wxEVT_CHECKBOX, OnCheckBoxPrimarySpecialistClick);
    VOSKU_CONNECT(ID_CHECKBOX17, wxEVT_CHECKBOX, OnCheckBoxSecondaryFireSupportClick);
    VOSKU_CONNECT(ID_CHECKBOX18, wxEVT_CHECKBOX, OnCheckBoxSecondaryFlightClick);
    VOSKU_CONNECT(ID_CHECKBOX19, wxEVT_CHECKBOX, OnCheckBoxSecondaryMortarClick);
    VOSKU_CONNECT(ID_CHECKBOX20, wxEVT_CHECKBOX, OnCheckBoxSecondaryReconClick);
    VOSKU_CONNECT(ID_CHECKBOX21, wxEVT_CHECKBOX, OnCheckBoxSecondaryTransportClick);
    VOSKU_CONNECT(ID_CHECKBOX22, wxEVT_CHECKBOX, OnCheckBoxSpecialistHeavyUnitClick);
    VOSKU_CONNECT(ID_CHECKBOX23, wxEVT_CHECKBOX, OnCheckBoxSpecialistAircraftClick);
    VOSKU_CONNECT(ID_CHECKBOX24, wxEVT_CHECKBOX, OnCheckBoxSpecialistInfantryClick);
    VOSKU_CONNECT(ID_CHECKBOX25, wxEVT_CHECKBOX, OnCheckBoxFactionQuessaClick);
    VOSKU_CONNECT(ID_CHECKBOX26, wxEVT_CHECKBOX, OnCheckBoxFactionVintaroClick);
    VOSKU_CONNECT(ID_CHECKBOX27, wxEVT_CHECKBOX, OnCheckBoxFactionOstrelClick);
    VOSKU_CONNECT(ID_CHECKBOX28, wxEVT_CHECKBOX, OnCheckBoxFactionDunmarClick);
    VOSKU_CONNECT(ID_CHECKBOX29, wxEVT_CHECKBOX, OnCheckBoxFactionHalvekClick);
    VOSKU_CONNECT(ID_CHECKBOX30, wxEVT_CHECKBOX, OnCheckBoxFactionSornathClick);
    VOSKU_CONNECT(ID_CHECKBOX31, wxEVT_CHECKBOX, OnCheckBoxFactionKelmirClick);
    VOSKU_CONNECT(ID_CHECKBOX32, wxEVT_CHECKBOX, OnCheckBoxFactionIndependentClick);
    VOSKU_CONNECT(ID_CHECKBOX33, wxEVT_CHECKBOX, OnCheckBoxHeavyUnitZEKClick);
    VOSKU_CONNECT(ID_CHECKBOX34, wxEVT_CHECKBOX, OnCheckBoxHeavyUnitVehicleClick);
    VOSKU_CONNECT(ID_CHECKBOX35, wxEVT_CHECKBOX, OnCheckBoxInfantryLightClick);
    VOSKU_CONNECT(ID_CHECKBOX36, wxEVT_CHECKBOX, OnCheckBoxInfantryHeavyClick);
    VOSKU_CONNECT(ID_CHECKBOX37, wxEVT_CHECKBOX, OnCheckBoxInfantryPoweredClick);
    VOSKU_CONNECT(ID_CHECKBOX38, wxEVT_CHECKBOX, OnCheckBoxTransportZEKClick);
    VOSKU_CONNECT(ID_CHECKBOX39, wxEVT_CHECKBOX, OnCheckBoxTransportVehicleClick);
    // Slider32 is connected after checkBox39, as it is created after checkBox39 in
    // BuildGenerationPage.
    VOSKU_CONNECT(ID_SLIDER32, wxEVT_SLIDER, OnSliderFactionIndependentCmdSliderUpdated);
    VOSKU_CONNECT(ID_CHECKBOX40, wxEVT_CHECKBOX, OnCheckBoxTransportAircraftClick);
    // There is no ID_CHECKBOX44 line, matching the absent Primary Specialist lock box.
    VOSKU_CONNECT(ID_CHECKBOX41, wxEVT_CHECKBOX, OnCheckBoxPrimaryAttackLockClick);
    VOSKU_CONNECT(ID_CHECKBOX42, wxEVT_CHECKBOX, OnCheckBoxPrimaryInfantryLockClick);
    VOSKU_CONNECT(ID_CHECKBOX43, wxEVT_CHECKBOX, OnCheckBoxPrimaryMechInfantryLockClick);
    VOSKU_CONNECT(ID_CHECKBOX45, wxEVT_CHECKBOX, OnCheckBoxSecondaryFireSupportLockClick);
    VOSKU_CONNECT(ID_CHECKBOX46, wxEVT_CHECKBOX, OnCheckBoxSecondaryFlightLockClick);
    VOSKU_CONNECT(ID_CHECKBOX47, wxEVT_CHECKBOX, OnCheckBoxSecondaryMortarLockClick);
    VOSKU_CONNECT(ID_CHECKBOX48, wxEVT_CHECKBOX, OnCheckBoxSecondaryReconLockClick);
    VOSKU_CONNECT(ID_CHECKBOX49, wxEVT_CHECKBOX, OnCheckBoxSecondaryTransportLockClick);
    VOSKU_CONNECT(ID_CHECKBOX50, wxEVT_CHECKBOX, OnCheckBoxSpecialistHeavyUnitLockClick);
    VOSKU_CONNECT(ID_CHECKBOX51, wxEVT_CHECKBOX, OnCheckBoxSpecialistAircraftLockClick);
    VOSKU_CONNECT(ID_CHECKBOX52, wxEVT_CHECKBOX, OnCheckBoxSpecialistInfantryLockClick);
    VOSKU_CONNECT(ID_CHECKBOX53, wxEVT_CHECKBOX, OnCheckBoxFactionQuessaLockClick);
    VOSKU_CONNECT(ID_CHECKBOX54, wxEVT_CHECKBOX, OnCheckBoxFactionVintaroLockClick);
    VOSKU_CONNECT(ID_CHECKBOX55, wxEVT_CHECKBOX, OnCheckBoxFactionOstrelLockClick);
    VOSKU_CONNECT(ID_CHECKBOX56, wxEVT_CHECKBOX, OnCheckBoxFactionDunmarLockClick);
    VOSKU_CONNECT(ID_CHECKBOX57, wxEVT_CHECKBOX, OnCheckBoxFactionHalvekLockClick);
    VOSKU_CONNECT(ID_CHECKBOX58, wxEVT_CHECKBOX, OnCheckBoxFactionSornathLockClick);
    VOSKU_CONNECT(ID_CHECKBOX59, wxEVT_CHECKBOX, OnCheckBoxFactionKelmirLockClick);
    VOSKU_CONNECT(ID_CHECKBOX60, wxEVT_CHECKBOX, OnCheckBoxFactionIndependentLockClick);
    VOSKU_CONNECT(ID_CHECKBOX61, wxEVT_CHECKBOX, OnCheckBoxHeavyUnitZEKLockClick);
    VOSKU_CONNECT(ID_CHECKBOX62, wxEVT_CHECKBOX, OnCheckBoxHeavyUnitVehicleLockClick);
    VOSKU_CONNECT(ID_CHECKBOX63, wxEVT_CHECKBOX, OnCheckBoxInfantryLightLockClick);
    VOSKU_CONNECT(ID_CHECKBOX64, wxEVT_CHECKBOX, OnCheckBoxInfantryHeavyLockClick);
    VOSKU_CONNECT(ID_CHECKBOX65, wxEVT_CHECKBOX, OnCheckBoxInfantryPoweredLockClick);
    VOSKU_CONNECT(ID_CHECKBOX66, wxEVT_CHECKBOX, OnCheckBoxTransportZEKLockClick);
    VOSKU_CONNECT(ID_CHECKBOX67, wxEVT_CHECKBOX, OnCheckBoxTransportVehicleLockClick);
    VOSKU_CONNECT(ID_CHECKBOX68, wxEVT_CHECKBOX, OnCheckBoxTransportAircraftLockClick);
}
