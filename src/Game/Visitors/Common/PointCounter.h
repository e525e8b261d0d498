// How many interaction places a visitor has used in the current room content, against how many it will use.
#pragma once

namespace Game::Visitors::Common {

class PointCounter {
public:
    void SetCountVisitsTarget(int target, int current) {
        _target = target;
        _current = current;
    }
    void Add() { ++_current; }
    bool IsCompleted() const { return _current >= _target; }

    int Current() const { return _current; }
    int Target() const { return _target; }

private:
    int _current = 0;
    int _target = 0;
};

}  // namespace Game::Visitors::Common
