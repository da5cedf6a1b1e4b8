/*
 * Checks render textures and layout groups that are set in content files. One window template
 * supplies both good cases: a camera draws into a texture file that an image shows, and layout
 * groups sit on the window and on a child. The tests build it and read the components back through
 * their getters. The faulty cases stop at the load and compare the error text.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/content/ComponentFieldAccess.h"
#include "engine/content/ContentTemplate.h"
#include "engine/content/JsonFieldWriter.h"
#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LinearLayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "tests/engine/content-registry/AssetLibraryFixture.h"

namespace engine::testing {
namespace {

class RenderTextureFilesTest : public AssetLibraryFixture {
protected:
    // The system is in place before a test builds a template with a camera in it.
    RenderTextureFilesTest() { world.AddSystem<CameraSystem>(); }

    nlohmann::ordered_json Written(const char* type, Component& component) {
        nlohmann::ordered_json written;
        // The name must be a registered one, as the result of the lookup is used without a check.
        ComponentFieldAccess access(*components.Find(type), component);
        JsonFieldWriter(world.GetServices().GetLayers()).WriteFields(access, written);
        return written;
    }
};

TEST_F(RenderTextureFilesTest, ACameraAndTheImageThatShowsItsPictureShareOneTexture) {
    const auto window = templates.Load("templates/preview_window.json")->Build(world.GetServices());
    const RawImage& image = *window->GetTransform().Find("Preview")->GetGameObject().GetComponent<RawImage>();
    Camera& camera = *window->GetTransform().Find("Preview Camera")->GetGameObject().GetComponent<Camera>();
    // Checked first because two missing textures would be equal too, and the size is read through
    // this pointer.
    ASSERT_NE(image.Texture(), nullptr);
    EXPECT_EQ(image.Texture(), camera.TargetTexture());
    // Width and height differ, so a mix-up of the two would be noticed.
    EXPECT_EQ(image.Texture()->Width(), 256);
    EXPECT_EQ(image.Texture()->Height(), 128);
    EXPECT_FLOAT_EQ(image.GetColor().a, 0.5f);
    EXPECT_EQ(Written("Camera", camera)["targetTexture"], "textures/preview.json");
}

TEST_F(RenderTextureFilesTest, LayoutGroupsTakeTheirFieldsFromContent) {
    const auto window = templates.Load("templates/preview_window.json")->Build(world.GetServices());
    const auto& row = *window->GetComponent<HorizontalLayoutGroup>();
    EXPECT_EQ(row.Padding(), (LayoutPadding{10, 0, 20, 0}));
    EXPECT_FLOAT_EQ(row.Spacing(), 8.0f);
    EXPECT_EQ(row.ChildAlignment(), TextAlignment::MiddleCenter);
    // Height is controlled and width is not, so two fields bound the wrong way round would fail
    // here.
    EXPECT_TRUE(row.ChildControlHeight());
    EXPECT_FALSE(row.ChildControlWidth());
    const auto& grid = *window->GetTransform().Find("Shelf")->GetGameObject().GetComponent<GridLayoutGroup>();
    EXPECT_EQ(grid.CellSize(), Vector2(50, 50));
    EXPECT_EQ(grid.Constraint(), GridConstraint::FixedColumnCount);
    EXPECT_EQ(grid.ConstraintCount(), 3);
    EXPECT_EQ(grid.StartCorner(), GridCorner::LowerRight);
}

TEST_F(RenderTextureFilesTest, MissingAndFaultyTexturesAreReportedByFileAndField) {
    // A missing file is reported at the template's field that names it, and the full text is
    // compared.
    EXPECT_EQ(ContentErrorOf([&] { templates.Load("templates/missing_texture.json"); }),
              Display("templates/missing_texture.json") +
                  ": Window/RawImage.texture: no render texture file \"textures/none.json\"");
    // Here the texture file exists, so the fault is reported under its own name and not the
    // template's. A height of 64 does not help: with a width of 0 the size is refused.
    EXPECT_THAT(ContentErrorOf([&] { templates.Load("templates/flat_texture.json"); }),
                ::testing::HasSubstr(Display("textures/flat.json") +
                                     ": a render texture needs a positive width and height, not 0 x 64"));
}

}  // namespace
}  // namespace engine::testing
