#pragma once

#include <cstdint>
#include <type_traits>

namespace Quillmark {

// Bit-flag operations on enumeration values; anything but an enumeration is refused at
// compile time ("Value provided is not an enumerated type!").
class FlagExtension {
 public:
  template <typename E>
  static E Add(E value, E flags) {
    return FromBits<E>(Bits(value) | Bits(flags));
  }
  template <typename E>
  static E Remove(E value, E flags) {
    return FromBits<E>(Bits(value) & ~Bits(flags));
  }
  template <typename E>
  static E Inversion(E value, E flags) {
    return FromBits<E>(Bits(value) ^ Bits(flags));
  }
  // Every bit of `flags` is set in `value`.
  template <typename E>
  static bool Has(E value, E flags) {
    return (Bits(value) & Bits(flags)) == Bits(flags);
  }
  template <typename E>
  static bool Missing(E value, E flags) {
    return !Has(value, flags);
  }

 private:
  // Signed enumerations combine as 64-bit signed integers, unsigned ones as unsigned.
  template <typename E>
  using BitsOf = std::conditional_t<std::is_signed_v<std::underlying_type_t<E>>, int64_t, uint64_t>;

  template <typename E>
  static BitsOf<E> Bits(E value) {
    static_assert(std::is_enum_v<E>, "Value provided is not an enumerated type!");
    return static_cast<BitsOf<E>>(value);
  }
  template <typename E>
  static E FromBits(BitsOf<E> bits) {
    return static_cast<E>(bits);
  }
};

}  // namespace Quillmark
