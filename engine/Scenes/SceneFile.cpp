// Reading scene files and building their objects.
#include "engine/Scenes/SceneFile.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/Resources/Json.h"
#include "engine/Resources/Resources.h"
#include "engine/Scenes/SceneDocument.h"
#include "engine/Scenes/SceneLoader.h"

namespace Engine {

std::string SceneFile::PathOf(const std::string& nameOrPath) {
    const std::string ext = ".json";
    // The length test must come first, since size() - 5 would wrap round for a shorter name.
    // "Tests/A.json" is returned unchanged, while "UI/Panel" gets the data folder and the
    // extension; ".JSON" does not count as the extension.
    if (nameOrPath.size() >= ext.size() && nameOrPath.compare(nameOrPath.size() - ext.size(), ext.size(), ext) == 0)
        return nameOrPath;
    return Resources::DataRoot() + "/Scenes/" + nameOrPath + ext;
}

SceneFile SceneFile::Load(const std::string& nameOrPath, std::shared_ptr<const ComponentRegistry> registry) {
    const std::string file = PathOf(nameOrPath);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SceneFileError(file, "", "", "cannot read the file");
    std::ostringstream text;
    text << in.rdbuf();
    // Opening can succeed and reading still fail. Without this test the text read so far would be
    // reported as malformed JSON.
    if (in.bad()) throw SceneFileError(file, "", "", "cannot read the file");
    return Parse(text.str(), file, std::move(registry));
}

SceneFile SceneFile::Parse(const std::string& text, const std::string& fileName,
                           std::shared_ptr<const ComponentRegistry> registry) {
    if (!registry) throw std::invalid_argument("a scene file needs a component registry");
    auto document = std::make_shared<SceneDocument>();
    document->file = fileName;
    document->registry = std::move(registry);
    try {
        document->root = ParseJsonText(text);
    } catch (const JsonError& e) {
        // A parser error is turned into a SceneFileError, so callers meet one exception type for a
        // bad file.
        throw SceneFileError(fileName, "", "", std::string("malformed JSON: ") + e.what());
    }
    // The loader relies on this check: it walks "objects" as a list and looks into "templates" and
    // "style" without testing their kind again.
    SceneLoader::CheckShape(*document);
    return SceneFile(std::move(document));
}

const std::string& SceneFile::FileName() const { return document_->file; }

std::vector<GameObject*> SceneFile::Instantiate(Scene& scene, GameObject* parent) const {
    if (parent && parent->GetScene() != &scene) throw std::invalid_argument("the parent is in another scene");
    // A loader holds the state of one load, so each call makes its own; the parsed document is
    // shared between them.
    return SceneLoader(document_, scene).LoadObjects(parent);
}

SceneTemplate SceneFile::Template(const std::string& name) const {
    if (!document_->FindTemplate(name)) throw SceneFileError(document_->file, "", "", "no template named '" + name + "'");
    return SceneTemplate(document_, name);
}

SceneBuilder SceneFileBuilder(std::string nameOrPath, std::shared_ptr<const ComponentRegistry> registry) {
    // Checked here as well as in Parse, so a missing registry shows when the builder is made, not
    // when the scene first loads.
    if (!registry) throw std::invalid_argument("a scene file needs a component registry");
    return [nameOrPath = std::move(nameOrPath), registry = std::move(registry)](Scene& scene) {
        SceneFile::Load(nameOrPath, registry).Instantiate(scene);
    };
}

}  // namespace Engine
