// The payment entry points other views call: pay a document, change a payment,
// and the payments-and-dunning sheet of a document.
#pragma once

class CKundenZahlung;
class CRechnung;
namespace plat::ui {
class Window;
}

// A new payment of the document (open amount with fees as amount and limit),
// stored together with the document's raised Bezahlt or not at all: 1 when both
// are stored; 0 when nothing was paid; -1 when the document could not be saved
// (the store has said why; another copy deleted, renumbered or holds it), the
// payment is then taken back and Bezahlt in memory is as before.
int PayRechnung(CRechnung& rechnung, plat::ui::Window* parent);
// The payment dialog in edit mode; 1 after OK with the values copied into the
// payment in memory (the caller saves or appends it).
int EditKundenZahlung(CKundenZahlung& zahlung, plat::ui::Window* parent);
// The sheet "Zahlungen" of the document, on page 0 (payments) or 1 (dunning);
// 1 when the document in memory changed (the caller saves it).
int EditPaymentsAndDunning(CRechnung& rechnung, plat::ui::Window* parent, int start_page);
// The sheet on its dunning page.
int ShowDunning(CRechnung& rechnung, plat::ui::Window* parent);
