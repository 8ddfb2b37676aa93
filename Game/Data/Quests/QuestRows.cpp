/*
 * Gathers the quests of one type by scanning the whole table; the pointers refer to the table's
 * own rows.
 */
#include "Game/Data/Quests/QuestRows.h"

#include "Game/Configs/GameConfigManager.h"

namespace Game::inline Data
{

QuestList QuestsOfType(QuestType type)
{
    QuestList quests;
    for (const auto& [id, quest] : Tables().GetQuestConfig())
    {
        if (quest.Type == type)
            quests.push_back(&quest);
    }
    return quests;
}

}
