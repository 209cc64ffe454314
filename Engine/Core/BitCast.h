#pragma once

// std::bit_cast from <bit>, or the compiler's builtin under the standard name on standard libraries that lack
// it (the browser build's).
#include <bit>

#if !defined(__cpp_lib_bit_cast)
namespace std {
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
}  // namespace std
#endif
