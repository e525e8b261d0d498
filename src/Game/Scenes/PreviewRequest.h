// The shared start of the screen previews: a request read from an environment variable (or given) that, once the
// scene is initialised, opens what it names. Unset, it does nothing.
#pragma once

#include <string>

#include "engine/Core/Component.h"
#include "engine/Core/Event.h"

namespace Game::Scenes {

class PreviewRequest : public Engine::Component {
public:
    // The request, instead of the environment's.
    void SetRequest(std::string request) { _request = std::move(request); }

    void Awake() override;
    void OnDestroy() override;

    // Opens what the request names now; false (with the reason logged) when it cannot.
    virtual bool Open() = 0;

protected:
    explicit PreviewRequest(const char* variable) : _variable(variable) {}
    const std::string& Request() const { return _request; }

private:
    const char* _variable;
    std::string _request;
    Engine::ScopedConnection<> _initialized;
};

}  // namespace Game::Scenes
