// The batch commands through the main window, pinned byte for byte: the model
// files a Batch Update writes, the card PDFs a Batch Export writes, their logs
// and their summary boxes. A batch replays every model through the same rules
// as loading it by hand, so it must write exactly what loading and saving each
// file one at a time writes.
#include <sys/stat.h>

#include <cstdint>
#include <map>
#include <string>

#include <wx/dir.h>
#include <wx/filefn.h>

#include "dramik_constants.h"
#include "dramik_frame_fixture.h"
#include "expect_message_box.h"
#include "io/data_stream.h"
#include "model/model_file_format.h"
#include "sample_base/sample_base.h"
#include "saved_files/generated_models.h"

namespace {

const char PHRASE[] = "Keep the ledger honest.  Stamp only what you checked.  Every card tells the truth.";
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

// The model files a Batch Update leaves, the refused ones unchanged.
const Pinned UPDATED_FILES[] = {
    {"Broken.zmd", 30, 0x085a785eea656870ULL},
    {"Generated 00.zmd", 165, 0xae9c4339eaa91fb1ULL},
    {"Generated 01.zmd", 145, 0x6b6f136ee6f602e8ULL},
    {"Generated 02.zmd", 145, 0x8a4dc5d3f111610aULL},
    {"Generated 03.zmd", 165, 0x17988680cfe70247ULL},
    {"Generated 04.zmd", 180, 0x074488208bf6fc7cULL},
    {"Generated 05.zmd", 145, 0xfa94ea51a6a0a6a0ULL},
    {"Generated 06.zmd", 165, 0xba6df108cd88960cULL},
    {"Generated 07.zmd", 145, 0xc59c1201ef1fc67eULL},
    {"Generated 08.zmd", 145, 0x260143811950ca8cULL},
    {"Generated 09.zmd", 200, 0xde958fbefcc494caULL},
    {"Generated 10.zmd", 145, 0xbb5772218ae52296ULL},
    {"Generated 11.zmd", 145, 0xd34cdf13e315d35eULL},
    {"Jumper.zmd", 149, 0xfdca127969c7c388ULL},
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

class BatchReplayTest : public DramikFrameTest {
protected:
    void OfficialMode() const
    {
        base.Write("data/dramik.cfg", std::string("official_phrase=") + PHRASE + "\n");
        base.Write("ZEK_KT_FAQ_2.txt", PHRASE);
    }

    void StartWindow()
    {
        ASSERT_NE(Start(), nullptr);
        ASSERT_TRUE(frame->IsStarted());
    }

    void Menu(wxWindowID id)
    {
        wxCommandEvent event(wxEVT_MENU, id);
        event.SetEventObject(frame);
        frame->ProcessWindowEvent(event);
    }

    std::string Read(const wxString& relative) const
    {
        std::string bytes;
        EXPECT_TRUE(ReadWholeFile(base.File(relative), bytes)) << relative;
        return bytes;
    }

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

    std::map<wxString, std::string> batchWritten;
    for (const auto& [name, bytes] : originals)
        batchWritten[name] = Read("models/user/" + name);
    CheckPinned(batchWritten, UPDATED_FILES);

    // One at a time, from the same files, the same bytes.
    for (int i = 0; i < MODEL_COUNT; ++i) {
        const wxString name = GeneratedName(i);
        SCOPED_TRACE(name);
        base.Write("models/user/" + name, originals.at(name));
        ASSERT_EQ(frame->LoadModel(USER_MODELS_FOLDER, name, true), "OK");
        ASSERT_TRUE(frame->SaveModel(true));
        EXPECT_EQ(Read("models/user/" + name), batchWritten.at(name));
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
