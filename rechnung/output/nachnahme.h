// Handing a document to the separate cash-on-delivery product: the file
// "nachnahme.txt" in the data folder and the start of the product's program.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/process.h"

class CAdresse;
class CRechnung;

// The seven lines of "nachnahme.txt" in Windows-1252 with CR LF. Line breaks
// inside values become blanks, so a value cannot add a line of its own.
std::string NachnahmeText(CRechnung& r, const CAdresse& kunde);

// The product's install folder from the user's registry, read on the first call
// and kept for the run (also when empty).
std::string GetPorvelloPath();
// Forgets the folder read, as a new run would (tests).
void ForgetPorvelloPath();

// How the hand-over reaches the user and the product. The default starts the
// program through the platform; the notice dialog is a dialog of its own and
// is filled by the program at start-up (empty: no notice).
struct NachnahmePorts {
  std::function<void()> show_notice;
  std::function<bool(const std::string& program, const std::vector<std::string>& args,
                     const plat::ProcessOptions& options)>
      start;
};
NachnahmePorts DefaultNachnahmePorts();
void SetNachnahmePorts(NachnahmePorts ports);
