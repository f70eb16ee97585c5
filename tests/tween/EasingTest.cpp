/*
 * Checks the easing curves as pure functions of progress, with no tween or scene involved. A table
 * pins every selectable curve at five points through CEasings::GetEasing, and two further tests
 * cover unknown enum values, input outside 0 to 1 and the exact end values of single curves. The
 * functions do not limit input or output, so callers have to do that themselves.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "tween/CEasings.h"
#include "tween/EasingCurves.h"

using namespace Kibero::Tween;

namespace {

struct EasingRow {
  Easing easing;
  std::array<float, 5> expected;  // at t = 0, 0.25, 0.5, 0.75, 1
};

// Reference values computed in double precision from the curve formulas.
const EasingRow kRows[] = {
    {Easing::Linear, {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
    {Easing::InQuad, {0.0f, 0.0625f, 0.25f, 0.5625f, 1.0f}},
    {Easing::OutQuad, {0.0f, 0.4375f, 0.75f, 0.9375f, 1.0f}},
    {Easing::InOutQuad, {0.0f, 0.125f, 0.5f, 0.875f, 1.0f}},
    {Easing::InCubic, {0.0f, 0.015625f, 0.125f, 0.421875f, 1.0f}},
    {Easing::OutCubic, {0.0f, 0.578125f, 0.875f, 0.984375f, 1.0f}},
    {Easing::InOutCubic, {0.0f, 0.0625f, 0.5f, 0.9375f, 1.0f}},
    {Easing::InQuart, {0.0f, 0.00390625f, 0.0625f, 0.3164062f, 1.0f}},
    {Easing::OutQuart, {0.0f, 0.6835938f, 0.9375f, 0.9960938f, 1.0f}},
    {Easing::InOutQuart, {0.0f, 0.03125f, 0.5f, 0.96875f, 1.0f}},
    {Easing::InExpo, {0.0f, 0.005524272f, 0.03125f, 0.1767767f, 1.0f}},
    {Easing::OutExpo, {0.0f, 0.8232233f, 0.96875f, 0.9944757f, 1.0f}},
    {Easing::InOutExpo, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Easing::InCirc, {0.0f, 0.03175416f, 0.1339746f, 0.3385622f, 1.0f}},
    {Easing::OutCirc, {0.0f, 0.6614378f, 0.8660254f, 0.9682458f, 1.0f}},
    {Easing::InOutCirc, {0.0f, 0.0669873f, 0.5f, 0.9330127f, 1.0f}},
    {Easing::InQuint, {0.0f, 0.0009765625f, 0.03125f, 0.2373047f, 1.0f}},
    {Easing::OutQuint, {0.0f, 0.7626953f, 0.96875f, 0.9990234f, 1.0f}},
    {Easing::InOutQuint, {0.0f, 0.015625f, 0.5f, 0.984375f, 1.0f}},
    {Easing::InBounce, {0.0f, 0.02734375f, 0.234375f, 0.5273438f, 1.0f}},
    {Easing::OutBounce, {0.0f, 0.4726562f, 0.765625f, 0.9726562f, 1.0f}},
    {Easing::InOutBounce, {0.0f, 0.1171875f, 0.5f, 0.8828125f, 1.0f}},
    {Easing::InBack, {0.0f, -0.06413656f, -0.0876975f, 0.1825903f, 1.0f}},
    {Easing::OutBack, {0.0f, 0.8174097f, 1.087697f, 1.064137f, 1.0f}},
    {Easing::InOutBack, {0.0f, -0.09968184f, 0.5f, 1.099682f, 1.0f}},
};

}  // namespace

TEST(Easing, ReferenceTableForEveryCurve) {
  // A curve added to the count without a row here stops the build instead of going untested.
  static_assert(std::size(kRows) == kEasingCount);
  const float ts[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f};
  for (const auto& row : kRows) {
    for (int i = 0; i < 5; ++i) {
      // Exact comparison would be too strict, since the curves are evaluated in float against
      // rounded double results.
      EXPECT_NEAR(CEasings::GetEasing(ts[i], row.easing), row.expected[i], 2e-6f)
          << EasingName(row.easing) << " at t=" << ts[i];
    }
  }
}

TEST(Easing, OutOfTableValuesAndLinearAreIdentity) {
  for (float t : {-3.0f, 0.3f, 2.5f}) {
    EXPECT_EQ(CEasings::GetEasing(t, Easing::Linear), t);
    // 25 is the first value past the table's 25 entries and -1 lies before it; both must fall back
    // to the input instead of reading outside.
    EXPECT_EQ(CEasings::GetEasing(t, static_cast<Easing>(25)), t);
    EXPECT_EQ(CEasings::GetEasing(t, static_cast<Easing>(-1)), t);
  }
}

TEST(Easing, EndTestsAndUnclampedInput) {
  // The plain power 2^(10 * (t - 1)) would give about 0.001 at 0, so the exact zero needs its own
  // case.
  EXPECT_EQ(Exponential::In(0.0f), 0.0f);
  EXPECT_EQ(Exponential::Out(1.0f), 1.0f);
  // This curve has no such end case and keeps its small remainder of 2^-11 at both ends.
  EXPECT_NEAR(Elastic::InOut(0.0f), -0.00048828125f, 1e-7f);
  EXPECT_NEAR(Elastic::InOut(1.0f), 1.00048828125f, 1e-6f);
  EXPECT_EQ(Elastic::In(1.0f), 1.0f);
  EXPECT_EQ(Elastic::Out(0.0f), 0.0f);
  // At t = 1 / 2.75 the first parabola, 7.5625 * t * t, just touches 1, the seam to the next
  // piece.
  EXPECT_NEAR(Bounce::Out(1.0f / 2.75f), 1.0f, 1e-6f);
  EXPECT_NEAR(Back::In(0.2f), -0.0465f, 1e-4f);
  EXPECT_EQ(CEasings::GetEasing(2.0f, Easing::InQuad), 4.0f);
  // The circle formula takes the root of 1 - t * t, here of -3, so progress beyond 1 yields NaN
  // rather than a large value.
  EXPECT_TRUE(std::isnan(CEasings::GetEasing(2.0f, Easing::InCirc)));
  EXPECT_NEAR(Sinusoidal::InOut(0.5f), 0.5f, 1e-6f);
  EXPECT_NEAR(Sinusoidal::Out(1.0f), 1.0f, 1e-6f);
}
