// Reads and checks the visitor kinds: every asset of the visitor kinds folder.
#pragma once

#include <string>
#include <vector>

#include "Game/Core/Data/Paths.h"
#include "Game/Core/World/Visitors/Data/VisitorConfig.h"

namespace Game::Core::World::Visitors::Data {

class VisitorConfigLoader {
public:
    // The drop table weighs every card a kind still needs by this much.
    static constexpr int WeightPerCard = 100;

    struct Entry {
        std::string file;  // the asset's file, for messages
        VisitorConfig config;
    };

    // Every kind of the folder, checked, in file-name order; a bad asset throws Engine::ResourceError naming its
    // file and kind id.
    static std::vector<VisitorConfig> Load(const std::string& folder = Core::Data::Paths::Visitors);
    // The checks alone, over configurations already read (each named by the file it came from).
    static void Validate(const std::vector<Entry>& entries, const std::string& folder = Core::Data::Paths::Visitors);
};

}  // namespace Game::Core::World::Visitors::Data
