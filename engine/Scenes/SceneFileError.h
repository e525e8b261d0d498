// A scene file that cannot be loaded: names the file, the object (its path in the scene) and the field.
#pragma once

#include <stdexcept>
#include <string>

namespace Engine {

class SceneFileError : public std::runtime_error {
public:
    // objectPath and field may be empty when the fault is not in one object (unreadable file, broken JSON).
    SceneFileError(std::string file, std::string objectPath, std::string field, std::string reason);

    const std::string& File() const { return file_; }
    const std::string& ObjectPath() const { return objectPath_; }
    const std::string& Field() const { return field_; }
    const std::string& Reason() const { return reason_; }

private:
    std::string file_;
    std::string objectPath_;
    std::string field_;
    std::string reason_;
};

}  // namespace Engine
