#pragma once

// Scenes written in code, by name; their build indexes follow the order they were added.

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/ISceneSource.h"

namespace engine {

class CodeSceneSource : public ISceneSource {
public:
    using Build = std::function<void(Scene& scene, World& world)>;

    // A name added twice is an error.
    CodeSceneSource& Add(std::string name, Build build);

    bool Has(const std::string& name) const override;
    int BuildIndexOf(const std::string& name) const override;
    void Populate(Scene& scene, World& world) const override;

private:
    struct Entry {
        std::string name;
        Build build;
    };
    const Entry* Find(const std::string& name) const;

    std::vector<Entry> entries;
};

}  // namespace engine
