// Gathering the boxes of a run of routines into one list.
#include <vector>

#include <gtest/gtest.h>
#include <wx/msgdlg.h>

#include "ui/message_box.h"

TEST(GatheredMessages, KeepsEachTextOnceInOrderUpToItsCapacityAndThenRestoresTheHandler)
{
    std::vector<wxString> shown;
    ScopedMessageBoxHandler outer([&shown](const wxString& message, const wxString&, long) {
        shown.push_back(message);
        return wxOK;
    });
    {
        GatheredMessages gathered(3);
        EXPECT_EQ(gathered.Joined(), "");
        for (const char* text : {"TVP limit reached.", "Attack Squad limit reached.", "TVP limit reached.",
                                 "Cannot Purchase Jets\nMax number would be exceeded."})
            EXPECT_EQ(ShowMessageBox(text, "VOSKU Alert!", wxOK | wxICON_EXCLAMATION), wxOK);
        EXPECT_TRUE(shown.empty()) << "gathered boxes are not shown";
        const wxString three =
            "TVP limit reached.\nAttack Squad limit reached.\nCannot Purchase Jets\nMax number would be exceeded.";
        EXPECT_EQ(gathered.Joined(), three);

        // Full: a text already listed is no more, a new one is left out and said to be.
        ShowMessageBox("Attack Squad limit reached.", "VOSKU Alert!", wxOK);
        EXPECT_EQ(gathered.Joined(), three);
        ShowMessageBox("Recon Squad limit reached.", "VOSKU Alert!", wxOK);
        ShowMessageBox("Transport Squad limit reached.", "VOSKU Alert!", wxOK);
        EXPECT_EQ(gathered.Joined(), three + "\n...");
    }
    ShowMessageBox("after", "VOSKU Alert!", wxOK);
    EXPECT_EQ(shown, std::vector<wxString>{"after"});
}
