#pragma once

#include "Engine/Core/Callback.h"
#include "Framework/Runtime/UI/Binding.h"
#include "Game/Namespaces.h"

/// The summons as the shop and its pop-ups offer them: each pays, draws and shows what was drawn.
/// A line is 0 for gear, 1 for skills and 2 for partners.
namespace Game::inline Views::Summons
{

struct GemSummon
{
    int Size;
    std::string_view PriceConstant;

    int Price() const;
    bool IsAffordable() const;
    std::string Caption() const;
};

inline constexpr GemSummon Normal{11, "SUMMON_PRICE_NORMAL"};
inline constexpr GemSummon Full{35, "SUMMON_PRICE_FULL"};

/// Nothing happens when the gems are short.
void SummonForGems(int line, const GemSummon& summon);

/// Nothing happens when today's ads are used up. `onEarned` runs after the draw.
void SummonForAd(int line, Action onEarned = {});

/// One more for each ad summon that the line has had.
int AdSize(int line);
int AdsLeft(int line);

/// The seconds until the line's next ad; 0 when it need not wait, or has no ad left to wait for.
double AdWait(int line);

/// Shows the one of `_GearGameObj`, `_SkillGameObj` and `_PartnerGameObj` that is the line's.
Binding LineArt(int line);

}
