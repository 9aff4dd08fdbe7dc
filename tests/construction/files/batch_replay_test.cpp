// The batch commands through the main window, pinned byte for byte: the model
// files a Batch Update writes, the card PDFs a Batch Export writes, their logs
// and their summary boxes. A batch replays every model through the same rules
// as loading it by hand, so it must write exactly what loading and saving each
// file one at a time writes.
#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>

#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/grid.h>
#include <wx/listbox.h>
#include <wx/listctrl.h>
#include <wx/slider.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "dramik_constants.h"
#include "dramik_frame_fixture.h"
#include "expect_message_box.h"
#include "files/batch_commands.h"
#include "io/data_stream.h"
#include "model/model_file_format.h"
#include "sample_base/sample_base.h"
#include "saved_files/generated_models.h"

namespace {

constexpr int MODEL_COUNT = 12;
constexpr int JUMP_JETS = 3;  // walkers and powered armour only

// A short fingerprint of a file's bytes (64-bit FNV-1a), so that a table can
// pin many files.
std::uint64_t Fingerprint(const std::string& bytes)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

// A card PDF without the time it was written, which the PDF library stamps
// into its information dictionary.
std::string WithoutDates(std::string pdf)
{
    for (const char* key : {"/CreationDate (", "/ModDate ("}) {
        for (std::size_t at = pdf.find(key); at != std::string::npos; at = pdf.find(key, at + 1)) {
            const std::size_t end = pdf.find(')', at);
            if (end == std::string::npos)
                break;
            pdf.erase(at, end + 1 - at);
        }
    }
    return pdf;
}

// What a file held after the batch: its size and fingerprint.
struct Pinned {
    const char* file;
    std::size_t size;
    std::uint64_t fingerprint;
};

// The model files a Batch Update writes: a user model is saved under the
// user prefix, beside the file it was read from.
const Pinned UPDATED_FILES[] = {
    {"[U] Generated 00.zmd", 165, 0xa5a9f2b4d54c4a0fULL},
    {"[U] Generated 01.zmd", 145, 0xda8774476b6145eeULL},
    {"[U] Generated 02.zmd", 145, 0x5546d6ae26cb2728ULL},
    {"[U] Generated 03.zmd", 165, 0xeed0a9c3a4176199ULL},
    {"[U] Generated 04.zmd", 180, 0x9b127576db7b44deULL},
    {"[U] Generated 05.zmd", 145, 0x10ad1fbceed2ae12ULL},
    {"[U] Generated 06.zmd", 165, 0xb464b1a4246712f6ULL},
    {"[U] Generated 07.zmd", 145, 0xc5efefb8c7da0498ULL},
    {"[U] Generated 08.zmd", 145, 0xb7b499466ea252c6ULL},
    {"[U] Generated 09.zmd", 200, 0x80cc99cdbae0b1a0ULL},
    {"[U] Generated 10.zmd", 145, 0x2b698647a5beef90ULL},
    {"[U] Generated 11.zmd", 145, 0x724d479e7e16aa34ULL},
};

// The card PDFs a Batch Export writes, without their dates.
const Pinned EXPORTED_CARDS[] = {
    {"pdf/models/Generated 00.pdf", 19566, 0xbfbbc8fd24010492ULL},
    {"pdf/models/Generated 01.pdf", 18801, 0xa2c769bcddfbd347ULL},
    {"pdf/models/Generated 02.pdf", 17808, 0x099e40b66eee565dULL},
    {"pdf/models/Generated 03.pdf", 19893, 0x68abf46a5efb2a1eULL},
    {"pdf/models/Generated 04.pdf", 18895, 0x9f0cb1b334fd060bULL},
    {"pdf/models/Generated 05.pdf", 17934, 0x090f77e5a28c24e0ULL},
    {"pdf/models/Generated 06.pdf", 19563, 0xe6518434bd383735ULL},
    {"pdf/models/Generated 07.pdf", 18837, 0xd66e49d863667281ULL},
    {"pdf/models/Generated 08.pdf", 18018, 0x6f1f2ac1f8b207fdULL},
    {"pdf/models/Generated 09.pdf", 20058, 0x359872ab85bc82a3ULL},
    {"pdf/models/Generated 10.pdf", 18898, 0xf6151e08ae6bcb56ULL},
    {"pdf/models/Generated 11.pdf", 17807, 0xf817a16993abcd59ULL},
};

// Everything a window shows, control by control: items, selections, texts,
// values, enabled and shown states, tips and the grids' cells.
std::string Snapshot(const wxWindow* window)
{
    std::string out = window->GetName().ToStdString() + (window->IsThisEnabled() ? " on" : " off") +
                      (window->IsShown() ? " shown" : " hidden");
    const auto items = [&out](const wxItemContainerImmutable* control) {
        for (unsigned int i = 0; i < control->GetCount(); ++i)
            out += " [" + control->GetString(i).ToStdString() + "]";
    };
    if (const auto* combo = dynamic_cast<const wxComboBox*>(window)) {
        out += " sel " + std::to_string(combo->GetSelection()) + " '" + combo->GetValue().ToStdString() + "'";
        items(combo);
    } else if (const auto* choice = dynamic_cast<const wxChoice*>(window)) {
        out += " sel " + std::to_string(choice->GetSelection());
        items(choice);
    } else if (const auto* field = dynamic_cast<const wxTextCtrl*>(window)) {
        out += " '" + field->GetValue().ToStdString() + "'";
    } else if (const auto* check = dynamic_cast<const wxCheckBox*>(window)) {
        out += check->IsChecked() ? " checked" : " unchecked";
    } else if (const auto* listBox = dynamic_cast<const wxListBox*>(window)) {
        items(listBox);
    } else if (const auto* list = dynamic_cast<const wxListCtrl*>(window)) {
        for (int i = 0; i < list->GetItemCount(); ++i)
            out += " [" + list->GetItemText(i).ToStdString() + "]";
        out += " selected " + std::to_string(list->GetSelectedItemCount());
    } else if (const auto* slider = dynamic_cast<const wxSlider*>(window)) {
        out += " " + std::to_string(slider->GetMin()) + ".." + std::to_string(slider->GetMax()) + " at " +
               std::to_string(slider->GetValue());
    } else if (const auto* label = dynamic_cast<const wxStaticText*>(window)) {
        out += " '" + label->GetLabel().ToStdString() + "'";
    } else if (const auto* grid = dynamic_cast<const wxGrid*>(window)) {
        for (int row = 0; row < grid->GetNumberRows(); ++row)
            for (int col = 0; col < grid->GetNumberCols(); ++col)
                out += " " + grid->GetCellValue(row, col).ToStdString();
    }
    out += " tip '" + window->GetToolTipText().ToStdString() + "'\n";
    for (const wxWindow* child : window->GetChildren())
        out += Snapshot(child);
    return out;
}

class BatchReplayTest : public DramikFrameTest {
protected:
    template <std::size_t N>
    static void CheckPinned(const std::map<wxString, std::string>& written, const Pinned (&pinned)[N])
    {
        ASSERT_EQ(written.size(), N);
        for (const Pinned& p : pinned) {
            SCOPED_TRACE(p.file);
            const auto found = written.find(wxString::FromUTF8(p.file));
            ASSERT_NE(found, written.end());
            EXPECT_EQ(found->second.size(), p.size);
            EXPECT_EQ(Fingerprint(found->second), p.fingerprint);
        }
    }

    static wxString GeneratedName(int i) { return wxString::Format("Generated %02d.zmd", i); }

    // The generated models and two the designer refuses in a batch: a
    // vehicle with Jump Jets and a damaged file. Written into folder.
    std::map<wxString, std::string> WriteModels(const wxString& folder, bool official) const
    {
        std::map<wxString, std::string> files;
        for (int i = 0; i < MODEL_COUNT; ++i) {
            ModelFileFixture m =
                GeneratedModel(frame->GetWeaponManager(), frame->GetSAManager(), frame->GetFactions().GetFactionCount(), i);
            m.official = official;
            files[GeneratedName(i)] = ModelFileBytes(m, GeneratedModelVersion(i));
        }
        ModelFileFixture jumper =
            GeneratedModel(frame->GetWeaponManager(), frame->GetSAManager(), frame->GetFactions().GetFactionCount(), 1);
        jumper.official = official;
        jumper.saIds.push_back(JUMP_JETS);
        files["Jumper.zmd"] = ModelFileBytes(jumper);
        files["Broken.zmd"] = files[GeneratedName(0)].substr(0, 30);
        for (const auto& [name, bytes] : files)
            base.Write(folder + name, bytes);
        return files;
    }
};

}  // namespace

TEST_F(BatchReplayTest, UpdateWritesWhatLoadingAndSavingEachModelWrites)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    const std::map<wxString, std::string> originals = WriteModels("models/user/", false);

    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_UPDATE),
                  ExpectQuestion("Unsaved changes will be lost!  Continue anyway?", "Please confirm", frame, wxID_YES),
                  ExpectMessageBox("Batch Update Summary:\n\nTotal Files: 14\nTotal Failed: 2", "DRAMIK Info",
                                   wxICON_INFORMATION));
    std::string expectedLog = "DRAMIK 1.8.18 Batch Update Log File\r\n"
                              "Broken.zmd - ERR - File damaged or incomplete\r\n";
    for (int i = 0; i < MODEL_COUNT; ++i)
        expectedLog += (GeneratedName(i) + " - OK\r\n").ToStdString();
    expectedLog += "Jumper.zmd - ERR - Jump Jets\r\n";
    EXPECT_EQ(Read("data/logs/DRAMIK_Batch_Update_log.txt"), expectedLog);
    EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [Untitled]");
    EXPECT_FALSE(frame->GetModel().IsDirty());
    EXPECT_FALSE(frame->IsFrozen());

    // The files read stay as they were; the refused ones are written nowhere.
    std::map<wxString, std::string> batchWritten;
    for (const auto& [name, bytes] : originals) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Read("models/user/" + name), bytes);
        if (wxFileExists(base.File("models/user/[U] " + name)))
            batchWritten["[U] " + name] = Read("models/user/[U] " + name);
    }
    CheckPinned(batchWritten, UPDATED_FILES);

    // One at a time, from the same files, the same bytes.
    for (int i = 0; i < MODEL_COUNT; ++i) {
        const wxString name = GeneratedName(i);
        SCOPED_TRACE(name);
        base.Remove("models/user/[U] " + name);
        ASSERT_EQ(frame->LoadModel(USER_MODELS_FOLDER, name, true), "OK");
        ASSERT_TRUE(frame->SaveModel(true));
        EXPECT_EQ(Read("models/user/[U] " + name), batchWritten.at("[U] " + name));
    }
}

TEST_F(BatchReplayTest, ExportWritesWhatExportingEachCardWrites)
{
    OfficialMode();
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_TRUE(frame->IsOfficialMode());
    // Only the generated models: the sample's own are pinned elsewhere.
    for (const wxString& file : SampleOfficialModelFiles())
        base.Remove("models/official/" + file);
    const std::map<wxString, std::string> originals = WriteModels("models/official/", true);

    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_EXPORT),
                  ExpectQuestion("Print all official models?", "Please confirm", frame, wxID_YES),
                  ExpectQuestion("Unsaved changes will be lost!  Continue anyway?", "Please confirm", frame, wxID_YES),
                  ExpectMessageBox("Batch PDF Export Summary:\n\nTotal Files: 14\nTotal Failed: 2", "DRAMIK Info",
                                   wxICON_INFORMATION));
    std::string expectedLog = "DRAMIK 1.8.18 Batch PDF Export Log File\r\n"
                              "Broken.zmd - ERR - File damaged or incomplete\r\n";
    for (int i = 0; i < MODEL_COUNT; ++i)
        expectedLog += (GeneratedName(i) + " - OK\r\n").ToStdString();
    expectedLog += "Jumper.zmd - ERR - Jump Jets\r\n";
    EXPECT_EQ(Read("data/logs/DRAMIK_Batch_PDF_Export_log.txt"), expectedLog);
    EXPECT_EQ(frame->GetTitle(), "ZEK Construction Program [Untitled]");
    EXPECT_FALSE(frame->IsFrozen());
    EXPECT_FALSE(wxFileExists(base.File("pdf/models/Broken.pdf")));
    EXPECT_FALSE(wxFileExists(base.File("pdf/models/Jumper.pdf")));

    std::map<wxString, std::string> batchWritten;
    for (int i = 0; i < MODEL_COUNT; ++i) {
        const wxString pdf = "pdf/models/" + GeneratedName(i).BeforeLast('.') + ".pdf";
        batchWritten[pdf] = WithoutDates(Read(pdf));
    }
    CheckPinned(batchWritten, EXPORTED_CARDS);

    for (int i = 0; i < MODEL_COUNT; ++i) {
        const wxString name = GeneratedName(i);
        SCOPED_TRACE(name);
        const wxString pdf = "pdf/models/" + name.BeforeLast('.') + ".pdf";
        base.Remove(pdf);
        ASSERT_EQ(frame->LoadModel(OFFICIAL_MODELS_FOLDER, name, true), "OK");
        ASSERT_TRUE(frame->ExportPDF(true));
        EXPECT_EQ(WithoutDates(Read(pdf)), batchWritten.at(pdf));
    }
}

// A batch that keeps the toolkit still and writes its files in the
// background must leave the window and the files exactly as a batch that
// writes every control and every file as it goes: after the last model, and
// after the New that ends the batch.
TEST_F(BatchReplayTest, QuietBatchLeavesTheWindowAsAWindowWrittenThroughout)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    std::map<wxString, std::string> originals = WriteModels("models/user/", false);
    // Last in the folder, a whole walker with a typed affiliation and maker.
    originals["Zulu.zmd"] = originals.at(GeneratedName(9));
    base.Write("models/user/Zulu.zmd", originals.at("Zulu.zmd"));

    struct Run {
        std::string afterLastModel;
        std::string afterNew;
        std::string log;
    };
    const auto runBatch = [this, &originals](DRAMIKFrame* window, bool quiet) {
        // User models are saved under the user prefix, beside the files read.
        for (const auto& [name, bytes] : originals) {
            base.Write("models/user/" + name, bytes);
            base.Remove("models/user/[U] " + name);
        }
        Run run;
        BatchCallbacks callbacks = window->MakeBatchCallbacks();
        if (quiet) {
            callbacks.queueSave = [window](BackgroundWriter& writer) { return window->SaveModelInBackground(writer); };
        } else {
            callbacks.saveModel = [window] { return window->SaveModel(true); };
            callbacks.beginReplay = callbacks.endReplay = nullptr;
        }
        const auto newModel = callbacks.newModel;
        callbacks.newModel = [&run, window, newModel] {
            run.afterLastModel = window->GetTitle().ToStdString() + "\n" + Snapshot(window);
            newModel();
        };
        wxTEST_DIALOG(RunBatch(BatchCommand::Update, window->GetBaseFolder(), USER_MODELS_FOLDER, false, false,
                               callbacks),
                      ExpectMessageBox("Batch Update Summary:\n\nTotal Files: 15\nTotal Failed: 2", "DRAMIK Info",
                                       wxICON_INFORMATION));
        run.afterNew = window->GetTitle().ToStdString() + "\n" + Snapshot(window);
        run.log = Read("data/logs/DRAMIK_Batch_Update_log.txt");
        for (const auto& [name, bytes] : originals)
            if (wxFileExists(base.File("models/user/[U] " + name)))
                run.log += Read("models/user/[U] " + name);
        return run;
    };

    DRAMIKFrame* loud = frame;
    const Run written = runBatch(loud, false);
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    ASSERT_NE(frame, loud);
    const Run quiet = runBatch(frame, true);

    EXPECT_NE(written.afterLastModel.find("Freeport League"), std::string::npos);
    EXPECT_EQ(quiet.afterLastModel, written.afterLastModel);
    EXPECT_EQ(quiet.afterNew, written.afterNew);
    EXPECT_EQ(quiet.log, written.log);
}

TEST_F(BatchReplayTest, UpdateLoadsAFileAsTheSaveOfAnEarlierModelLeftIt)
{
    ASSERT_NO_FATAL_FAILURE(StartWindow());
    // A version 1 file names its model inside: Aardvark's model is called
    // Bison, so its save replaces the Bison file, which the batch loads next.
    ModelFileFixture walker;
    walker.modelName = "Bison";
    ModelFileFixture vehicle =
        GeneratedModel(frame->GetWeaponManager(), frame->GetSAManager(), frame->GetFactions().GetFactionCount(), 1);
    const std::map<wxString, std::string> originals = {
        {"[U] Aardvark.zmd", ModelFileBytes(walker, 1)},
        {"[U] Bison.zmd", ModelFileBytes(vehicle)},
    };
    const auto writeOriginals = [&] {
        for (const auto& [name, bytes] : originals)
            base.Write("models/user/" + name, bytes);
    };
    const auto folderFiles = [&] {
        std::map<wxString, std::string> files;
        wxDir dir(base.File("models/user"));
        wxString name;
        for (bool more = dir.GetFirst(&name); more; more = dir.GetNext(&name))
            files[name] = Read("models/user/" + name);
        return files;
    };
    writeOriginals();

    ASSERT_FALSE(frame->GetModel().IsDirty());  // nothing to ask
    wxTEST_DIALOG(Menu(DRAMIKFrame::ID_MENUITEM_BATCH_UPDATE),
                  ExpectMessageBox("Batch Update Summary:\n\nTotal Files: 2\nTotal Failed: 0", "DRAMIK Info",
                                   wxICON_INFORMATION));
    EXPECT_EQ(Read("data/logs/DRAMIK_Batch_Update_log.txt"), "DRAMIK 1.8.18 Batch Update Log File\r\n"
                                                             "[U] Aardvark.zmd - OK\r\n"
                                                             "[U] Bison.zmd - OK\r\n");
    const std::map<wxString, std::string> batchWritten = folderFiles();
    ASSERT_EQ(batchWritten.size(), 2u);
    EXPECT_EQ(batchWritten.at("[U] Aardvark.zmd"), originals.at("[U] Aardvark.zmd"));

    // One at a time, from the same files, the same files.
    writeOriginals();
    for (const auto& [name, bytes] : originals) {
        SCOPED_TRACE(name);
        ASSERT_EQ(frame->LoadModel(USER_MODELS_FOLDER, name, true), "OK");
        ASSERT_TRUE(frame->SaveModel(true));
    }
    EXPECT_EQ(folderFiles(), batchWritten);
    // Which is the walker saved twice, not the vehicle the folder held before.
    ASSERT_EQ(frame->LoadModel(USER_MODELS_FOLDER, "[U] Bison.zmd", true), "OK");
    EXPECT_EQ(frame->GetModel().GetType(), walker.type);
}
