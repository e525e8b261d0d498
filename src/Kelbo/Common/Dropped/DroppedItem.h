// One entry of a weighted drop table: an item, its weight, and the range the table keeps for it.
#pragma once

#include <utility>

#include "engine/Core/Event.h"

namespace Kelbo::Common::Dropped {

template <class T>
class DroppedItem {
public:
    explicit DroppedItem(T item) : _item(std::move(item)) {}
    virtual ~DroppedItem() = default;
    DroppedItem(const DroppedItem&) = delete;
    DroppedItem& operator=(const DroppedItem&) = delete;

    // Raised by every SetWeight, with the entry.
    Engine::Event<DroppedItem<T>&> WeightChanged;
    // Raised by Remove, with the entry; the table holding it drops it.
    Engine::Event<DroppedItem<T>&> Removed;

    // Position in the table; kept by the table.
    int Index() const { return _index; }
    void SetIndex(int index) { _index = index; }

    // Sum of the weights of the entries before this one; kept by the table.
    int StartWeight() const { return _startWeight; }
    void SetStartWeight(int startWeight) { _startWeight = startWeight; }

    int Weight() const { return _weight; }
    void SetWeight(int weight) {
        _weight = weight;
        WeightChanged.Raise(*this);
    }

    const T& Item() const { return _item; }

    void Remove() { Removed.Raise(*this); }

private:
    int _index = 0;
    int _startWeight = 0;
    int _weight = 0;
    T _item;
};

}  // namespace Kelbo::Common::Dropped
