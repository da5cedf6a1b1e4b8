#pragma once

// The framebuffers behind the render textures of one world: each texture a camera draws into gets a
// target of its size the first time, cleared to transparent, and keeps its latest picture for the UI
// to show. A target goes when nobody holds its texture any more. It needs its GL context current.

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/RenderTarget.h"

namespace engine {

class RenderTexture;

class RenderTextureTargets {
public:
    RenderTarget& TargetFor(const std::shared_ptr<RenderTexture>& texture);
    // The GL texture with its latest picture; 0 while nothing has drawn into it.
    unsigned int ColorTextureOf(const RenderTexture& texture) const;
    // Frees the targets of textures that have been released.
    void ForgetReleased();

    std::size_t Count() const { return entries.size(); }

private:
    struct Entry {
        // The address alone could be reused by a later texture; the weak handle tells them apart.
        const RenderTexture* address;
        std::weak_ptr<RenderTexture> texture;
        std::unique_ptr<RenderTarget> target;
    };

    const Entry* Find(const RenderTexture& texture) const;

    std::vector<Entry> entries;
};

}  // namespace engine
