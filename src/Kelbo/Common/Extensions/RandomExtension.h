// Random comparison helper.
#pragma once

namespace Kelbo::Common::Extensions {

class RandomExtension {
public:
    RandomExtension() = delete;

    // True when an integer drawn from x to y (y excluded) is greater than z.
    static bool IsRandomXYMoreZ(int x, int y, int z);
};

}  // namespace Kelbo::Common::Extensions
