/*
 * Starts the main frame under varied settings and marker files to check when official mode turns
 * on and what it changes. In official mode the notebook gains an Official page before Kyt, and the
 * batch export menu item is enabled. A second test drives the SKU text box on the official page
 * while that page is hidden, to show its events still update the other controls.
 */
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>

#include "dramik_frame_fixture.h"

namespace {

// Three sentences with two blanks between them, as the pass phrase is meant to be.
const char PHRASE[] = "Keep the ledger honest.  Stamp only what you checked.  Every card tells the truth on the table.";

// Collects the tab labels in page order so the whole notebook can be compared as one list.
std::vector<wxString> PageLabels(wxNotebook* notebook)
{
    std::vector<wxString> labels;
    for (size_t i = 0; i < notebook->GetPageCount(); ++i)
        labels.push_back(notebook->GetPageText(i));
    return labels;
}

}  // namespace

TEST_F(DramikFrameTest, OfficialModeNeedsTheConfiguredPhraseOnTheMarkersFirstLine)
{
    const std::string phrase = PHRASE;
    // The settings file uses key=value lines; this one configures the phrase.
    const std::string setting = "official_phrase=" + phrase + "\n";
    struct Case {
        const char* what;
        const char* settings;  // null: no settings file
        const char* marker;    // null: no marker file
        bool official;
    };
    const std::string trailingBlank = phrase + " \n";
    // The whole phrase in upper case, so only letter case differs from the configured phrase.
    const std::string otherCase = wxString(phrase).Upper().ToStdString() + "\n";
    const std::string twoLines = phrase + "\r\nsecond line\r\n";
    // A comment, a blank line and another key are passed over, and of two official_phrase lines
    // the first wins, since the marker holds only the first value.
    const std::string withComments = "# official mode\n\nother_key=1\n" + setting + "official_phrase=later\n";
    const std::string exact = phrase;
    const Case cases[] = {
        {"nothing configured, no marker", nullptr, nullptr, false},
        {"phrase configured, no marker", setting.c_str(), nullptr, false},
        {"marker without a configured phrase", nullptr, exact.c_str(), false},
        {"empty phrase and empty marker", "official_phrase=\n", "", false},
        {"trailing blank on the marker line", setting.c_str(), trailingBlank.c_str(), false},
        {"marker in other case", setting.c_str(), otherCase.c_str(), false},
        {"exact phrase without line end", setting.c_str(), exact.c_str(), true},
        {"exact phrase on the first of two lines", setting.c_str(), twoLines.c_str(), true},
        {"first setting line counts among comments", withComments.c_str(), exact.c_str(), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both files are removed before each case so files from the previous case cannot affect
        // it.
        base.Remove("data/dramik.cfg");
        base.Remove("ZEK_KT_FAQ_2.txt");
        if (c.settings)
            base.Write("data/dramik.cfg", c.settings);
        if (c.marker)
            base.Write("ZEK_KT_FAQ_2.txt", c.marker);
        // Startup opens no dialog in any case, whether the match succeeds or fails.
        EXPECT_NO_DIALOG(Start());
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->IsOfficialMode(), c.official);
        auto* notebook = Find<wxNotebook>("ID_NOTEBOOK1");
        ASSERT_NE(notebook, nullptr);
        const std::vector<wxString> expected =
            c.official ? std::vector<wxString>{"Weapons", "SA", "Loadout", "Auto SA", "Official", "Kyt"}
                       : std::vector<wxString>{"Weapons", "SA", "Loadout", "Auto SA", "Kyt"};
        EXPECT_EQ(PageLabels(notebook), expected);
        // The first page stays selected whether or not the Official page is added.
        EXPECT_EQ(notebook->GetSelection(), 0);
        wxMenuItem* batchExport = frame->GetMenuBar()->FindItem(DRAMIKFrame::ID_MENUITEM_BATCH_EXPORT);
        ASSERT_NE(batchExport, nullptr);
        EXPECT_EQ(batchExport->IsEnabled(), c.official);
        // Each case starts a new frame, so the previous one is destroyed and the pointer cleared
        // before the next Start.
        DestroyAllTopLevelWindows();
        frame = nullptr;
    }
}

TEST_F(DramikFrameTest, HiddenOfficialPageKeepsWorkingControls)
{
    ASSERT_NE(Start(), nullptr);
    ASSERT_FALSE(frame->IsOfficialMode());
    auto* sku = Find<wxTextCtrl>("ID_TEXTCTRL10");
    auto* copy = Find<wxTextCtrl>("ID_TEXTCTRL9");
    wxWindow* buyMini = Find("ID_BUTTON1");
    ASSERT_NE(sku, nullptr);
    ASSERT_NE(copy, nullptr);
    ASSERT_NE(buyMini, nullptr);

    // Setting the SKU raises its text event, as a loaded file does.
    sku->SetValue("ZK-1042");
    // The copy box mirrors the SKU through the text event.
    EXPECT_EQ(copy->GetValue(), "ZK-1042");
    EXPECT_TRUE(buyMini->IsShown());
    sku->SetValue("");
    EXPECT_EQ(copy->GetValue(), "");
    // The buy button shows only while the SKU is non-empty; a single character is enough to show
    // it again.
    EXPECT_FALSE(buyMini->IsShown());
    sku->SetValue("Z");
    EXPECT_TRUE(buyMini->IsShown());
}
