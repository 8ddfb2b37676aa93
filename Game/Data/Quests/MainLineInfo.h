#pragma once

#include "Game/Configs/Records/QuestConfigs.h"
#include "Game/Data/GameData.h"

namespace Game::inline Data
{

/// The chain of main-line quests, of which one is current until all are finished.
class MainLineInfo : public GameData
{
public:
    /// The quests are numbered on from here.
    static constexpr int BaseId = 20000;

    void Initialize() override;

    /// The current quest's id, or -1 when the chain is complete.
    int GetMainLineUnLockIndex() const;
    int GetMainLineUnLockCurValue() const;

    /// Whether the current quest has reached its Max; true also when the chain is complete.
    bool MainLineIsFinsh() const;

    /// Moves on to the next quest; the caller has asked MainLineIsFinsh. With `nothing`, it starts no tutorial and pays
    /// no reward.
    void FinishMainLine(bool nothing);

    /// Counts defeated enemies for the current quest alone.
    void UpdataDic(int count);

private:
    struct MainLinePlayerInfo
    {
        int FinishedId = BaseId;
    };

    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override;
    const QuestConfig* CurrentQuest() const;

    MainLinePlayerInfo m_mainLinePlayerInfos;
    int m_updataId = 0; ///< The quest that m_updateCount belongs to.
    int m_updateCount = 0;
};

}
