// Shared helpers of the UI kit tests: the application (on the offscreen
// platform), a fixed-width text measurer, a message recorder and a place for
// the pictures a person looks at.
#pragma once

#include <string>
#include <vector>

#include "core/message_sink.h"
#include "platform/codec.h"
#include "platform/ui/image.h"
#include "ui/text_measurer.h"

namespace uikit_test {

// Every character is 3/4 of the point size wide; a line is twice the point size high.
class FixedMeasurer : public ui::ITextMeasurer {
 public:
  plat::ui::Size Measure(const plat::ui::Font& font, std::string_view text) override {
    return {static_cast<int>(plat::CharCount(text)) * font.points * 3 / 4, font.points * 2};
  }
};

class RecordingSink : public IMessageSink {
 public:
  RecordingSink() { SetMessageSink(this); }
  ~RecordingSink() override { SetMessageSink(nullptr); }
  int Show(const std::string& text, unsigned) override {
    messages.push_back(text);
    return 1;
  }
  std::vector<std::string> messages;
};

// Saves the picture under the build folder's uikit-screens and returns its path.
std::string SaveScreen(const plat::ui::Image& image, const std::string& name);

}  // namespace uikit_test
