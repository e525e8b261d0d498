// Whether a visitor container can give a visitor back through TryGetVisitor. Inspection places and points
// cannot, so a scene must not put them where rooms or routes take visitors out; scene checks ask this.
#pragma once

namespace Game::Interaction::Common {
class IVisitorAdditive;
}

namespace Game::Interaction {

class VisitorTakeOut {
public:
    VisitorTakeOut() = delete;

    static bool IsSupported(const Game::Interaction::Common::IVisitorAdditive& container);
};

}  // namespace Game::Interaction
