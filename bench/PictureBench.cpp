// The picture checks that run before any decoder, beside the one decode a shown picture costs:
// a 1920x1080 background as a JPEG and as a PNG.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/image/ImageCodec.h"
#include "platform/json/JsonText.h"

namespace {

platform::Picture Background() {
  platform::Picture p{1920, 1080, std::vector<std::uint8_t>(1920u * 1080u * 4u)};
  for (std::size_t i = 0; i < p.rgba.size(); ++i) p.rgba[i] = static_cast<std::uint8_t>((i * 7) ^ (i >> 11));
  return p;
}

const std::vector<std::uint8_t>& Encoded(bool png) {
  static const std::vector<std::uint8_t> jpg = *platform::EncodeJpeg(Background(), 85);
  static const std::vector<std::uint8_t> pngBytes = *platform::EncodePng(Background());
  return png ? pngBytes : jpg;
}

void BM_ProbeBackground(benchmark::State& state) {
  const auto& bytes = Encoded(state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(platform::ProbePicture(bytes));
  state.SetLabel(state.range(0) == 1 ? "png" : "jpeg");
}
BENCHMARK(BM_ProbeBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_DecodeBackground(benchmark::State& state) {
  const auto& bytes = Encoded(state.range(0) == 1);
  for (auto _ : state) benchmark::DoNotOptimize(platform::DecodePicture(bytes));
  state.SetLabel(state.range(0) == 1 ? "png" : "jpeg");
}
BENCHMARK(BM_DecodeBackground)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The depth and size check before a document is parsed: one pass, linear in the text.
void BM_JsonLimitsScan(benchmark::State& state) {
  std::string text = "[";
  while (text.size() < static_cast<std::size_t>(state.range(0))) text += R"({"id":"p","n":[1,2,3]},)";
  text += "{}]";
  for (auto _ : state) benchmark::DoNotOptimize(platform::CheckJsonLimits(text));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_JsonLimitsScan)
    ->Arg(1 << 20)
    ->Arg(4 << 20)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

}  // namespace
