#pragma once
// A JSON value built in code and written compact, object keys in the order they were set: the
// save record is stored in its fields' declaration order.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class JsonBuilder {
 public:
  static JsonBuilder Object();
  static JsonBuilder Array();
  static JsonBuilder Integer(int64_t value);
  static JsonBuilder String(std::string_view value);

  // Set appends a key to an object (or replaces the value of a key it already has, in place);
  // Push appends to an array. Both take over `value`'s contents.
  void Set(std::string_view key, JsonBuilder value);
  void Push(JsonBuilder value);
  // The compact text: no white space, keys in the order they were set.
  std::string Dump() const;

  JsonBuilder(JsonBuilder&&) noexcept;
  JsonBuilder& operator=(JsonBuilder&&) noexcept;
  ~JsonBuilder();

 private:
  struct Node;
  explicit JsonBuilder(std::unique_ptr<Node> node);
  std::unique_ptr<Node> node_;
};
