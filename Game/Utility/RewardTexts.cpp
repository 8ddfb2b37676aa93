/*
 * Parses reward lists by splitting entries, then pieces: "1,205,50" gives type 1, id 205 and count
 * 50.
 */
#include "Game/Utility/RewardTexts.h"

#include "Game/Configs/RowTexts.h"

namespace Game::inline Utility
{
namespace
{

Reward ParseEntry(std::string_view entry)
{
    const std::vector<std::string> pieces = SplitAtLeast(entry, 3);
    return {static_cast<RewardType>(ToInt(ParseDouble(pieces[0]))), ToInt(ParseDouble(pieces[1])),
            ParseDouble(pieces[2])};
}

}

std::vector<Reward> CommonUtils::GetRewardByString(std::string_view rewardStr)
{
    // The empty text is answered here because an entry needs three pieces.
    return rewardStr.empty() ? std::vector<Reward>() : ParseEach(Split(rewardStr, ';'), ParseEntry);
}

}
