#pragma once

#include "Engine/Core/Maths.h"
#include "Engine/Core/Service.h"
#include "Game/Data/Types/ResIcon.h"

#include <string>
#include <vector>

namespace Game::inline Views
{

/// How every screen shows an item, and which rare items the player has obtained and not yet been shown.
class ItemLooks : public Service<ItemLooks>
{
public:
    /// By the id of an asset.
    ResIcon GetResIcon(int rewardType) const { return GetItemIcon(rewardType); }
    ResIcon GetItemIcon(int id) const;

    /// A quality that is not 1 to 6 counts as 1.
    std::string GetQualityIcon(int quality) const;
    std::string GetQualityName(int quality) const;
    Color GetQualityColor(int quality) const;

    /// The stores note every item the player comes to own; common ones are left out. The pop-ups that show the list
    /// clear it when they close.
    void AddNewItems(int id);
    const std::vector<int>& GetNewItems() const { return m_newItems; }
    void ClearNewItems() { m_newItems.clear(); }

private:
    std::vector<int> m_newItems;
};

inline ItemLooks& Looks()
{
    return ItemLooks::Get();
}

}
