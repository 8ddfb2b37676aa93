/*
 * Checks two mesh effects, an outline and a gradient, first on bare vertices and then on elements
 * put on the screen. The outline is judged by its grown quads, by which texts end up with the same
 * material, and by the rim counted in a screenshot. The gradient is judged by the tints it leaves
 * in an image's mesh. Effects are attached after their element exists, and changes to an outline
 * are read back after a step.
 */
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/Text.h"
#include "Framework/Runtime/UI/Effects/UIFastOutline.h"
#include "Framework/Runtime/UI/Effects/UIGradient.h"
#include "Tests/Support/DrawingTest.h"

namespace Tests
{
namespace
{

using namespace Framework::Runtime;

class EffectsTest : public DrawingTest
{
protected:
    static UIFastOutline& Outlined(const Attributes& attributes = {})
    {
        return Attach<UIFastOutline>(Put<Text>({0, 0}, {99, 99}, {{"text", "I"}, {"fontSize", "200"}}).Node(),
                                     attributes);
    }

    static Material& MaterialOf(const UIFastOutline& outline)
    {
        return *outline.Node().GetComponent<Text>()->GetMaterial();
    }
};

TEST_F(EffectsTest, AnOutlineGrowsGlyphsAndTheirTextureAlike)
{
    Mesh mesh;
    // 10 units span 0.5 of the texture and 20 units span 1, so both axes have 20 units to one of
    // texture. The grown corner (-2, -2) must therefore sample (-0.1, -0.1), which the division by
    // 20 below checks.
    mesh.AddQuad({{0, 0}, {10, 20}}, {{0, 0}, {0.5F, 1}}, {});
    mesh.AddQuad({{0, 0}, {0, 0}}, {{0, 0}, {1, 1}}, {});
    UIFastOutline::ProcessVertices(mesh.Vertices, 2);

    EXPECT_EQ(mesh.Vertices[0].Position, Vec2(-2, -2));
    EXPECT_EQ(mesh.Vertices[2].Position, Vec2(12, 22));
    for (const UIVertex& vertex : std::span(mesh.Vertices).first(6))
    {
        EXPECT_TRUE(IsZero(vertex.Uv - vertex.Position / 20.F));
        // The bounds stay those of the quad before it grew, although the corners now sample
        // outside them.
        EXPECT_EQ((Rect{vertex.UvMin, vertex.UvMax}), (Rect{{0, 0}, {0.5F, 1}}));
    }
    EXPECT_EQ(mesh.Vertices[6].Uv, Vec2(0, 0)) << "a flat triangle divides nothing by zero";

    // The comparison allows a few float steps, so an uncut 2/3 would not pass for 0.66.
    EXPECT_FLOAT_EQ(UIFastOutline::ScreenFactor({720, 1280}), 0.66F);
    EXPECT_FLOAT_EQ(UIFastOutline::ScreenFactor({1080, 2400}), 1);
}

TEST_F(EffectsTest, OnlyEqualOutlinesShareAMaterial)
{
    auto& one = Outlined();
    auto& other = Outlined();
    auto& soft = Outlined({{"shaderName", "UIFastOutline_SoftMask"}});
    auto& animated = Outlined();
    EXPECT_EQ(&MaterialOf(one), &MaterialOf(other));

    other.SetOutline({255, 0, 0, 255}, 2);
    other.SetGray(true);
    soft.SetGray(true);
    // The colour goes straight into its field here, not through a setter. With EnableUpdate on,
    // the step has to carry it to the material.
    animated.EnableUpdate = true;
    animated.OutlineColor.A = 0.5F;
    Step();

    // This outline began with the same material as the red one, so black shows that the change
    // went to a separate material.
    EXPECT_EQ(MaterialOf(one).GetColor("_OutlineColor"), (Color{0, 0, 0, 1}));
    EXPECT_EQ(MaterialOf(animated).GetColor("_OutlineColor").A, 0.5F);
    EXPECT_EQ(MaterialOf(other).GetShader().Name(), "UIFastOutline_Gray");
    EXPECT_EQ(MaterialOf(soft).GetShader().Name(), "UIFastOutline_SoftMask");
}

TEST_F(EffectsTest, TheRimIsAsWideAsAsked)
{
    Outlined({{"outlineColor", "#ff0000"}, {"outlineWidth", "15.15"}});
    const Pixels picture = TakeScreenshot();
    int rim = 0;
    // The row crosses the stem of the letter, so the count takes in the rim on both its sides.
    for (int x = -100; x < 100; ++x)
        rim += ColorAt(picture, {x, 0}) == "#ff0000";
    EXPECT_NEAR(rim, 19, 2);
    EXPECT_EQ(ColorAt(picture, {0, 0}), "#ffffff");
}

TEST_F(EffectsTest, AGradientSpansTheMeshAndFollowsItsColours)
{
    auto& image = Put<Image>({0, 0}, {10, 10}, {{"color", "#00ff00"}});
    auto& gradient = Attach<UIGradient>(image.Node());
    std::vector<UIVertex> vertices{{{0, 0}}, {{0, 50}}, {{0, 100}}};
    gradient.ApplyGradient(vertices);
    // Halfway along the span, 127.5 is cut to 127. The colour set further down is rounded instead:
    // 0.5 gives 128, and 1.2 is held at 255.
    EXPECT_EQ(vertices[1].Tint, (Color32{127, 127, 127, 255}));
    // A single vertex spans no height, so there is no position along the gradient to work out.
    gradient.ApplyGradient(std::span(vertices).first(1));
    EXPECT_EQ(vertices[0].Tint, Color32());

    // Has the mesh made before the colour changes, so the next read shows that a finished mesh is
    // renewed.
    image.GetMesh();
    gradient.SetColor({1.2F, 0.5F, 0, 1}, {});
    EXPECT_EQ(image.GetMesh().Vertices[1].Tint, (Color32{255, 128, 0, 255}));
    gradient.SetEnabled(false);
    EXPECT_EQ(image.GetMesh().Vertices[1].Tint, (Color32{0, 255, 0, 255}));
}

}
}
