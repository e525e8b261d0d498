// Animation parameters of a character: named bools, addressed by the hash of their name. Nothing is drawn from
// them yet; the renderer or the game reads them.
#pragma once

#include <string_view>
#include <unordered_map>

#include "engine/Core/Component.h"

namespace Engine {

class Animator : public Component {
public:
    // The same name gives the same hash in every run (FNV-1a over the name's bytes).
    static int StringToHash(std::string_view name);

    void SetBool(int id, bool value) { bools_[id] = value; }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    // False for a parameter never set.
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

private:
    std::unordered_map<int, bool> bools_;
};

}  // namespace Engine
