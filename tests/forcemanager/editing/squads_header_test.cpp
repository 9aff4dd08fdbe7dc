// The force header on the real window: the TVP and C3 boxes with the figures
// they drive, the faction and doctrine lists, typed factions, and sums that
// cannot wrap.
#include <climits>
#include <string>
#include <vector>

#include "squads_access.h"

namespace {

using namespace squads_test;

class ForceHeader : public SquadsPage {
protected:
    wxTextCtrl* TVP() const { return Box(DRAMIKFrame::ID_TEXTCTRL2); }
    // The player types one character at the caret.
    void Type(wxTextCtrl* box, const wxString& text)
    {
        for (wxUniChar ch : text)
            box->WriteText(wxString(ch));
    }
    std::vector<wxString> Figures() const
    {
        return {Text(DRAMIKFrame::ID_TEXTCTRL3), Text(DRAMIKFrame::ID_TEXTCTRL4), Text(DRAMIKFrame::ID_TEXTCTRL5),
                Text(DRAMIKFrame::ID_TEXTCTRL43)};
    }
    wxComboBox* Faction() const { return Find<wxComboBox>(DRAMIKFrame::ID_COMBOBOX1); }
    std::vector<wxString> FactionEntries() const
    {
        std::vector<wxString> entries;
        for (unsigned i = 0; i < Faction()->GetCount(); ++i)
            entries.push_back(Faction()->GetString(i));
        return entries;
    }
    std::vector<wxString> DoctrineEntries() const { return Entries(DRAMIKFrame::ID_CHOICE1); }
    void PickFaction(const wxString& name)
    {
        Faction()->SetSelection(Faction()->FindString(name, true));
        wxCommandEvent event(wxEVT_COMBOBOX, Faction()->GetId());
        event.SetEventObject(Faction());
        Faction()->GetEventHandler()->ProcessEvent(event);
    }
    // The generator's faction slot as the faction bias shows it: the slot at
    // 100 %, 19 when all eight share, -1 when the seven factions share.
    int FactionSlot() const
    {
        const GeneratorOptions& options = Access::Generator(frame);
        for (int slot = 12; slot <= 19; ++slot)
            if (options.GetPercent(slot) == 100)
                return slot;
        return options.GetPercent(19) == 0 ? -1 : 19;
    }
};

std::vector<wxString> Texts(std::initializer_list<const char*> texts)
{
    return {texts.begin(), texts.end()};
}

// ---------------------------------------------------------------- TVP and C3

TEST_F(ForceHeader, TypingTheTVPKeyByKeySplitsItIntoThePools)
{
    TVP()->Clear();
    EXPECT_EQ(TVP()->GetValue(), "");
    EXPECT_EQ(Figures(), Texts({"0", "0", "0", "0"}));
    Type(TVP(), "2500");
    EXPECT_EQ(Access::Budget(frame).GetTotal(), 2500);
    EXPECT_EQ(Figures(), Texts({"2,500", "250", "250", "0"}));

    Access::DoctrineId(frame) = 8;
    TVP()->SetValue("2500");
    EXPECT_EQ(Figures(), Texts({"2,500", "250", "250", "250"}));
    TVP()->SetValue("9999999");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL43), "1,000,000");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL3), "9,999,999");
    // The force file keeps the TVP: a new one is a change to save.
    EXPECT_TRUE(Access::Dirty(frame));
}

TEST_F(ForceHeader, TypedTextThatCannotBeTakenIsReplacedByTheStoredTotal)
{
    struct Case {
        const char* pasted;
        const char* shown;
        int total;
    };
    const Case cases[] = {
        {"12345678", "1234567", 1234567},
        {"-4000", "4000", 4000},
        {"99999999999", "4000", 4000},  // outside 32 bits: refused, the last total stays
        {"", "", 0},
        {"-", "0", 0},
    };
    for (const Case& c : cases) {
        TVP()->SetValue(c.pasted);
        EXPECT_EQ(TVP()->GetValue(), c.shown) << c.pasted;
        EXPECT_EQ(Access::Budget(frame).GetTotal(), c.total) << c.pasted;
    }

    TVP()->SetValue("3000");
    TVP()->SetInsertionPoint(2);
    Type(TVP(), "x");
    EXPECT_EQ(TVP()->GetValue(), "3000");
    EXPECT_EQ(TVP()->GetInsertionPoint(), 3);  // where the refused key left it
}

TEST_F(ForceHeader, AnOverspentForceShowsNegativeRemainders)
{
    TVP()->SetValue("1000");
    Access::Budget(frame).AddSpent(1150, 0, 0);
    TVP()->SetValue("1000");  // any change of the TVP shows the figures again
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL3), "-150");
    AddSquad(PRIMARY, 1);
    Access::Budget(frame).AddSpent(1100, 0, 0);
    TVP()->SetValue("1000");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL3), "-1,250");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL4), "-1,250");
}

TEST_F(ForceHeader, C3BonusShowsItsTotalPlainUntilTheNextSquad)
{
    wxTextCtrl* bonus = Box(DRAMIKFrame::ID_TEXTCTRL6);
    bonus->SetValue("1500");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL7), "1500");
    AddSquad(PRIMARY, 1);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL7), "1,501");
    bonus->SetValue("123456");
    EXPECT_EQ(bonus->GetValue(), "12345");
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL7), "12346");
    bonus->SetValue("12a");
    EXPECT_EQ(bonus->GetValue(), "12345");
}

// ---------------------------------------------------------------- faction and doctrine lists

TEST_F(ForceHeader, FactionListLeavesOutHiddenAndOpenAndPutsIndependentLast)
{
    EXPECT_EQ(FactionEntries(), Texts({"Unaligned", "Ashen", "Dunmar", "Halvek", "Kelmir", "Ostrel", "Quessa",
                                       "Sornath", "Vintaro", "Aardvark Free"}));
    EXPECT_EQ(Faction()->GetSelection(), 0);
    // Faction 0 lends itself faction 7's doctrines; hidden ones are never offered.
    EXPECT_EQ(DoctrineEntries(), Texts({"Standard F7", "Way F7"}));
    EXPECT_EQ(Access::RuleFactionId(frame), 0);
}

TEST_F(ForceHeader, FactionChangeShowsItsDoctrinesOnTheFirstEntryWithoutAsking)
{
    AddSquad(PRIMARY, 1);
    PickFaction("Dunmar");
    PickFaction("Kelmir");  // no box: wxTEST_DIALOG is not needed on this path
    EXPECT_EQ(DoctrineEntries(), Texts({"Standard F6", "Way F6"}));
    EXPECT_EQ(Find<wxChoice>(DRAMIKFrame::ID_CHOICE1)->GetSelection(), 0);
    EXPECT_FALSE(Access::CustomFaction(frame));
    // Every squad is checked again.
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL9), "ERR: Min Size 4");
}

TEST_F(ForceHeader, FactionSlotsOfTheGeneratorBias)
{
    struct Case {
        const char* faction;
        int slot;
    };
    const Case cases[] = {
        {"Quessa", 12}, {"Vintaro", 13}, {"Ostrel", 14},        {"Dunmar", 15},    {"Halvek", 16},
        {"Sornath", 17}, {"Kelmir", 18}, {"Aardvark Free", 19}, {"Ashen", 19},     {"Unaligned", -1},
    };
    for (const Case& c : cases) {
        PickFaction(c.faction);
        EXPECT_EQ(FactionSlot(), c.slot) << c.faction;
    }
}

TEST_F(ForceHeader, TypedFactionNamesInAnyCaseSelectTheListedFaction)
{
    PickFaction("Dunmar");
    Faction()->SetValue("quessa");  // pasted at once
    EXPECT_FALSE(Access::CustomFaction(frame));
    EXPECT_EQ(Faction()->GetString(static_cast<unsigned>(Faction()->GetSelection())), "Quessa");
    EXPECT_EQ(Access::RuleFactionId(frame), 1);
    EXPECT_EQ(DoctrineEntries(), Texts({"Standard F1", "Way F1"}));
    EXPECT_EQ(FactionSlot(), 12);
}

TEST_F(ForceHeader, SelectingATypedFactionLeavesTheCaretAtTheEndOfTheText)
{
    // Selecting the entry rewrites the box's text; the player types on after it.
    Faction()->SetValue("Nowhere");
    Faction()->SetValue("quessa");
    ASSERT_FALSE(Access::CustomFaction(frame));
    EXPECT_EQ(Faction()->GetValue(), "Quessa");
    EXPECT_EQ(Faction()->GetInsertionPoint(), Faction()->GetLastPosition());
}

TEST_F(ForceHeader, PickingAListedFactionFromTheListEndsATypedFaction)
{
    // An eleventh listed faction, so that one entry besides faction 7 stands
    // beyond the nine entries that typed text is compared with.
    DestroyAllTopLevelWindows();
    std::vector<FactionFixture> factions = SquadTestFactions();
    factions[11].name = factions[11].name2 = "Zulu";
    factions[11].hidden = false;
    base.Write("data/factions.dat", FactionsFileBytes(factions));
    frame = CreateMainWindow<DRAMIKFrame>();
    ASSERT_TRUE(frame && frame->IsStarted());
    const int zulu = Faction()->FindString("Zulu", true);
    ASSERT_GE(zulu, 9);

    Faction()->SetValue("Nowhere");
    ASSERT_TRUE(Access::CustomFaction(frame));
    // Picking from the list changes the box's text, then selects the entry.
    Faction()->SetSelection(zulu);
    wxCommandEvent text(wxEVT_TEXT, Faction()->GetId());
    text.SetEventObject(Faction());
    Faction()->GetEventHandler()->ProcessEvent(text);
    PickFaction("Zulu");
    EXPECT_FALSE(Access::CustomFaction(frame));
    EXPECT_EQ(Access::RuleFactionId(frame), 11);
    EXPECT_EQ(DoctrineEntries(), Texts({"Standard F11", "Way F11"}));
    EXPECT_EQ(FactionSlot(), 19);
}

TEST_F(ForceHeader, ATypedNameOfNoListedFactionIsACustomFactionActingAsSeven)
{
    PickFaction("Dunmar");
    Faction()->SetValue("Nowhere");
    EXPECT_TRUE(Access::CustomFaction(frame));
    EXPECT_EQ(Access::RuleFactionId(frame), 7);
    EXPECT_EQ(DoctrineEntries(), Texts({"Standard F7", "Way F7"}));
    EXPECT_EQ(FactionSlot(), 19);
    // Squad limits read faction 7 (the defaults), not a list entry at -1.
    AddSquad(PRIMARY, 1);
    EXPECT_EQ(Text(DRAMIKFrame::ID_TEXTCTRL9), "ERR: Min Size 4");

    // Typing on, key by key, until the text names a listed faction.
    Faction()->SetValue("Kelmi");
    EXPECT_TRUE(Access::CustomFaction(frame));
    Faction()->SetValue("KELMIR");
    EXPECT_FALSE(Access::CustomFaction(frame));
    EXPECT_EQ(Access::RuleFactionId(frame), 6);
}

// ---------------------------------------------------------------- sums that cannot wrap

TEST_F(ForceHeader, TheLargestModelsNeverWrapASquadOrTheBudget)
{
    TVP()->SetValue("9999999");
    AddSquad(PRIMARY, 1);
    Buy(ModelBuilder().Name("Titan").Type(ZEK).Task(1).TV(INT_MAX));
    models.push_back(models.back());  // a second library model of the same value
    ASSERT_TRUE(Access::PurchaseUnit(frame, &models.back()));
    const Squad* squad = SquadAt(0);
    ASSERT_EQ(squad->GetMemberCount(), 2);
    EXPECT_EQ(squad->GetUnitsTV(), INT_MAX);
    EXPECT_GT(Access::Budget(frame).GetUnitsSpent(), 0);
    EXPECT_FALSE(Access::Budget(frame).CanAfford(0, 0, 0));
    EXPECT_LT(Access::Budget(frame).GetRemaining(), 0);
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID1)->GetCellValue(0, 5).Left(1), "2");

    // Spending more in every pool still leaves the force outside its limits.
    Access::Budget(frame).AddSpent(INT_MAX, INT_MAX, INT_MAX);
    EXPECT_FALSE(Access::Budget(frame).CanAfford(0, 0, 0));
    EXPECT_FALSE(Access::Budget(frame).CanAfford(INT_MIN, INT_MIN, INT_MIN));
}

}  // namespace
