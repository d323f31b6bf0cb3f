// One printout from start to end: the user picks printer, orientation, copies
// and (optionally) the font size in the dialog of libdruckwahl.so, or in the
// platform's standard print dialog when that library is missing; then the job
// opens the document, starts the pages with text metrics for grid layouts and
// closes the document. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ui/canvas.h"
#include "platform/ui/geometry.h"

namespace ui {

class CPrintJob {
 public:
  // Loads libdruckwahl.so when no job has it loaded (a failed load is tried again by the next job).
  CPrintJob();
  // The last job alive frees the library. A document still open is abandoned.
  ~CPrintJob();
  CPrintJob(const CPrintJob&) = delete;
  CPrintJob& operator=(const CPrintJob&) = delete;

  // Lets the user choose a printer and starts the document; orientation 1 is
  // landscape, anything else portrait. 1 when a document was started, else 0.
  int BeginDoc(const std::string& name, int orientation);
  // Starts the next page (the first one too). 0 when that failed: the document
  // is then abandoned and the job is over.
  int NewPage();
  // Ends the open page and the document; 1 when the document was ended correctly.
  int EndDoc();

  // The printer context while a document is open, else 0, and the canvas of the current page.
  std::int32_t Dc() const { return dc_; }
  plat::ui::Canvas* Canvas() const;

  // The printable rectangle for margins measured in millimetres from the paper's edges.
  static plat::ui::Rect MarginRect(const plat::ui::DeviceCaps& caps, int left, int top, int right, int bottom);
  // The rectangle whose edges lie the given millimetres from the paper's top-left corner.
  static plat::ui::Rect MillimetreRect(const plat::ui::DeviceCaps& caps, int left, int top, int right, int bottom);

  // Whether libdruckwahl.so is loaded with its export.
  static bool LibraryLoaded();

  plat::ui::Rect page_rect;  // (0, 0, printable width, printable height) in device pixels
  int page_count = -1;       // -1 before the first page, then the index of the current page
  std::string doc_name;
  int char_width = 0;        // device pixels
  int line_height = 0;
  int columns = 0;           // per line and lines per page
  int lines = 0;
  int show_font_size = 0;    // the dialog offers the font size
  int auto_shrink = 1;       // in and out of the dialog
  int font_size = 10;        // in and out of the dialog, points
  int copies = 0;            // 0 or less hides the copies

 private:
  void Abandon();

  std::int32_t dc_ = 0;
};

// Where print jobs find their dialogs; the defaults are the real ones.
struct PrintJobBinding {
  std::string library = "libdruckwahl.so";  // a file of the executable's folder
  // The standard print dialog: a context for the chosen printer, 0 when cancelled.
  std::function<std::int32_t(bool landscape)> standard_dialog;
};
// Replaces the binding for the jobs created from now on (tests).
void SetPrintJobBinding(PrintJobBinding binding);

}  // namespace ui
