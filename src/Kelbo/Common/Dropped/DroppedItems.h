// Weighted drop table: a draw picks an entry with probability proportional to its weight.
#pragma once

#include <optional>
#include <vector>

#include "Kelbo/Common/Dropped/DroppedItem.h"
#include "Kelbo/Common/WrappingMath.h"
#include "engine/Core/Event.h"
#include "engine/System/Random.h"

namespace Kelbo::Common::Dropped {

// Entry k owns the integer range [StartWeight, StartWeight + Weight); the table keeps Index and StartWeight of
// every entry and the total in step as entries change weight or remove themselves.
// Weight sums wrap around like the game's other int arithmetic.
// The table does not own its entries: an entry stays alive while it is in the table, and leaves it through Remove().
template <class T>
class DroppedItems {
public:
    using Entry = DroppedItem<T>;
    using const_iterator = typename std::vector<Entry*>::const_iterator;

    DroppedItems() = default;
    DroppedItems(const DroppedItems&) = delete;
    DroppedItems& operator=(const DroppedItems&) = delete;
    ~DroppedItems() {
        for (Entry* entry : _items) Unsubscribe(*entry);
    }

    // Raised when the last entry has been removed.
    Engine::Event<DroppedItems<T>&> Cleared;

    void Add(Entry& entry) {
        entry.SetIndex(static_cast<int>(_items.size()));
        entry.SetStartWeight(_total);
        entry.WeightChanged.Add(this, &DroppedItems::OnWeightChanged);
        entry.Removed.Add(this, &DroppedItems::OnRemoved);
        _total = WrapAdd(_total, entry.Weight());
        _items.push_back(&entry);
    }

    // The item of a weighted draw; none when the table is empty. With a total of 0 every draw gives the last entry.
    std::optional<T> GetRandom() const {
        const int r = Engine::Random::Range(0, _total);
        for (auto it = _items.rbegin(); it != _items.rend(); ++it) {
            if ((*it)->StartWeight() <= r) return (*it)->Item();
        }
        return std::nullopt;
    }

    int Count() const { return static_cast<int>(_items.size()); }

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }

private:
    void Unsubscribe(Entry& entry) {
        entry.WeightChanged.Remove(this, &DroppedItems::OnWeightChanged);
        entry.Removed.Remove(this, &DroppedItems::OnRemoved);
    }

    void OnWeightChanged(Entry& changed) {
        _total = changed.StartWeight();
        for (std::size_t i = static_cast<std::size_t>(changed.Index()); i < _items.size(); ++i) {
            _items[i]->SetStartWeight(_total);
            _total = WrapAdd(_total, _items[i]->Weight());
        }
    }

    void OnRemoved(Entry& removed) {
        Unsubscribe(removed);
        auto position = static_cast<std::size_t>(removed.Index());
        if (position >= _items.size() || _items[position] != &removed) {
            // Index was changed from outside the table: find the entry instead of erasing a stranger.
            position = 0;
            while (position < _items.size() && _items[position] != &removed) ++position;
            if (position == _items.size()) return;
        }
        _items.erase(_items.begin() + static_cast<std::ptrdiff_t>(position));
        if (_items.empty()) {
            _total = 0;
            Cleared.Raise(*this);
            return;
        }
        if (position == _items.size()) {
            const Entry& last = *_items.back();
            _total = WrapAdd(last.StartWeight(), last.Weight());
            return;
        }
        int running = 0;
        if (position > 0) {
            const Entry& previous = *_items[position - 1];
            running = WrapAdd(previous.StartWeight(), previous.Weight());
        }
        for (std::size_t i = position; i < _items.size(); ++i) {
            _items[i]->SetIndex(static_cast<int>(i));
            _items[i]->SetStartWeight(running);
            running = WrapAdd(running, _items[i]->Weight());
        }
        _total = running;
    }

    std::vector<Entry*> _items;
    int _total = 0;
};

}  // namespace Kelbo::Common::Dropped
