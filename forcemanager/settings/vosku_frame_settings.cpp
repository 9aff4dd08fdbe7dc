// The frame's side of the settings file: its members in and out of the codec.
#include "settings/settings_file.h"
#include "window/vosku_frame.h"

void DRAMIKFrame::ReadSettings()
{
    VoskuSettings settings;
    settings.printEveryModel = printEveryModel;
    settings.printDetail = printDetail;
    settings.printReference = printReference;
    settings.defaultPlayerName = defaultPlayerName;
    settings.defaultPlayerHandle = defaultPlayerHandle;
    settings.defaultPlayerEmail = defaultPlayerEmail;
    const SettingsReadResult result = ReadSettingsFile(SettingsFilePath(generatorOptions.GetBaseFolder()), settings);
    if (result == SettingsReadResult::NotRead)
        return;
    printEveryModel = settings.printEveryModel;
    printDetail = settings.printDetail;
    printReference = settings.printReference;
    if (result == SettingsReadResult::OldFormat) {
        // An old file holds no player details: the force and the defaults start empty.
        playerName = playerHandle = playerEmail = "";
        defaultPlayerName = defaultPlayerHandle = defaultPlayerEmail = "";
        return;
    }
    defaultPlayerName = settings.defaultPlayerName;
    defaultPlayerHandle = settings.defaultPlayerHandle;
    defaultPlayerEmail = settings.defaultPlayerEmail;
    // A new force starts with the default player details.
    playerName = defaultPlayerName;
    playerHandle = defaultPlayerHandle;
    playerEmail = defaultPlayerEmail;
}

void DRAMIKFrame::WriteSettings()
{
    VoskuSettings settings;
    settings.printEveryModel = printEveryModel;
    settings.printDetail = printDetail;
    settings.printReference = printReference;
    settings.defaultPlayerName = defaultPlayerName;
    settings.defaultPlayerHandle = defaultPlayerHandle;
    settings.defaultPlayerEmail = defaultPlayerEmail;
    // A file that cannot be written is not reported: the values stay in memory for this run.
    WriteSettingsFile(SettingsFilePath(generatorOptions.GetBaseFolder()), settings);
}
