// Lets a record show and edit its fields without the viewer knowing its class.
// The record's DescribeFields makes one call per field in a fixed order; in mode
// kCollect each call adds a node, in kToText the current values go into the nodes'
// texts, in kFromText the texts are parsed back into the fields. In the last two
// modes every call works on the node at the cursor, so the record must make the
// same calls in the same order as when the list was collected; a call without a
// node there does nothing.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CDatum;
class CFieldList;

struct CFieldNode {
  enum Kind : int { kBool = 1, kInt = 2, kLong = 3, kString = 5, kUnsigned = 6, kDate = 7, kGroup = 9 };

  CFieldNode();
  ~CFieldNode();

  int shown = 1;
  int reserved = 0;
  int kind = 0;
  std::string name;
  std::string value;
  std::unique_ptr<CFieldList> children;  // the fields of a group node
};

class CFieldList {
 public:
  enum Mode : int { kCollect = 0, kToText = 1, kFromText = 2 };

  CFieldList() = default;
  ~CFieldList();
  CFieldList(const CFieldList&) = delete;
  CFieldList& operator=(const CFieldList&) = delete;

  void FieldBool(const std::string& name, int& value);
  void FieldInt(const std::string& name, int& value);
  void FieldLong(const std::string& name, std::int32_t& value);
  void FieldULong(const std::string& name, std::int32_t& value);  // shown as unsigned
  // Written back with at most size - 1 characters.
  void FieldString(const std::string& name, std::string& value, int size);
  void FieldDate(const std::string& name, CDatum& value);
  // The list for the group's fields; after them the record calls Advance here.
  CFieldList& BeginGroup(const std::string& name, int count);
  void Advance();

  int GetMode() const { return mode_; }
  void SetMode(int mode) { mode_ = mode; }
  // Puts the cursor on the first node, before each kToText or kFromText pass.
  void Rewind() { cursor_ = 0; }

  int GetCount() const { return static_cast<int>(nodes_.size()); }
  CFieldNode* GetNode(int i);
  std::string GetName(int i) const;
  std::string GetValue(int i) const;
  void SetValue(int i, const std::string& text);
  // Frees all nodes and resets mode and cursor.
  void RemoveAll();

 private:
  // The node of a field call: a new one in kCollect, else the one at the cursor
  // (nullptr when there is none).
  CFieldNode* Visit(int kind, const std::string& name);
  // Moves on after a field call (not in kCollect).
  void Done();

  int mode_ = kCollect;
  std::size_t cursor_ = 0;
  std::vector<std::unique_ptr<CFieldNode>> nodes_;
  std::unique_ptr<CFieldList> spare_;  // absorbs a group whose node is missing
};
