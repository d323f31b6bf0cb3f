// A print job on a recorded page 4200 x 5700 device units at 600 dpi, whose
// texts are 50 units per character and 100 units per line; the page number of
// every call is kept.
#pragma once

#include <string>
#include <vector>

#include "output/doc_printer.h"
#include "recording_canvas.h"

class FakePrinter : public CDocPrinter {
 public:
  FakePrinter() {
    canvas.caps.width = canvas.caps.physical_width = 4200;
    canvas.caps.height = canvas.caps.physical_height = 5700;
  }
  void SetCopies(int c) override { copies = c; }
  int BeginDoc(const std::string& name, int) override {
    job = name;
    return begin_ok;
  }
  int NewPage() override {
    if (pages == fail_page) return 0;
    page_starts.push_back(canvas.calls.size());
    ++pages;
    return 1;
  }
  int EndDoc() override {
    ++ended;
    return 1;
  }
  CDocCanvas& Canvas() override { return canvas; }

  // Page (1 ...) of the call at index i.
  int PageOf(std::size_t i) const {
    int page = 0;
    for (std::size_t start : page_starts)
      if (i >= start) ++page;
    return page;
  }
  // The pages on which a text was drawn.
  std::vector<int> PagesWith(const std::string& text) const {
    std::vector<int> found;
    for (std::size_t i = 0; i < canvas.calls.size(); ++i)
      if (canvas.calls[i].kind == "text" && canvas.calls[i].text == text) found.push_back(PageOf(i));
    return found;
  }

  RecordingCanvas canvas;
  std::string job;
  int copies = 0;
  int begin_ok = 1;
  int fail_page = -1;
  int pages = 0;
  int ended = 0;
  std::vector<std::size_t> page_starts;
};
