// The Generation page as a player uses it: bias rows rebalancing and showing the
// generator options after every click and slider move, the rules between the
// groups, the primary "Specialist" row and "Default Settings".
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "frame_fixture.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "window/vosku_frame.h"

namespace {

// A Generation table of ones: version 2, then 100 little-endian int32 cells.
std::string GenerationOfOnes()
{
    std::string bytes;
    auto put = [&bytes](std::int32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
    };
    put(2);
    for (int i = 0; i < 100; ++i)
        put(1);
    return bytes;
}

// The include box, slider, percent text and lock box of each bias slot.
struct RowIds {
    int include, slider, percent, lock;
};
const RowIds kRows[28] = {
    {13, 5, 58, 41},  {14, 6, 59, 42},  {15, 7, 60, 43},  {16, 8, 61, 0},    {17, 9, 62, 45},
    {18, 10, 63, 46}, {19, 11, 79, 47}, {20, 12, 80, 48}, {21, 13, 81, 49},  {22, 28, 82, 50},
    {23, 29, 83, 51}, {24, 31, 102, 52}, {25, 14, 86, 53}, {26, 15, 87, 54}, {27, 16, 88, 55},
    {28, 17, 89, 56}, {29, 18, 90, 57}, {30, 19, 91, 58}, {31, 20, 92, 59},  {32, 32, 108, 60},
    {33, 21, 93, 61}, {34, 22, 94, 62}, {35, 23, 95, 63}, {36, 24, 96, 64},  {37, 25, 97, 65},
    {38, 26, 98, 66}, {39, 27, 99, 67}, {40, 30, 100, 68},
};

class GenerationPage : public VoskuFrameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        base.Write("data/Generation.dat", GenerationOfOnes());
        ASSERT_NO_FATAL_FAILURE(StartFrame());
    }

    wxCheckBox* Include(int slot) const { return Find<wxCheckBox>(wxString::Format("ID_CHECKBOX%d", kRows[slot].include)); }
    wxCheckBox* Lock(int slot) const { return Find<wxCheckBox>(wxString::Format("ID_CHECKBOX%d", kRows[slot].lock)); }
    wxSlider* Slider(int slot) const { return Find<wxSlider>(wxString::Format("ID_SLIDER%d", kRows[slot].slider)); }
    wxStaticText* Percent(int slot) const
    {
        return Find<wxStaticText>(wxString::Format("ID_STATICTEXT%d", kRows[slot].percent));
    }
    wxString Text(const char* name) const { return Find<wxStaticText>(name)->GetLabel(); }

    // What a player's click or drag sends: the control's new value, then its event.
    void Click(wxCheckBox* box, bool ticked)
    {
        box->SetValue(ticked);
        wxCommandEvent event(wxEVT_CHECKBOX, box->GetId());
        event.SetEventObject(box);
        event.SetInt(ticked ? 1 : 0);
        box->GetEventHandler()->ProcessEvent(event);
    }
    void Move(wxSlider* slider, int value)
    {
        slider->SetValue(value);
        wxCommandEvent event(wxEVT_SLIDER, slider->GetId());
        event.SetEventObject(slider);
        event.SetInt(value);
        slider->GetEventHandler()->ProcessEvent(event);
    }
    // A drag passes every value on its way, one event each.
    void Drag(wxSlider* slider, int to)
    {
        int at = slider->GetValue();
        while (at != to) {
            at += at < to ? 1 : -1;
            Move(slider, at);
        }
    }
    std::vector<wxString> PercentTexts(std::initializer_list<int> slots) const
    {
        std::vector<wxString> texts;
        for (int s : slots)
            texts.push_back(Percent(s)->GetLabel());
        return texts;
    }
};

TEST_F(GenerationPage, DraggingAttackRebalancesThePrimaryRows)
{
    Drag(Slider(0), 70);
    EXPECT_EQ(Slider(1)->GetValue(), 25);
    EXPECT_EQ(Slider(2)->GetValue(), 5);
    EXPECT_EQ(PercentTexts({0, 1, 2}), (std::vector<wxString>{"70%", "25%", "5%"}));
    EXPECT_EQ(frame->GetGeneratorOptions().GetPercent(0), 70);
    // The other groups are left alone.
    EXPECT_EQ(Slider(4)->GetValue(), 60);
}

TEST_F(GenerationPage, LockingDisablesTheSliderAndCutsLaterMoves)
{
    Move(Slider(2), 16);
    Click(Lock(1), true);
    EXPECT_FALSE(Slider(1)->IsEnabled());
    EXPECT_TRUE(Slider(0)->IsEnabled());
    Move(Slider(0), 80);
    EXPECT_EQ(Slider(0)->GetValue(), 66);  // shown cut back
    EXPECT_EQ(PercentTexts({0, 1, 2}), (std::vector<wxString>{"66%", "34%", "0%"}));
    // With one unlocked row left every slider of the group is fixed.
    Click(Lock(0), true);
    for (int s = 0; s <= 2; ++s)
        EXPECT_FALSE(Slider(s)->IsEnabled()) << s;
}

TEST_F(GenerationPage, TransportStaysUntickedWithoutATransportKind)
{
    for (int s : {25, 26, 27})
        Click(Include(s), false);
    EXPECT_FALSE(Include(8)->GetValue());
    Click(Include(8), true);
    EXPECT_FALSE(Include(8)->GetValue());
    EXPECT_FALSE(frame->GetGeneratorOptions().IsIncluded(8));
    // Mech. Infantry and Mortar went with the last transport kind.
    EXPECT_FALSE(Include(2)->GetValue());
    EXPECT_FALSE(Include(6)->GetValue());
    // A transport kind back in makes it possible again.
    Click(Include(26), true);
    Click(Include(8), true);
    EXPECT_TRUE(Include(8)->GetValue());
}

TEST_F(GenerationPage, LastInfantryKindOutTakesItsRowsAlong)
{
    Click(Include(11), true);  // specialist Infantry in first, so that its loss shows
    ASSERT_TRUE(Include(11)->GetValue());
    Move(Slider(6), 30);
    for (int s : {22, 23, 24})
        Click(Include(s), false);
    for (int s : {1, 2, 6, 11}) {
        EXPECT_FALSE(Include(s)->GetValue()) << s;
        EXPECT_TRUE(Include(s)->IsEnabled()) << s;
        EXPECT_EQ(Slider(s)->GetValue(), 0) << s;
        EXPECT_FALSE(Slider(s)->IsEnabled()) << s;
        EXPECT_FALSE(Percent(s)->IsEnabled()) << s;
        EXPECT_EQ(Percent(s)->GetLabel(), "0%") << s;
        EXPECT_FALSE(Lock(s)->IsEnabled()) << s;
    }
    // Attack is the primary row left, at 100 and fixed.
    EXPECT_EQ(Slider(0)->GetValue(), 100);
    EXPECT_FALSE(Slider(0)->IsEnabled());
    EXPECT_EQ(Slider(10)->GetValue(), 0);
}

TEST_F(GenerationPage, PrimarySpecialistNeedsASpecialistKind)
{
    wxCheckBox* specialist = Include(3);
    Click(specialist, true);
    EXPECT_FALSE(specialist->GetValue());
    EXPECT_EQ(Slider(3)->GetValue(), 0);
    EXPECT_FALSE(Slider(3)->IsEnabled());
    EXPECT_FALSE(Percent(3)->IsEnabled());

    Click(Include(10), true);
    Click(specialist, true);
    EXPECT_TRUE(specialist->GetValue());
    EXPECT_TRUE(Slider(3)->IsEnabled());
    EXPECT_TRUE(Percent(3)->IsEnabled());
    Move(Slider(3), 40);
    EXPECT_EQ(Percent(3)->GetLabel(), "40%");
    // The row never reaches the options, and the primary group keeps its shares.
    EXPECT_EQ(frame->GetGeneratorOptions().GetPercent(3), 0);
    EXPECT_EQ(Slider(0)->GetValue(), 50);

    // Losing the last specialist kind later leaves the row as it is.
    Click(Include(10), false);
    EXPECT_TRUE(specialist->GetValue());
    EXPECT_EQ(Slider(3)->GetValue(), 40);

    Click(specialist, false);
    EXPECT_EQ(Slider(3)->GetValue(), 0);
    EXPECT_FALSE(Slider(3)->IsEnabled());
}

TEST_F(GenerationPage, BasicSliderTexts)
{
    Move(Find<wxSlider>("ID_SLIDER1"), 35);
    EXPECT_EQ(Text("ID_STATICTEXT46"), "35%");
    Move(Find<wxSlider>("ID_SLIDER2"), 80);
    EXPECT_EQ(Text("ID_STATICTEXT53"), "80% / 20%");
    Move(Find<wxSlider>("ID_SLIDER4"), 9);
    EXPECT_EQ(Text("ID_STATICTEXT57"), "9");
    Move(Find<wxSlider>("ID_SLIDER3"), 2);
    EXPECT_EQ(Text("ID_STATICTEXT56"), "2");
}

TEST_F(GenerationPage, TheLastFactionBoxClicksBack)
{
    for (int s = 12; s <= 17; ++s)
        Click(Include(s), false);
    EXPECT_EQ(Slider(18)->GetValue(), 100);
    EXPECT_FALSE(Slider(18)->IsEnabled());
    Click(Include(18), false);
    EXPECT_TRUE(Include(18)->GetValue());
    EXPECT_EQ(Percent(18)->GetLabel(), "100%");
}

TEST_F(GenerationPage, DefaultSettingsRestoresAllButSpecialistAndPutsTheFactionBiasBack)
{
    Move(Find<wxSlider>("ID_SLIDER1"), 40);
    Move(Find<wxSlider>("ID_SLIDER2"), 70);
    Move(Find<wxSlider>("ID_SLIDER4"), 8);
    Drag(Slider(0), 80);
    Click(Lock(4), true);
    Click(Include(20), false);
    Click(Include(10), true);
    Click(Include(3), true);
    Move(Slider(3), 30);
    Click(Include(12), false);
    Move(Slider(13), 40);
    std::vector<int> factions;
    for (int s = 12; s <= 19; ++s)
        factions.push_back(Slider(s)->GetValue());

    wxButton* defaults = Find<wxButton>("ID_BUTTON7");
    wxCommandEvent press(wxEVT_BUTTON, defaults->GetId());
    press.SetEventObject(defaults);
    defaults->GetEventHandler()->ProcessEvent(press);

    EXPECT_EQ(Text("ID_STATICTEXT46"), "10%");
    EXPECT_EQ(Text("ID_STATICTEXT53"), "50% / 50%");
    EXPECT_EQ(Text("ID_STATICTEXT56"), "5");
    EXPECT_EQ(Text("ID_STATICTEXT57"), "5");
    EXPECT_EQ(Find<wxSlider>("ID_SLIDER1")->GetValue(), 10);
    EXPECT_EQ(Find<wxSlider>("ID_SLIDER2")->GetValue(), 50);
    EXPECT_EQ(Find<wxSlider>("ID_SLIDER4")->GetValue(), 5);
    const int defaultsOf[] = {50, 35, 15, -1, 60, 10, 15, 15, 0, 0, 0, 0};
    for (int s = 0; s <= 11; ++s) {
        if (s == 3)
            continue;
        EXPECT_EQ(Slider(s)->GetValue(), defaultsOf[s]) << s;
        EXPECT_EQ(Percent(s)->GetLabel(), wxString::Format("%d%%", defaultsOf[s])) << s;
    }
    EXPECT_FALSE(Lock(4)->GetValue());
    EXPECT_TRUE(Slider(4)->IsEnabled());
    EXPECT_TRUE(Include(20)->GetValue());
    EXPECT_EQ(Slider(20)->GetValue(), 50);
    EXPECT_FALSE(Include(10)->GetValue());
    // The primary "Specialist" row stays as it was.
    EXPECT_TRUE(Include(3)->GetValue());
    EXPECT_EQ(Slider(3)->GetValue(), 30);
    EXPECT_TRUE(Slider(3)->IsEnabled());
    // The doctrine change puts the faction bias back over the moved rows: the first
    // faction entry (faction 0, on its first doctrine) shares it among the seven factions.
    ASSERT_NE(factions[1], 14);
    for (int s = 12; s <= 18; ++s)
        EXPECT_EQ(Slider(s)->GetValue(), 14) << s;
    EXPECT_EQ(Slider(19)->GetValue(), 0);
    EXPECT_TRUE(Include(12)->GetValue());

}

}  // namespace
