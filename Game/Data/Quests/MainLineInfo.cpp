/*
 * Keeps the player's place in the main-line chain as one number, FinishedId, and finds the current
 * quest from it on each request. DefeatEnemy quests read a count kept here, while the other kinds
 * read QuestInfo's totals. Finishing a quest moves FinishedId on, restarts the count, tells the
 * listeners, saves, and only then starts the tutorial and pays.
 */
#include "Game/Data/Quests/MainLineInfo.h"

#include "Engine/Core/Log.h"
#include "Framework/Runtime/EventBus.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/GameDataEvents.h"

namespace Game::inline Data
{

void MainLineInfo::Initialize()
{
    // FinishMainLine adds 1, so a new player ends up with FinishedId 20000 and the first quest is
    // the one after it.
    m_mainLinePlayerInfos.FinishedId = BaseId - 1;
    FinishMainLine(true);
}

void MainLineInfo::MapJson(JsonFields& fields)
{
    fields("FinishedId", m_mainLinePlayerInfos.FinishedId);
    fields.Optional("UpdataId", m_updataId).Optional("UpdateCount", m_updateCount);
}

const QuestConfig* MainLineInfo::CurrentQuest() const
{
    // Takes the first match in table order, so the table has to list the main-line quests by
    // rising id.
    for (const auto& [id, quest] : Tables().GetQuestConfig())
    {
        if (quest.Type == QuestType::MainLine && id > m_mainLinePlayerInfos.FinishedId)
            return &quest;
    }
    return nullptr;
}

int MainLineInfo::GetMainLineUnLockIndex() const
{
    const QuestConfig* quest = CurrentQuest();
    return quest ? quest->Id : -1;
}

int MainLineInfo::GetMainLineUnLockCurValue() const
{
    const QuestConfig* quest = CurrentQuest();
    if (!quest)
        return 0;
    // Enemies count only from the moment the quest is current; a count that belongs to another
    // quest reads as 0.
    if (quest->ActiveId == QuestActiveId::DefeatEnemy)
        return m_updataId == quest->Id ? m_updateCount : 0;
    return Player().QuestInfo->GetQuestMainLineCount(quest->ActiveId);
}

bool MainLineInfo::MainLineIsFinsh() const
{
    const QuestConfig* quest = CurrentQuest();
    return !quest || GetMainLineUnLockCurValue() >= quest->Max;
}

void MainLineInfo::UpdataDic(int count)
{
    const QuestConfig* quest = CurrentQuest();
    if (!quest || quest->UpdateType != QuestUpdateType::RealTime)
        return;
    // A count left by another quest is dropped before the new one is added. With 5 stored for
    // 20001 and 20002 current, a report of 2 gives 2, not 7.
    if (std::exchange(m_updataId, quest->Id) != quest->Id)
        m_updateCount = 0;
    m_updateCount = ToInt(static_cast<double>(m_updateCount) + count);
    Events().Broadcast(GameDataEvents::MAINLINE_CHANGED);
    Save();
}

void MainLineInfo::FinishMainLine(bool nothing)
{
    // Steps by one instead of jumping to the current quest's id, so the chain relies on ids
    // without gaps.
    const int finishedId = ToInt(m_mainLinePlayerInfos.FinishedId + 1.0);
    m_mainLinePlayerInfos.FinishedId = finishedId;
    m_updataId = 0;
    m_updateCount = 0;
    // With the id just set to 0, this call binds the empty count to the new quest if that one is
    // RealTime.
    UpdataDic(0);
    Events().Broadcast(GameDataEvents::MAINLINE_CHANGED);
    Events().Broadcast(GameDataEvents::MAINLINE_FINISHED);
    Save();
    if (nothing)
        return;

    Guarded([] { Player().GuideInfo->StratGuide(); }); // The reward is due whatever becomes of the tutorial.

    // Beyond the chain's end the ids run on into the quests of other families.
    if (const auto quest = Tables().GetQuest(finishedId); quest && quest->Type == QuestType::MainLine)
        Player().OnGetResource(quest->Asset, quest->Count, GainSource::MainLineQuest);
}

}
