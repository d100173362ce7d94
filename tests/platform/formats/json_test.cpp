/*
 * Pins down the exact text a JsonBuilder dumps and what a JsonValue answers when its keys are read
 * as a given type. The reading tests get their value from the Parse helper, which turns refused
 * text into a test failure; the test of malformed text calls JsonValue::Parse itself, because
 * there the refusal and its reason are the result. A typed read reports through its JsonRead
 * result and hands the value over in an output argument.
 */
#include "platform/formats/json.h"

#include <gtest/gtest.h>

#include "platform/formats/json_builder.h"

namespace {
// After a refusal the caller gets an empty object, so the test goes on and its reads find no keys,
// instead of an empty optional being dereferenced.
JsonValue Parse(const std::string& text) {
  std::string error;
  std::optional<JsonValue> value = JsonValue::Parse(text, error);
  EXPECT_TRUE(value) << error;
  if (value) return *value;
  return *JsonValue::Parse("{}", error);
}

TEST(JsonBuilderTest, WritesCompactInInsertionOrder) {
  JsonBuilder object = JsonBuilder::Object();
  object.Set("z", JsonBuilder::Integer(-1));
  object.Set("a", JsonBuilder::String("q\"\\\n\u00e9"));
  JsonBuilder array = JsonBuilder::Array();
  // The largest int64 has no exact double, so its last digits would change if integers passed
  // through floating point on the way out.
  array.Push(JsonBuilder::Integer(INT64_MAX));
  object.Set("m", std::move(array));
  object.Set("z", JsonBuilder::Integer(2));  // replaced in place
  EXPECT_EQ(object.Dump(), "{\"z\":2,\"a\":\"q\\\"\\\\\\n\u00e9\",\"m\":[9223372036854775807]}");
}

TEST(JsonValueTest, TypedReadsReportMissingAndWrongType) {
  const JsonValue json = Parse(
      R"({"ok":-2147483648,"low":-2147483649,"big":2147483648,"huge":18446744073709551615,"f":1.0,"s":"1","n":null,"a":[]})");
  struct Case {
    const char* key;
    JsonRead int32;
    JsonRead int64;
  };
  // One below the smallest int32 and one above the largest still fit an int64; huge is 2^64 - 1
  // and fits neither. 1.0 is refused as an integer although its value is whole, and a null counts
  // as missing, just like an absent key.
  const Case cases[] = {
      {"ok", JsonRead::kOk, JsonRead::kOk},
      {"low", JsonRead::kWrongType, JsonRead::kOk},
      {"big", JsonRead::kWrongType, JsonRead::kOk},
      {"huge", JsonRead::kWrongType, JsonRead::kWrongType},
      {"f", JsonRead::kWrongType, JsonRead::kWrongType},
      {"s", JsonRead::kWrongType, JsonRead::kWrongType},
      {"a", JsonRead::kWrongType, JsonRead::kWrongType},
      {"n", JsonRead::kMissing, JsonRead::kMissing},
      {"absent", JsonRead::kMissing, JsonRead::kMissing},
  };
  for (const Case& c : cases) {
    // No key holds a 7, so a 7 afterwards shows that the failed read wrote nothing.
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

TEST(JsonValueTest, NestedValuesAndKeysGivenTwiceReadAsTheLastOne) {
  const JsonValue json =
      Parse(R"({"a":1,"list":[{"k":"x"},[],{"k":"y","k":"z"}],"empty":{},"a":2,"s":"\u00e9\n"})");
  int32_t a = 0;
  EXPECT_EQ(json.ReadInt32("a", a), JsonRead::kOk);
  EXPECT_EQ(a, 2);
  std::optional<JsonValue> list;
  ASSERT_EQ(json.ReadArray("list", list), JsonRead::kOk);
  ASSERT_EQ(list->size(), 3u);
  std::string k;
  EXPECT_TRUE((*list)[0].Find("k")->AsString(k));
  EXPECT_EQ(k, "x");
  EXPECT_EQ((*list)[1].size(), 0u);
  EXPECT_TRUE((*list)[1].isArray());
  EXPECT_TRUE((*list)[2].Find("k")->AsString(k));
  EXPECT_EQ(k, "z");
  EXPECT_TRUE(json.Find("empty")->isObject());
  EXPECT_FALSE(json.Find("empty")->Find("a"));
  std::string s;
  EXPECT_TRUE(json.Find("s")->AsString(s));
  EXPECT_EQ(s, "\u00e9\n");
  EXPECT_FALSE(json.Find("a")->AsString(s)) << "a number is no string";
}

TEST(JsonValueTest, MalformedTextIsRefusedWithAReason) {
  // The text before the NUL is a complete object, so a parser that stopped at the NUL would accept
  // it. The NUL is added as a char because a string built from one literal would end there.
  const std::string nulThenGarbage = std::string("{\"levelMax\":40}") + '\0' + "garbage";
  const std::string texts[] = {"", "{", "{\"a\":1,}", "[1 2]", "\"\xff\"", "nul", nulThenGarbage};
  for (const std::string& text : texts) {
    std::string error;
    EXPECT_FALSE(JsonValue::Parse(text, error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
}
}  // namespace
