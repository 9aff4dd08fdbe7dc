#pragma once
// Writes model files (.zmd) of every version for tests and the sample data tool.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <wx/string.h>

#include "model_file_format.h"

// One stored weapon: version 1 writes its old table name, later versions its code
// (id, + 10000 for an " (M)" pair, + 100000 for an " (S)" pair).
struct ModelFileWeapon {
    std::int32_t code = 0;
    wxString legacyName;
};

// One weapon modification entry (the SA id is 33 or 44 in files the writer makes).
struct ModelFileMod {
    ModelFileWeapon weapon;
    std::int32_t saId = WEAPON_MOD_SA_33;
};

// Which header word a file of versions 1 to 3 begins with.
enum class ModelHeaderForm {
    // Version 1: word 1 followed by the flag word; version 2 and later: the long form.
    Standard,
    // Versions 1 to 3 only: the word version * 4 plus official and ignore (4 to 15).
    // A later version has no short form and is written in the long form.
    Short,
};

// Every field any version stores. The defaults describe a plain Walker ZEK of
// damage track 6 with a listed affiliation and manufacturer (id 1), task Attack,
// emphasis Balanced, no weapons, no SAs, no modifications and empty texts.
struct ModelFileFixture {
    // Header word.
    bool hard = false;
    bool official = false;
    bool ignoreLimits = false;
    ModelHeaderForm headerForm = ModelHeaderForm::Standard;
    // Written in place of the encoded header word when set; the version passed to
    // ModelFileBytes still chooses the layout of the rest.
    std::optional<std::int32_t> rawHeaderWord;
    // Version 1 with word 1: written in place of the flag word (1 or 0) when set.
    std::optional<std::int32_t> rawFlagWord;

    std::int32_t largestWeaponId = 0;  // version 2 and later
    std::int32_t largestSaId = 0;      // version 2 and later
    std::int32_t chassisSizeBonus = 0;
    wxString storedName;
    wxString modelName;  // version 1 only
    std::int32_t type = 2;
    std::int32_t movementClass = 1;
    // A name follows its id when the id is the version's custom marker (-1 up to
    // version 5, 0 from version 6).
    std::int32_t affiliationId = 1;
    wxString affiliationName;
    std::int32_t manufacturerId = 1;
    wxString manufacturerName;
    std::int32_t task = 1;  // written as stored: old versions number tasks the old way
    std::int32_t damageTrack = 6;
    std::int32_t emphasis = 1;

    std::vector<ModelFileMod> mods;
    std::optional<std::int32_t> rawModCount;  // written in place of mods.size()

    // Front, Back, Left, Right, Turret, Unassigned (index by ModelFileBlock).
    std::array<std::vector<ModelFileWeapon>, MODEL_FILE_BLOCK_COUNT> blocks;
    // Written in place of a block's entry count when set.
    std::array<std::optional<std::int32_t>, MODEL_FILE_BLOCK_COUNT> rawBlockCounts;

    std::vector<std::int32_t> saIds;
    std::optional<std::int32_t> rawSaCount;  // written in place of saIds.size()

    wxString sku;  // version 2 and later
    wxString url;  // version 7 and later

    std::vector<ModelFileWeapon>& Block(ModelFileBlock block) { return blocks[static_cast<int>(block)]; }
};

// The header word the fixture's form and flags give for a version (rawHeaderWord
// not consulted).
std::int32_t FixtureHeaderWord(const ModelFileFixture& model, int version);

// A whole model file of the given version, 1 to 9: the fields each version's
// readers read, in their order. A version above 9 is written in the layout of
// version 9 under its long-form header word (80 for version 10).
std::string ModelFileBytes(const ModelFileFixture& model, int version = MODEL_FILE_VERSION);
