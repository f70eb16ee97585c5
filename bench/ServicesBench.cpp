// Runtime services: picture decode/encode at background size, a catalogue-sized JSON record
// parse, and the HTTP client's per-frame poll while transfers wait for their answers.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "platform/image/ImageCodec.h"
#include "platform/json/JsonText.h"
#include "platform/net/HttpClient.h"

namespace {

using namespace platform;

Picture Background(int w, int h) {
  // The cast comes first so the whole product is computed in size_t: 1920x1080 needs 8294400
  // bytes.
  Picture p{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w) * h * 4)};
  for (std::size_t i = 0; i < p.rgba.size(); i += 4) {
    std::size_t px = i / 4;
    // Each colour channel follows its own pattern, so the codecs do not get a flat picture. Pixel
    // 1920, the first of the second row at width 1920, gets red 163, green 1 and blue 56. An empty
    // picture never enters the loop, so a zero width is not divided by.
    p.rgba[i] = static_cast<std::uint8_t>(px % 251);
    p.rgba[i + 1] = static_cast<std::uint8_t>((px / w) % 241);
    p.rgba[i + 2] = static_cast<std::uint8_t>((px * 7) % 239);
    p.rgba[i + 3] = 255;
  }
  return p;
}

void BM_DecodeJpeg1080p(benchmark::State& state) {
  auto jpg = EncodeJpeg(Background(1920, 1080));
  for (auto _ : state) {
    auto p = DecodePicture(*jpg);
    benchmark::DoNotOptimize(p);
  }
  // Throughput is counted in compressed JPEG bytes, not in the pixels they decode to.
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(jpg->size()));
}
BENCHMARK(BM_DecodeJpeg1080p)->Unit(benchmark::kMillisecond);

void BM_EncodePng1080p(benchmark::State& state) {
  Picture p = Background(1920, 1080);
  for (auto _ : state) {
    auto png = EncodePng(p);
    // The encoded result is freed at the end of each pass, so its release is timed too.
    benchmark::DoNotOptimize(png);
  }
}
BENCHMARK(BM_EncodePng1080p)->Unit(benchmark::kMillisecond);

struct BenchObject {
  std::string name;
  float x = 0, y = 0, width = 0, height = 0, rotation = 0;
  std::string sprite;
};
// The list names the fields that take part in the JSON record. A new field has to be added here as
// well as to the struct, and the positional initialiser in the benchmark below depends on the
// struct's order.
PEEKLET_JSON_RECORD(BenchObject, name, x, y, width, height, rotation, sprite)
struct BenchLevel {
  std::string id;
  std::vector<BenchObject> objects;
};
PEEKLET_JSON_RECORD(BenchLevel, id, objects)
struct BenchRelease {
  int version = 0;
  std::vector<BenchLevel> levels;
};
PEEKLET_JSON_RECORD(BenchRelease, version, levels)

// A catalogue of 200 levels with 20 hidden objects each.
void BM_ParseCatalogueRecord(benchmark::State& state) {
  BenchRelease r{3, {}};
  for (int l = 0; l < 200; ++l) {
    BenchLevel level{"level_" + std::to_string(l), {}};
    // Values vary with both indices: object 3 of level 2 is "object_3" at x 4.5, y 5, with sprite
    // "pic_3". In total 4000 objects are written.
    for (int o = 0; o < 20; ++o)
      level.objects.push_back(
          {"object_" + std::to_string(o), 1.5f * o, 2.5f * l, 64, 48, 15, "pic_" + std::to_string(o)});
    r.levels.push_back(std::move(level));
  }
  // The text is written once, before timing, from the same record declarations the parser uses.
  std::string text = WriteRecord(r);
  for (auto _ : state) {
    auto parsed = ParseRecord<BenchRelease>(text);
    benchmark::DoNotOptimize(parsed);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ParseCatalogueRecord)->Unit(benchmark::kMillisecond);

// The per-frame cost the HTTP client adds while transfers wait for a server that accepted the
// connection (the kernel's backlog does) but never answers.
void BM_HttpPollPendingTransfers(benchmark::State& state) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // Port 0 from the zeroed address lets the kernel pick a free port, which getsockname then reads
  // back for the URL. The order matters: the port is known only after bind. The backlog of 64
  // leaves room for the 8 connections, since accept is never called.
  if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 64) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    state.SkipWithError("no loopback socket");
    return;
  }
  std::string url = "http://127.0.0.1:" + std::to_string(ntohs(addr.sin_port)) + "/never";
  HttpClient client;
  std::vector<HttpRequest> requests;
  for (int i = 0; i < state.range(0); ++i) requests.push_back(client.Get(url));
  // These untimed polls keep connection set-up out of the measurement.
  for (int i = 0; i < 100; ++i) client.Poll();  // connected and waiting
  for (auto _ : state) client.Poll();
  // Read while the requests are still held, this shows how many transfers were really pending. The
  // run with 0 gives the cost of an idle poll to compare against.
  state.counters["transfers"] = static_cast<double>(client.ActiveCount());
  // The requests are dropped while the client still exists and before their listening socket
  // closes.
  requests.clear();
  ::close(fd);
}
BENCHMARK(BM_HttpPollPendingTransfers)->Arg(0)->Arg(8)->Unit(benchmark::kMicrosecond);

}  // namespace
