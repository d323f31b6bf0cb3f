// The seam through which the data layer fills combo and list boxes: the dialogs
// hand in an adapter over their control, tests a recording one.
#pragma once

#include <string>

class IListFill {
 public:
  virtual ~IListFill() = default;
  // Removes every item.
  virtual void Clear() = 0;
  // Appends an item of a picture list: its text, picture index (-1 none) and value.
  virtual void AddItem(const std::string& text, int picture, int value) = 0;
  // Inserts a plain text item at the index.
  virtual void InsertItem(int index, const std::string& text) = 0;
};
