// What the fuzz targets of the business libraries share: every message answered
// with OK without showing it, and a program folder with its data folder
// "daten" in the target's scratch folder, made the current folder.
#pragma once

#include <filesystem>
#include <string>

#include "core/data_path.h"
#include "core/message_sink.h"
#include "fuzz_support.h"
#include "platform/msgbox_flags.h"

namespace fuzzsupport {

class QuietSink : public IMessageSink {
 public:
  int Show(const std::string&, unsigned) override { return plat::kIdOk; }
};

// Routes every message to a sink that answers OK.
inline void SilenceMessages() {
  static QuietSink sink;
  SetMessageSink(&sink);
}

// Makes the scratch folder of the prefix the program folder, with "daten" below it.
inline const std::filesystem::path& EnterProgramFolder(const std::string& prefix) {
  const std::filesystem::path& root = ScratchFolder(prefix);
  std::filesystem::create_directories(root / "daten");
  std::filesystem::current_path(root);
  GetProgramDir();
  return root;
}

}  // namespace fuzzsupport
