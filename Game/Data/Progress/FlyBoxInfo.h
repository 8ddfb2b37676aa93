#pragma once

#include "Game/Data/GameData.h"
#include "Game/Data/Types/PropType.h"

namespace Game::inline Data
{

/// A timed buff out of a flying box.
struct FlyBoxProp
{
    PropType PropId{};
    double PropValue = 0;  ///< In percent for the skill cooldown.
    double DeleteTime = 0; ///< Its end, in game time.
};

/// The flying reward boxes, which take turns. Only the next box is saved.
class FlyBoxInfo : public GameData
{
public:
    void Initialize() override;
    void Deserialize(const JsonData& data) override;

    int BoxId() const { return m_boxId; }
    void SetBoxId(int id) { Change(m_boxId, id); }

    /// Answers the present box, and moves on to the next.
    int OpenFlyBox();

    /// Starts the buff "propId,value" in place of any other of that stat.
    void EffectProp(std::string_view prop);

    /// A skill's cooldown under the buff.
    float SubCD(float cd);

    /// The cooldown buff as a fraction. Broadcasts COMBAT_CHANGED when it finds that the buff has ended.
    float GetCd();

    /// The real time of the last launch, landing or closed pop-up.
    float LastFlyTime = 0;

private:
    void MapJson(JsonFields& fields) override { fields("BoxId", m_boxId); }
    bool RemoveEndedCooldownBuff();
    float CooldownBuff() const;

    int m_boxId = 1;
    OrderedMap<PropType, FlyBoxProp> m_effectDic;
};

}
