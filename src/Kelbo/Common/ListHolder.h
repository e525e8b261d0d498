// One-field wrapper that gives a JSON document the root shape {"Values": [...]}.
#pragma once

#include <vector>

#include "engine/Resources/Json.h"

namespace Kelbo::Common {

template <class T>
struct ListHolder {
    std::vector<T> Values;
};

template <class BasicJson, class T,
          std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void to_json(BasicJson& json, const ListHolder<T>& holder) {
    json = BasicJson::object();
    json["Values"] = holder.Values;
}

// A missing or null "Values" leaves the list empty.
template <class BasicJson, class T,
          std::enable_if_t<::nlohmann::detail::is_basic_json<BasicJson>::value, int> = 0>
void from_json(const BasicJson& json, ListHolder<T>& holder) {
    if (!json.is_object()) throw std::runtime_error("expected an object for ListHolder");
    ::Engine::JsonDetail::ReadField(json, "Values", holder.Values);
}

}  // namespace Kelbo::Common
