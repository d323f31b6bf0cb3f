// The print job as the document layouts use it, so that a test can stand in for
// the printer. CJobPrinter forwards to a ui::CPrintJob.
#pragma once

#include <memory>
#include <string>

#include "output/doc_canvas.h"

namespace ui {
class CPrintJob;
}

class CDocPrinter {
 public:
  virtual ~CDocPrinter() = default;
  virtual void SetCopies(int copies) = 0;
  virtual int BeginDoc(const std::string& name, int orientation) = 0;
  virtual int NewPage() = 0;
  virtual int EndDoc() = 0;
  // The current page; valid after a successful NewPage.
  virtual CDocCanvas& Canvas() = 0;
};

class CJobPrinter : public CDocPrinter {
 public:
  explicit CJobPrinter(ui::CPrintJob& job);
  ~CJobPrinter() override;
  void SetCopies(int copies) override;
  int BeginDoc(const std::string& name, int orientation) override;
  int NewPage() override;
  int EndDoc() override;
  CDocCanvas& Canvas() override { return *canvas_; }

 private:
  ui::CPrintJob& job_;
  std::unique_ptr<CPlatDocCanvas> canvas_;
};
