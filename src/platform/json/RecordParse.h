#pragma once
// ParseRecord on a worker thread: a frame that waits for a large document only polls.
//
//   Routine Read(std::string body) {
//     RecordParse<ReleaseModel> parse(std::move(body), {.maxBytes = kMax});
//     co_await parse;                       // resumes on a later frame
//     std::string error;
//     if (auto release = parse.Take(&error)) Use(*release);
//   }
//
// The same limits, results and error texts as ParseRecord. Destroying an unfinished parse does not
// wait for it.
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <utility>

#include "platform/base/WorkerJob.h"
#include "platform/json/JsonText.h"
#include "platform/scene/Routine.h"

namespace platform {

template <typename T>
class RecordParse {
 public:
  explicit RecordParse(std::string text, JsonLimits limits = {})
      : m_parsed(std::make_shared<Parsed>()), m_job([parsed = m_parsed, text = std::move(text), limits] {
          try {
            parsed->record = ParseRecord<T>(text, &parsed->error, limits);
          } catch (const std::bad_alloc&) {
            parsed->record.reset();
            parsed->error = "out of memory";
          }
        }) {}

  bool Done() const { return m_job.Done(); }

  // Once Done: the record, or nullopt with error set. Takes it out (later calls give nullopt).
  std::optional<T> Take(std::string* error = nullptr) {
    if (!Done()) {
      if (error) *error = "not parsed yet";
      return std::nullopt;
    }
    if (error && !m_parsed->record) *error = m_parsed->error;
    return std::exchange(m_parsed->record, std::nullopt);
  }

  struct Awaiter : PolledAwaiter<Awaiter> {
    const RecordParse* parse;
    bool Ready() const { return parse->Done(); }
    void await_resume() const noexcept {}
  };
  Awaiter operator co_await() const& { return {{}, this}; }

 private:
  struct Parsed {
    std::optional<T> record;
    std::string error;
  };
  std::shared_ptr<Parsed> m_parsed;
  WorkerJob m_job;
};

}  // namespace platform
