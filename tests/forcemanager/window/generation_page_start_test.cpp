// The Generation page as it is built: every bias row in its place with the
// generator settings' first state, the basic rows with their ranges, the hidden
// TV Bias row, the gauge, and the page's connections in its keyboard order.
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/gauge.h>
#include <wx/slider.h>
#include <wx/stattext.h>

#include "frame_fixture.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"
#include "top_level_windows.h"
#include "ui/main_window_start.h"
#include "window/vosku_frame.h"

namespace {

class GenerationPageStart : public VoskuFrameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        ASSERT_NO_FATAL_FAILURE(StartFrame());
    }

    using VoskuFrameTest::Find;
    template <class T>
    T* Find(const char* prefix, int number) const
    {
        return Find<T>(wxString::Format("%s%d", prefix, number));
    }
};

// The x positions of a column's row controls: label, include box, slider, percent text, lock box.
struct Column {
    int label, include, slider, percent, lock;
};
constexpr Column LEFT = {0, 104, 120, 320, 360};
constexpr Column RIGHT = {400, 504, 520, 720, 760};

// One bias row as a player first sees it. Slots 3, 8, 9, 10, 11 and 19 start
// excluded (and automatic): their include box is clear and their slider,
// percent text and lock box are greyed; every other row is live.
struct BiasRow {
    int slot;
    int label;
    const char* text;
    int y;
    int include;
    bool ticked;
    int slider;
    int value;
    int percent;
    int lock;  // 0: the primary "Specialist" row has none
    Column column;
};
const BiasRow kRows[] = {
        {0, 36, "Attack", 144, 13, true, 5, 50, 58, 41, LEFT},
        {1, 37, "Infantry", 168, 14, true, 6, 35, 59, 42, LEFT},
        {2, 38, "Mech. Infantry", 192, 15, true, 7, 15, 60, 43, LEFT},
        {3, 39, "Specialist", 216, 16, false, 8, 0, 61, 0, LEFT},
        {4, 41, "Fire Support", 264, 17, true, 9, 60, 62, 45, LEFT},
        {5, 42, "Flight", 288, 18, true, 10, 10, 63, 46, LEFT},
        {6, 43, "Mortar", 312, 19, true, 11, 15, 79, 47, LEFT},
        {7, 44, "Recon", 336, 20, true, 12, 15, 80, 48, LEFT},
        {8, 45, "Transport", 360, 21, false, 13, 0, 81, 49, LEFT},
        {9, 54, "Heavy Unit", 408, 22, false, 28, 0, 82, 50, LEFT},
        {10, 85, "Aircraft", 432, 23, false, 29, 0, 83, 51, LEFT},
        {11, 55, "Infantry", 456, 24, false, 31, 0, 102, 52, LEFT},
        {12, 64, "Quessa", 24, 25, true, 14, 14, 86, 53, RIGHT},
        {13, 65, "Vintaro", 48, 26, true, 15, 14, 87, 54, RIGHT},
        {14, 66, "Ostrel", 72, 27, true, 16, 14, 88, 55, RIGHT},
        {15, 67, "Dunmar", 96, 28, true, 17, 14, 89, 56, RIGHT},
        {16, 68, "Halvek", 120, 29, true, 18, 14, 90, 57, RIGHT},
        {17, 69, "Sornath", 144, 30, true, 19, 14, 91, 58, RIGHT},
        {18, 70, "Kelmir", 168, 31, true, 20, 14, 92, 59, RIGHT},
        {19, 107, "Independent", 192, 32, false, 32, 0, 108, 60, RIGHT},
        {20, 71, "ZEK", 240, 33, true, 21, 50, 93, 61, RIGHT},
        {21, 72, "Vehicle", 264, 34, true, 22, 50, 94, 62, RIGHT},
        {22, 73, "Light Infantry", 312, 35, true, 23, 45, 95, 63, RIGHT},
        {23, 74, "Heavy Infantry", 336, 36, true, 24, 35, 96, 64, RIGHT},
        {24, 75, "Powered Infantry", 360, 37, true, 25, 20, 97, 65, RIGHT},
        {25, 76, "ZEK", 408, 38, true, 26, 30, 98, 66, RIGHT},
        {26, 77, "Vehicle", 432, 39, true, 27, 50, 99, 67, RIGHT},
        {27, 78, "Aircraft", 456, 40, true, 30, 20, 100, 68, RIGHT},

};

}  // namespace

TEST_F(GenerationPageStart, EveryBiasRowStartsAsTheGeneratorSettingsStand)
{
    int factionTotal = 0;
    for (const BiasRow& row : kRows) {
        SCOPED_TRACE(row.text);
        SCOPED_TRACE(row.slot);
        auto* label = Find<wxStaticText>("ID_STATICTEXT", row.label);
        auto* include = Find<wxCheckBox>("ID_CHECKBOX", row.include);
        auto* slider = Find<wxSlider>("ID_SLIDER", row.slider);
        auto* percent = Find<wxStaticText>("ID_STATICTEXT", row.percent);
        ASSERT_TRUE(label && include && slider && percent);
        EXPECT_EQ(label->GetLabel(), row.text);
        EXPECT_EQ(include->GetValue(), row.ticked);
        EXPECT_TRUE(include->IsThisEnabled());  // include boxes can always be clicked
        EXPECT_EQ(slider->GetMin(), 0);
        EXPECT_EQ(slider->GetMax(), 100);
        EXPECT_EQ(slider->GetValue(), row.value);
        EXPECT_EQ(slider->IsThisEnabled(), row.ticked);
        EXPECT_EQ(percent->GetLabel(), wxString::Format("%d%%", row.value));
        EXPECT_EQ(percent->IsThisEnabled(), row.ticked);
        if (row.slot >= 12 && row.slot <= 18)
            factionTotal += slider->GetValue();

        // One row, one line: the Primary labels stand further in.
        const int labelX = row.slot <= 3 ? 8 : row.column.label;
        EXPECT_EQ(label->GetPosition(), wxPoint(labelX, row.y));
        EXPECT_EQ(include->GetPosition(), wxPoint(row.column.include, row.y));
        EXPECT_EQ(slider->GetPosition(), wxPoint(row.column.slider, row.y));
        EXPECT_EQ(slider->GetSize(), wxSize(200, 24));
        EXPECT_EQ(percent->GetPosition(), wxPoint(row.column.percent, row.y));
        EXPECT_TRUE(label->HasFlag(wxALIGN_RIGHT));

        if (row.lock == 0)
            continue;
        auto* lock = Find<wxCheckBox>("ID_CHECKBOX", row.lock);
        ASSERT_NE(lock, nullptr);
        EXPECT_FALSE(lock->GetValue());
        EXPECT_EQ(lock->IsThisEnabled(), row.ticked);
        EXPECT_EQ(lock->GetPosition(), wxPoint(row.column.lock, row.y));
    }
    // Seven shares of 100/7 shown as whole percents.
    EXPECT_EQ(factionTotal, 98);
    // Slot 3 has no lock box: the lock boxes' identifiers skip 44.
    EXPECT_EQ(wxWindow::FindWindowByName("ID_CHECKBOX44", frame), nullptr);
}

TEST_F(GenerationPageStart, BasicRowsAndTheHiddenTVBiasRow)
{
    struct BasicRow {
        int label;
        const char* text;
        int slider;
        int min, max, value;
        int valueText;
        const char* shown;
        int y;
        bool visible;
    };
    const BasicRow rows[] = {
        {30, "TVP Reserve", 1, 0, 90, 10, 46, "10%", 24, true},
        {31, "Primary / Secondary", 2, 50, 100, 50, 53, "50% / 50%", 48, true},
        {33, "DT Bias", 4, 1, 10, 5, 57, "5", 72, true},
        {32, "TV Bias", 3, 1, 10, 5, 56, "5", 96, false},
    };
    for (const BasicRow& row : rows) {
        SCOPED_TRACE(row.text);
        auto* label = Find<wxStaticText>("ID_STATICTEXT", row.label);
        auto* slider = Find<wxSlider>("ID_SLIDER", row.slider);
        auto* value = Find<wxStaticText>("ID_STATICTEXT", row.valueText);
        ASSERT_TRUE(label && slider && value);
        EXPECT_EQ(label->GetLabel(), row.text);
        EXPECT_EQ(slider->GetMin(), row.min);
        EXPECT_EQ(slider->GetMax(), row.max);
        EXPECT_EQ(slider->GetValue(), row.value);
        EXPECT_EQ(value->GetLabel(), row.shown);
        EXPECT_EQ(slider->GetPosition(), wxPoint(120, row.y));
        EXPECT_EQ(value->GetPosition(), wxPoint(320, row.y));
        // The TV Bias row exists for the reset to write, but is never shown or reached.
        for (wxWindow* control : {static_cast<wxWindow*>(label), static_cast<wxWindow*>(slider),
                                  static_cast<wxWindow*>(value)}) {
            EXPECT_EQ(control->IsShown(), row.visible);
            EXPECT_EQ(control->IsThisEnabled(), row.visible);
        }
    }
    auto* gauge = Find<wxGauge>("ID_GAUGE1");
    ASSERT_NE(gauge, nullptr);
    EXPECT_EQ(gauge->GetRange(), 100);
    EXPECT_EQ(gauge->GetValue(), 0);
    EXPECT_EQ(Find<wxButton>("ID_BUTTON9")->GetLabel(), "Generate Force");
    EXPECT_EQ(Find<wxButton>("ID_BUTTON7")->GetLabel(), "Default Settings");
}

TEST_F(GenerationPageStart, ControlsAreConnectedOnceEachInKeyboardOrder)
{
    // The page's sliders, check boxes and buttons in creation (keyboard) order...
    wxWindow* page = Find<wxWindow>("ID_PANEL7");
    ASSERT_NE(page, nullptr);
    std::vector<int> keyboardOrder;
    for (wxWindow* child : page->GetChildren()) {
        if (dynamic_cast<wxSlider*>(child) || dynamic_cast<wxCheckBox*>(child) || dynamic_cast<wxButton*>(child))
            keyboardOrder.push_back(child->GetId());
    }
    EXPECT_EQ(keyboardOrder.size(), 89u);
    // ...are the order of the page's connections, each with its control's event type.
    std::vector<int> connected;
    for (const DRAMIKFrame::EventConnection& connection : frame->GetConnections()) {
        wxWindow* control = frame->FindWindow(connection.id);
        if (!control || control->GetParent() != page)
            continue;
        connected.push_back(connection.id);
        SCOPED_TRACE(control->GetName().ToStdString());
        if (dynamic_cast<wxSlider*>(control))
            EXPECT_EQ(connection.type, wxEVT_SLIDER);
        else if (dynamic_cast<wxCheckBox*>(control))
            EXPECT_EQ(connection.type, wxEVT_CHECKBOX);
        else
            EXPECT_EQ(connection.type, wxEVT_BUTTON);
    }
    EXPECT_EQ(connected, keyboardOrder);
}
