#include "platform/formats/json.h"

#include <gtest/gtest.h>

namespace {
JsonValue Parse(const std::string& text) {
  std::string error;
  std::optional<JsonValue> value = JsonValue::Parse(text, error);
  EXPECT_TRUE(value) << error;
  return value ? *value : JsonValue::Object();
}

TEST(JsonValueTest, WritesCompactInInsertionOrder) {
  JsonValue object = JsonValue::Object();
  object.Set("z", JsonValue::Integer(-1));
  object.Set("a", JsonValue::String("q\"\\\n\u00e9"));
  JsonValue array = JsonValue::Array();
  array.Push(JsonValue::Integer(INT64_MAX));
  object.Set("m", array);
  object.Set("z", JsonValue::Integer(2));  // replaced in place
  EXPECT_EQ(object.Dump(), "{\"z\":2,\"a\":\"q\\\"\\\\\\n\u00e9\",\"m\":[9223372036854775807]}");
}

TEST(JsonValueTest, TypedReadsReportMissingAndWrongType) {
  const JsonValue json = Parse(
      R"({"ok":-2147483648,"big":2147483648,"huge":18446744073709551615,"f":1.0,"s":"1","n":null,"a":[]})");
  struct Case {
    const char* key;
    JsonRead int32;
    JsonRead int64;
  };
  const Case cases[] = {
      {"ok", JsonRead::kOk, JsonRead::kOk},
      {"big", JsonRead::kWrongType, JsonRead::kOk},
      {"huge", JsonRead::kWrongType, JsonRead::kWrongType},
      {"f", JsonRead::kWrongType, JsonRead::kWrongType},
      {"s", JsonRead::kWrongType, JsonRead::kWrongType},
      {"a", JsonRead::kWrongType, JsonRead::kWrongType},
      {"n", JsonRead::kMissing, JsonRead::kMissing},
      {"absent", JsonRead::kMissing, JsonRead::kMissing},
  };
  for (const Case& c : cases) {
    int32_t small = 7;
    int64_t wide = 7;
    EXPECT_EQ(json.ReadInt32(c.key, small), c.int32) << c.key;
    EXPECT_EQ(json.ReadInt64(c.key, wide), c.int64) << c.key;
    if (c.int32 != JsonRead::kOk) {
      EXPECT_EQ(small, 7) << c.key << " left untouched";
    }
  }
  // Only a string reads as one; anything else leaves the text untouched.
  for (const char* key : {"ok", "s", "f", "a"}) {
    std::string text = "untouched";
    EXPECT_EQ(json.Find(key)->AsString(text), std::string(key) == "s") << key;
    EXPECT_EQ(text, std::string(key) == "s" ? "1" : "untouched") << key;
  }
  std::optional<JsonValue> array;
  EXPECT_EQ(json.ReadArray("a", array), JsonRead::kOk);
  EXPECT_EQ(json.ReadArray("s", array), JsonRead::kWrongType);
}

TEST(JsonValueTest, MalformedTextIsRefusedWithAReason) {
  for (const char* text : {"", "{", "{\"a\":1,}", "[1 2]", "\"\xff\"", "nul"}) {
    std::string error;
    EXPECT_FALSE(JsonValue::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}
}  // namespace
