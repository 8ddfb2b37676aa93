/*
 * Prepares a loaded player with open gates for the growth tests, and lets them replace a store's
 * contents or pin a resource.
 */
#include "Tests/Game/Data/Growth/GrowthTest.h"

#include "Game/GameDataEvents.h"

namespace Tests
{

GrowthTest::GrowthTest()
{
    Reload();
    for (const int gate : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 16, 17, 18, 31, 32, 42, 49})
        SetGate(gate, true);

    using namespace GameDataEvents;
    // Listens last, so that the events of loading are not recorded.
    Listen({GAME_DATA_CHANGED, PROP_CHANGE, GEAR_UP, SKILL_CHANGE, SKILL_UP, PARTNER_CHANGE, PARTNER_UP, RoleId_CHANGE,
            RELIC_WEAR_CHANGED, TRAIT_CHANGED, BLESS_CHANGED});
}

void GrowthTest::Load(GameData& store, std::string_view text)
{
    store.LoadServerData(JsonData::Parse(text));
    Player().HeroInfo->HeroPropInfo.RefreshHeroProp();
}

void GrowthTest::SetRes(ResourceType type, double amount)
{
    // Spends the difference: going from 100 to 250 spends -150.
    Player().UseResAndNotSave(type, Player().GetRes(type) - amount);
}

}
