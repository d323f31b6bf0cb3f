// The screen the table's programs paint on: one Xvfb of 1920x1080 for the
// whole run when it is installed and starts, else Qt's offscreen platform.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

namespace viewsbench {

class Display {
 public:
  // Starts the X server; it picks a free display itself and tells its number.
  Display();
  // Ends the X server.
  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  // "Xvfb 1920x1080 on :N" or "offscreen".
  std::string Name() const;
  // This process's environment for the programs: DISPLAY set and
  // QT_QPA_PLATFORM unset under Xvfb, QT_QPA_PLATFORM=offscreen otherwise.
  std::vector<std::string> Environment() const;

 private:
  pid_t xvfb_ = -1;
  std::string number_;
};

}  // namespace viewsbench
