// The ports of the lower floors that open another room's dialog: the editor's
// new article opens the article view's sheet, the cash-on-delivery hand-over
// shows its notice dialog. Filled once at start-up.
#pragma once

class CArtikel;
namespace plat::ui {
class Window;
}

// The editor's new article through the article view's sheet; 1 for OK.
int EditNewArtikel(CArtikel& artikel, plat::ui::Window* parent);
// The notice shown instead of the hand-over when the cash-on-delivery product
// is missing, modally.
void ShowNachnahmeNotice();
// Sets both into the editor's and the cash-on-delivery ports; the other ports
// keep what they hold.
void InstallDefaultPorts();
