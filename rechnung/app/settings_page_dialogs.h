// Connects the settings pages to the dialogs other rooms own (group entry of
// the address sheet, new program password, dunning level, variables, bank
// look-up, mail account). Called once at start-up.
#pragma once

void InstallSettingsPageDialogs();
