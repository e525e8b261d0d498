// Idle per-visitor records of one kind, kept on the runtime so that every container of the world recycles the
// same records instead of allocating one per visitor.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>

#include "engine/Core/Runtime.h"
#include "engine/Core/RuntimeSystem.h"

namespace Game::Interaction {

template <class Record>
class RecordReserve : public Engine::RuntimeSystem {
public:
    // The runtime's reserve, made on first use; it lives as long as the runtime, after every scene object.
    static RecordReserve& Of(Engine::Runtime& runtime) {
        if (auto* reserve = runtime.FindSystem<RecordReserve>()) return *reserve;
        return runtime.AddSystem<RecordReserve>({});
    }

    // An idle record, or a new one when none is idle.
    std::unique_ptr<Record> Take() {
        if (_records.empty()) return std::make_unique<Record>();
        std::unique_ptr<Record> record = std::move(_records.front());
        _records.pop_front();
        return record;
    }

    // The record must already be cleared.
    void Put(std::unique_ptr<Record> record) {
        if (record) _records.push_back(std::move(record));
    }

    std::size_t IdleCount() const { return _records.size(); }

private:
    std::deque<std::unique_ptr<Record>> _records;
};

}  // namespace Game::Interaction
