// The number dialogs of the Support and Bunkers pages, answered with real keys
// typed into the real dialog: only a whole number the player typed changes a
// number, one beyond the limit as that limit; an empty field, letters, a
// fraction and Escape leave the purchases, the spaces and the budget as they were.
#include <functional>
#include <string>
#include <vector>

#include <wx/app.h>

#include "real_input.h"
#include "support_bunkers_access.h"

namespace {

SupportFileRecord Item(const wxString& name, int tv)
{
    SupportFileRecord r;
    r.name = name;
    r.range = "24";
    r.rav = "1";
    r.tpr = "1";
    r.tv = tv;
    r.flagWord = SupportFlagWord(true, false, false, false, false);
    return r;
}

// Catalogue ids in file order.
constexpr int MORTAR = 0;
constexpr int SMOKE = 1;

// Keys that must change nothing: answers that are no whole number, and
// Escape. The field's text is selected first, so that what follows replaces it.
struct NoNumber {
    const char* what;
    std::vector<std::string> keys;
};
const NoNumber NO_NUMBERS[] = {
    {"abc", {"ctrl+a", "a", "b", "c", "Return"}},
    {"7x", {"ctrl+a", "7", "x", "Return"}},
    {"empty", {"ctrl+a", "BackSpace", "Return"}},
    {"1.5, then the OK button", {"ctrl+a", "1", "period", "5", "alt+o"}},
    {"a number, then Escape", {"ctrl+a", "4", "Escape"}},
};
const std::vector<std::string> OVER_THE_MAXIMUM{"ctrl+a", "9", "9", "9", "9", "9", "9", "Return"};

class TypedNumbers : public SupportBunkersPage {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(HaveXdotool()) << "xdotool is needed (scripts/install-deps installs it)";
        ASSERT_NO_FATAL_FAILURE(StartWith({}, {Item("Mortar", 400), Item("Smoke", 100)}));
        // 3 Smoke bought and a bunker of 5 spaces, answered through the seam.
        ScopedEntryDialogs dialogs;
        dialogs.AnswerNumber(3);
        GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, AvailableRow("Smoke"));
        Command(DRAMIKFrame::ID_BUTTON4, wxEVT_BUTTON);
        dialogs.AnswerNumber(5);
        AskSpaces();
        ASSERT_EQ(dialogs.NumberRequests().size(), 2u);
        ASSERT_EQ(Access::Support(frame).GetPurchasedQuantity(SMOKE), 3);
        ASSERT_EQ(Access::Bunkers(frame).GetSpaces(0), 5);
        Access::Dirty(frame) = false;
    }

    int AvailableRow(const wxString& name)
    {
        const std::vector<wxString> names = Column(DRAMIKFrame::ID_GRID8, 0);
        for (std::size_t r = 0; r < names.size(); ++r)
            if (names[r] == name)
                return static_cast<int>(r);
        ADD_FAILURE() << "no row " << name;
        return 0;
    }

    // A click on the spaces line; its dialog opens, and is answered, once the
    // events of the click have run.
    void AskSpaces()
    {
        Command(DRAMIKFrame::ID_LISTBOX8, wxEVT_LISTBOX);
        wxTheApp->ProcessPendingEvents();
    }

    // One number dialog: how it is opened, the number it sets, its upper
    // limit here and what one unit of that number costs.
    struct NumberDialog {
        const char* prompt;
        const char* caption;
        std::function<void()> open;
        std::function<int()> number;
        int max;
        int tv;
    };
    std::vector<NumberDialog> Dialogs()
    {
        SupportManager& support = Access::Support(frame);
        return {
            {"Add:", "VOSKU Support Transaction",
             [this] { GridEvent(DRAMIKFrame::ID_GRID8, wxEVT_GRID_CELL_LEFT_DCLICK, AvailableRow("Mortar")); },
             [&support] { return support.GetPurchasedQuantity(MORTAR); }, 7500, 400},
            {"Number of items:", "VOSKU Support Transaction",
             [this] { GridEvent(DRAMIKFrame::ID_GRID7, wxEVT_GRID_CELL_LEFT_DCLICK, 0); },
             [&support] { return support.GetPurchasedQuantity(SMOKE); }, 9999, 100},
            {"Number of spaces:", "VOSKU Bunker Spaces", [this] { AskSpaces(); },
             [this] { return Access::Bunkers(frame).GetSpaces(0); }, 999, 25},
        };
    }
};

}  // namespace

TEST_F(TypedNumbers, OnlyAWholeNumberChangesANumberAndOneOverTheMaximumIsTheMaximum)
{
    for (const NumberDialog& dialog : Dialogs()) {
        SCOPED_TRACE(dialog.prompt);
        const int number = dialog.number();
        const int purchases = Access::Support(frame).GetPurchaseCount();
        const int spent = SupportSpent();
        for (const NoNumber& typed : NO_NUMBERS) {
            SCOPED_TRACE(typed.what);
            EXPECT_TRUE(PressKeysInModal(dialog.caption, typed.keys, dialog.open));
            EXPECT_EQ(dialog.number(), number);
            EXPECT_EQ(Access::Support(frame).GetPurchaseCount(), purchases);
            EXPECT_EQ(SupportSpent(), spent);
            EXPECT_FALSE(Access::Dirty(frame));
        }
        EXPECT_TRUE(PressKeysInModal(dialog.caption, OVER_THE_MAXIMUM, dialog.open));
        EXPECT_EQ(dialog.number(), dialog.max);
        EXPECT_EQ(SupportSpent(), spent + dialog.tv * (dialog.max - number));
        EXPECT_TRUE(Access::Dirty(frame));
        Access::Dirty(frame) = false;
    }
    // The grids show what the force holds.
    EXPECT_EQ(Column(DRAMIKFrame::ID_GRID7, 1), (std::vector<wxString>{"9,999", "7,500"}));
    EXPECT_EQ(Grid(DRAMIKFrame::ID_GRID9)->GetCellValue(0, 1), "999");
}

TEST_F(TypedNumbers, ArrowKeysStepTheShownNumberWithinTheLimits)
{
    struct Case {
        const char* what;
        std::vector<std::string> keys;
        int spaces;
    };
    const Case cases[] = {
        {"5 up, up, down", {"Up", "Up", "Down", "Return"}, 6},
        {"letters step from the 6 the dialog opened with", {"ctrl+a", "a", "Up", "Return"}, 7},
        {"9999 up", {"ctrl+a", "9", "9", "9", "9", "Up", "Return"}, 999},
        {"0 down", {"ctrl+a", "0", "Down", "Return"}, 1},
    };
    const int spent = SupportSpent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_TRUE(PressKeysInModal("VOSKU Bunker Spaces", c.keys, [this] { AskSpaces(); }));
        EXPECT_EQ(Access::Bunkers(frame).GetSpaces(0), c.spaces);
    }
    // From 5 spaces to 1.
    EXPECT_EQ(SupportSpent(), spent - 4 * 25);
}
