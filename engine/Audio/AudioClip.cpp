// Registry of clip lengths: there is no decoder headless, so the lengths are told to the engine.
#include "engine/Audio/AudioClip.h"

#include <map>

namespace Engine {
namespace {

std::map<std::string, float>& Lengths() {
    static std::map<std::string, float> lengths;
    return lengths;
}

}  // namespace

AudioClip AudioClip::Named(const std::string& name) {
    auto it = Lengths().find(name);
    return AudioClip{name, it != Lengths().end() ? it->second : DefaultLength};
}

void AudioClip::SetLength(const std::string& name, float seconds) {
    if (seconds <= 0) {
        Lengths().erase(name);
        return;
    }
    Lengths()[name] = seconds;
}

void AudioClip::ClearLengths() { Lengths().clear(); }

}  // namespace Engine
