/*
 * Looks up how items and qualities are shown, notes new items of higher quality and passes stat
 * changes on to the hero and to listeners. Frame and tint come from one table, so they stay
 * matched for a quality.
 */
#include "Game/Data/GameDataManager.h"

#include "Framework/Runtime/Audio/AudioManager.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/Hero/HeroInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/CommonUtils.h"

#include <algorithm>

namespace Game::inline Data
{
namespace
{

constexpr int LowestNotedQuality = 4;

struct QualityLook
{
    const char* Frame;
    Color32 Tint;
};

const QualityLook& LookOf(int quality)
{
    static constexpr QualityLook Looks[] = {{"ui_bg_14", {199, 199, 199, 255}}, {"ui_bg_13", {156, 229, 162, 255}},
                                            {"ui_bg_12", {136, 192, 255, 255}}, {"ui_bg_11", {245, 158, 239, 255}},
                                            {"ui_bg_09", {242, 165, 43, 255}},  {"ui_bg_10", {247, 108, 108, 255}}};
    // Quality 5 reads index 4, "ui_bg_09"; a quality outside 1 to 6, such as 0 or 7, falls back to
    // the first look.
    return Looks[quality >= 1 && quality <= std::ssize(Looks) ? quality - 1 : 0];
}

}

ResIcon GameDataManager::GetItemIcon(int id) const
{
    const AssetsConfig& asset = *Tables().GetAsset(id);
    return {asset.Icon, GetQualityIcon(asset.Quality)};
}

std::string GameDataManager::GetQualityIcon(int quality) const
{
    return LookOf(quality).Frame;
}

std::string GameDataManager::GetQualityName(int quality) const
{
    return CommonUtils::GetQualityString(quality);
}

Color GameDataManager::GetQualityColor(int quality) const
{
    return Color::FromBytes(LookOf(quality).Tint);
}

void GameDataManager::AddNewItems(int id)
{
    // An id is listed once, however often it is added; qualities below 4 are ignored.
    if (Tables().GetAsset(id)->Quality >= LowestNotedQuality && std::ranges::count(m_newItems, id) == 0)
        m_newItems.push_back(id);
}

void GameDataManager::OnPropChanged()
{
    // Refreshed before the broadcast, so that listeners do not read the old stats.
    HeroInfo->HeroPropInfo.RefreshHeroProp();
    // The audio module keeps it silent in the mine.
    Audio().PlaySound("etfx_grow");
    Events().Broadcast(GameDataEvents::COMBAT_CHANGED);
}

}
