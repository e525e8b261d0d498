// The world of the place and queue tests: the shared visitor world with a running heartbeat, components built
// on objects that wake only once their fields are set, and a log of the events a test listens to.
#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "Kelbo/Time/Timer/TimerTicker.h"
#include "engine/Core/GameObject.h"
#include "engine/Core/Transform.h"
#include "game/Support/WorldFixture.h"

namespace PlaceTests {

// Event names in the order they were raised.
struct EventLog {
    std::vector<std::string> lines;
    void Add(std::string line) { lines.push_back(std::move(line)); }
    int Count(const std::string& line) const {
        int n = 0;
        for (const auto& l : lines)
            if (l == line) ++n;
        return n;
    }
};

// Seconds between two heartbeats of the default ticker.
inline constexpr double kHeartbeat = 0.05;

class PlaceWorldTest : public TestSupport::WorldTest {
protected:
    PlaceWorldTest() {
        ticker = runtime.CreateObject("Heartbeat")->AddComponent<Kelbo::Time::Timer::TimerTicker>();
        ticker->SetActive(true);
    }

    // A component of type T on a new object at `at`, set up by `setup` before the object wakes.
    template <class T>
    T* Make(const std::string& name, Engine::Vector3 at, const std::function<void(T&)>& setup = {},
            float yawDegrees = 0) {
        Engine::GameObject* object = runtime.CreateObject(name);
        object->SetActive(false);
        object->transform().SetPosition(at);
        object->transform().SetRotation(Engine::Quaternion::Euler({0, yawDegrees, 0}));
        T* component = object->AddComponent<T>();
        if (setup) setup(*component);
        object->SetActive(true);
        return component;
    }

    // Steps whole frames covering `seconds` of game time.
    void Wait(double seconds) { Run(seconds); }

    Kelbo::Time::Timer::TimerTicker* ticker = nullptr;
};

// Within `tolerance` metres of each other on the floor plane.
inline bool Near(Engine::Vector3 a, Engine::Vector3 b, float tolerance = 0.05f) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return dx * dx + dz * dz <= tolerance * tolerance;
}

// Degrees between two orientations.
inline float AngleBetween(Engine::Quaternion a, Engine::Quaternion b) {
    const float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
    return 2.0f * std::acos(std::min(1.0f, dot)) * 180.0f / 3.14159265f;
}

}  // namespace PlaceTests
