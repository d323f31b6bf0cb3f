// A parsed HBCI segment (head and components numbered by data element) and a parsed
// message (its segments). Look-ups that find nothing return an empty stand-in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "hbci/variable.h"

class CHbciSegment {
 public:
  static constexpr int kMaxComponents = 500;

  CHbciSegment() { spare_.MakeUnset(); }

  std::string name;
  int version = 0;
  int number = 0;
  int reference = 0;  // 0 when the head has none

  int ComponentCount() const { return static_cast<int>(components_.size()); }
  bool IsFull() const { return ComponentCount() >= kMaxComponents; }
  // Adds a component of the data element; ignored once the segment is full.
  void AddText(int element, std::string_view text);
  void AddBinary(int element, std::string_view bytes);

  // Component c (from 1) of data element d (from 1), or the unset spare.
  const CHbciVariable& GetElement(int element, int component) const;
  bool HasElement(int element, int component) const;

 private:
  int IndexOf(int element, int component) const;

  std::vector<CHbciVariable> components_;
  CHbciVariable spare_;
};

class CHbciMessage {
 public:
  void Resize(int count) { segments_.assign(static_cast<std::size_t>(count), CHbciSegment()); }
  int Count() const { return static_cast<int>(segments_.size()); }
  const std::vector<CHbciSegment>& Segments() const { return segments_; }
  // The segment at the index, or an empty one for an index out of range.
  CHbciSegment& GetSegment(int index);
  // Index of the first segment of that name (without regard to case) whose
  // reference number is the given one (-1: any); -1 when there is none.
  int FindSegment(std::string_view name, int reference) const;
  // The found segment, or nullptr.
  const CHbciSegment* Find(std::string_view name, int reference = -1) const;

 private:
  std::vector<CHbciSegment> segments_;
  CHbciSegment spare_;
};
