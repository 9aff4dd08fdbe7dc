#pragma once
// The settings file: the print options and the default player details, kept
// from one run to the next in data/settings.dat. A plain codec; the main window
// moves its members in and out of a VoskuSettings.

#include <cstdint>
#include <vector>

#include <wx/string.h>

// The version word of the current layout. A smaller first word is an old file
// whose first word is the packed print options themselves.
constexpr std::int32_t SETTINGS_VERSION = 12;
// Largest settings file read: a few hundred bytes is usual. A larger file is
// taken as damaged and refused from its size, before any of it is read.
constexpr std::uintmax_t MAX_SETTINGS_FILE_BYTES = 8 * 1024;
// The longest player name, handle or e-mail address the Player Info boxes
// take, in characters. Three of them at four UTF-8 bytes a character, with
// their lengths and the two words before them, stay within the file's bound,
// so the defaults the program writes are always read back.
constexpr int MAX_PLAYER_TEXT_LENGTH = 256;
static_assert(static_cast<std::uintmax_t>(2 * 4 + 3 * (4 + 4 * MAX_PLAYER_TEXT_LENGTH)) <= MAX_SETTINGS_FILE_BYTES,
              "the longest player details must fit in the settings file");

struct VoskuSettings {
    bool printEveryModel = true;
    int printDetail = 1;  // 0 no squad breakdown, 1 low detail, 2 high detail
    bool printReference = true;
    wxString defaultPlayerName, defaultPlayerHandle, defaultPlayerEmail;
};

enum class SettingsReadResult {
    // Missing, unreadable, not a regular file, larger than
    // MAX_SETTINGS_FILE_BYTES, too short for its first word, or of a later
    // version: nothing was changed.
    NotRead,
    // An old file: only the three print options were decoded; the caller empties
    // the six player strings.
    OldFormat,
    // Options and the three defaults decoded; a short or damaged file keeps what
    // was read before the damage.
    Current,
};

// every model + 2 x reference + 4 x detail.
std::int32_t PackPrintOptions(bool printEveryModel, int printDetail, bool printReference);
// The inverse, with truncating division and a remainder of the sign of packed:
// the values come out as they are, without a range test.
void UnpackPrintOptions(std::int32_t packed, VoskuSettings& settings);

// The bytes of a current file: version, packed options, then the three defaults.
std::vector<std::uint8_t> EncodeSettings(const VoskuSettings& settings);
// Decodes a file's bytes into settings as ReadSettingsFile describes.
SettingsReadResult DecodeSettings(const std::vector<std::uint8_t>& bytes, VoskuSettings& settings);

SettingsReadResult ReadSettingsFile(const wxString& path, VoskuSettings& settings);
// Replaces the file atomically; a new file is readable by its owner only, as it
// holds the player's e-mail address. False when it could not be written.
bool WriteSettingsFile(const wxString& path, const VoskuSettings& settings);
// baseFolder + "/data/settings.dat".
wxString SettingsFilePath(const wxString& baseFolder);
