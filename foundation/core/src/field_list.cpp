// Field list: collecting field nodes, showing values as texts, reading texts back.
#include "core/field_list.h"

#include "core/datum.h"
#include "core/int_text.h"
#include "platform/codec.h"

// Lets one sequence of Field calls collect nodes, refresh their texts from the values or read the
// values back from the texts, depending on the mode. Visit appends a node when collecting and
// otherwise returns the one under the cursor; Done then moves the cursor on. Nodes are matched by
// position, not by name or kind, so a later pass must make the same calls in the same order as the
// collecting one. A group node owns a child list that takes over its parent's mode.
CFieldNode::CFieldNode() = default;
CFieldNode::~CFieldNode() = default;
CFieldList::~CFieldList() = default;

CFieldNode* CFieldList::Visit(int kind, const std::string& name) {
  if (mode_ == kCollect) {
    auto node = std::make_unique<CFieldNode>();
    node->kind = kind;
    node->name = name;
    nodes_.push_back(std::move(node));
    return nodes_.back().get();
  }
  // Past the last node the result is null, and the Field functions then leave the value unchanged.
  return cursor_ < nodes_.size() ? nodes_[cursor_].get() : nullptr;
}

void CFieldList::Done() {
  if (mode_ != kCollect && cursor_ < nodes_.size()) ++cursor_;
}

// BeginGroup leaves the parent's cursor on the group node, so outside collect mode the parent
// needs this call before its next field.
void CFieldList::Advance() { Done(); }

void CFieldList::FieldBool(const std::string& name, int& value) {
  CFieldNode* node = Visit(CFieldNode::kBool, name);
  if (!node) return;
  // Any text other than "true" reads back as 0, including the "error (5)" shown for a value of 5.
  if (mode_ == kFromText) value = plat::EqualsNoCase(node->value, "true") ? 1 : 0;
  else node->value = value == 0 ? "false" : value == 1 ? "true" : "error (" + std::to_string(value) + ")";
  Done();
}

void CFieldList::FieldInt(const std::string& name, int& value) {
  CFieldNode* node = Visit(CFieldNode::kInt, name);
  if (!node) return;
  if (mode_ == kFromText) value = LeadingInt(node->value);
  else node->value = std::to_string(value);
  Done();
}

void CFieldList::FieldLong(const std::string& name, std::int32_t& value) {
  CFieldNode* node = Visit(CFieldNode::kLong, name);
  if (!node) return;
  if (mode_ == kFromText) value = LeadingInt(node->value);
  else node->value = std::to_string(value);
  Done();
}

void CFieldList::FieldULong(const std::string& name, std::int32_t& value) {
  CFieldNode* node = Visit(CFieldNode::kUnsigned, name);
  if (!node) return;
  // The signed variable holds an unsigned bit pattern: -1 is shown as 4294967295 and reads back as
  // -1. LeadingInt would stop at 2147483647, hence the 64-bit reader.
  if (mode_ == kFromText) value = static_cast<std::int32_t>(static_cast<std::uint32_t>(LeadingInt64(node->value)));
  else node->value = std::to_string(static_cast<std::uint32_t>(value));
  Done();
}

void CFieldList::FieldString(const std::string& name, std::string& value, int size) {
  CFieldNode* node = Visit(CFieldNode::kString, name);
  if (!node) return;
  // Size counts one place more than the text may use: a size of 10 keeps at most 9 characters.
  if (mode_ == kFromText) value = plat::CutChars(node->value, size > 0 ? static_cast<std::size_t>(size - 1) : 0);
  else node->value = value;
  Done();
}

void CFieldList::FieldDate(const std::string& name, CDatum& value) {
  CFieldNode* node = Visit(CFieldNode::kDate, name);
  if (!node) return;
  if (mode_ != kFromText) node->value = value.Format();
  else if (node->value.empty()) value.Clear();
  else value.Parse(node->value);
  Done();
}

CFieldList& CFieldList::BeginGroup(const std::string& name, int count) {
  CFieldNode* node = Visit(CFieldNode::kGroup, name);
  if (!node) {
    if (!spare_) spare_ = std::make_unique<CFieldList>();
    // Gives the caller a usable list when no node is left. The mode must be set after RemoveAll,
    // which resets it to collecting; outside that mode the empty list finds no nodes, so the
    // group's values stay as they are.
    spare_->RemoveAll();
    spare_->mode_ = mode_;
    return *spare_;
  }
  if (!node->children) node->children = std::make_unique<CFieldList>();
  node->children->mode_ = mode_;
  // Each visit to the group matches its fields from the first child again.
  node->children->cursor_ = 0;
  if (mode_ != kFromText) node->value = "group[" + std::to_string(count) + "]";
  return *node->children;
}

CFieldNode* CFieldList::GetNode(int i) {
  return i >= 0 && i < GetCount() ? nodes_[static_cast<std::size_t>(i)].get() : nullptr;
}

std::string CFieldList::GetName(int i) const {
  return i >= 0 && i < GetCount() ? nodes_[static_cast<std::size_t>(i)]->name : std::string();
}

std::string CFieldList::GetValue(int i) const {
  return i >= 0 && i < GetCount() ? nodes_[static_cast<std::size_t>(i)]->value : std::string();
}

void CFieldList::SetValue(int i, const std::string& text) {
  if (CFieldNode* node = GetNode(i)) node->value = text;
}

void CFieldList::RemoveAll() {
  nodes_.clear();
  mode_ = kCollect;
  cursor_ = 0;
}
