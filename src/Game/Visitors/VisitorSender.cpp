// Spawning at the rate of the service flow.
#include "Game/Visitors/VisitorSender.h"

#include <algorithm>

#include "Game/Core/World/Rooms/RoomState.h"
#include "Game/GameWorld/Rooms/Common/Room.h"
#include "Game/Visitors/Common/Visitor.h"
#include "Game/Visitors/VisitorCreator.h"
#include "Game/Ways/AdvancedWayGroup.h"
#include "engine/System/Log.h"

namespace Game::Visitors {

void VisitorSender::Awake() {
    Game::Core::World::Rooms::RoomState* state = _flowRoom ? _flowRoom->State() : nullptr;
    if (state != nullptr) {
        _roomFlow = &state->Service().Flow();
        _roomFlowChanged = _roomFlow->ValueChanged().Connect(this, &VisitorSender::ApplyRoomFlow);
        ApplyRoomFlow(_roomFlow->Value());
    } else {
        Engine::Log::Error("VisitorSender on ", gameObject().Name(), ": its flow room is not bound to a state (it ",
                           "must be created after the world binds the rooms); sending at the minimum rate");
    }
    _sending = StartRoutine(Sending());
}

void VisitorSender::ApplyRoomFlow(double roomFlow) {
    _flow.Set(std::clamp(roomFlow * FlowFactor, MinFlow, MaxFlow));
}

float VisitorSender::GetPauseTime() const {
    return 60.0f / static_cast<float>(_flow.Value());
}

void VisitorSender::SendVisitor() {
    if (_visitorCreator == nullptr || _wayGroup == nullptr) return;
    _wayGroup->AddVisitor(_visitorCreator->GetRandom());
}

Common::Visitor* VisitorSender::GetVisitor() {
    return _visitorCreator->GetRandom();
}

// The steps are summed in single precision, so the period is a whole number of steps: 3 s at the minimum flow,
// 0.3 s at the maximum, plus one frame per visitor.
Engine::Routine VisitorSender::Sending() {
    float passed = 0.0f;
    float pause = GetPauseTime();
    while (true) {
        if (pause > passed) {
            co_await Engine::Seconds(_tickSeconds);
            pause = GetPauseTime();
            passed += _tick;
        } else {
            SendVisitor();
            co_await Engine::NextFrame();
            passed = 0.0f;
        }
    }
}

}  // namespace Game::Visitors
