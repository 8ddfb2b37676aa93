/*
 * Turns a store into JSON text and back through its one MapJson, and announces changes by an event
 * that carries the store's name.
 */
#include "Game/Data/GameData.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Data
{

JsonData GameData::Serialize()
{
    JsonData data = JsonData::Object();
    JsonFields fields(data);
    MapJson(fields);
    return data;
}

void GameData::Deserialize(const JsonData& data)
{
    JsonFields fields = Reading(data);
    MapJson(fields);
}

void GameData::LoadServerData(const JsonData& data)
{
    Deserialize(data);
}

void GameData::Save() const
{
    Events().Broadcast(GameDataEvents::GAME_DATA_CHANGED, GetDataName());
}

std::string GameData::GetLocalData()
{
    std::string text = Serialize().ToJson();
    if (text == m_jsonStr)
        return {};
    // Remembered before any upload has succeeded: a second call without a change returns an empty
    // text, so the caller has to keep this one for a retry.
    m_jsonStr = text;
    return text;
}

void GameData::CheckRange(std::string_view what, int value, int min, int max)
{
    if (value < min || value > max)
        throw Error(Format("{0} is {1}, which is not between {2} and {3}", what, value, min, max));
}

}
