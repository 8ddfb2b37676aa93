/*
 * Turns the JSON shop table into the list of items sold for money, row by row, with rows of the
 * same pid merged into one item. A failure to open, parse or accept a row ends the whole read with
 * one error that names the table.
 */
#include "Server/PurchaseItems.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

namespace Server
{
namespace
{

void AddRow(std::vector<PurchaseItem>& items, const std::string& key, const nlohmann::json& row)
{
    const std::string id = row.value("pid", "");
    const double cents = std::round(row.value("price", 0.0));
    // A missing price counts as 0, and 0.3 rounds to 0, so such rows are skipped even without a
    // pid.
    if (cents == 0)
        return;
    // Tested while still a double, because casting a value beyond int's range is undefined.
    if (id.empty() || cents < 0 || cents > std::numeric_limits<int>::max())
        throw std::runtime_error(fmt::format("row {} needs a pid and a sound price", key));

    const auto same = std::ranges::find(items, id, &PurchaseItem::Id);
    if (same == items.end())
        items.push_back({id, "dorvo." + id, static_cast<int>(cents)});
    else if (same->Price != cents)
        throw std::runtime_error(fmt::format("row {} gives {} a second price", key, id));
}

}

std::vector<PurchaseItem> ReadPurchaseItems(const std::filesystem::path& shopTable)
try
{
    std::ifstream file(shopTable);
    if (!file)
        throw std::runtime_error("the file cannot be opened");
    const auto rows = nlohmann::json::parse(file);
    std::vector<PurchaseItem> items;
    for (const auto& row : rows.items())
        AddRow(items, row.key(), row.value());
    return items;
}
catch (const std::exception& error)
{
    throw std::runtime_error(fmt::format("Cannot read the shop table {}: {}", shopTable.string(), error.what()));
}

}
