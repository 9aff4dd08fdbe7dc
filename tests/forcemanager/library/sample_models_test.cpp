// The official models of the sample base folder pass the force manager's own
// model file check against the sample data files.
#include <gtest/gtest.h>

#include "catalogues/faction_table.h"
#include "catalogues/sa_catalogue.h"
#include "catalogues/weapon_catalogue.h"
#include "io/data_file.h"
#include "io/data_stream.h"
#include "library/model_file_reader.h"
#include "sample_base/sample_base.h"
#include "temp_base_folder.h"

TEST(SampleModels, EveryOfficialModelEntersTheLibrary)
{
    TempBaseFolder base;
    // Writes the sample base folder that every data file below is read from; if the write fails,
    // the test stops.
    ASSERT_TRUE(WriteSampleBaseFolder(base.Path()));
    WeaponManager weapons;
    SAManager sas;
    FactionTable factions;
    // All three catalogues must load before the reader is built from them.
    ASSERT_EQ(LoadWeaponsFile(DataFilePath(base.Path(), DataFile::Weapons), weapons, AppKind::ForceManager),
              DataFileStatus::Ok);
    ASSERT_EQ(LoadSAFile(DataFilePath(base.Path(), DataFile::SpecialAbilities), sas), DataFileStatus::Ok);
    ASSERT_EQ(LoadFactionsFile(DataFilePath(base.Path(), DataFile::Factions), factions, AppKind::ForceManager),
              DataFileStatus::Ok);

    const std::vector<wxString> files = SampleOfficialModelFiles();
    // At least four files are required, so an empty list cannot pass the loop without checking
    // anything.
    ASSERT_GE(files.size(), 4u);
    ModelFileReader reader(weapons, sas, factions.GetFactionCount());
    for (const wxString& file : files) {
        // Failure messages name the file being read.
        SCOPED_TRACE(file);
        std::string bytes;
        ASSERT_TRUE(ReadWholeFile(base.File("models/official/" + file), bytes));
        // The model name passed to the reader is the file name without its extension.
        const ModelFileReader::Outcome outcome = reader.ReadModel(file.BeforeLast('.'), bytes);
        EXPECT_EQ(outcome.result, ModelFileResult::Loaded) << outcome.reason;
        ASSERT_NE(outcome.model, nullptr);
        EXPECT_TRUE(outcome.model->IsOfficial());
    }
}
