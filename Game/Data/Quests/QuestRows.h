#pragma once

#include "Game/Configs/Records/QuestConfigs.h"

namespace Game::inline Data
{

using QuestList = std::vector<const QuestConfig*>;

/// The quests of one family, in the table's order.
QuestList QuestsOfType(QuestType type);

}
