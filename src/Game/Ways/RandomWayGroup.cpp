// A random way for each visitor.
#include "Game/Ways/RandomWayGroup.h"

#include "Game/Ways/Way.h"
#include "Kelbo/Common/Extensions/ListExtension.h"

namespace Game::Ways {

void RandomWayGroup::AddVisitor(Game::Visitors::Common::Visitor* visitor) {
    Way* way = Kelbo::Common::Extensions::ListExtension::GetRandom(_ways);
    if (way) way->AddVisitor(visitor, nullptr);
}

}  // namespace Game::Ways
