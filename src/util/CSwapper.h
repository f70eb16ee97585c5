/*
 * Works through each unit's own getter and setter, so T must be copyable.
 */
#pragma once
// Exchanges the data of two swappable units.
namespace Kibero::Generic {

template <typename T>
class ISwappable {
 public:
  virtual ~ISwappable() = default;
  virtual T SwapData() const = 0;
  virtual void SetSwapData(T data) = 0;
};

template <typename T>
class CSwapper {
 public:
  void SetSwap(ISwappable<T>& swapUnit1, ISwappable<T>& swapUnit2) {
    if (&swapUnit1 == &swapUnit2) return;
    // Both values are read before either is written; otherwise the second unit would get its own
    // data back.
    T first = swapUnit1.SwapData();
    T second = swapUnit2.SwapData();
    swapUnit1.SetSwapData(second);
    swapUnit2.SetSwapData(first);
  }
};

}  // namespace Kibero::Generic
