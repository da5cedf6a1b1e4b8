/*
 * Draws a small 3D scene through a second camera into a texture, shows that texture in an
 * interface image, and checks pixels of the finished frame. The constructor builds the scene and
 * connects camera and image through one shared texture; each test then adjusts it, opens the
 * viewer, renders and probes fixed points. Open has to succeed before Render is called. One
 * further test checks that interface cells added between frames are laid out before they are
 * drawn.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/camera/RenderTexture.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/render/GoldenImage.h"
#include "tests/engine/render/RenderedSceneFixture.h"

namespace engine::testing {
namespace {

constexpr int goldenTolerance = 8;

// The fixed scene, plus a blue ball with a red marker above it, far to the side where only a preview
// camera sees them, drawn into a render texture that a raw image shows in the upper part of the
// screen (pixels 85..185 x 90..190).
class CameraPreviewTest : public RenderedSceneFixture {
public:
    // Screen pixels, with y growing downwards: the middle of the image, a point five pixels inside
    // its top left corner, and one 33 pixels above the middle, where the marker appears.
    static constexpr Probe imageCentre{135, 140};
    static constexpr Probe imageCorner{90, 95};
    static constexpr Probe aboveTheBall{135, 107};
    // The preview camera's background colour times 255, rounded: 0.9 gives 230, 0.85 gives 217 and
    // 0.2 gives 51. Change both together.
    const PixelImage::Pixel stageColor{230, 217, 51, 255};

    CameraPreviewTest() {
        Object("Ball", {50.0f, 0.5f, 0.0f})
            .AddComponent<MeshRenderer>(PrimitiveShape::Sphere)
            .SetSharedMaterial(std::make_shared<Material>("ball", Color(0.1f, 0.2f, 0.9f)));
        GameObject& marker = Object("Marker", {50.0f, 1.25f, 0.0f});
        marker.GetTransform().SetLocalScale({0.3f, 0.3f, 0.3f});
        marker.AddComponent<MeshRenderer>().SetSharedMaterial(
            std::make_shared<Material>("marker", Color(0.9f, 0.1f, 0.1f)));
        // Two units in front of the ball and at its height, so the ball sits in the middle of the
        // picture and the marker above it.
        GameObject& previewObject = Object("Preview Camera", {50.0f, 0.5f, -2.0f});
        previewObject.GetTransform().LookAt({50.0f, 0.5f, 0.0f});
        preview = &previewObject.AddComponent<Camera>();
        preview->SetBackgroundColor(Color(0.9f, 0.85f, 0.2f));
        preview->SetTargetTexture(texture);

        GameObject& canvasObject = world.GetServices().FindObjectOfType<Canvas>()->GetGameObject();
        RectTransform& window = RectTransform::CreateChild(canvasObject, "Preview");
        // Four canvas units make one pixel. An offset of 400 is 100 pixels up from the centre of
        // the 270 x 480 screen, at (135, 140), and the size of 400 is 100 pixels.
        window.SetAnchoredPosition({0.0f, 400.0f});
        window.SetSizeDelta({400.0f, 400.0f});
        image = &window.GetGameObject().AddComponent<RawImage>();
        image->SetTexture(texture);
    }

    // The frame as it looks without the preview image.
    PixelImage RenderWithoutImage() {
        // Takes the image out for one render and then switches it on again, so a test that had
        // disabled it would find it enabled afterwards.
        image->SetEnabled(false);
        PixelImage frame = Render();
        image->SetEnabled(true);
        return frame;
    }

    std::shared_ptr<RenderTexture> texture = std::make_shared<RenderTexture>("Preview", 128, 128);
    Camera* preview = nullptr;
    RawImage* image = nullptr;
};

using LaidOutInterfaceTest = RenderedSceneFixture;

::testing::AssertionResult Near(PixelImage::Pixel actual, PixelImage::Pixel expected) {
    // Compares red, green and blue but not alpha. A difference of 3 still passes, so 227 to 233
    // are all near 230.
    for (std::size_t channel = 0; channel < 3; ++channel) {
        if (std::abs(actual[channel] - expected[channel]) > 3) {
            return ::testing::AssertionFailure()
                   << "pixel " << int(actual[0]) << ", " << int(actual[1]) << ", " << int(actual[2])
                   << " is not near " << int(expected[0]) << ", " << int(expected[1]) << ", "
                   << int(expected[2]);
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(CameraPreviewTest, TheCameraViewInsideTheImageMatchesItsGoldenImage) {
    // A fatal assertion inside Open returns from Open alone. This wrapper also stops the test,
    // which would otherwise render without a working viewer.
    ASSERT_NO_FATAL_FAILURE(Open());
    EXPECT_TRUE(MatchesGolden(Render(), "camera_preview_in_ui_270x480.png", goldenTolerance));
}

TEST_F(CameraPreviewTest, TheImageShowsWhatThePreviewCameraSeesAndTheScreenStillShowsTheMainCamera) {
    ASSERT_NO_FATAL_FAILURE(Open());
    const PixelImage frame = Render();
    const auto ball = At(frame, imageCentre);
    // Lighting changes the exact shade, so the test asks only that blue is more than twice red.
    EXPECT_GT(ball[2], 2 * ball[0]) << "the lit blue ball in the middle of the image";
    const auto marker = At(frame, aboveTheBall);
    EXPECT_GT(marker[0], 2 * marker[1]) << "the red marker above it: the picture is upright";
    EXPECT_TRUE(Near(At(frame, imageCorner), stageColor)) << "the preview camera's background around it";
    const auto crate = At(frame, crateCentre);
    EXPECT_GT(crate[0], 2 * crate[1]) << "the main camera's crate below the image";
    // Compares against a frame rendered without the image, so the exact colour of the sky does not
    // matter here.
    EXPECT_EQ(At(frame, sky), At(RenderWithoutImage(), sky)) << "nothing of the preview outside the image";
}

TEST_F(CameraPreviewTest, ATransparentBackgroundShowsTheScreenAroundTheModel) {
    // The same background colour with zero alpha: where the camera draws no object, the image must
    // let the screen behind it through.
    preview->SetBackgroundColor(Color(0.9f, 0.85f, 0.2f, 0.0f));
    ASSERT_NO_FATAL_FAILURE(Open());
    const PixelImage behind = RenderWithoutImage();
    const PixelImage frame = Render();
    EXPECT_TRUE(Near(At(frame, imageCorner), At(behind, imageCorner)));
    const auto ball = At(frame, imageCentre);
    EXPECT_GT(ball[2], 2 * ball[0]) << "the ball is still drawn";
}

TEST_F(CameraPreviewTest, ATextureNoCameraHasDrawnShowsNothingAndNoTextureShowsTheColour) {
    // Switched off before the first render, so nothing has been drawn into the texture when the
    // image shows it.
    preview->SetEnabled(false);
    ASSERT_NO_FATAL_FAILURE(Open());
    const PixelImage behind = RenderWithoutImage();
    EXPECT_TRUE(Near(At(Render(), imageCentre), At(behind, imageCentre))) << "a texture never drawn into";

    image->SetTexture(nullptr);
    image->SetColor(Color(0.0f, 1.0f, 1.0f));
    EXPECT_TRUE(Near(At(Render(), imageCentre), {0, 255, 255, 255})) << "no texture: the plain colour";
}

TEST_F(CameraPreviewTest, TheImageKeepsTheLastPictureWhenTheCameraStopsAndTheColourTintsIt) {
    ASSERT_NO_FATAL_FAILURE(Open());
    // This render fills the texture while the preview camera still works. The next one can only
    // show that stored picture.
    Render();
    preview->SetEnabled(false);
    image->SetColor(Color(1.0f, 0.0f, 0.0f));
    const auto corner = At(Render(), imageCorner);
    // The image colour multiplies the picture: red keeps 230 * 1, while green and blue become 0.
    EXPECT_TRUE(Near(corner, {stageColor[0], 0, 0, 255}));
}

TEST_F(CameraPreviewTest, AMainCameraWithATargetTextureDrawsIntoItAndLeavesTheScreenBlack) {
    // The preview camera is off so that the main camera alone draws into the texture. No camera is
    // then left to draw to the screen, which must be black outside the image.
    preview->SetEnabled(false);
    camera->SetTargetTexture(texture);
    ASSERT_NO_FATAL_FAILURE(Open());
    const PixelImage frame = Render();
    EXPECT_TRUE(Near(At(frame, sky), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(At(frame, imageCorner), {140, 178, 230, 255})) << "the main camera's sky in the image";
}

TEST_F(CameraPreviewTest, AReleasedTextureFreesItsTarget) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Render();
    ASSERT_EQ(viewer->RenderTextureTargetCount(), 1u);
    // The camera, the image and the fixture each refer to the texture, so all three must let go.
    // The count is read after another render.
    preview->SetTargetTexture(nullptr);
    image->SetTexture(nullptr);
    texture.reset();
    Render();
    EXPECT_EQ(viewer->RenderTextureTargetCount(), 0u);
}

// Children added after the last frame are drawn where their group places them in the next one.
TEST_F(LaidOutInterfaceTest, CellsAddedBetweenFramesAreDrawnInTheirPlaces) {
    ASSERT_NO_FATAL_FAILURE(Open());
    Render(1);
    GameObject& canvasObject = world.GetServices().FindObjectOfType<Canvas>()->GetGameObject();
    RectTransform& row = RectTransform::CreateChild(canvasObject, "Row");
    // Three cells of 200 and two gaps of 100 fill the 800 units exactly, so the cells' places do
    // not depend on how the group aligns spare room.
    row.SetSizeDelta({800.0f, 200.0f});
    row.GetGameObject().AddComponent<HorizontalLayoutGroup>().SetSpacing(100.0f);
    for (int i = 0; i < 3; ++i) {
        RectTransform& cell = RectTransform::CreateChild(row.GetGameObject(), "Cell" + std::to_string(i));
        cell.SetSizeDelta({200.0f, 200.0f});
        cell.GetGameObject().AddComponent<RawImage>().SetColor(Color(1.0f, 0.0f, 1.0f));
    }
    // The row spans canvas x 140..940; its cells 140..340, 440..640, 740..940, a quarter in pixels.
    const PixelImage frame = Render(1);
    const PixelImage::Pixel magenta{255, 0, 255, 255};
    // Probes near the middle of each cell and gap. The second cell covers canvas 440..640, which
    // is pixels 110..160 with its middle at 135; the gap before it covers 85..110, probed at 97.
    for (const int x : {60, 135, 210}) EXPECT_TRUE(Near(frame.At(x, 240), magenta)) << "cell at " << x;
    for (const int x : {97, 172}) EXPECT_FALSE(Near(frame.At(x, 240), magenta)) << "gap at " << x;
}

}  // namespace
}  // namespace engine::testing
