/*
 * Tests drawing from the scene to the pixels. Put adds a graphic at a place and size; the tests
 * then read colours from a screenshot, or look at meshes, batches and textures through a renderer
 * of their own. Touches are checked against the same picture, because what is seen and what is hit
 * have to agree.
 */
#include "Tests/Support/DrawingTest.h"

#include "Engine/UI/Graphics/Canvas.h"
#include "Engine/UI/Graphics/CanvasGroup.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/RawImage.h"
#include "Engine/UI/Graphics/RectMask.h"
#include "Engine/UI/Graphics/SceneRenderer.h"
#include "Engine/UI/Graphics/Text.h"

namespace Tests
{
namespace
{

using namespace Engine;

// Textures is the number alive at the moment: created minus deleted.
struct CountingDevice : RenderDevice
{
    int Textures = 0;

    TextureId CreateTexture(PixelSize size) override
    {
        ++Textures;
        return RenderDevice::CreateTexture(size);
    }
    void DeleteTexture(TextureId /*texture*/) override { --Textures; }
};

TEST_F(DrawingTest, OrderMaskAndGroupHoldForPixelsAndTouchesAlike)
{
    auto& lifted = Put<Image>({-100, 0}, {50, 50}, {{"color", "#ff0000"}});
    // Added first, the red image would lie under the black one; the sorting order lifts it above.
    Attach<Canvas>(lifted.Node(), {{"sortingOrder", "1"}});
    auto& back = Put<Image>({0, 0}, {600, 600}, {{"color", "#000000"}});
    auto& mask = Put<RectMask>({0, 100}, {100, 100});
    auto& masked = Put<Image>({0, 0}, {300, 300}, {{"color", "#00ff00"}}, mask.Node());
    auto& group = Put<CanvasGroup>({0, -200}, {0, 0}, {{"alpha", "0.4"}, {"takesTouches", "false"}});
    Put<Image>({0, 0}, {50, 50}, {{"color", "#0000ff"}}, group.Node());
    auto& glow = Put<Image>({0, 130}, {20, 20}, {{"color", "#ff0000"}, {"additive", "true"}});
    Put<Image>({200, 0}, {50, 50}, {{"color", "#ff0000"}}).Node().SetScale(0);

    const Pixels picture = TakeScreenshot();
    // The mask spans -50 to 50, so at x = 60 the green is cut off for eye and finger. Blue at 0.4
    // over black gives 102, or 66 in hex, and its group lets touches through. Red added to green
    // gives yellow. An image scaled to zero is neither seen nor hit.
    const std::tuple<Vec2, std::string, Graphic*> cases[] = {
        {{-100, 0}, "#ff0000", &lifted}, {{0, 100}, "#00ff00", &masked}, {{60, 100}, "#000000", &back},
        {{0, -200}, "#000066", &back},   {{0, 130}, "#ffff00", &glow},   {{200, 0}, "#000000", &back}};
    for (const auto& [point, color, target] : cases)
    {
        EXPECT_EQ(ColorAt(picture, point), color) << point.x << " " << point.y;
        EXPECT_EQ(TouchTargetAt(point).Get(), target) << point.x << " " << point.y;
    }
}

TEST_F(DrawingTest, FillsCoverTheirShareFromTheirSide)
{
    struct Case
    {
        FillMethod Method;
        bool Reversed;
        float Amount;
        Rect Bounds;
    };
    auto& image = Put<Image>({0, 0}, {100, 100}, {{"color", "#ff0000"}});
    // Radial fills run clockwise from the top, or the other way if reversed. An eighth is the
    // triangle from the top centre to the corner: 50 * 50 / 2 = 1250, which is 0.125 of 10000.
    for (const Case& test : {Case{FillMethod::Horizontal, false, 0.25F, {{-50, -50}, {-25, 50}}},
                             Case{FillMethod::Vertical, true, 0.25F, {{-50, 25}, {50, 50}}},
                             Case{FillMethod::Radial, false, 0.125F, {{0, 0}, {50, 50}}},
                             Case{FillMethod::Radial, true, 0.5F, {{-50, -50}, {0, 50}}},
                             Case{FillMethod::Radial, false, 0.875F, {{-50, -50}, {50, 50}}}})
    {
        image.SetFillMethod(test.Method, test.Reversed);
        image.SetFillAmount(test.Amount);
        const std::vector<UIVertex>& vertices = image.GetMesh().Vertices;
        float area = 0;
        // Every three vertices form a triangle, whose area is half the cross product of two sides.
        // The absolute value makes the winding irrelevant.
        for (size_t i = 0; i < vertices.size(); i += 3)
        {
            const Vec2 one = vertices[i + 1].Position - vertices[i].Position;
            const Vec2 other = vertices[i + 2].Position - vertices[i].Position;
            area += std::abs(one.x * other.y - one.y * other.x) / 2;
        }
        EXPECT_NEAR(area, test.Amount * 10000, 1);
        EXPECT_LT(Length(image.MeshBounds().Min - test.Bounds.Min) + Length(image.MeshBounds().Max - test.Bounds.Max),
                  0.01F);
    }
}

TEST_F(DrawingTest, RowsShareBatchesUnlessTheyOverlap)
{
    for (int row = 0; row < 10; ++row)
    {
        Put<Image>({0, row * 60}, {50, 50}, {{"sprite", "icon_gold"}});
        Put<Image>({0, row * 60}, {50, 50}, {{"sprite", "icon_gem"}, {"material", "UIGrayMaterial"}});
        Put<Text>({100, row * 60}, {50, 50}, {{"text", "Row"}});
    }
    RenderDevice device;
    SceneRenderer renderer(device);
    renderer.Draw({720, 1280});
    // The rows are 60 apart and 50 high, so items of different rows can be drawn out of order and
    // joined.
    EXPECT_EQ(renderer.LastFrame().Batches().size(), 2);

    // This icon covers the gray one of the first row and must be drawn after it, so it cannot join
    // the earlier batch.
    Put<Image>({0, 0}, {50, 50}, {{"sprite", "icon_gold"}});
    renderer.Draw({720, 1280});
    EXPECT_EQ(renderer.LastFrame().Batches().size(), 3);
}

TEST_F(DrawingTest, ATextureLivesOnlyWhileItIsDrawnAndALargeOneAloneGoesSooner)
{
    CountingDevice device;
    SceneRenderer renderer(device);
    const auto texturesAfter = [&](int frames) {
        for (int i = 0; i < frames; ++i)
            renderer.Draw({720, 1280});
        return device.Textures;
    };
    // Begins at x = 1640, far off the screen, so only the icon's texture is created at first.
    SceneObject& layer = Put<RawImage>({2000, 0}, {720, 720}, {{"texture", "scene_meadow_0"}}).Node();
    SceneObject& icon = Put<Image>({0, 0}, {50, 50}, {{"sprite", "icon_gold"}}).Node();
    EXPECT_EQ(texturesAfter(1), 1);
    layer.SetLocalPosition({0, 0});
    // Both are drawn in every frame, so passing the limit removes neither.
    EXPECT_EQ(texturesAfter(TextureCache::FramesKept + 1), 2);
    layer.SetActive(false);
    icon.SetActive(false);
    EXPECT_EQ(texturesAfter(TextureCache::FramesKeptAlone + 1), 1);
    // Together with the frames above, this is one more than FramesKept, enough for the other
    // texture to go too.
    EXPECT_EQ(texturesAfter(TextureCache::FramesKept - TextureCache::FramesKeptAlone), 0);
    layer.SetActive(true);
    // A texture that was dropped is created again when it is next drawn.
    EXPECT_EQ(texturesAfter(1), 1);
}

TEST_F(DrawingTest, EveryShaderCompilesAndABrokenOneIsLoggedOnce)
{
    for (const AssetEntry& entry : AssetSystem::Get().Entries())
    {
        // One text per shader, away from the centre, where the colour is sampled below.
        if (entry.Kind == Shader::Kind)
            Put<Text>({0, 300}, {50, 50}, {{"text", "A"}})
                .SetMaterial(std::make_shared<Material>(AssetSystem::Get().Load<Shader>(entry.Name)));
    }
    Put<Image>({0, 0}, {50, 50}, {{"color", "#ff0000"}})
        .SetMaterial(std::make_shared<Material>(std::make_shared<Shader>("Broken", "nonsense")));

    TakeScreenshot();
    // The second screenshot shows that the error is not repeated for each frame, and that the
    // image is still drawn in its colour. The single entry in the list also proves that the other
    // shaders compiled.
    EXPECT_EQ(ColorAt(TakeScreenshot(), {0, 0}), "#ff0000");
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("\"Broken\" does not compile")));
}

TEST_F(DrawingTest, AScrolledLayerWrapsAround)
{
    auto& layer = Put<RawImage>({0, 0}, {720, 720}, {{"texture", "scene_meadow_0"}, {"material", "UIScrollMaterial"}});
    const Pixels still = TakeScreenshot();
    // The change goes to a copy, so that the loaded material keeps its values.
    layer.SetMaterial(layer.GetMaterial()->Copy());
    // Whole turns cancel out: 3.25 shifts like 0.25, which is 180 of 720 pixels.
    layer.GetMaterial()->SetFloat("_X_Sum", 3.25F);
    const Pixels moved = TakeScreenshot();

    int worst = 0;
    for (int x = 0; x < 720; ++x)
        worst = std::max(worst, std::abs(moved.At(x, 500).R - still.At((x + 180) % 720, 500).R));
    // Leaves room for rounding when the texture is sampled.
    EXPECT_LE(worst, 2);
    // A picture that did not move could pass the check above if its row were even in colour.
    EXPECT_NE(moved.Data, still.Data);
}

}
}
