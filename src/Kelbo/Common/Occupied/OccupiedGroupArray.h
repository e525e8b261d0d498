// A fixed array of points that are open or closed and busy or free: a random free point, the first busy point.
#pragma once

#include <type_traits>
#include <utility>
#include <vector>

#include "Kelbo/Common/Occupied/IOccupied.h"
#include "engine/System/Random.h"

namespace Kelbo::Common::Occupied {

template <class T>  // T: an IOccupied
class OccupiedGroupArray {
    static_assert(std::is_base_of_v<IOccupied, T>, "OccupiedGroupArray holds IOccupied points");

public:
    using const_iterator = typename std::vector<T*>::const_iterator;

    explicit OccupiedGroupArray(std::vector<T*> points) : _collection(std::move(points)) {}

    // Starts at a random point and goes round the array from there, so a free point is found whenever one
    // exists. Free means open and not busy. Gives null and false when there is none.
    bool TryGetRandomFreePoint(T*& point) const {
        point = nullptr;
        const int count = static_cast<int>(_collection.size());
        if (count == 0) return false;
        const int start = Engine::Random::Range(0, count);
        if (IsFree(start)) {
            point = _collection[static_cast<std::size_t>(start)];
            return true;
        }
        if (count == 1) return false;
        for (int i = (start + 1) % count; i != start; i = (i + 1) % count) {
            if (IsFree(i)) {
                point = _collection[static_cast<std::size_t>(i)];
                return true;
            }
        }
        return false;
    }

    // The first busy point in array order.
    bool TryGetOccupiedPoint(T*& point) const {
        for (T* p : _collection) {
            if (p != nullptr && p->IsBusy()) {
                point = p;
                return true;
            }
        }
        point = nullptr;
        return false;
    }

    // A uniformly drawn point whatever its state; null for an empty array.
    T* GetRandomPoint() const {
        if (_collection.empty()) return nullptr;
        return _collection[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(_collection.size())))];
    }

    const_iterator begin() const { return _collection.begin(); }
    const_iterator end() const { return _collection.end(); }

private:
    bool IsFree(int index) const {
        const T* p = _collection[static_cast<std::size_t>(index)];
        return p != nullptr && p->IsOpen() && !p->IsBusy();
    }

    std::vector<T*> _collection;
};

}  // namespace Kelbo::Common::Occupied
