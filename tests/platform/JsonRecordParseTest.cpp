// Parsing on a worker thread gives what parsing on the frame gives, and an abandoned parse ends by
// itself.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/base/WorkerJob.h"
#include "platform/json/RecordParse.h"

namespace {

struct Item {
  std::string name;
  int x = 0;
};
PEEKLET_JSON_RECORD(Item, name, x)

struct Doc {
  std::vector<Item> items;
};
PEEKLET_JSON_RECORD(Doc, items)

// Polls until the job is done, as frames do; bounded by wall time.
template <typename T>
bool AwaitDone(const platform::RecordParse<T>& parse) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!parse.Done() && std::chrono::steady_clock::now() < deadline) platform::WorkerJob::WaitForAny(0.005);
  return parse.Done();
}

TEST(JsonRecordParseTest, GivesTheRecordOrTheErrorThatParseRecordGives) {
  const platform::JsonLimits limits{.maxBytes = 64, .maxDepth = 3};
  const std::vector<std::string> cases = {
      R"({"items":[{"name":"a","x":12},{"name":"b"}]})",
      R"({"items":[{"name":"a","x":1.5}]})",                        // a fraction for a whole number
      R"({"items":[{"name":"a","x":4294967376}]})",                 // out of range
      R"({"items":[{"x":[[1]]}]})",                                 // deeper than the limit
      R"({"items":[{"name":")" + std::string(64, 'n') + R"("}]})",  // over the size limit
      R"({"items":[)",                                              // cut short
      R"([1,2])",                                                   // not a Doc
  };
  for (const std::string& text : cases) {
    SCOPED_TRACE(text);
    std::string expectedError;
    const auto expected = platform::ParseRecord<Doc>(text, &expectedError, limits);
    platform::RecordParse<Doc> parse(text, limits);
    ASSERT_TRUE(AwaitDone(parse));
    std::string error;
    const auto record = parse.Take(&error);
    ASSERT_EQ(record.has_value(), expected.has_value()) << error;
    if (expected) {
      EXPECT_EQ(platform::WriteRecord(*record), platform::WriteRecord(*expected));
    } else {
      EXPECT_FALSE(error.empty());
      EXPECT_EQ(error, expectedError);
    }
  }
}

TEST(JsonRecordParseTest, ADroppedParseFinishesOnItsOwnThread) {
  std::string text = R"({"items":[)";
  for (int i = 0; i < 50'000; ++i)
    text += (i ? R"(,{"name":"n","x":)" : R"({"name":"n","x":)") + std::to_string(i) + "}";
  text += "]}";
  const int before = platform::WorkerJob::Unfinished();
  { platform::RecordParse<Doc> dropped(std::move(text)); }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (platform::WorkerJob::Unfinished() > before && std::chrono::steady_clock::now() < deadline)
    platform::WorkerJob::WaitForAny(0.005);
  EXPECT_EQ(platform::WorkerJob::Unfinished(), before);
}

}  // namespace
