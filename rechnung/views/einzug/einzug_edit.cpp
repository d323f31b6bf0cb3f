// The order dialog's fields, checks and copy back.
#include "views/einzug/einzug_edit.h"

#include <algorithm>
#include <utility>

#include "data/ls_einzug.h"
#include "data/zahlart.h"
#include "platform/codec.h"
#include "views/einzug/einzug_ids.h"

namespace {

// Carries an order's values between the record and a plain struct of fields, and checks them
// without any widget. The path is FelderOf, the user's changes, CheckLsEinzug and then CopyFelder.
// CopyFelder tests nothing itself, so it belongs after a check that returned no error.
constexpr char k219[] = "<strong>Betrag falsch</strong><br>Bitte geben Sie einen korrekten Betrag an. ";
constexpr char k220[] = "<strong>Ungültige Zeichen enthalten</strong><br>Im Verwendungszweck sind Sonderzeichen "
                        "enthalten, die nicht übertragen werden dürfen. Bitte verwenden Sie nur die Zeichen A-Z, 0-9 "
                        "und die Sonderzeichen - / : .";
constexpr char k221[] = "<strong>Bankleitzahl falsch</strong><br>Die eingegebene Bankleitzahl ist nicht korrekt. Bitte "
                        "geben Sie eine achtstellige gültige BLZ an.";
constexpr char k222[] = "<strong>Kontonummer falsch</strong><br>Die eingegebene Kontonummer ist nicht korrekt. Die "
                        "Kontonummer darf nur Ziffern enthalten, bitte verwenden Sie keine Leerzeiche.";
constexpr char k223[] = "<strong>Ungültige Zeichen enthalten</strong><br>Im Inhaberfeld sind Sonderzeichen enthalten, "
                        "die nicht übertragen werden dürfen. Bitte verwenden Sie nur die Zeichen A-Z, 0-9 und die "
                        "Sonderzeichen - / : .";
constexpr char k225[] = "<strong>Kontoinhaber nicht angegeben</strong><br>Sie müssen den Kontoinhaber angeben.";

// True for an empty string, so the callers test length or emptiness themselves.
bool OnlyDigits(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

LsEinzugFelder FelderOf(const CLsEinzug& order) {
  // The struct is filled by position: swapping two of the strings here or in LsEinzugFelder would
  // still compile.
  return {order.Konto.Inhaber, order.Konto.Kto, order.Konto.Blz, order.Verwendung1, order.Verwendung2, order.Betrag};
}

void CopyFelder(const LsEinzugFelder& f, CLsEinzug& order) {
  order.Betrag = f.betrag;
  // A text that is too long is cut without a message, as the check does not look at lengths of
  // purpose lines or holder.
  order.Verwendung1 = plat::CutChars(f.zweck1, 27);
  order.Verwendung2 = plat::CutChars(f.zweck2, 27);
  order.Konto.SetBlz(f.blz);
  order.Konto.SetKto(f.konto);
  order.Konto.Inhaber = plat::CutChars(f.inhaber, 29);
}

std::optional<LsEinzugFehler> CheckLsEinzug(LsEinzugFelder& f) {
  if (f.blz.size() != 8 || !OnlyDigits(f.blz)) return LsEinzugFehler{221, k221, IDC_EE_BLZ};
  if (f.konto.empty() || !OnlyDigits(f.konto)) return LsEinzugFehler{222, k222, IDC_EE_KONTO};
  if (f.betrag <= 0) return LsEinzugFehler{219, k219, IDC_EE_BETRAG};
  if (f.inhaber.empty()) return LsEinzugFehler{225, k225, IDC_EE_INHABER};
  // Capitals come before the character test, so the text is tested in the form in which it is
  // stored. They stay in the field even when a later check fails.
  f.inhaber = plat::ToUpper(f.inhaber);
  if (!IsValidDtausText(f.inhaber)) return LsEinzugFehler{223, k223, IDC_EE_INHABER};
  for (auto [zweck, control] : {std::pair{&f.zweck1, IDC_EE_ZWECK1}, std::pair{&f.zweck2, IDC_EE_ZWECK2}}) {
    *zweck = plat::ToUpper(*zweck);
    if (!IsValidDtausText(*zweck)) return LsEinzugFehler{220, k220, control};
  }
  return std::nullopt;
}
