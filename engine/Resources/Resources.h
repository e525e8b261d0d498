// Configuration assets by resource path under data/Resources ("Game/Rooms/" is a folder, "Localization/English" a file).
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Resources/Json.h"

namespace Engine {

// A malformed asset or a bad field in one; the message names the file and the field.
class ResourceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct ResourceAsset {
    std::string path;  // resource path without extension, e.g. "Game/Rooms/Tickets"
    std::string file;  // file on disk
    Json json;
};

class Resources {
public:
    // The folder holding the resource tree (default: the project's data/Resources).
    static void SetRoot(const std::string& root);
    static const std::string& Root();
    // The project's data folder (default: data/ next to the sources, or $STATION_DATA).
    static std::string DataRoot();

    // Text of one asset ("Localization/English" reads Localization/English.json, or the file as named); absent when missing.
    static std::optional<std::string> LoadText(const std::string& path);
    // One JSON asset; absent when missing, ResourceError when malformed.
    static std::optional<Json> LoadJson(const std::string& path);
    // Every JSON asset directly in a folder, in file-name order; an empty list when the folder is missing.
    static std::vector<ResourceAsset> LoadAll(const std::string& folder);
    // Names of the folder's sub-folders, in name order.
    static std::vector<std::string> SubFolders(const std::string& folder);

    // Reads a field of an asset into T, turning any conversion error into a ResourceError naming file and field.
    template <class T>
    static T Read(const ResourceAsset& asset) {
        try {
            return asset.json.template get<T>();
        } catch (const std::exception& e) {
            throw ResourceError(asset.file + ": " + e.what());
        }
    }
};

}  // namespace Engine
