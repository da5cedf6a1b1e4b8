#pragma once

// Scenes from content files: names and build indexes from the list file, objects from scenes/<Name>.json.
// Populate only places them, so nothing awakes before the scene listeners (injection) have seen them.

#include <string>
#include <string_view>

#include "engine/content/SceneList.h"
#include "engine/scene/ISceneSource.h"

namespace engine {

class TemplateLibrary;

class ContentSceneSource : public ISceneSource {
public:
    static constexpr std::string_view defaultListPath = "scenes/scenes.json";

    // Reads the list now (throws ContentError); the library must outlive the source.
    explicit ContentSceneSource(TemplateLibrary& library, std::string_view listPath = defaultListPath);

    bool Has(const std::string& name) const override;
    int BuildIndexOf(const std::string& name) const override;
    // Throws ContentError with every problem of the scene's file; the scene is left empty then.
    void Populate(Scene& scene, World& world) const override;

    const SceneList& List() const { return list; }

private:
    TemplateLibrary& library;
    SceneList list;
};

}  // namespace engine
