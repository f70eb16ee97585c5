/*
 * Checks the mapping between JSON text and plain structs declared with PEEKLET_JSON_RECORD. Parent
 * holds a list of Child, so parsing and writing are exercised through nested records, and bad
 * input has to give an error text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/json/JsonText.h"

namespace {

struct Child {
  std::string name;
  int count = 0;
};
PEEKLET_JSON_RECORD(Child, name, count)

struct Parent {
  // Defaults other than empty or zero show whether an absent key left the field alone.
  std::string id = "none";
  float scale = 1.5f;
  std::vector<Child> children;
};
PEEKLET_JSON_RECORD(Parent, id, scale, children)

TEST(JsonRecordTest, AbsentKeysKeepDefaultsAndUnknownKeysAreIgnored) {
  auto p = platform::ParseRecord<Parent>(R"({"children":[{"name":"a","extra":1}],"zzz":true})");
  ASSERT_TRUE(p);
  EXPECT_EQ(p->id, "none");
  EXPECT_FLOAT_EQ(p->scale, 1.5f);
  ASSERT_EQ(p->children.size(), 1u);
  EXPECT_EQ(p->children[0].name, "a");
  EXPECT_EQ(p->children[0].count, 0);
}

TEST(JsonRecordTest, WritesKeysInDeclarationOrderAndRoundTrips) {
  Parent p{"x", 2, {{"c", 3}}};
  std::string text = platform::WriteRecord(p);
  // The float 2 is written as 2.0 while the int stays 3.
  EXPECT_EQ(text, R"({"id":"x","scale":2.0,"children":[{"name":"c","count":3}]})");
  auto back = platform::ParseRecord<Parent>(text);
  ASSERT_TRUE(back);
  EXPECT_EQ(platform::WriteRecord(*back), text);
}

TEST(JsonRecordTest, BadInputIsAnErrorValue) {
  const char* cases[] = {R"({"id": 5})", R"({"children": {}})", "[1,2]", "{", "", "not json"};
  for (const char* text : cases) {
    std::string error;
    EXPECT_FALSE(platform::ParseRecord<Parent>(text, &error)) << text;
    EXPECT_FALSE(error.empty()) << text;
  }
  // Properly closed brackets, so only the default depth limit can refuse them.
  std::string deep(100, '[');
  deep += std::string(100, ']');
  std::string error;
  EXPECT_FALSE(platform::ParseJson(deep, &error));
  EXPECT_FALSE(platform::ParseJson("[1]", &error, {.maxBytes = 2}));
}

}  // namespace
