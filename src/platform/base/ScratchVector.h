#pragma once
// A vector borrowed from a per-thread spare and handed back on destruction, so code that runs
// every frame keeps its capacity instead of allocating. A nested borrower finds the spare taken
// and starts with an empty vector of its own.
#include <utility>
#include <vector>

namespace platform {

template <typename T>
class ScratchVector {
 public:
  ScratchVector() : m_v(std::move(Spare())) { m_v.clear(); }
  ~ScratchVector() { Spare() = std::move(m_v); }
  ScratchVector(const ScratchVector&) = delete;
  ScratchVector& operator=(const ScratchVector&) = delete;

  std::vector<T>& operator*() { return m_v; }
  std::vector<T>* operator->() { return &m_v; }

 private:
  static std::vector<T>& Spare() {
    thread_local std::vector<T> spare;
    return spare;
  }
  std::vector<T> m_v;
};

}  // namespace platform
