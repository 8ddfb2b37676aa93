/*
 * Strengthens the hero and hurts the current target directly, through the game's own player and
 * battle objects, without letting a frame pass.
 */
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Hero/PropLevelInfo.h"
#include "Tests/Driver/Script.h"

#include <cmath>

namespace Driver
{
namespace
{

using namespace Game;

void Train(Session& /*session*/, const Arguments& arguments)
{
    const auto stat = static_cast<PropType>(ParseInt(arguments[0]));
    PropLevelInfo& levels = *Player().PropLevelInfo;
    // Ends at the wanted level or at the attribute's maximum, so asking for more than the maximum
    // is no error.
    while (levels.GetLevelByType(stat) < ParseInt(arguments[1]) && !levels.IsMax(stat))
    {
        // Pays for one level at a time, just before it is bought; rounding up keeps a fractional
        // price covered.
        Player().OnGetResource(ResourceType::Gold, std::ceil(levels.GetLevelUpCostCount(stat)), GainSource::None);
        if (levels.Upgrade(stat) <= 0)
            throw Error("it cannot be raised");
    }
    levels.SaveData(stat);
}

void Strike(Session& /*session*/, const Arguments& arguments)
{
    Battle().NextTarget()->OnHurt(ParseDouble(arguments[0]), false, 0);
}

const bool Added = AddCommands({
    {"train STAT LEVEL", "raise an attribute for free: 1 attack, 2 HP...", Train},
    {"strike DAMAGE", "hit the hero's target, harder than training allows", Strike},
});

}
}
