/*
 * Checks tweens that reach a material through the renderer that carries it. The fixture gives one
 * renderer one shared material, and the tests read the results from that material. They also check
 * that such tweens end with their object or renderer, and that a bad material index is refused.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/core/Destroy.h"
#include "engine/tween/ObjectTweens.h"
#include "engine/tween/Tween.h"
#include "engine/visual/MaterialTweens.h"
#include "engine/visual/MeshRenderer.h"
#include "tests/engine/visual/VisualFixture.h"

namespace engine::testing {
namespace {

// Quarter-second frames: four make a second.
class MaterialTweens : public VisualFixture {
protected:
    // The body runs once all members are initialised, so material and renderer both exist here.
    MaterialTweens() { renderer.SetSharedMaterial(material); }

    const CurrentWorldScope current{world};
    std::shared_ptr<Material> material = std::make_shared<Material>("Hull", Color::white);
    MeshRenderer& renderer = Object("Drone").AddComponent<MeshRenderer>();
};

TEST_F(MaterialTweens, a_colour_property_and_the_main_alpha_reach_their_ends) {
    Tween::MaterialColor(renderer, Material::emissionColorProperty, Color::red, 1.0f).SetEase(Ease::Linear);
    Tween::Fade(renderer, 0.0f, 1.0f);
    // Five frames are 1.25 s, enough for both one-second tweens to end.
    Frames(5);
    EXPECT_EQ(material->GetColor(Material::emissionColorProperty), Color::red);
    // The fade changes only alpha, and the emission tween running beside it leaves the main colour
    // alone.
    EXPECT_EQ(material->MainColor(), Color::white.WithAlpha(0.0f));
}

TEST_F(MaterialTweens, they_end_with_kill_all_on_the_object_and_with_the_renderer) {
    const TweenHandle fade = Tween::Fade(renderer, 0.0f, 1.0f);
    Frames(2);
    EXPECT_EQ(Tween::KillAll(renderer.GetGameObject()), 1u);
    EXPECT_FALSE(fade.IsActive());

    bool completed = false;
    Tween::MaterialColor(renderer, Material::mainColorProperty, Color::red, 1.0f).OnComplete([&] {
        completed = true;
    });
    // Removes only the component; its object stays, so it is the loss of the renderer that ends
    // the tween.
    Destroy(renderer);
    // 1.5 s would be enough for the tween to complete if it were still alive.
    Frames(6);
    EXPECT_FALSE(completed);
}

TEST_F(MaterialTweens, a_renderer_without_that_material_is_an_error_naming_the_object) {
    try {
        // The last argument is the material index. The list has only index 0, and the error comes
        // from the call itself, before any frame runs.
        Tween::Fade(renderer, 0.0f, 1.0f, 1);
        ADD_FAILURE() << "a missing material was tweened";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Tween::Fade: the renderer on 'Drone' has no material 1");
    }
}

}  // namespace
}  // namespace engine::testing
