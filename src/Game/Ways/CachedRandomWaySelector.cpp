// A junction walking its visitors along kept paths.
#include "Game/Ways/CachedRandomWaySelector.h"

#include "Game/Ways/Way.h"
#include "Game/Ways/WayPaths.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::Ways {

const std::vector<Engine::NavMeshPath>& CachedRandomWaySelector::Pathes() {
    if (!_isCached) {
        _isCached = true;
        Engine::Transform* from = _inWay ? _inWay->GetLastPoint() : nullptr;
        for (std::size_t k = 0; k < _outWays.size(); ++k) {
            Engine::Transform* to = _outWays[k] ? _outWays[k]->GetPoint(0) : nullptr;
            // An out-way that is missing or has no first point still gets an empty path, so that
            // path k keeps matching out-way k.
            _pathes.push_back(from && to ? WayPaths::Between(*this, *from, *to, "to out-way " + std::to_string(k))
                                         : Engine::NavMeshPath());
        }
    }
    return _pathes;
}

void CachedRandomWaySelector::Start() {
    // Done ahead of the first visitor where possible; an earlier arrival triggers the same
    // computation through OnInWayVisitorLeft, and the flag prevents a second one.
    Pathes();
}

void CachedRandomWaySelector::OnInWayVisitorLeft(Game::Visitors::Common::Visitor* visitor) {
    if (_outWays.empty()) return;
    // Draws an index instead of a way, since the same k must choose both the out-way and the path
    // leading to it.
    const int k = Kelbo::Common::Extensions::ListExtension::GetRandomIndex(_outWays);
    _outWays[static_cast<std::size_t>(k)]->AddVisitor(visitor, Pathes()[static_cast<std::size_t>(k)]);
}

}  // namespace Game::Ways
