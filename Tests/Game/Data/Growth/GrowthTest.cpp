#include "Tests/Game/Data/Growth/GrowthTest.h"

#include "Framework/Runtime/EventBus.h"
#include "Game/GameDataEvents.h"

namespace Tests
{
namespace
{

class Listener : public Object
{
public:
    Listener(std::string_view event, std::vector<std::string>& heard) : m_event(event), m_heard(heard)
    {
        Events().Subscribe(event, {this, &Listener::Hear});
    }

private:
    void Hear(const Payload& payload) { m_heard.push_back(payload.IsEmpty() ? m_event : payload.As<std::string>()); }

    std::string m_event;
    std::vector<std::string>& m_heard;
};

}

GrowthTest::GrowthTest()
{
    for (const int gate : {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 17, 18, 31, 32, 42, 49})
        SetGate(gate, true);

    using namespace GameDataEvents;
    for (const auto event : {GAME_DATA_CHANGED, PROP_CHANGE, GEAR_UP, SKILL_CHANGE, SKILL_UP, PARTNER_CHANGE,
                             PARTNER_UP, RoleId_CHANGE, RELIC_WEAR_CHANGED, TRAIT_CHANGED, BLESS_CHANGED})
        New<Listener>(event, m_events);
}

void GrowthTest::Load(GameData& store, std::string_view text)
{
    store.Deserialize(JsonData::Parse(text));
    Player().HeroInfo->HeroPropInfo.RefreshHeroProp();
}

void GrowthTest::SetRes(ResourceType type, double amount)
{
    Player().UseResAndNotSave(type, Player().GetRes(type) - amount);
}

}
