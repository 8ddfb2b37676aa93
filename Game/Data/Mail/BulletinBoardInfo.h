#pragma once

#include "Game/Data/GameData.h"

namespace Game::inline Data
{

/// When the player last opened the notice board.
class BulletinBoardInfo : public GameData
{
public:
    void Initialize() override { ShowDay = 0; }

    /// Whether the notice is running and the board was not opened today.
    bool GetIsShow() const;

    int64_t ShowDay = 0; ///< A file time. Whoever sets it saves.

private:
    Kinds SavedKinds() const override { return Kinds::SavedOrZero; }
    void MapJson(JsonFields& fields) override { fields.Optional("showDay", ShowDay); }
};

}
