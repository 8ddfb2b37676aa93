/*
 * Builds the small pieces of text, cell and bar that several item screens merge into their own
 * bindings.
 */
#include "Game/Views/Items/GrowthBindings.h"

#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/ItemUtils.h"

namespace Game::inline Views
{

std::string PercentText(double value)
{
    return CommonUtils::DoubleToString(value) + "%";
}

Binding BareItemCell(RewardType type, int id)
{
    return ItemUtils::BuildData(type, id, 1).Show("CountTxt", false);
}

Binding ProgressBar(std::string_view slider, std::string_view text, int held, int needed, bool isMax)
{
    // At the maximum neither number is used, so the caller need not have a next cost.
    return Bind()
        .Slider(slider, isMax ? 1 : Ratio(held, needed))
        .Text(text, isMax ? "Max" : Format("{0}/{1}", held, needed));
}

}
