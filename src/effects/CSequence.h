/*
 * Keeps the full expected sequence beside a queue of what is still to be matched. Matching
 * consumes the queue from the front, and a reset refills it from the full copy.
 */
#pragma once
// Matches an input stream against an expected sequence; a wrong input restarts the expectation.
#include <deque>
#include <vector>

namespace Kibero {

template <typename T>
class CSequence {
 public:
  CSequence() = default;
  explicit CSequence(const std::vector<T>& sequences) { AddSequences(sequences); }

  // Extends both copies, so progress made so far is kept; AddSequences replaces them and starts
  // over.
  void AddSequence(const T& seq) {
    _initialSequences.push_back(seq);
    _sequences.push_back(seq);
  }
  void AddSequences(const std::vector<T>& seqs) {
    _initialSequences = seqs;
    ResetSequences();
  }
  const std::vector<T>& ResetSequences() {
    _sequences.assign(_initialSequences.begin(), _initialSequences.end());
    return _initialSequences;
  }
  void ClearAll() {
    _sequences.clear();
    _initialSequences.clear();
  }
  const std::vector<T>& GetInitialSequences() const { return _initialSequences; }
  int Count() const { return static_cast<int>(_sequences.size()); }
  bool Compare(const T& x, const T& y) const { return x == y; }

  // For A, B, C the inputs A and B leave Count at 1; a wrong input then restores it to 3 and is
  // not itself tried as a new first element. Once the queue is empty the result is false until a
  // reset.
  bool MatchesPeek(const T& seq) {
    if (_sequences.empty()) return false;
    if (Compare(_sequences.front(), seq)) {
      _sequences.pop_front();
      return true;
    }
    ResetSequences();
    return false;
  }
  T DequeueSequence() {
    // A default T can also be a real element, so check Count first to tell them apart.
    if (_sequences.empty()) return T{};
    T v = _sequences.front();
    _sequences.pop_front();
    return v;
  }

 private:
  std::deque<T> _sequences;
  std::vector<T> _initialSequences;
};

}  // namespace Kibero
