// The message of a scene file error: "file: object 'A/B': field 'Text.fontSize': reason".
#include "engine/Scenes/SceneFileError.h"

namespace Engine {
namespace {

std::string Message(const std::string& file, const std::string& objectPath, const std::string& field,
                    const std::string& reason) {
    std::string text = file;
    if (!objectPath.empty()) text += ": object '" + objectPath + "'";
    if (!field.empty()) text += ": field '" + field + "'";
    return text + ": " + reason;
}

}  // namespace

SceneFileError::SceneFileError(std::string file, std::string objectPath, std::string field, std::string reason)
    : std::runtime_error(Message(file, objectPath, field, reason)),
      file_(std::move(file)),
      objectPath_(std::move(objectPath)),
      field_(std::move(field)),
      reason_(std::move(reason)) {}

}  // namespace Engine
