/*
 * Keeps the profile, the time of the first start and the redeemed gift codes. Both a new and a
 * loaded player pass through NoteStart, which fills in a missing start time. HasRedeemed finds a
 * code in the joined text by splitting that text into codes of the gift table.
 */
#include "Game/Data/Progress/PlayerInfo.h"

#include "Engine/Core/Clock.h"
#include "Game/Configs/GameConfigManager.h"

#include <vector>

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
    // A time above 0 is kept, so later starts do not move it.
    SetActiveGameTime(m_activeGameTime > 0 ? m_activeGameTime : Now().ToFileTime());
}

std::string PlayerInfo::GetPlayerName() const
{
    return m_playerName.empty() ? Word("PlayerNick") : m_playerName;
}

// With the keys AB, BC and CD, the text "ABCD" splits only as AB and CD. CD is found, but BC is
// not: it begins at 1, where no whole code ends.
bool PlayerInfo::HasRedeemed(std::string_view code) const
{
    const std::string_view used = m_giftCode;
    const size_t length = used.size();
    if (code.empty() || used.find(code) == std::string_view::npos)
        return false;

    // fromStart[i]: the first i letters are whole codes; toEnd[i]: so are the letters from i on.
    std::vector<std::string_view> keys;
    for (const auto& [id, gift] : Tables().GetGiftCodeConfigDic())
    {
        if (!gift.Key.empty())
            keys.emplace_back(gift.Key);
    }
    std::vector<bool> fromStart(length + 1, false);
    std::vector<bool> toEnd(length + 1, false);
    fromStart[0] = true;
    toEnd[length] = true;
    for (size_t i = 0; i < length; ++i)
    {
        for (const std::string_view key : keys)
        {
            // The index only grows, so fromStart[i] is final when it is read.
            if (fromStart[i] && used.substr(i).starts_with(key))
                fromStart[i + key.size()] = true;
            // Runs from the last letter back, so the entries behind it are final too.
            const size_t back = length - i - 1;
            if (back + key.size() <= length && toEnd[back + key.size()] && used.substr(back).starts_with(key))
                toEnd[back] = true;
        }
    }
    // The early search has already found the code somewhere in the text.
    if (!fromStart[length])
        return true;
    for (size_t i = 0; i + code.size() <= length; ++i)
    {
        // Whole codes must fill the text on both sides of the match. If several splits are
        // possible, one is enough.
        if (fromStart[i] && toEnd[i + code.size()] && used.substr(i).starts_with(code))
            return true;
    }
    return false;
}

}
