#pragma once

#include "Engine/Core/Payload.h"
#include "Game/Data/Growth/GrowthInfo.h"
#include "Game/Data/Types/GrowthTypes.h"

#include <array>

namespace Game::inline Configs
{
struct BlessLevelConfig;
}

namespace Game::inline Data
{

/// Three blessings that the player starts and that run for a while, each start earning experience, and a lasting one
/// that grows with the ads watched. Their time passes only while the game is open.
class BlessInfo : public GrowthInfo
{
public:
    static constexpr std::array TimedTypes{BlessType::Gold, BlessType::Atk, BlessType::CoolDown};
    static constexpr int64_t NotRunning = -1;

    BlessInfo();

    void Initialize() override { ResetRecords(); }

    int BlessExpByType(BlessType type) const { return Of(type).Exp; }
    int BlessLevelByType(BlessType type) const { return Of(type).Level; }
    bool BlessLevelMax(BlessType type) const { return Of(type).Level >= Of(type).MaxLevel; }

    /// The seconds for which it has run, or NotRunning.
    int64_t BlessAlreadyTimeByType(BlessType type) const { return Of(type).AlreadyTime; }
    bool IsRunning(BlessType type) const { return Of(type).IsRunning(); }

    /// Of a blessing that runs.
    int64_t SecondsLeft(BlessType type) const { return GetDurationTime(type) * 60 - Of(type).AlreadyTime; }

    /// The stat that a timed blessing raises.
    static PropType BlessPropByType(BlessType type);

    /// The "blessLevel" row of the blessing's level, what it adds there, and the experience for the next level.
    int BlessIndexId(BlessType type) const;
    double BlessValueByType(BlessType type) const;
    int BlessNextExpByType(BlessType type) const;

    /// In minutes.
    static int64_t GetDurationTime(BlessType type);

    /// The seconds until the first running blessing ends; -1 when none runs.
    int64_t MinTime() const;

    /// Badge: a blessing waits to be started.
    bool HaveRed() const;

    /// 1 once the blessing pop-up has been shown.
    int GetPop() const { return m_pop; }
    void SetPop();

    /// Starts a timed blessing, unless it is running.
    void BlessAddExp(BlessType type);

    /// One second of a running blessing, which ends when its time is up.
    void AddTimeByType(BlessType type);

    /// Ends it. For a player who has bought the lasting blessings it starts again at once.
    void StopTimeByType(BlessType type);

    /// Counts a watched ad. The stats follow when a blessing next starts or ends.
    void AddAdCount();

private:
    struct BlessPlayerInfo
    {
        int Exp = 0;
        int Level = 1;
        int64_t AlreadyTime = NotRunning;
        int MaxLevel = 0;

        bool IsRunning() const { return AlreadyTime >= 0; }
    };

    void MapJson(JsonFields& fields) override;
    void ResetRecords() override;
    void CheckRecords() const override;
    void CollectAdditions() override;

    const BlessPlayerInfo& Of(BlessType type) const { return m_blessPlayerInfos.At(static_cast<int>(type)); }
    BlessPlayerInfo& Of(BlessType type) { return m_blessPlayerInfos.At(static_cast<int>(type)); }
    const BlessLevelConfig& LevelRow(BlessType type) const;
    void EarnExp(BlessType type);
    void SetAlreadyTime(BlessType type, int64_t seconds);
    void OnShopDataChanged(const Payload& payload);

    OrderedMap<int, BlessPlayerInfo> m_blessPlayerInfos;
    int m_pop = 0;
};

}
