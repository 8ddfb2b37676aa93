/*
 * Decides whether to offer notice 1: its row must exist, both end times are inclusive, and ShowDay
 * must not be today.
 */
#include "Game/Data/Mail/BulletinBoardInfo.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"

namespace Game::inline Data
{

bool BulletinBoardInfo::GetIsShow() const
{
    const Row<BulletinBoardConfig> notice = Tables().GetBulletinBoardConfig(1);
    const DateTime now = Now();
    return notice && notice->OpenTime <= now && now <= notice->EndTime &&
           now.DaysSince(DateTime::FromFileTime(ShowDay)) != 0;
}

}
