/*
 * Pins down the edge behaviour of the small helpers for numbers, lists, dictionaries, vectors,
 * rectangles and colours, mainly through tables of inputs and expected results. The cases
 * concentrate on ties, limits, empty or null input and indexes out of range, where callers depend
 * on a quiet fallback. Helpers that use random numbers are checked through what holds for each
 * draw, such as range, count or sorted content, so the tests need no fixed seed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "util/ColorExt.h"
#include "util/DictionaryExt.h"
#include "util/FloatExt.h"
#include "util/IntExt.h"
#include "util/ListExt.h"
#include "util/MathExtensions.h"
#include "util/RectExt.h"
#include "util/Vector2Ext.h"
#include "util/Vector2IntExt.h"
#include "util/Vector3Ext.h"

using namespace Kibero;
using platform::Vec2;

namespace {

TEST(IntExtTest, Table) {
  // Minutes are not padded but seconds are, and whole hours are dropped: 3725 s is 62 minutes and
  // 5 seconds, shown as "2:05".
  struct Sec {
    int sec;
    const char* text;
  } secs[] = {{75, "1:15"}, {3725, "2:05"}, {59, "0:59"}, {600, "10:00"}, {0, "0:00"}};
  for (const Sec& s : secs) EXPECT_EQ(IntExt::SecToString(s.sec), s.text) << s.sec;
  // prev is strictly below the input, so 8 gives 4 and not 8; from 2 downwards, negative numbers
  // included, it is 0. Zero and negative numbers are no powers of two.
  struct Pow {
    int v, prev;
    bool isPow;
  } pows[] = {{10, 8, false}, {8, 4, true},  {3, 2, false}, {2, 0, true},
              {1, 0, true},   {0, 0, false}, {-4, 0, false}};
  for (const Pow& p : pows) {
    EXPECT_EQ(IntExt::PrevPowerOfTwo(p.v), p.prev) << p.v;
    EXPECT_EQ(IntExt::IsPowerOfTwo(p.v), p.isPow) << p.v;
  }
  EXPECT_EQ(IntExt::GetNearestPointi(5, {1, 4, 6, 9}), 4);  // tie: the earliest
  EXPECT_TRUE(IntExt::IsWithin(3, 3, 5));
  EXPECT_FALSE(IntExt::IsWithin(6, 3, 5));
  std::vector<int> order;
  IntExt::LoopReverse(3, [&](int i) { order.push_back(i); });
  IntExt::Loop(2, [&](int i) { order.push_back(i); });
  EXPECT_EQ(order, (std::vector<int>{2, 1, 0, 0, 1}));
}

TEST(FloatExtTest, Table) {
  // WrapAngle only lowers angles above 180: 190 becomes -170, while -190 stays as it is.
  // AngleBetween gives 270 and not -90 for a downward vector, and 370 passed as its last argument
  // comes out as 10. Round takes halves to the even neighbour, so 2.5 gives 2 but 3.5 gives 4.
  struct Case {
    float got, expected;
  } cases[] = {
      {FloatExt::WrapAngle(190), -170},
      {FloatExt::WrapAngle(-190), -190},
      {FloatExt::WrapAngle(540), 180},
      {FloatExt::WrapAngle(180), 180},
      {FloatExt::AngleBetween(0, 1), 90},
      {FloatExt::AngleBetween(0, -1), 270},
      {FloatExt::AngleBetween(1, 0, 370), 10},
      {FloatExt::Round(2.5f, 0), 2},
      {FloatExt::Round(3.5f, 0), 4},
      {FloatExt::Round(1.23456f, 2), 1.23f},
      {FloatExt::GetNearestPointf(0.5f, {0, 1}), 0},
      {FloatExt::Half(3), 1.5f},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i)
    EXPECT_NEAR(cases[i].got, cases[i].expected, 1e-4f) << "case " << i;
  // A list that is too short is filled up with zeros.
  EXPECT_EQ(FloatExt::ToVector2(std::vector<float>{3}), Vec2(3, 0));
  EXPECT_EQ(FloatExt::ToColor({0.1f, 0.2f, 0.3f, 0.4f}), platform::Color(0.1f, 0.2f, 0.3f, 0.4f));
  for (int i = 0; i < 100; ++i) {
    // A single argument means a range on both sides of zero, here -2 to 2.
    float r = FloatExt::Random(2);
    EXPECT_GE(r, -2.0f);
    EXPECT_LE(r, 2.0f);
  }
  EXPECT_EQ(FloatExt::Random(3, 3), 3.0f);
}

TEST(MathExtensionsTest, RandomDraws) {
  for (int i = 0; i < 50; ++i) {
    int v = MathExtensions::RandomBetween(2, 5);
    // The upper bound is never drawn, so 5 must not appear.
    EXPECT_TRUE(v >= 2 && v < 5);
  }
  std::vector<int> exception{1, 3};
  std::vector<int> unique = MathExtensions::GetUniqueRandomValue(0, 6, 4, &exception);
  EXPECT_EQ(unique.size(), 4u);
  // The range 0 to 5 without 1 and 3 leaves exactly four values, so asking for four fixes the set
  // whatever the random order.
  EXPECT_EQ(std::set<int>(unique.begin(), unique.end()), (std::set<int>{0, 2, 4, 5}));
  // more than the range holds after the exclusions: as many as there are, no endless loop
  EXPECT_EQ(MathExtensions::GetUniqueRandomValue(0, 4, 4, &exception).size(), 2u);
  EXPECT_EQ(MathExtensions::GetUniqueRandomValueArr(0, 3, 9).size(), 3u);
  EXPECT_TRUE(MathExtensions::GetUniqueRandomValue(0, 5, -2).empty());
  // Unlike the unique variants, this one may repeat values, which is how 30 draws fit a range of
  // two.
  std::vector<int> values = MathExtensions::GetRandomValue(0, 2, 30);
  EXPECT_EQ(values.size(), 30u);
  EXPECT_TRUE(std::all_of(values.begin(), values.end(), [](int v) { return v == 0 || v == 1; }));
  EXPECT_EQ(MathExtensions::Clamp(7, 0, 5), 5);
  EXPECT_EQ(MathExtensions::Clamp(-1.5, 0.0, 5.0), 0.0);
  EXPECT_TRUE(MathExtensions::Approximately(1.0f, 1.0000001f));
  EXPECT_FALSE(MathExtensions::Approximately(1.0f, 1.001f));
}

TEST(ListExtTest, Table) {
  std::vector<int> l{1, 2, 3, 4};
  EXPECT_EQ(ListExt::Map(l, [](int v) { return std::to_string(v * 2); }),
            (std::vector<std::string>{"2", "4", "6", "8"}));
  EXPECT_EQ(
      ListExt::Fold(l, std::string(">"), [](std::string acc, int v) { return acc + std::to_string(v); }),
      ">1234");
  std::vector<std::string> marks;
  // The index and the two flags describe the position in the list: value 1 at index 0 is first,
  // giving "10F".
  ListExt::LoopWithPointer(l, [&](int v, int idx, bool first, bool last) {
    marks.push_back(std::to_string(v) + std::to_string(idx) + (first ? "F" : "") + (last ? "L" : ""));
  });
  // The flags keep to list positions here too, not to visiting order: 4 is visited first but
  // marked "L", and 1 comes at the end marked "F".
  ListExt::LoopReverse(l, [&](int v, int, bool first, bool last) {
    marks.push_back(std::to_string(v) + (first ? "F" : "") + (last ? "L" : ""));
  });
  EXPECT_EQ(marks, (std::vector<std::string>{"10F", "21", "32", "43L", "4L", "3", "2", "1F"}));
  std::vector<int> grow{1};
  // The element appended while looping is visited as well: 1 adds 2, 2 adds 3, and 3 adds nothing.
  // Without that limit the loop would not end.
  ListExt::Loop(grow, [&](int v, int) {
    if (v < 3) grow.push_back(v + 1);  // the count is re-read
  });
  EXPECT_EQ(grow, (std::vector<int>{1, 2, 3}));

  // All the given values must be present, in any order. With true as the last argument, the same
  // two values no longer suffice.
  EXPECT_TRUE(ListExt::IsContain(l, {4, 1}));
  EXPECT_FALSE(ListExt::IsContain(l, {4, 1}, true));
  EXPECT_FALSE(ListExt::IsContain(l, {5}));
  // An index past the end, a negative one and a null list all give the default value, 0 for int,
  // so the result alone cannot tell a miss from a stored 0.
  EXPECT_EQ(ListExt::TryGet(l, 4), 0);
  EXPECT_EQ(ListExt::TryGet(l, -1), 0);
  EXPECT_EQ(ListExt::TryGet<int>(nullptr, 0), 0);
  EXPECT_EQ(ListExt::TryGet(l, 3), 4);
  EXPECT_TRUE(ListExt::IsLastIdx(l, 3));
  // For an empty list, -1 equals size minus one, yet it must not pass as the last index.
  EXPECT_FALSE(ListExt::IsLastIdx(std::vector<int>{}, -1));
  EXPECT_EQ(ListExt::First<int>(nullptr), 0);
  EXPECT_EQ(ListExt::Last(l), 4);
  EXPECT_EQ(ListExt::Combine<int>({{1}, {}, {2, 3}}), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(ListExt::Flatten({"a", "b"}, ';'), "a;b");

  std::vector<int> m{1, 2, 3, 4, 5};
  // Returns the removed elements in their old order and shortens the list itself.
  EXPECT_EQ(ListExt::RemoveWhere(m, [](int v) { return v % 2 == 0; }), (std::vector<int>{2, 4}));
  EXPECT_EQ(m, (std::vector<int>{1, 3, 5}));
  EXPECT_TRUE(ListExt::AddIfNotExist(m, 7, [](int v) { return v == 7; }));
  EXPECT_FALSE(ListExt::AddIfNotExist(m, 7, [](int v) { return v == 7; }));
  // Takes off the 7 added above, so the swap works on {1, 3, 5}.
  EXPECT_TRUE(ListExt::RemoveLast(m));
  std::vector<int> empty;
  EXPECT_FALSE(ListExt::RemoveLast(empty));
  ListExt::Swap(m, 0, 2);
  ListExt::Swap(m, 0, 3);  // out of range: nothing
  EXPECT_EQ(m, (std::vector<int>{5, 3, 1}));

  int a = 1, b = 2;
  std::vector<int*> ptrs{nullptr, &a, &b};
  EXPECT_EQ(ListExt::GetNullable(ptrs), &a);
  std::string found;
  // A predicate may match a null entry, but that runs the not-found callback, so the found
  // callback can use its pointer. The later call shows that the not-found callback may be left
  // out.
  ListExt::TryFind(
      ptrs, [](int* p) { return p == nullptr; }, [&](int*) { found = "found"; }, [&] { found = "none"; });
  EXPECT_EQ(found, "none");  // the match is none itself
  ListExt::TryFind(
      ptrs, [&](int* p) { return p == &b; }, [&](int* p) { found = std::to_string(*p); });
  EXPECT_EQ(found, "2");
}

TEST(ListExtTest, RandomPicks) {
  std::vector<int> l{1, 2, 3};
  for (int i = 0; i < 20; ++i) {
    // Asking for five out of three gives each element once: sorted, the picks equal the list. This
    // also shows that none is picked twice.
    std::vector<int> all = ListExt::PickRandoms(l, 5);
    std::sort(all.begin(), all.end());
    EXPECT_EQ(all, l);
    EXPECT_EQ(ListExt::PickRandoms(l, 2).size(), 2u);
    int one = ListExt::PickRandom(l);
    EXPECT_TRUE(one >= 1 && one <= 3);
    std::vector<int> s = l;
    // Shuffling may only reorder, so sorting the copy must restore the original.
    ListExt::Shuffle(s);
    std::sort(s.begin(), s.end());
    EXPECT_EQ(s, l);
  }
  EXPECT_EQ(ListExt::PickRandom(std::vector<int>{}), 0);
  EXPECT_TRUE(ListExt::PickRandoms(std::vector<int>{}, 3).empty());

  std::map<std::string, int> dict{{"a", 1}, {"b", 2}};
  std::string seen;
  DictionaryExt::Iterate(dict,
                         [&](const std::string& k, int v, int idx) { seen += k + std::to_string(v + idx); });
  // The third argument is a running index: "a" gives 1 + 0 and "b" gives 2 + 1.
  EXPECT_EQ(seen, "a1b3");
  // Calling an empty std::function throws std::bad_function_call, so the helper has to notice it
  // and skip the loop.
  DictionaryExt::Iterate(dict, std::function<void(const std::string&, int, int)>{});  // missing: nothing
  IntExt::Loop(3, std::function<void(int)>{});
}

TEST(VectorExtTest, Table) {
  // Truncates towards zero: -1.7 becomes -1, where rounding down would give -2.
  EXPECT_EQ(Vector2Ext::ToVector2Int({-1.7f, 2.9f}), Vector2Int(-1, 2));
  // The factor 2 is limited to 1 before the offset is added: (10, 20) + (1, 1) = (11, 21).
  EXPECT_EQ(Vector2Ext::LerpWithOffset({0, 0}, {10, 20}, 2.0f, {1, 1}), Vec2(11, 21));
  EXPECT_EQ(Vector2Ext::LerpWithOffset({0, 0}, {10, 20}, 0.5f, {0, 0}), Vec2(5, 10));
  EXPECT_TRUE(Vector2Ext::IsZero({-0.0f, 0.0f}));
  EXPECT_FALSE(Vector2Ext::IsZero({0.0f, 1e-40f}));  // the tolerance is relative: only 8 denormals at 0
  EXPECT_FALSE(Vector2Ext::IsZero({0.0f, 0.001f}));
  EXPECT_TRUE(Vector2Ext::IsEqual({1, 1}, {1.0000001f, 1}));
  EXPECT_EQ(Vector2Ext::ClampVec2({-5, 50}, {0, 0}, {10, 10}), Vec2(0, 10));
  // The limit only shrinks: 400 x 200 is scaled to a width of 100, while 40 x 20 already fits and
  // is not enlarged.
  EXPECT_EQ(Vector2Ext::AspectRatio({400, 200}, 100), Vec2(100, 50));
  EXPECT_EQ(Vector2Ext::AspectRatio({40, 20}, 100), Vec2(40, 20));
  EXPECT_EQ(Vector2Ext::Mul({2, 3}, {4, 5}), Vec2(8, 15));
  // AddX turns (1, 2) into (4, 2), then SetY replaces the 2 with 9.
  EXPECT_EQ(Vector2Ext::SetY(Vector2Ext::AddX({1, 2}, 3), 9), Vec2(4, 9));
  Vec2 r = Vector2Ext::Randomize({10, 10}, 0.5f);
  // Each part is drawn from plus or minus half of its own input, so 10 gives at most 5 either way.
  EXPECT_TRUE(std::abs(r.x) <= 5 && std::abs(r.y) <= 5);
  EXPECT_EQ(Vector3Ext::AddZ(Vector3Ext::SetX({1, 2, 3}, 5), 1), platform::Vec3(5, 2, 4));
  EXPECT_EQ(Vector2IntExt::Flip({1, 2}), Vector2Int(2, 1));

  // Sharing an edge is no overlap, but lying wholly inside is. Each pair is tested both ways
  // round, because the result must not depend on the order of the arguments.
  struct RectCase {
    platform::Rect a, b;
    bool intersects;
  } rects[] = {
      {{0, 0, 10, 10}, {10, 0, 5, 5}, false},  // touching edges
      {{0, 0, 10, 10}, {9.9f, 9.9f, 5, 5}, true},
      {{0, 0, 10, 10}, {2, 2, 1, 1}, true},
      {{0, 0, 10, 10}, {0, 10, 10, 1}, false},
  };
  for (const RectCase& c : rects) {
    EXPECT_EQ(RectExt::Intersects(c.a, c.b), c.intersects);
    EXPECT_EQ(RectExt::Intersects(c.b, c.a), c.intersects);
  }
}

TEST(ColorExtTest, HexInAndOut) {
  // The prefix may be "#", "0x" or absent. Six digits give full alpha, eight carry their own, such
  // as 80 for 128. With seven, the odd last digit is ignored and alpha stays 255.
  struct Case {
    const char* hex;
    int r, g, b, a;
  } cases[] = {{"#f5f6fa", 245, 246, 250, 255},
               {"0xFF0000", 255, 0, 0, 255},
               {"00ff0080", 0, 255, 0, 128},
               {"#12345678", 0x12, 0x34, 0x56, 0x78},
               {"1234567", 0x12, 0x34, 0x56, 255}};
  for (const Case& c : cases) {
    platform::Color col = ColorExt::HexToColor(c.hex);
    EXPECT_EQ(col, platform::Color::Rgb255(c.r, c.g, c.b, c.a)) << c.hex;
  }
  EXPECT_NEAR(ColorExt::HexToColor("#f5f6fa").r, 0.961f, 1e-3f);
  // Bad input is reported by TryHexToColor alone; HexToColor answers white, which cannot be told
  // apart from a real white.
  for (const char* bad : {"", "#fff", "zzzzzz", "0x12"}) {
    EXPECT_FALSE(ColorExt::TryHexToColor(bad)) << bad;
    EXPECT_EQ(ColorExt::HexToColor(bad), platform::Color::White()) << bad;
  }
  // Half intensity is 127.5 of 255 and rounds up to 128, written as 80. Output is upper case, has
  // no prefix and always includes alpha.
  EXPECT_EQ(ColorExt::ColorToHex(platform::Color(1, 0, 0.5f, 1)), "FF0080FF");
  EXPECT_EQ(ColorExt::ColorToHex(ColorExt::HexToColor("#A1B2C3D4")), "A1B2C3D4");
  EXPECT_EQ(ColorExt::SetAlpha(platform::Color::Black(), 0.5f).a, 0.5f);
}

}  // namespace
