// Export and print of the force document, without the main window.
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/filefn.h>

#include "document/force_export.h"
#include "document_fixture.h"
#include "io/temp_pdfs.h"
#include "temp_base_folder.h"
#include "ui/message_box.h"
#include "ui/platform_launch.h"

using namespace document_test;

namespace {

// One recorded message box: the text, caption and style flags passed to the handler, kept so a
// test can compare them after the call.
struct Box {
    wxString message, caption;
    long style = 0;
};

// Records every box instead of showing it.
class RecordedBoxes {
public:
    // The handler appends each box to boxes and answers wxOK, so the code under test carries on as
    // if the user had pressed OK. Each RecordedBoxes starts with an empty list.
    RecordedBoxes()
        : scope([this](const wxString& m, const wxString& c, long s) {
              boxes.push_back({m, c, s});
              return wxOK;
          })
    {
    }
    // boxes is declared before scope. Members are built in declaration order and destroyed in
    // reverse, so the vector already exists when the handler can first push into it, and it
    // outlives the handler.
    std::vector<Box> boxes;

private:
    ScopedMessageBoxHandler scope;
};

// Runs a shell command with stderr merged into stdout and returns everything it printed. A nonzero
// pclose status is appended as "[exit status N]", so tests detect failure by searching for that
// text. If popen fails, the result is empty.
std::string RunTool(const std::string& command)
{
    std::string out;
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe)
        return out;
    std::array<char, 4096> buffer{};
    // fgets reads at most 4095 characters per call, so a longer line arrives in pieces that are
    // appended in order.
    while (fgets(buffer.data(), static_cast<int>(buffer.size()), pipe))
        out += buffer.data();
    const int status = pclose(pipe);
    if (status != 0)
        out += "\n[exit status " + std::to_string(status) + "]";
    return out;
}

// Single quotes make the shell take a path with spaces, such as ".../Iron Tide.pdf", as one
// argument.
std::string Quoted(const wxString& path)
{
    return "'" + path.ToStdString() + "'";
}

// Reads the whole file in binary mode. A missing or unopenable file gives an empty string, so
// content checks fail instead of crashing.
std::string FileBytes(const wxString& path)
{
    std::string bytes;
    if (FILE* f = std::fopen(path.fn_str(), "rb")) {
        std::array<char, 4096> buffer{};
        std::size_t n = 0;
        while ((n = std::fread(buffer.data(), 1, buffer.size(), f)) > 0)
            bytes.append(buffer.data(), n);
        std::fclose(f);
    }
    return bytes;
}

// A force with something in every section.
void FillFixtureForce(TestForce& force)
{
    // Two primary squads (two Warden Tanks with an upgrade on member 0, then infantry), a support
    // purchase, a bunker, doctrine 1 and print detail 2. This gives the exported text lines from
    // the breakdown, support, bunker and description sections.
    force.forceName = "Iron Tide";
    const int s0 = force.AddSquad(Squad::CLASS_PRIMARY, 1);
    force.Buy(s0, force.Vehicle("Warden Tank"));
    force.Buy(s0, force.Vehicle("Warden Tank"));
    force.BuyUpgrade(s0, 0, UPGRADE_A, 50);
    const int s1 = force.AddSquad(Squad::CLASS_PRIMARY, 2);
    force.Buy(s1, force.Infantry("Line Troopers"));
    force.support.AddPurchase(5, 2);
    force.AddBunker(2, WEAPON_RAIL, true);
    force.doctrineSelection = 1;
    force.doctrineName = "Iron Wall";
    force.printDetail = 2;
}

}  // namespace

TEST(ForceExport, WritesTheForcesPdfWithTextFontsAndAValidFile)
{
    TempBaseFolder base;
    TestForce force;
    FillFixtureForce(force);
    RecordedBoxes boxes;
    // PrepareForceExport builds base/pdf/forces/<force name>.pdf and must leave that folder in
    // place before anything is written.
    const wxString path = PrepareForceExport(base.Path(), force.forceName);
    EXPECT_EQ(path, base.Path() + "/pdf/forces/Iron Tide.pdf");
    ASSERT_TRUE(wxDirExists(base.File("pdf/forces")));
    ForceDocumentView view = force.View();
    ASSERT_TRUE(ExportForceDocument(view, path));
    EXPECT_TRUE(boxes.boxes.empty());

    const std::string info = RunTool("pdfinfo " + Quoted(path));
    // 576 x 756 points is 8 x 10.5 inches at 72 points per inch.
    EXPECT_NE(info.find("576 x 756 pts"), std::string::npos) << info;
    EXPECT_NE(info.find("Pages:           3"), std::string::npos) << info;
    const std::string text = RunTool("pdftotext -layout " + Quoted(path) + " -");
    for (const char* expected : {"IRON TIDE", "OFFICIAL MODELS", "PAGE 1", "IRON WALL (PAGE 12)", "SQUAD BREAKDOWN",
                                 "Attack Squads", "1-Warden Tank", "SUPPORT", "Bunkers", "GROUP 01",
                                 "SA DESCRIPTIONS", "SA 1 (Q1): Rule 1.", "UPGRADE DESCRIPTIONS",
                                 "SUPPORT DESCRIPTIONS", "Item 5 (SQ5): Support rule 5."})
        EXPECT_NE(text.find(expected), std::string::npos) << expected;
    // qpdf passes only if its exit status was 0, that is, RunTool added no "[exit status" marker.
    const std::string check = RunTool("qpdf --check " + Quoted(path));
    EXPECT_EQ(check.find("exit status"), std::string::npos) << check;
    const std::string fonts = RunTool("pdffonts " + Quoted(path));
    int rows = 0;
    // pdffonts prints a header, a dashed rule, then one row per font. The scan starts at the
    // newline after the first "----". If the rule is absent, both finds give npos, no row is
    // counted, and the check of at least two rows fails.
    std::size_t line = fonts.find('\n', fonts.find("----"));
    while (line != std::string::npos && line + 1 < fonts.size()) {
        const std::size_t next = fonts.find('\n', line + 1);
        // On a last row with no trailing newline, next is npos. The length then wraps to a huge
        // value and substr takes the rest of the string.
        const std::string row = fonts.substr(line + 1, next - line - 1);
        if (!row.empty()) {
            ++rows;
            EXPECT_NE(row.find(" yes "), std::string::npos) << "not embedded: " << row;
        }
        line = next;
    }
    EXPECT_GE(rows, 2);
}

TEST(ForceExport, AReadOnlyTargetIsReportedAndKept)
{
    TempBaseFolder base;
    TestForce force;
    FillFixtureForce(force);
    const wxString path = PrepareForceExport(base.Path(), force.forceName);
    // The old content is written before chmod 0444, since after it the fixture could not write the
    // file.
    base.Write("pdf/forces/Iron Tide.pdf", "old bytes");
    ASSERT_EQ(chmod(path.fn_str(), 0444), 0);
    RecordedBoxes boxes;
    ForceDocumentView view = force.View();
    EXPECT_FALSE(ExportForceDocument(view, path));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, "Iron Tide.pdf could not be written!\nPDF write operation failed!");
    EXPECT_EQ(boxes.boxes[0].caption, "VOSKU Alert!");
    // The failed export must leave the earlier bytes unchanged, not a truncated or partial file.
    EXPECT_EQ(FileBytes(path), "old bytes");
}

TEST(ForceExport, AFolderThatCannotBeWrittenIsReported)
{
    TempBaseFolder base;
    TestForce force;
    RecordedBoxes boxes;
    ForceDocumentView view = force.View();
    // The path is handed straight to ExportForceDocument without PrepareForceExport, so the
    // missing folder makes the write fail. The box names only the last path component.
    EXPECT_FALSE(ExportForceDocument(view, base.File("no/such/folder/x.pdf")));
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].message.StartsWith("x.pdf could not be written!"));
}

TEST(ForceExport, OnlyOneSafeFileNameBecomesAFile)
{
    TempBaseFolder base;
    // A parent step, a slash, a control character and an empty name each give an empty path and
    // exactly one alert. A fresh recorder per name keeps the counts separate.
    for (const wxString name : {"../escape", "a/b", "tab\there", ""}) {
        RecordedBoxes boxes;
        EXPECT_EQ(PrepareForceExport(base.Path(), name), "") << name;
        ASSERT_EQ(boxes.boxes.size(), 1u) << name;
        EXPECT_EQ(boxes.boxes[0].caption, "VOSKU Alert!");
    }
}

TEST(ForcePrint, PrintFileChoice)
{
    TempBaseFolder base;
    RecordedBoxes boxes;
    // No folder yet: it is made, private, and temp0 is used.
    EXPECT_EQ(ChooseForcePrintFile(base.Path()), base.File("data/temp/temp0.pdf"));
    struct stat st {};
    ASSERT_EQ(stat(base.File("data/temp").fn_str(), &st), 0);
    // The created temp folder must have no group or other write bit.
    EXPECT_EQ(st.st_mode & (S_IWGRP | S_IWOTH), 0u);

    base.Write("data/temp/temp0.pdf", "x");
    // A slot whose file exists but is writable is reused. Once temp0 is read-only, the next slot,
    // temp1, is chosen.
    EXPECT_EQ(ChooseForcePrintFile(base.Path()), base.File("data/temp/temp0.pdf"));  // writable: used again
    ASSERT_EQ(chmod(base.File("data/temp/temp0.pdf").fn_str(), 0444), 0);
    EXPECT_EQ(ChooseForcePrintFile(base.Path()), base.File("data/temp/temp1.pdf"));
    EXPECT_TRUE(boxes.boxes.empty());

    // temp0 is already read-only, so making slots 1 to TEMP_PDF_COUNT - 1 read-only as well leaves
    // none free. The chooser then returns "" with one alert.
    for (int i = 1; i < TEMP_PDF_COUNT; ++i) {
        base.Write(wxString::Format("data/temp/temp%d.pdf", i), "x");
        ASSERT_EQ(chmod(TempPDFPath(base.Path(), i).fn_str(), 0444), 0);
    }
    EXPECT_EQ(ChooseForcePrintFile(base.Path()), "");
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message,
              "20 print previews open!\nClose a print preview before trying to open a new one.");
    EXPECT_EQ(boxes.boxes[0].caption, "VOSKU Alert!");
}

TEST(ForcePrint, ALinkIsNeverFollowed)
{
    TempBaseFolder base;
    base.Write("outside.txt", "keep me");
    // Writing a file in data/temp makes the folder exist, so the symlink named temp0.pdf can be
    // placed inside it.
    base.Write("data/temp/keep", "");
    ASSERT_EQ(symlink(base.File("outside.txt").fn_str(), base.File("data/temp/temp0.pdf").fn_str()), 0);
    RecordedBoxes boxes;
    const wxString path = ChooseForcePrintFile(base.Path());
    // A slot that is a symlink is skipped even though its target is writable.
    EXPECT_EQ(path, base.File("data/temp/temp1.pdf"));
    TestForce force;
    // The hook reports a successful launch without starting any viewer.
    ScopedLaunchHook launch([](LaunchKind, const wxString&) { return true; });
    ForceDocumentView view = force.View();
    EXPECT_TRUE(PrintForceDocument(view, path));
    // Printing to the chosen file must not have written through the link into outside.txt.
    EXPECT_EQ(FileBytes(base.File("outside.txt")), "keep me");

    // A temporary folder that is itself a link is not used at all.
    TempBaseFolder other;
    MakeFolders(other.File("elsewhere"));
    MakeFolders(other.File("data"));
    // The real data/temp is removed first, because symlink fails when the name already exists.
    wxRmdir(other.File("data/temp"));
    ASSERT_EQ(symlink(other.File("elsewhere").fn_str(), other.File("data/temp").fn_str()), 0);
    boxes.boxes.clear();
    EXPECT_EQ(ChooseForcePrintFile(other.Path()), "");
    EXPECT_EQ(boxes.boxes.size(), 1u);
}

TEST(ForcePrint, AWorldWritableTemporaryFolderIsMadePrivate)
{
    TempBaseFolder base;
    MakeFolders(base.File("data/temp"));
    ASSERT_EQ(chmod(base.File("data/temp").fn_str(), 0777), 0);
    RecordedBoxes boxes;
    // The world-writable folder is still used, and its mode becomes exactly 0755: group and other
    // write are removed and the other bits are kept.
    EXPECT_EQ(ChooseForcePrintFile(base.Path()), base.File("data/temp/temp0.pdf"));
    struct stat st {};
    ASSERT_EQ(stat(base.File("data/temp").fn_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0755u);
}

TEST(ForcePrint, ANotWrittenPrintFileStartsNoViewer)
{
    TempBaseFolder base;
    base.Write("data/temp/temp0.pdf", "old");
    ASSERT_EQ(chmod(base.File("data/temp/temp0.pdf").fn_str(), 0444), 0);
    int launches = 0;
    ScopedLaunchHook launch([&launches](LaunchKind, const wxString&) {
        ++launches;
        return true;
    });
    RecordedBoxes boxes;
    TestForce force;
    ForceDocumentView view = force.View();
    // Writing to a read-only file fails before the launch hook is reached, so the count stays 0.
    EXPECT_FALSE(PrintForceDocument(view, base.File("data/temp/temp0.pdf")));
    EXPECT_EQ(launches, 0);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].message, "Print preview could not be written!\nPDF write operation failed!");

    // Written: the viewer is started for the print file.
    boxes.boxes.clear();
    // A writable slot is written and the viewer hook is called exactly once.
    EXPECT_TRUE(PrintForceDocument(view, base.File("data/temp/temp1.pdf")));
    EXPECT_EQ(launches, 1);
    EXPECT_TRUE(boxes.boxes.empty());
}
