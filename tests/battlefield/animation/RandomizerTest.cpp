/*
 * Checks that a randomizer leaves a single variant active, picked from all but the last unless
 * there is only one. Shown builds a fresh model for a given count, runs one frame and reports the
 * active variants by name; the tests repeat this over many seeds and compare the names seen with
 * those allowed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battlefield/animation/Randomizer.h"
#include "tests/battlefield/animation/UnitAnimationFixture.h"
#include "tests/battlefield/units/UnitDetectorFakes.h"

namespace Game::Scripts::Units::Testing {
namespace {

class RandomizerTest : public AnimationWorldFixture {
protected:
    // The names of the variants shown once `count` variants were randomised.
    std::vector<std::string> Shown(std::size_t count) {
        engine::GameObject& model = InactiveRoot(Root("Model"));
        Randomizer& randomizer = AddInjected<Randomizer>(model, world.GetRandom());
        std::vector<engine::GameObject*> variants;
        for (std::size_t i = 0; i < count; ++i) {
            variants.push_back(&model.CreateChild("V" + std::to_string(i)));
            randomizer.rndVariants.emplace_back(variants.back());
        }
        // The variants are all listed before the model wakes, since the choice has to be made by
        // the end of the first frame.
        model.SetActive(true);
        Frames(1);
        std::vector<std::string> shown;
        for (engine::GameObject* variant : variants) {
            if (variant->ActiveSelf()) {
                shown.push_back(variant->Name());
            }
        }
        return shown;
    }
};

TEST_F(RandomizerTest, OneVariantIsShownNeverTheLast) {
    struct Case {
        std::size_t count;
        std::set<std::string> possible;
    };
    const Case cases[] = {{1, {"V0"}}, {2, {"V0"}}, {3, {"V0", "V1"}}};
    for (const Case& c : cases) {
        std::set<std::string> seen;
        for (std::uint32_t seed = 0; seed < 30; ++seed) {
            world.GetRandom().SetSeed(seed);
            const std::vector<std::string> shown = Shown(c.count);
            // ASSERT and not EXPECT: front() on an empty vector is undefined, so a wrong count
            // must end the test here.
            ASSERT_EQ(shown.size(), 1u) << c.count;
            seen.insert(shown.front());
        }
        // Set equality works both ways: with three variants V2 must not turn up in 30 seeds, and
        // both V0 and V1 must.
        EXPECT_EQ(seen, c.possible) << c.count;
    }
}

TEST_F(RandomizerTest, NoVariantsChooseNothing) {
    EXPECT_TRUE(Shown(0).empty());
    EXPECT_TRUE(log.Entries().empty());
}

}  // namespace
}  // namespace Game::Scripts::Units::Testing
