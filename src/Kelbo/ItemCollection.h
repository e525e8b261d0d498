// Base of id-keyed collections of configuration-driven items; items enumerate in the order they were added.
#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kelbo {

template <class T>
class ItemCollection {
    using Entry = std::pair<int, std::unique_ptr<T>>;

public:
    // Walks the items (values only) in insertion order.
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = T*;
        using reference = T&;

        Iterator() = default;
        explicit Iterator(typename std::vector<Entry>::const_iterator at) : at_(at) {}
        T& operator*() const { return *at_->second; }
        T* operator->() const { return at_->second.get(); }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator& other) const { return at_ == other.at_; }

    private:
        typename std::vector<Entry>::const_iterator at_;
    };

    virtual ~ItemCollection() = default;
    ItemCollection(const ItemCollection&) = delete;
    ItemCollection& operator=(const ItemCollection&) = delete;

    int Count() const { return static_cast<int>(_items.size()); }

    virtual Iterator begin() const { return Iterator(_items.cbegin()); }
    virtual Iterator end() const { return Iterator(_items.cend()); }
    // The id/item pairs, in insertion order.
    virtual std::vector<std::pair<int, T*>> Pairs() const {
        std::vector<std::pair<int, T*>> pairs;
        pairs.reserve(_items.size());
        for (const Entry& entry : _items) pairs.emplace_back(entry.first, entry.second.get());
        return pairs;
    }

    // The item with that id, or null.
    virtual T* GetItem(int id) const {
        auto found = _index.find(id);
        return found == _index.end() ? nullptr : _items[found->second].second.get();
    }

    // True and the item, or false and null.
    virtual bool TryGetItem(int id, T*& item) const {
        item = GetItem(id);
        return item != nullptr;
    }

protected:
    ItemCollection() = default;

    // Each id is accepted once: a second item with a known id is a configuration error.
    T& AddItem(int id, std::unique_ptr<T> item) {
        if (!item) throw std::invalid_argument("Item " + std::to_string(id) + " is null.");
        if (_index.count(id) != 0)
            throw std::invalid_argument("An item with the same id has already been added. Id: " + std::to_string(id));
        _index.emplace(id, _items.size());
        _items.emplace_back(id, std::move(item));
        return *_items.back().second;
    }

private:
    std::vector<Entry> _items;
    std::unordered_map<int, std::size_t> _index;
};

}  // namespace Kelbo
