/*
 * Renders one small scene and judges its pixels: against a stored golden image once, elsewhere at
 * a few points such as sky, crateCentre and buttonFace. A test arranges the scene, calls Open and
 * then Render, whose picture the checks read. Near is for flat colours; where light shades a
 * surface, the checks compare channels with one another or with wide bounds. The parameterised
 * suite at the end runs one test body over several scene changes.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "engine/input/ScriptedInputSource.h"
#include "engine/visual/ParticleSystem.h"
#include "engine/visual/PostProcessVolume.h"
#include "tests/engine/render/GoldenImage.h"
#include "tests/engine/render/RenderedSceneFixture.h"

namespace engine::testing {
namespace {

// Channel differences a driver's rounding may bring; a real change of the picture is far larger.
constexpr int goldenTolerance = 8;

// Red and blue stand at 0.3 against green's 1.0, which lets the night volume test ask for green
// above twice red and twice blue.
const ColorGrade nightVision{Color(0.3f, 1.0f, 0.3f), 1.0f, 1.4f};
const PixelImage::Pixel skyColor{140, 178, 230, 255};
const PixelImage::Pixel buttonColor{242, 153, 26, 255};

// Within a step or two of rounding per channel.
::testing::AssertionResult Near(PixelImage::Pixel actual, PixelImage::Pixel expected) {
    for (std::size_t channel = 0; channel < 4; ++channel) {
        if (std::abs(actual[channel] - expected[channel]) > 2) {
            return ::testing::AssertionFailure()
                   << "pixel " << int(actual[0]) << ", " << int(actual[1]) << ", " << int(actual[2])
                   << " is not near " << int(expected[0]) << ", " << int(expected[1]) << ", "
                   << int(expected[2]);
        }
    }
    return ::testing::AssertionSuccess();
}

using ScreenshotTest = RenderedSceneFixture;

TEST_F(ScreenshotTest, TheFixedSceneMatchesItsGoldenImage) {
    // A fatal assertion inside a helper returns from that helper only. The wrapper ends the test
    // as well, so that Render is not reached after a failed Open.
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(MatchesGolden(Render(), "crate_and_button_270x480.png", goldenTolerance));
}

TEST_F(ScreenshotTest, RendersTheSameImageEveryTime) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const PixelImage first = Render();
    EXPECT_EQ(Render().rgba, first.rgba);
}

// Pins down orientation and layout on their own: a golden image recorded upside down would still
// match a picture drawn upside down.
TEST_F(ScreenshotTest, UpIsUpAndTheSceneAndUiLandWhereTheyShould) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const PixelImage image = Render();
    EXPECT_TRUE(Near(At(image, sky), skyColor)) << "the camera's background at the top";
    const auto crateColor = At(image, crateCentre);
    EXPECT_GT(crateColor[0], 2 * crateColor[1]) << "the lit red crate in the middle";
    EXPECT_TRUE(Near(At(image, buttonFace), buttonColor)) << "the button near the bottom";
}

TEST_F(ScreenshotTest, TheWrittenScreenshotIsTheCapturedFrame) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const PixelImage frame = Render();
    const std::filesystem::path file =
        std::filesystem::path(::testing::TempDir()) / "render_screenshot_round_trip.png";
    // PNG is lossless, so the file read back has to equal the frame exactly. The check below is an
    // EXPECT, so a mismatch still lets the test remove the file.
    viewer->WriteScreenshot(file);
    EXPECT_EQ(ReadPng(file).rgba, frame.rgba);
    std::filesystem::remove(file);
}

TEST_F(ScreenshotTest, AWideImageLetterboxesTheScreenBetweenBlackBars) {
    // The screen stays 270 pixels wide in an image of 330, which leaves 60, or 30 on either side.
    // The left bar is x 0 to 29 and the right one 300 to 329, so 29 and 300 are the bar pixels
    // next to the picture, and points of the scene move right by 30.
    ASSERT_NO_FATAL_FAILURE(Open(330, 480));
    const PixelImage image = Render();
    const PixelImage::Pixel black{0, 0, 0, 255};
    EXPECT_EQ(image.At(0, 240), black);
    EXPECT_EQ(image.At(29, 100), black);
    EXPECT_EQ(image.At(300, 100), black);
    EXPECT_EQ(image.At(329, 470), black) << "nothing of the UI spills into the bars";
    EXPECT_TRUE(Near(image.At(30 + sky.x, sky.y), skyColor));
    EXPECT_TRUE(Near(image.At(30 + buttonFace.x, buttonFace.y), buttonColor));
}

TEST_F(ScreenshotTest, CapturingBeforeAnyFrameIsAnError) {
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_THROW(viewer->Capture(), std::logic_error);
}

TEST_F(ScreenshotTest, F1InTheInputTogglesTheHelpOverlay) {
    input.AddSource(ScriptedInputSource::FromText(R"({"frame": 1, "key": "F1"})"));
    ASSERT_NO_FATAL_FAILURE(Open());
    // ImGui lays a new window out in its first frame and shows it from the second.
    const PixelImage withHelp = Render(2);
    EXPECT_TRUE(viewer->HelpVisible());
    EXPECT_FALSE(Near(withHelp.At(20, 20), skyColor)) << "the help window covers the top-left";
    EXPECT_TRUE(Near(At(withHelp, buttonFace), buttonColor)) << "and not the whole screen";
}

// One viewer renders three times while only the volume's weight changes, 0, 1 and then 0.5, so the
// weight has to be read afresh for a frame. At half weight red is the channel to watch: it must
// fall between its fully graded value and the plain sky's 140.
TEST_F(ScreenshotTest, ANightViewVolumeGradesTheSceneByItsWeightButNotTheUi) {
    PostProcessVolume& night = Object("Night").AddComponent<PostProcessVolume>(nightVision, 0.0f);
    ASSERT_NO_FATAL_FAILURE(Open());
    const PixelImage weightedOut = Render();
    night.SetWeight(1.0f);
    const PixelImage full = Render();
    night.SetWeight(0.5f);
    const PixelImage half = Render();

    EXPECT_TRUE(Near(At(weightedOut, sky), skyColor)) << "a volume of weight 0 changes nothing";
    const auto nightSky = At(full, sky);
    EXPECT_GT(nightSky[1], 2 * nightSky[0]) << "green night sky";
    EXPECT_GT(nightSky[1], 2 * nightSky[2]);
    const auto halfSky = At(half, sky);
    EXPECT_GT(halfSky[0], nightSky[0]) << "half weight lies between";
    EXPECT_LT(halfSky[0], skyColor[0]);
    EXPECT_TRUE(Near(At(full, buttonFace), buttonColor)) << "the HUD is drawn over the grade";
}

TEST(ViewerOpenTest, AWorldWithoutInputCannotBeShown) {
    World world;
    ViewerOptions options;
    options.mode = ViewerMode::Offscreen;
    EXPECT_THROW(Viewer::Open(world, options), std::runtime_error);
}

// Each case changes the scene, then says what the crate's pixel must look like.
struct SceneChange {
    const char* name;
    // Runs before Open, so the first frame already shows the change. It is a free function and not
    // a fixture method, so the members it touches must be public.
    std::function<void(RenderedSceneFixture&)> change;
    std::function<bool(PixelImage::Pixel)> crateLooks;
};

// Test names and listings show the case's name, not its bytes.
void PrintTo(const SceneChange& value, std::ostream* out) {
    *out << value.name;
}

class SceneChangeTest : public RenderedSceneFixture, public ::testing::WithParamInterface<SceneChange> {};

TEST_P(SceneChangeTest, ShowsOnTheCrate) {
    GetParam().change(*this);
    ASSERT_NO_FATAL_FAILURE(Open());
    const auto pixel = At(Render(), crateCentre);
    EXPECT_TRUE(GetParam().crateLooks(pixel))
        << "crate pixel " << int(pixel[0]) << ", " << int(pixel[1]) << ", " << int(pixel[2]);
}

// The crate is red and the ground behind it green, so green leading at the crate's pixel means the
// crate was not drawn.
bool GroundShowsThrough(PixelImage::Pixel p) {
    return p[1] > p[0] && p[1] > p[2];
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SceneChangeTest,
    ::testing::Values(
        SceneChange{"culled_layer",
                    [](RenderedSceneFixture& f) {
                        f.crate->GetGameObject().SetLayer(8);
                        f.camera->SetCullingMask(~(1u << 8));
                    },
                    GroundShowsThrough},
        SceneChange{"disabled_renderer", [](RenderedSceneFixture& f) { f.crate->SetEnabled(false); },
                    GroundShowsThrough},
        SceneChange{"emission_in_the_dark",
                    [](RenderedSceneFixture& f) {
                        // With the sun at 0 a strong blue has to come from emission: 0.8 of 255 is
                        // 204, just over the bound of 200 below.
                        f.sun->SetIntensity(0.0f);
                        f.crate->SharedMaterial()->SetColor(Material::emissionColorProperty,
                                                            Color(0.0f, 0.0f, 0.8f));
                        f.crate->SharedMaterial()->EnableKeyword(Material::emissionKeyword);
                    },
                    [](PixelImage::Pixel p) { return p[2] > 200 && p[0] < 100; }},
        SceneChange{"unlit_without_emission", [](RenderedSceneFixture& f) { f.sun->SetIntensity(0.0f); },
                    [](PixelImage::Pixel p) { return p[0] < 90 && p[2] < 40; }},
        SceneChange{"white_smoke_in_front",
                    [](RenderedSceneFixture& f) {
                        ParticleSystem& smoke =
                            f.Object("Smoke", {0.0f, 1.45f, -3.0f}).AddComponent<ParticleSystem>();
                        // No steady rate, a burst of one and no speed leave a single still
                        // particle in front of the crate, so the pixel does not hang on chance or
                        // timing.
                        smoke.SetRateOverTime(0.0f);
                        smoke.SetBurstCount(1);
                        smoke.SetStartSpeed(0.0f);
                        smoke.SetStartSize(2.0f);
                        smoke.SetStartColor(Color::white);
                    },
                    [](PixelImage::Pixel p) { return p[0] > 230 && p[1] > 230 && p[2] > 230; }}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::testing
