// Random draws on lists, in-place shuffles, and list helpers for scene objects.
#pragma once

#include <cstddef>
#include <iterator>
#include <ranges>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Runtime.h"
#include "engine/System/Random.h"

namespace Kelbo::Common::Extensions {

class ListExtension {
public:
    ListExtension() = delete;

    // A uniformly drawn element (index from 0 to the count, the count excluded); an empty list gives the element
    // type's default value.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> GetRandom(const List& list) {
        if (std::ranges::empty(list)) return {};
        return std::ranges::begin(list)[GetRandomIndex(list)];
    }

    // The same for a list that may be missing.
    template <std::ranges::random_access_range List>
    static std::ranges::range_value_t<List> GetRandom(const List* list) {
        if (list == nullptr) throw std::invalid_argument("IList is null or empty");
        return GetRandom(*list);
    }

    // An index from 0 to the count, the count excluded (0 for an empty list).
    template <std::ranges::sized_range List>
    static int GetRandomIndex(const List& list) {
        return Engine::Random::Range(0, static_cast<int>(std::ranges::size(list)));
    }

    // Fisher-Yates in place: for i from the last index down to 1, j is drawn from 0 to i inclusive, so every order
    // is equally likely. Returns the same array.
    template <std::ranges::random_access_range List>
    static List& Shuffle(List& array) {
        const auto count = static_cast<int>(std::ranges::size(array));
        auto first = std::ranges::begin(array);
        for (int i = count - 1; i >= 1; --i) {
            const int j = Engine::Random::Range(0, i + 1);
            using std::swap;
            swap(first[i], first[j]);
        }
        return array;
    }

    template <class List>
    static void RemoveLast(List& list) {
        if (list.empty()) throw std::out_of_range("RemoveLast on an empty list");
        list.pop_back();
    }

    // Destroys every scene object of the collection (for components: the object each one sits on), then empties it.
    template <class T>
    static void Destroy(std::vector<T*>& collection) {
        static_assert(std::is_base_of_v<Engine::GameObject, T> || std::is_base_of_v<Engine::Component, T>,
                      "Destroy takes scene objects or components");
        for (T* item : collection) {
            if (!Engine::IsAlive(item)) continue;
            if constexpr (std::is_base_of_v<Engine::GameObject, T>) {
                Engine::Destroy(item);
            } else {
                Engine::Destroy(&item->gameObject());
            }
        }
        collection.clear();
    }
};

}  // namespace Kelbo::Common::Extensions
