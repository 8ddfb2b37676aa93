/*
 * Replaces a growth store's records, by new ones or saved ones, and rebuilds the additions from
 * them.
 */
#include "Game/Data/Growth/GrowthInfo.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Data
{

void GrowthInfo::Initialize()
{
    ResetRecords();
    UpdateAddition();
}

void GrowthInfo::Deserialize(const JsonData& data)
{
    // Reading through MapRows fills only records that exist, so they are made first.
    ResetRecords();
    GameData::Deserialize(data);
    CheckRecords();
    UpdateAddition();
}

void GrowthInfo::UpdateAddition()
{
    m_addition.Clear();
    CollectAdditions();
}

void GrowthInfo::PublishAdditions()
{
    UpdateAddition();
    Events().Broadcast(GameDataEvents::PROP_CHANGE);
}

}
