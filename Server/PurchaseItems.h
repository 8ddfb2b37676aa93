#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Server
{

struct PurchaseItem
{
    /// The shop row's "pid".
    std::string Id;
    /// What the store calls it.
    std::string ProductId;
    /// In US cents.
    int Price = 0;
};

/// One item for each "pid" that the shop table sells for money. Throws if the table is missing or unsound.
std::vector<PurchaseItem> ReadPurchaseItems(const std::filesystem::path& shopTable);

}
