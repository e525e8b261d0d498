// A parsed scene file shared by its loads and by the templates taken from it.
#pragma once

#include <memory>
#include <string>

#include "engine/Resources/Json.h"

namespace Engine {

class ComponentRegistry;

struct SceneDocument {
    std::string file;  // as named in errors
    Json root;         // {"style": {...}, "templates": {...}, "objects": [...]}, shape checked when parsed
    std::shared_ptr<const ComponentRegistry> registry;

    // The template's object, or null.
    const Json* FindTemplate(const std::string& name) const {
        auto t = root.find("templates");
        if (t == root.end()) return nullptr;
        auto it = t->find(name);
        return it == t->end() ? nullptr : &*it;
    }
    // A named value of the file's "style" (shared colours, sizes), or null.
    const Json* FindStyle(const std::string& name) const {
        auto s = root.find("style");
        if (s == root.end()) return nullptr;
        auto it = s->find(name);
        return it == s->end() ? nullptr : &*it;
    }
};

}  // namespace Engine
