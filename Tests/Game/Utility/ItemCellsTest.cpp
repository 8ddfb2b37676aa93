/*
 * Checks the data that item and gear cells are bound to, without opening a screen. Each test first
 * edits a table row or the player's gear, then builds cells and reads their child records by name.
 */
#include "Game/Utility/ItemCells.h"

#include "Game/Data/Items/GearInfo.h"
#include "Tests/Game/Data/Growth/GrowthTest.h"

namespace Tests
{
namespace
{

using ItemCellsTest = GrowthTest;

template <class Record>
const Record& RecordOf(const UIBindableContainerData& cell, std::string_view name)
{
    // The cast is to a reference, so a record of another type throws and fails the test.
    return dynamic_cast<const Record&>(*cell.ChildrenDatas.At(name));
}

TEST_F(ItemCellsTest, OnlyARareItemGlowsAndOnlyASummonedOneHasRays)
{
    const auto shown = [](int quality, bool isSummon) {
        Edit(Tables().GetAsset(1101)).Quality = quality;
        const Binding cell = ItemUtils::BuildData(RewardType::Gear, 1101, 1, isSummon);
        std::vector<std::string> names = cell.ChildrenDatas.Keys();
        // The name is tested first, because the cast in RecordOf would throw for records that are
        // not objects.
        std::erase_if(names, [&](const std::string& name) {
            return !name.ends_with("Obj") || !RecordOf<UIBindableObjectData>(cell, name).Active;
        });
        return names;
    };
    EXPECT_THAT(shown(3, true), IsEmpty());
    EXPECT_THAT(shown(5, false), ElementsAre("Effect5GameObj"));
    EXPECT_THAT(shown(6, true), ElementsAre("Effect6GameObj", "Summon6GameObj"));
}

TEST_F(ItemCellsTest, AGearCellShowsTheCopiesHeldOrABareCount)
{
    Edit(Tables().GetGearLevel(1, 1)).Cost = 5;
    // Adds the difference, so that exactly 3 copies are held whatever the player began with;
    // against a cost of 5 the slider stands at 3 / 5 = 0.6.
    Player().GearInfo->AddGear(1101, 3 - Player().GearInfo->GearCountById(1101), GainSource::None);

    const Binding held = CommonUtils::GetGearViewData(1101, -1, 0);
    EXPECT_EQ(RecordOf<UIBindableTextData>(held, "_LevelTxt").Text, "LV.1");
    EXPECT_EQ(RecordOf<UIBindableTextData>(held, "_SliderTxt").Text, "3/5");
    EXPECT_FLOAT_EQ(RecordOf<UIBindableSliderData>(held, "_Slider").Value, 0.6F);

    // A count of 7 replaces the copies held, and the level of -1 leaves the level text empty.
    const Binding found = CommonUtils::GetGearViewData(1101, 7, -1);
    EXPECT_EQ(RecordOf<UIBindableTextData>(found, "_LevelTxt").Text, "");
    EXPECT_EQ(RecordOf<UIBindableTextData>(found, "_SliderTxt").Text, "7");
    EXPECT_LT(RecordOf<UIBindableSliderData>(found, "_Slider").Value, 0);
}

}
}
