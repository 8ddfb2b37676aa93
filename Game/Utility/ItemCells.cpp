/*
 * Builds the bindings for gear, skill, stat and shop cells from the config tables and the player's
 * data. Gear and shop cells start from the common item cell and then override parts of it, so the
 * later calls on a binding matter. The functions change nothing the player owns.
 */
#include "Game/Utility/ItemCells.h"

#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/RoleInfo.h"
#include "Game/Data/Items/GearInfo.h"
#include "Game/Utility/RewardTexts.h"

namespace Game::inline Utility::CommonUtils
{

Binding GetGearViewData(int gearId, int count, int slider)
{
    const GearInfo& gears = *Player().GearInfo;
    const bool isHeld = count < 0;
    const int copies = isHeld ? gears.GearCountById(gearId) : count;

    Binding cell = ItemUtils::BuildData(RewardType::Gear, gearId, 1);
    cell.Show("CountTxt", false)
        .Text("_LevelTxt", isHeld ? "LV." + ToText(gears.GearLevelById(gearId)) : "")
        .Text("_EquipTxt", "")
        .Show("EquipGameObj", !isHeld);
    // These marks start hidden; a caller that wants one has to show it on the returned binding.
    for (const char* mark : {"_UpGameObj", "_LockImg", "_RedGameObj", "_EquipGameObj"})
        cell.Show(mark, false);
    if (slider < 0)
        return cell.Text("_SliderTxt", count).Slider("_Slider", slider);

    // With 3 copies of 5 needed the text is "3/5" and the bar stands at 0.6. At the top level
    // "Max" replaces the text only. The floor of 1 keeps a need of 0 from dividing by zero.
    const int needed = gears.GearUpNextCount(gearId);
    return cell.Text("_SliderTxt", gears.GearLevelMax(gearId) ? "Max" : Format("{0}/{1}", copies, needed))
        .Slider("_Slider", static_cast<double>(copies) / std::max(needed, 1));
}

Binding GetSkillViewData(int skillId)
{
    const SkillConfig& skill = *Tables().GetSkill(skillId);
    return Bind()
        .Image("IconBgImg", Player().GetQualityIcon(skill.Quality))
        .Image("IconImg", skill.Icon2)
        .Show("PartnerItemBtn", false)
        .Show("EquipGameObj", false)
        .Slider("Slider", -1);
}

// Reuses the plain skill cell, and hides the whole cell when the count is 0 or less.
Binding GetSkillItemPanelData(int skillId, int count)
{
    return GetSkillViewData(skillId).Text("CountTxt", count).Shown(count > 0);
}

UIBindableGridData GetHeroPropsViewData(int heroId, bool light)
{
    const RoleInfo& heroes = *Player().RoleInfo;
    const std::vector<int>& props = heroes.GetHeroPropsById(heroId);
    UIBindableGridData grid;
    for (size_t i = 0; i < props.size(); ++i)
    {
        // Stats and unlock levels are matched by position, and `at` throws if there are fewer
        // levels than stats. A hero exactly at the unlock level has the stat open.
        const int unlockLevel = heroes.GetHeroPropLevelsById(heroId).at(i);
        const bool locked = heroes.GetHeroLevelById(heroId) < unlockLevel;
        // `light` lifts only the grey; a locked stat still shows the level that opens it.
        grid.AddData(Bind()
                         .Control("_IconImg")
                         .Gray(locked && !light)
                         .Text("_LevelTxt", locked ? "Lv." + ToText(unlockLevel) : "")
                         .Image("_AttrImg", Tables().GetProp(props[i])->Icon)
                         .Gray(locked && !light));
    }
    return grid;
}

void ShopAddRewards(std::string_view rewardStr, UIBindableGridData& grid)
{
    // The whole text is parsed before the first cell is added, so a malformed entry leaves the
    // grid as it was.
    for (const Reward& reward : GetRewardByString(rewardStr))
    {
        // The shop cell has a count text of its own, so the common one is blanked.
        grid.AddData(ItemUtils::BuildData(reward.Type, reward.Id, 0)
                         .Text("_CountTxt", "X" + ToText(ToInt(reward.Count)))
                         .Text("CountTxt", "")
                         .Serial(reward.Id));
    }
}

}
