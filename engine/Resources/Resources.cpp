// Resource loading from the data folder.
#include "engine/Resources/Resources.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace Engine {
namespace {

// The one root string that SetRoot writes and Root reads; empty means not chosen yet. As a
// function-local static it is built on first use, so an early call still finds it constructed.
std::string& RootStorage() {
    static std::string root;
    return root;
}

// Binary mode keeps line endings as stored. An empty file gives an empty string; nullopt means the
// file could not be opened.
std::optional<std::string> ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

fs::path Resolve(const std::string& path) {
    fs::path p = fs::path(Resources::Root()) / path;
    if (p.has_extension() && fs::is_regular_file(p)) return p;
    // The suffix is appended, not swapped in: "Level.1" without a file of that name is tried as
    // "Level.1.json".
    fs::path withJson = p;
    withJson += ".json";
    if (fs::is_regular_file(withJson)) return withJson;
    // No .json match, so p may be an extensionless file or nothing at all; callers test
    // is_regular_file again.
    return p;
}

}  // namespace

std::string Resources::DataRoot() {
    if (const char* env = std::getenv("STATION_DATA"); env && *env) return env;
    return std::string(STATION_SOURCE_DIR) + "/data";
}

void Resources::SetRoot(const std::string& root) { RootStorage() = root; }

const std::string& Resources::Root() {
    // Filled in lazily, so SetRoot("") brings the default back at the next call. The returned
    // reference is to the shared string and shows later SetRoot calls.
    if (RootStorage().empty()) RootStorage() = DataRoot() + "/Resources";
    return RootStorage();
}

std::optional<std::string> Resources::LoadText(const std::string& path) {
    fs::path file = Resolve(path);
    if (!fs::is_regular_file(file)) return std::nullopt;
    return ReadFile(file);
}

std::optional<Json> Resources::LoadJson(const std::string& path) {
    fs::path file = Resolve(path);
    // A file that exists but cannot be opened counts as absent here, whereas LoadAll throws for
    // it.
    auto text = fs::is_regular_file(file) ? ReadFile(file) : std::nullopt;
    if (!text) return std::nullopt;
    try {
        return ParseJsonText(*text);
    } catch (const JsonError& e) {
        throw ResourceError(file.string() + ": malformed JSON: " + e.what());
    }
}

std::vector<ResourceAsset> Resources::LoadAll(const std::string& folder) {
    std::vector<ResourceAsset> assets;
    fs::path dir = fs::path(Root()) / folder;
    if (!fs::is_directory(dir)) return assets;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    // directory_iterator gives no defined order; sorting makes the result repeatable.
    std::sort(files.begin(), files.end());
    std::string prefix = folder;
    // "Game/Rooms" and "Game/Rooms/" both give "Game/Rooms/Tickets" for Tickets.json; an empty
    // folder gets no leading slash.
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    for (const fs::path& file : files) {
        auto text = ReadFile(file);
        if (!text) throw ResourceError(file.string() + ": cannot be read");
        ResourceAsset asset;
        asset.path = prefix + file.stem().string();
        asset.file = file.string();
        try {
            asset.json = ParseJsonText(*text);
        } catch (const JsonError& e) {
            throw ResourceError(file.string() + ": malformed JSON: " + e.what());
        }
        assets.push_back(std::move(asset));
    }
    return assets;
}

std::vector<std::string> Resources::SubFolders(const std::string& folder) {
    std::vector<std::string> names;
    fs::path dir = fs::path(Root()) / folder;
    if (!fs::is_directory(dir)) return names;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.is_directory()) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace Engine
