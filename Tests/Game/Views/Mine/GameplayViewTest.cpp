/*
 * Opens the mine's gameplay screen, waits until its backdrop images have textures, and compares
 * the texture names in the order the images are found.
 */
#include "Game/Views/Mine/GameplayView.h"

#include "Engine/UI/Graphics/RawImage.h"
#include "Tests/Game/Views/Mine/MineScreenTest.h"

namespace Tests
{
namespace
{

using testing::ElementsAre;

using GameplayViewTest = MineScreenTest<GameplayView>;

TEST_F(GameplayViewTest, TheShutLandsShowTheInstitutesBackdrop)
{
    Start();
    Open();
    std::vector<std::string> backdrops;
    RunUntil([&] {
        // Each poll starts afresh, or an empty name from an earlier poll would keep the count
        // above zero.
        backdrops.clear();
        for (const Ref<RawImage>& image : Screen->Node().GetComponentsInChildren<RawImage>())
        {
            if (image->Node().Name == "BgRawImg")
                backdrops.push_back(image->GetTexture() ? image->GetTexture()->Name() : "");
        }
        return std::ranges::count(backdrops, "") == 0;
    });
    EXPECT_THAT(backdrops, ElementsAre("ui_bg_54", "ui_bg_56", "ui_bg_56", "ui_bg_56"));
}

}
}
