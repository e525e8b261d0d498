// The rooms a visitor has used since it came into the building; two are enough for one walk.
#pragma once

#include <vector>

namespace Game::Visitors::Common {

// A plain list of room ids with the list's usual operations.
class VisitedRooms : public std::vector<int> {
public:
    static constexpr int _targetCount = 2;

    bool IsFull() const { return static_cast<int>(size()) >= _targetCount; }
};

}  // namespace Game::Visitors::Common
