#include "Game/Data/Progress/PlayerInfo.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"

namespace Game::inline Data
{

void PlayerInfo::MapJson(JsonFields& fields)
{
    fields("PlayerIcon", m_playerIcon)("PlayerName", m_playerName);
    fields.Optional("GideCode", m_giftCode).Optional("PlayerLocal", m_playerLocal);
    // A time that is no number reads as 0, which starts the count anew.
    fields.OrZero("ActiveGameTime", m_activeGameTime, Absent::KeepsItsValue);
}

void PlayerInfo::Initialize()
{
    m_playerIcon = m_playerName = m_playerLocal = m_giftCode = "";
    NoteStart();
}

void PlayerInfo::Deserialize(const JsonData& data)
{
    GameData::Deserialize(data);
    NoteStart();
}

void PlayerInfo::NoteStart()
{
    SetActiveGameTime(m_activeGameTime > 0 ? m_activeGameTime : Now().ToFileTime());
}

std::string PlayerInfo::GetPlayerName() const
{
    return m_playerName.empty() ? Word("PlayerNick") : m_playerName;
}

}
