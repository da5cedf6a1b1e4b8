/*
 * Finds or makes the framebuffer of a render texture, matching entries by address and by a weak
 * handle that has not expired. The handles do not keep a texture alive, so ForgetReleased has to
 * be called for dead entries to give up their GL buffers.
 */
#include "engine/render/RenderTextureTargets.h"

#include <algorithm>

#include "engine/camera/RenderTexture.h"
#include "engine/render/OpenGl.h"

namespace engine {

// The target lives on the heap, so the reference survives growth of the vector, until
// ForgetReleased drops its entry.
RenderTarget& RenderTextureTargets::TargetFor(const std::shared_ptr<RenderTexture>& texture) {
    if (const Entry* found = Find(*texture)) return *found->target;
    auto target = std::make_unique<RenderTarget>();
    target->Resize(texture->Width(), texture->Height());
    target->Bind();
    // A clear obeys the scissor box, so one left on would leave part uncleared.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    entries.push_back({texture.get(), texture, std::move(target)});
    return *entries.back().target;
}

unsigned int RenderTextureTargets::ColorTextureOf(const RenderTexture& texture) const {
    const Entry* found = Find(texture);
    return found ? found->target->ColorTexture() : 0;
}

void RenderTextureTargets::ForgetReleased() {
    std::erase_if(entries, [](const Entry& entry) { return entry.texture.expired(); });
}

const RenderTextureTargets::Entry* RenderTextureTargets::Find(const RenderTexture& texture) const {
    const auto found = std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) {
        return entry.address == &texture && !entry.texture.expired();
    });
    return found == entries.end() ? nullptr : &*found;
}

}  // namespace engine
