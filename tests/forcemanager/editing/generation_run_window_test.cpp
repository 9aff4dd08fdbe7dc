// "Generate Force" on the window: a seeded run on the sample base builds the
// same force and writes the same log every time, within the TVP; the log is
// written in CR LF; typed factions and "Cannot Generate Force!" behave.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/combobox.h>
#include <wx/slider.h>

#include "generator/random_draws.h"
#include "io/data_stream.h"
#include "squads_access.h"
#include "ui/message_box.h"

namespace {

using namespace squads_test;

class GenerationRunWindow : public VoskuFrameTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(WriteSampleBase());
        ASSERT_NO_FATAL_FAILURE(StartFrame());
        ASSERT_TRUE(frame->IsStarted());
    }

    // Presses "Generate Force" with the engine at a known state; answers the
    // boxes and keeps their texts.
    void Generate(std::uint32_t seed)
    {
        boxes.clear();
        ScopedMessageBoxHandler record([this](const wxString& message, const wxString& caption, long) {
            boxes.push_back(caption + ": " + message);
            return wxOK;
        });
        SetRandomEngineState(seed);
        auto* button = dynamic_cast<wxButton*>(wxWindow::FindWindowByName("ID_BUTTON9", frame));
        ASSERT_NE(button, nullptr);
        wxCommandEvent event(wxEVT_BUTTON, button->GetId());
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    }
    std::string LogBytes() const
    {
        std::string bytes;
        ReadWholeFile(base.Path() + "/data/logs/VOSKU_GEN_log.txt", bytes);
        return bytes;
    }
    // The log without its time line.
    std::string LogWithoutTime() const
    {
        std::string bytes = LogBytes();
        const std::size_t first = bytes.find("\r\n");
        const std::size_t second = bytes.find("\r\n", first + 2);
        if (first == std::string::npos || second == std::string::npos)
            return bytes;
        return bytes.substr(0, first + 2) + bytes.substr(second + 2);
    }
    wxSlider* Slider(int id) const
    {
        return dynamic_cast<wxSlider*>(wxWindow::FindWindowByName(wxString::Format("ID_SLIDER%d", id), frame));
    }

    std::vector<wxString> boxes;
};

// The log of the seeded run on the sample base with the page's defaults.
const char* const kGoldenLog =
#include "generation_golden_log.inc"
    ;

TEST_F(GenerationRunWindow, SeededRunGivesTheSameForceAndLogEveryTime)
{
    Generate(4242);
    const std::string first = LogWithoutTime();
    const int squads = Access::Roster(frame).GetSquadCount();
    std::vector<wxString> names;
    for (int i = 0; i < squads; ++i)
        for (int j = 0; j < Access::Roster(frame).GetMemberCount(i); ++j)
            names.push_back(Access::Roster(frame).GetMemberName(i, j));
    ASSERT_EQ(boxes, std::vector<wxString>({"VOSKU Info: Generation Complete."}));
    EXPECT_GT(squads, 0);
    EXPECT_TRUE(Access::Dirty(frame));
    EXPECT_LE(Access::Budget(frame).GetUnitsSpent(), Access::Budget(frame).GetTotal());
    EXPECT_EQ(first, kGoldenLog);

    Access::Dirty(frame) = false;
    Generate(4242);
    EXPECT_EQ(LogWithoutTime(), first);
    std::vector<wxString> again;
    for (int i = 0; i < Access::Roster(frame).GetSquadCount(); ++i)
        for (int j = 0; j < Access::Roster(frame).GetMemberCount(i); ++j)
            again.push_back(Access::Roster(frame).GetMemberName(i, j));
    EXPECT_EQ(again, names);
}

TEST_F(GenerationRunWindow, LogBeginsWithItsHeaderInCrLf)
{
    Generate(99);
    const std::string log = LogBytes();
    EXPECT_EQ(log.rfind("VOSKU 1.3.34 Generation Log File\r\n", 0), 0u);
    EXPECT_NE(log.find("\r\n10% 50% 5% \r\n50% 35% 15% 0% \r\n60% 10% 15% 15% 0% \r\n0% 0% 0% \r\n"),
              std::string::npos);
}

TEST_F(GenerationRunWindow, TypedFactionActsAsFactionSevenAndTheRunEnds)
{
    auto* faction = dynamic_cast<wxComboBox*>(wxWindow::FindWindowByName("ID_COMBOBOX1", frame));
    ASSERT_NE(faction, nullptr);
    faction->SetValue("My Own Band");
    EXPECT_TRUE(Access::CustomFaction(frame));
    // The typed faction is a change to the force: the run asks before it empties it.
    wxTEST_DIALOG(Generate(7), ExpectMessageBox("Unsaved changes will be lost!  Continue anyway?", "Please confirm",
                                                wxICON_QUESTION, wxID_YES));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(LogBytes().find("My Own Band : "), std::string::npos);
}

TEST_F(GenerationRunWindow, NoPrimaryWeightCannotGenerateAndWritesNoLog)
{
    for (int id : {5, 6, 7, 8})
        Slider(id)->SetValue(0);
    Generate(7);
    EXPECT_EQ(boxes, std::vector<wxString>({"VOSKU Error!: Cannot Generate Force!"}));
    EXPECT_EQ(LogBytes(), "");
    EXPECT_TRUE(Access::Roster(frame).IsEmpty());
}

TEST_F(GenerationRunWindow, HighReserveBuildsNothingAndSaysSo)
{
    // Only squads dearer than the 300 that a reserve of 90 leaves of 3000.
    for (int id : {6, 7})
        Slider(id)->SetValue(0);
    Slider(1)->SetValue(90);
    Generate(7);
    EXPECT_EQ(boxes, std::vector<wxString>({"VOSKU Alert!: Generation Complete.\nNo Forces Generated."}));
    EXPECT_NE(LogBytes().find("Min Cost: "), std::string::npos);
    // The force the run emptied is no longer the one saved.
    EXPECT_TRUE(Access::Dirty(frame));
}

}  // namespace
