// Named float properties of a renderer's material (what a shader would read).
#pragma once

#include <map>
#include <string>

namespace Engine {

class Material {
public:
    bool HasProperty(const std::string& name) const { return floats_.count(name) != 0; }
    // 0 when the property was never set.
    float GetFloat(const std::string& name) const {
        auto it = floats_.find(name);
        return it == floats_.end() ? 0.0f : it->second;
    }
    void SetFloat(const std::string& name, float value) { floats_[name] = value; }

private:
    std::map<std::string, float> floats_;
};

}  // namespace Engine
