#include "Game/Data/GameData.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Data
{
namespace
{

/// The readers take a value of the wrong kind for 0, which the next upload would put in place of what the player had.
void CheckKinds(std::string_view name, const JsonData& saved, const JsonData& read)
{
    using enum JsonData::Kind;
    if (saved.IsNone() || (saved.GetKind() == Int && (read.GetKind() == Long || read.GetKind() == Double)))
        return;
    if (saved.GetKind() != read.GetKind())
        throw Error(Format("member \"{0}\" is of the wrong kind", name));

    if (read.GetKind() == Object)
    {
        for (const auto& [key, member] : read.Members())
        {
            if (const JsonData* savedMember = saved.Find(key))
                CheckKinds(key, *savedMember, member);
        }
    }
    for (size_t i = 0; read.GetKind() == Array && i < std::min(read.Items().size(), saved.Items().size()); ++i)
        CheckKinds(name, saved.Items()[i], read.Items()[i]);
}

}

JsonData GameData::Serialize()
{
    JsonData data = JsonData::Object();
    JsonFields fields(data);
    MapJson(fields);
    return data;
}

void GameData::Deserialize(const JsonData& data)
{
    JsonFields fields(data, Absent::Fails);
    MapJson(fields);
}

void GameData::LoadServerData(const JsonData& data)
{
    Deserialize(data);
    CheckKinds({}, data, Serialize());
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
    m_jsonStr = text;
    return text;
}

void GameData::CheckRange(std::string_view what, int value, int min, int max)
{
    if (value < min || value > max)
        throw Error(Format("{0} is {1}, which is not between {2} and {3}", what, value, min, max));
}

}
