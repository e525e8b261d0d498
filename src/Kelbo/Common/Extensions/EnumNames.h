// Name tables of enumerations, for reading an enumeration value from its name.
#pragma once

#include <concepts>
#include <cstddef>
#include <string_view>
#include <type_traits>
#include <utility>

namespace Kelbo::Common::Extensions {

// Specialise for each enumeration that is read by name, listing every value with its name in value order:
//   template <> struct EnumNames<Fruit> {
//       static constexpr std::pair<Fruit, std::string_view> Values[] = {{Fruit::Apple, "Apple"}, {Fruit::Pear, "Pear"}};
//   };
template <class T>
struct EnumNames;

template <class T>
concept NamedEnum = std::is_enum_v<T> && requires {
    { EnumNames<T>::Values[0].first } -> std::convertible_to<T>;
    { EnumNames<T>::Values[0].second } -> std::convertible_to<std::string_view>;
};

namespace Detail {

// Values in ascending order of their bits read as unsigned, the order enumerations list their values in.
template <NamedEnum T>
constexpr bool InValueOrder() {
    using U = std::make_unsigned_t<std::underlying_type_t<T>>;
    const auto& values = EnumNames<T>::Values;
    for (std::size_t i = 1; i < std::size(values); ++i)
        if (static_cast<U>(values[i].first) < static_cast<U>(values[i - 1].first)) return false;
    return true;
}

// The first value whose name equals text exactly; the zero value when none does.
template <NamedEnum T>
constexpr T FindByName(std::string_view text) {
    static_assert(InValueOrder<T>(), "EnumNames entries must be listed in value order");
    for (const auto& [value, name] : EnumNames<T>::Values)
        if (name == text) return value;
    return T{};
}

}  // namespace Detail

}  // namespace Kelbo::Common::Extensions
