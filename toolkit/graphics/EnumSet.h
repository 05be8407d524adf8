/// @file
/// TEnumSet<E>: a set of values of a small enumeration E (ordinals 0 to 7),
/// held in one byte, the toolkit's form of a set of flags: written as a
/// braced list ({fsBold, fsItalic}), asked with Contains, changed with Include
/// and Exclude. TFontStyles, TShiftState, TOwnerDrawState and TComponentState
/// are sets of this one form.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace qel {

/// A set of values of the unscoped enumeration E, one bit per ordinal, in one byte.
///
/// E's values must have ordinals 0 to 7; a larger ordinal is outside what the set
/// can hold (Contains, Include and Exclude then shift past the byte). A set is a
/// plain value: copy it, compare it, pass it by value.
///
/// @code
/// TFontStyles styles{fsBold, fsItalic};
/// styles.Exclude(fsItalic);
/// styles.Include(fsUnderline);
/// bool bold = styles.Contains(fsBold); // true
/// @endcode
template <class E> class TEnumSet {
  public:
    /// The empty set.
    constexpr TEnumSet() = default;
    /// The set of the listed values; a value listed twice is held once.
    constexpr TEnumSet(std::initializer_list<E> values) {
        for (E value : values)
            Include(value);
    }
    /// Whether value is in the set.
    constexpr bool Contains(E value) const { return (bits_ >> value) & 1u; }
    /// Adds value; adding one that is already in changes nothing.
    constexpr void Include(E value) { bits_ |= std::uint8_t(1u << value); }
    /// Removes value; removing one that is not in changes nothing.
    constexpr void Exclude(E value) { bits_ &= std::uint8_t(~(1u << value)); }
    /// Whether the set holds no value.
    constexpr bool Empty() const { return bits_ == 0; }
    /// Equal when both sets hold the same values.
    friend constexpr bool operator==(TEnumSet, TEnumSet) = default;

  private:
    std::uint8_t bits_ = 0;
};

} // namespace qel
