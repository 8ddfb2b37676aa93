#pragma once

#include "Game/Data/GameData.h"

namespace Game::inline Data
{

/// The player's profile. Every setter saves.
class PlayerInfo : public GameData
{
public:
    void Initialize() override;
    void Deserialize(const JsonData& data) override;

    /// The name to show: the player's own, or the default one.
    std::string GetPlayerName() const;

    /// The address of a head image; empty for the hero's icon.
    const std::string& PlayerIcon() const { return m_playerIcon; }
    void SetPlayerIcon(std::string address) { Change(m_playerIcon, std::move(address)); }
    const std::string& PlayerName() const { return m_playerName; }
    void SetPlayerName(std::string name) { Change(m_playerName, std::move(name)); }
    const std::string& PlayerLocal() const { return m_playerLocal; }
    void SetPlayerLocal(std::string place) { Change(m_playerLocal, std::move(place)); }

    /// Every code redeemed so far, with nothing between them.
    const std::string& GiftCode() const { return m_giftCode; }
    void SetGiftCode(std::string codes) { Change(m_giftCode, std::move(codes)); }

    /// Whether that very code is among those redeemed. The joined text is read as the codes of the gift table; a
    /// text that they cannot make up (a code since dropped from the table) is searched for the code anywhere, so
    /// that no code is ever granted twice.
    bool HasRedeemed(std::string_view code) const;

    /// The file time of the first start.
    int64_t ActiveGameTime() const { return m_activeGameTime; }
    void SetActiveGameTime(int64_t time) { Change(m_activeGameTime, time); }

private:
    void MapJson(JsonFields& fields) override;
    void NoteStart();

    std::string m_playerIcon;
    std::string m_playerName;
    std::string m_playerLocal;
    std::string m_giftCode;
    int64_t m_activeGameTime = 0;
};

}
