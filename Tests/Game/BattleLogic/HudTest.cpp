/*
 * Runs the damage number and the health bar alone, without a battle, and checks how they look
 * after a given number of frames. Both are driven by the frames that Step plays, so the step
 * counts are part of what is checked.
 */
#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/Scene.h"
#include "Engine/UI/Graphics/Text.h"
#include "Game/BattleLogic/Hud/DorvoDamageHUD.h"
#include "Game/BattleLogic/Hud/DorvoHpHUD.h"
#include "Tests/Support/LayoutSource.h"
#include "Tests/Support/RuntimeTest.h"

namespace Tests
{
namespace
{

using namespace Game;
using HudTest = RuntimeTest;

TEST_F(HudTest, ANumberSwellsHoldsAndStartsOverAtTheNextHit)
{
    SceneObject& node = AssetSystem::Get().Load<Template>("DamageHud")->Instantiate(Scene::Get().Root());
    auto& number = *node.GetComponent<DorvoDamageHUD>();
    const auto shown = [&](std::string_view name) { return node.Require(name).GetComponent<Text>()->GetText(); };

    number.ShowDamage(1234, false);
    EXPECT_EQ(shown("WhiteText"), "1.23A");
    Step(20);
    // The second hit comes at frame 20 of the first. Without a fresh start, the number would be
    // over well before the 38 frames checked below.
    number.ShowDamage(999.7, true);
    EXPECT_EQ(shown("RedText"), "999");
    EXPECT_EQ(shown("WhiteText"), "");

    Step(15);
    EXPECT_NEAR(node.Scale().x, 1.2, 0.01);
    Step(23);
    EXPECT_NEAR(node.Scale().x, 1, 0.06);
    EXPECT_TRUE(number.IsInAnimation());
    Step(2);
    EXPECT_FALSE(number.IsInAnimation());
}

TEST_F(HudTest, TheBackBarTrailsALossButNotAHeal)
{
    SceneObject& node = ShowLayout("<HealthBar/>");
    auto& bar = *node.GetComponent<DorvoHpHUD>();
    const Slider& front = *node.Require("Front").GetComponent<Slider>();
    const Slider& back = *node.Require("Back").GetComponent<Slider>();

    bar.SetValue(0.5F);
    Step(5);
    bar.SetValue(0.25F);
    Step();
    EXPECT_EQ(front.Value(), 0.25F);
    EXPECT_GT(back.Value(), 0.5F);
    EXPECT_LT(back.Value(), 1);
    Step(60);
    EXPECT_EQ(back.Value(), 0.25F);

    // Both values are set within one frame, so the loss must not leave a trail that holds the back
    // bar below the healed value.
    bar.SetValue(0.1F);
    bar.SetValue(0.8F);
    Step(5);
    EXPECT_EQ(back.Value(), 0.8F);
}

}
}
