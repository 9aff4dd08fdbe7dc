#include "settings/settings_file.h"

#include <string>
#include <utility>

#include "io/data_stream.h"

std::int32_t PackPrintOptions(bool printEveryModel, int printDetail, bool printReference)
{
    // Computed wide and wrapped to 32 bits, so an odd detail value cannot overflow.
    const std::int64_t packed =
        (printEveryModel ? 1 : 0) + (printReference ? 2 : 0) + 4 * static_cast<std::int64_t>(printDetail);
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(packed));
}

void UnpackPrintOptions(std::int32_t packed, VoskuSettings& settings)
{
    // C++ division truncates and its remainder takes the sign of the dividend, as
    // the file's decoding asks: a negative word sets neither flag.
    const std::int32_t low = packed % 4;
    settings.printDetail = packed / 4;
    settings.printReference = low == 2 || low == 3;
    settings.printEveryModel = low % 2 == 1;
}

std::vector<std::uint8_t> EncodeSettings(const VoskuSettings& settings)
{
    DataWriter writer;
    writer.WriteInt32(SETTINGS_VERSION);
    writer.WriteInt32(PackPrintOptions(settings.printEveryModel, settings.printDetail, settings.printReference));
    writer.WriteString(settings.defaultPlayerName);
    writer.WriteString(settings.defaultPlayerHandle);
    writer.WriteString(settings.defaultPlayerEmail);
    const std::string& bytes = writer.Bytes();
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

namespace {

SettingsReadResult Decode(DataReader& reader, VoskuSettings& settings)
{
    std::int32_t first = 0;
    if (!reader.ReadInt32(first) || first > SETTINGS_VERSION)
        return SettingsReadResult::NotRead;
    if (first < SETTINGS_VERSION) {
        UnpackPrintOptions(first, settings);
        return SettingsReadResult::OldFormat;
    }
    // Each field is stored as soon as it is whole; the reader refuses a string
    // longer than the bytes left or not UTF-8, and every read after a failed
    // one fails too, so the fields from the damage on keep their values.
    std::int32_t packed = 0;
    if (reader.ReadInt32(packed))
        UnpackPrintOptions(packed, settings);
    wxString text;
    if (reader.ReadString(text))
        settings.defaultPlayerName = text;
    if (reader.ReadString(text))
        settings.defaultPlayerHandle = text;
    if (reader.ReadString(text))
        settings.defaultPlayerEmail = text;
    return SettingsReadResult::Current;
}

}  // namespace

SettingsReadResult DecodeSettings(const std::vector<std::uint8_t>& bytes, VoskuSettings& settings)
{
    DataReader reader(std::string(bytes.begin(), bytes.end()));
    return Decode(reader, settings);
}

SettingsReadResult ReadSettingsFile(const wxString& path, VoskuSettings& settings)
{
    std::string bytes;
    if (ReadRegularFile(path, bytes, MAX_SETTINGS_FILE_BYTES) != FileReadStatus::Ok)
        return SettingsReadResult::NotRead;
    // The reader takes the bytes over: the file is held once.
    DataReader reader(std::move(bytes));
    return Decode(reader, settings);
}

bool WriteSettingsFile(const wxString& path, const VoskuSettings& settings)
{
    const std::vector<std::uint8_t> bytes = EncodeSettings(settings);
    return WriteFileAtomically(path, std::string(bytes.begin(), bytes.end()), 0600);
}

wxString SettingsFilePath(const wxString& baseFolder)
{
    return baseFolder + "/data/settings.dat";
}
