// Process-wide running integer id; its last value is saved with the game.
#pragma once

namespace Kelbo {

class UniqueIdGenerator {
public:
    // 0 (a new game) starts the count at 1.
    explicit UniqueIdGenerator(int lastUniqueId);

    // The next id to hand out.
    static int LastUniqueId() { return _lastUniqueId; }
    // Hands out LastUniqueId and moves it on by one (wrapping like any 32-bit counter).
    static int GenerateUniqueId();

private:
    static void SetLastUniqueId(int value) { _lastUniqueId = value; }

    inline static int _lastUniqueId = 0;
};

}  // namespace Kelbo
