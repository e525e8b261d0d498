// The interface file as the screen tests load it: without the tutorial's roots, which lead the player through
// the world's rooms and so need the station's layout loaded before them (the tutorial's own tests load both).
#pragma once

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "Game/Scenes/ScreenComponents.h"
#include "engine/Resources/Json.h"
#include "engine/Scenes/SceneFile.h"

namespace ScreensTests {

inline Engine::SceneFile InterfaceWithoutTutorial(std::shared_ptr<const Engine::ComponentRegistry> registry) {
    const std::string path = Engine::SceneFile::PathOf(Game::Scenes::kInterfaceSceneName);
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    Engine::Json document = Engine::ParseJsonText(text.str());
    Engine::Json kept = Engine::Json::array();
    for (const auto& object : document["objects"]) {
        const std::string name = object.value("name", "");
        if (name != "Tutorial" && name != "TutorialBanner") kept.push_back(object);
    }
    document["objects"] = kept;
    return Engine::SceneFile::Parse(document.dump(), path, std::move(registry));
}

}  // namespace ScreensTests
