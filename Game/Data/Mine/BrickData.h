#pragma once

#include "Framework/Runtime/Utility/JsonMapping.h"
#include "Game/Data/Types/BrickType.h"

namespace Game::inline Data
{

/// One cell of the mine.
struct BrickData
{
    int Index = 0;
    BrickType Type = BrickType::None;
    int Depth = 0;              ///< Its row in the window.
    bool IsCanExcavate = false; ///< Open: within reach, or dug already.
    int PalaceId = 0;           ///< The picture behind it.
    bool IsSearch = false;      ///< Set only during the search for a way to the open shaft.

    bool IsEmpty() const { return Type == BrickType::None; }
    void MapJson(JsonFields& fields) { fields("type", Type)("isCan", IsCanExcavate)("palaceId", PalaceId); }
};

}
