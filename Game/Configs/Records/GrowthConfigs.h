#pragma once

#include "Game/Configs/Record.h"
#include "Game/Data/Types/GrowthTypes.h"
#include "Game/Data/Types/PropType.h"

namespace Game::inline Configs
{

/// A node of the talent tree.
struct MasteryConfig
{
    int Id = 0;
    std::vector<int> Pre; ///< The nodes to learn first.
    int Layer = 0;
    int MaxLevel = 0;
    int CostSp = 0;
    std::string Icon;
    Data::PropType PropType{};
    int PropAdd = 0; ///< For each level.

    void Read(RowFields& row);
};

/// A trait that a re-roll can give.
struct TraitConfig
{
    int Id = 0;
    Data::PropType PropType{};
    int Quality = 0;
    double PropAdd = 0;

    void Read(RowFields& row);
};

/// A trait slot.
struct TraitCostConfig
{
    int Id = 0;
    int Count = 0;
    int Cost = 0; ///< Of a re-roll while Id - 1 traits are locked.

    void Read(RowFields& row);
};

/// A kind of trait.
struct TraitKindConfig
{
    int Kind = 0;
    PropType Prop{};
    std::string Icon;

    void Read(RowFields& row);
};

/// A quality of trait.
struct TraitLevelConfig
{
    int Quality = 0;
    double Rate = 0; ///< Its weight in a re-roll.

    void Read(RowFields& row);
};

/// A level of a blessing.
struct BlessLevelConfig
{
    int Id = 0; ///< (Type - 1) x 30 + Level.
    BlessType Type{};
    int Level = 0;
    int Exp = 0;
    double Addition1 = 0; ///< To the blessing's stat, which is attack for Vip.
    int Addition2 = 0;    ///< To HP, for Vip.

    void Read(RowFields& row);
};

/// A blessing.
struct BlessTypeConfig
{
    BlessType Type{};
    std::string Name;
    std::string Icon;
    std::string Desc;

    void Read(RowFields& row);
};

/// A set of the collection book.
struct CollectionConfig
{
    int Id = 0;
    BookType Type{};
    std::string Name;
    std::string Ids; ///< Its items, separated by commas.
    PropType Prop{};
    int AddBaseValue = 0; ///< For each level of the set.

    void Read(RowFields& row);
};

}
