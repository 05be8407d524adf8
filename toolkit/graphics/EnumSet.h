// TEnumSet<E>: a set of values of a small enumeration E (ordinals 0 to 7),
// held in one byte, the toolkit's form of a set of flags: written as a
// braced list ({fsBold, fsItalic}), asked with Contains, changed with Include
// and Exclude. TFontStyles, TShiftState, TOwnerDrawState and TComponentState
// are sets of this one form.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace qel {

template <class E> class TEnumSet {
  public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<E> values) {
        for (E value : values)
            Include(value);
    }
    constexpr bool Contains(E value) const { return (bits_ >> value) & 1u; }
    constexpr void Include(E value) { bits_ |= std::uint8_t(1u << value); }
    constexpr void Exclude(E value) { bits_ &= std::uint8_t(~(1u << value)); }
    constexpr bool Empty() const { return bits_ == 0; }
    friend constexpr bool operator==(TEnumSet, TEnumSet) = default;

  private:
    std::uint8_t bits_ = 0;
};

} // namespace qel
