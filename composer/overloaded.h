#pragma once

namespace vornix {

// One visitor out of several lambdas, for std::visit over a field of any kind.
template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};
template <class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

}  // namespace vornix
