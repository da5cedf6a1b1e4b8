#pragma once

// The animator controllers of one world by content path ("animators/drone_camera.json"), each file
// read and compiled once and named by its path; many animators play one. Provide it to the services.

#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/AnimatorController.h"
#include "engine/content-registry/AssetFileCache.h"
#include "engine/content/ContentRoot.h"
#include "engine/core/Layers.h"

namespace engine {

class AnimatorControllerLibrary {
public:
    // The layers must outlive the library.
    AnimatorControllerLibrary(ContentRoot root, const Layers& layers);
    AnimatorControllerLibrary(const AnimatorControllerLibrary&) = delete;
    AnimatorControllerLibrary& operator=(const AnimatorControllerLibrary&) = delete;

    // A bad path or a missing file comes back as the problem; a faulty file, or a definition the
    // controller refuses, throws ContentError naming the file.
    AssetLookup<const AnimatorController> Find(std::string_view path);

private:
    const Layers& layers;
    AssetFileCache<const AnimatorController> cache;
};

}  // namespace engine
