// Every icon the content names is drawn as a glyph of the icon font, not as a plain tinted square.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Rendering/IconGlyphs.h"
#include "engine/Resources/Json.h"
#include "engine/Resources/Resources.h"

namespace {

void CollectIcons(const Engine::Json& j, std::vector<std::string>& out) {
    if (j.is_object()) {
        for (const auto& [key, value] : j.items()) {
            if (key == "Icon" && value.is_string())
                out.push_back(value.get<std::string>());
            else
                CollectIcons(value, out);
        }
    } else if (j.is_array()) {
        for (const auto& value : j) CollectIcons(value, out);
    }
}

TEST(ContentIcons, EveryIconOfTheContentHasAGlyph) {
    const std::filesystem::path root = std::filesystem::path(Engine::Resources::DataRoot()) / "Resources";
    ASSERT_TRUE(std::filesystem::is_directory(root)) << root;
    std::vector<std::string> icons;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path());
        CollectIcons(Engine::Json::parse(in, nullptr, false), icons);
    }
    // Rooms, their objects, visitor kinds, managers and offers all name icons.
    EXPECT_GT(icons.size(), 100u);
    for (const std::string& icon : icons) EXPECT_TRUE(Engine::IconGlyph(icon).has_value()) << icon;
}

}  // namespace
