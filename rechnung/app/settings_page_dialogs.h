// Connects the settings pages to the dialogs other rooms own (dunning level,
// variables, bank look-up). Called once at start-up.
#pragma once

void InstallSettingsPageDialogs();
