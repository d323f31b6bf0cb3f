// The installer's and the package builder's own texts (German), and the small
// formatter that puts values into their "%s" and "%d" places.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace setup_text {

// The maker's key word: registry key, menu folder and data folder of every product.
inline constexpr const char kVeltrano[] = "Veltrano";

inline constexpr const char kInfoMissing[] =  // 108
    "Die SetupInfo-Datei wurde nicht gefunden oder ist fehlerhaft. Die Installation kann nicht fortgesetzt werden.";
inline constexpr const char kSheetCaption[] = "%s Setup";                          // 109
inline constexpr const char kWelcome[] = "Willkommen bei der %s-Installation";     // 111
inline constexpr const char kInstalling[] = "%s-Installation läuft...";           // 112
inline constexpr const char kFolderError[] = "Fehler beim Anlegen des Verzeichnisses\n%s.";  // 113
inline constexpr const char kCopyError[] = "Fehler beim Kopieren der Datei %s";   // 114
inline constexpr const char kMenuError[] = "Fehler beim Erstellen der Startmenü-Einträge";  // 115
inline constexpr const char kDone[] =  // 119
    "Das Programm %s wurde erfolgreich auf Ihrem Computer installiert.\n\nDas Startsymbol \"%s\" wurde zu "
    "Ihrem Desktop hinzugefügt. Um das Programm %s zu starten, doppelklicken Sie auf dieses Symbol.";
// 119 for a machine installation, which makes no desktop link but the menu
// entry of every user.
inline constexpr const char kDoneMachine[] =
    "Das Programm %s wurde erfolgreich auf Ihrem Computer installiert.\n\nDer Eintrag \"%s\" wurde für alle "
    "Benutzer dieses Computers in das Programmmenü aufgenommen. Um das Programm %s zu starten, wählen Sie diesen "
    "Eintrag im Menü.";
inline constexpr const char kFinish[] = "Beenden";  // 120
inline constexpr const char kDoneAutostart[] =     // 121 (behind 119)
    "\n\nWenn das Programm nicht automatisch beim Anmelden gestartet werden soll, deaktivieren Sie "
    "bitte das folgende Kästchen.";
inline constexpr const char kCopyFailed[] =  // 122
    "Beim Kopieren der Dateien ist ein Fehler aufgetreten. Das Programm konnte nicht vollständig installiert "
    "werden. Falls Sie das Programm bereits verwenden, beenden Sie bitte vor der Installation das Programm. Um "
    "das Programm zu installieren, benötigen Sie Schreibrechte für den Installationsordner.";
inline constexpr const char kAlreadyInstalled[] =  // note 1018
    "Das Programm ist bereits auf Ihrem Computer installiert. Wenn Sie fortfahren wird diese Version automatisch "
    "überschrieben.\n\nAlle eingegebenen Daten bleiben dabei vollständig erhalten!";
inline constexpr const char kAccept[] = "Ich bin mit den Lizenzbedingungen einverstanden";
inline constexpr const char kAutostartBox[] = "Programm beim Anmelden automatisch starten";
inline constexpr const char kOpenVerb[] = "Ö&ffnen";
// The terms shown when the package carries no "lizenz.txt".
inline constexpr const char kBuiltInTerms[] =
    "Nutzungsbedingungen\n\nDieses Programm wird Ihnen zur Nutzung überlassen. Sie dürfen es auf den Rechnern "
    "Ihres Betriebs installieren und verwenden. Weitergabe, Vermietung und Veränderung des Programms sind nicht "
    "gestattet. Für Schäden, die aus der Nutzung entstehen, wird nur bei Vorsatz und grober Fahrlässigkeit "
    "gehaftet.\n";

// The package builder.
inline constexpr const char kCreatorCaption[] = "SetupInfo Creator";
inline constexpr const char kAboutItem[] = "&Info über Setup...";      // 101
inline constexpr const char kAboutCaption[] = "Info über aufbaukit";
inline constexpr const char kAboutVersion[] = "aufbaukit Version 1.0";
inline constexpr const char kEditSheetCaption[] = "Setup zusammenstellen";  // 102
inline constexpr const char kEntryFull[] = "Fehler beim Einfügen der Datei\n%s";  // 103
inline constexpr const char kMainFolder[] = "(Hauptverzeichnis)";        // 104
inline constexpr const char kEntriesCount[] = "%d Dateien/Ordner";      // 105
inline constexpr const char kVersionMissing[] = "version.htm fehlt";     // 106
inline constexpr const char kAskDelete[] =                                // 107
    "Soll die markierte SetupInfo-Datei wirklich vollständig gelöscht werden?";
inline constexpr const char kBuilt[] = "Das Projekt %s wurde erfolgreich im Ordner %s erstellt.";  // 116
inline constexpr const char kWindowsFolderName[] = "Windows-Verzeichnis";  // 123
inline constexpr const char kSystemFolderName[] = "System-Verzeichnis";    // 124
inline constexpr const char kCommandFailed[] = "Der Befehl %s ist mit dem Fehlercode %d beendet worden.";
inline constexpr const char kCommandNotStarted[] = "Der Befehl %s konnte nicht gestartet werden.";
inline constexpr const char kDeleteFailed[] = "Die alte Datei %s konnte nicht gelöscht werden.";

}  // namespace setup_text

// Puts the values, in order, into the "%s" and "%d" places of the pattern ("%%"
// stands for one "%"); places without a value stay empty.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string> values);
