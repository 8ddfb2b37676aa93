/*
 * Checks the icon and colour lookups of `Looks()` against fixed tables. The first test covers
 * qualities 1 to 6 and one value on each side, the second compares two lookups by item id.
 */
#include "Game/Views/Common/ItemLooks.h"

#include "Tests/Game/Support/PlayerTest.h"

namespace Tests
{
namespace
{

using ItemLooksTest = PlayerTest;

TEST_F(ItemLooksTest, EachQualityHasItsFrameAndColourAndAnyOtherTakesTheFirstOnes)
{
    struct Case
    {
        int Quality;
        std::string Frame;
        Color32 Tint;
    };
    // The last two rows hold 0 and 7, just outside the range 1 to 6. Both expect what quality 1
    // gives, so an unknown quality still gets a frame.
    for (const auto& [quality, frame, tint] : std::vector<Case>{
             {1, "ui_bg_14", {199, 199, 199, 255}},
             {2, "ui_bg_13", {156, 229, 162, 255}},
             {3, "ui_bg_12", {136, 192, 255, 255}},
             {4, "ui_bg_11", {245, 158, 239, 255}},
             {5, "ui_bg_09", {242, 165, 43, 255}},
             {6, "ui_bg_10", {247, 108, 108, 255}},
             {0, "ui_bg_14", {199, 199, 199, 255}},
             {7, "ui_bg_14", {199, 199, 199, 255}},
         })
    {
        EXPECT_EQ(Looks().GetQualityIcon(quality), frame) << quality;
        EXPECT_EQ(Looks().GetQualityColor(quality), Color::FromBytes(tint)) << quality;
    }
}

TEST_F(ItemLooksTest, AnItemShowsItsOwnIconInTheFrameOfItsQuality)
{
    // Item 1 expects the frame listed above for quality 2, and item 2 the one for quality 4.
    for (const auto& [id, look] :
         {std::pair(1, ResIcon{"icon_gold", "ui_bg_13"}), std::pair(2, ResIcon{"icon_gem", "ui_bg_11"})})
    {
        EXPECT_EQ(Looks().GetItemIcon(id), look) << id;
        EXPECT_EQ(Looks().GetResIcon(id), look) << id;
    }
}

}
}
