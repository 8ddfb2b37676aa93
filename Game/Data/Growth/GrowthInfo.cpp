#include "Game/Data/Growth/GrowthInfo.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Data
{
namespace
{

/// The readers take a value of the wrong kind for 0, which the next upload would put in place of the player's level.
void CheckKinds(std::string_view name, const JsonData& saved, const JsonData& read)
{
    using enum JsonData::Kind;
    if (saved.IsNone() || (saved.GetKind() == Int && read.GetKind() == Long))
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

void GrowthInfo::Initialize()
{
    ResetRecords();
    UpdateAddition();
}

void GrowthInfo::Deserialize(const JsonData& data)
{
    ResetRecords();
    GameData::Deserialize(data);
    CheckKinds({}, data, Serialize());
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
