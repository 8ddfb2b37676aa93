#pragma once

#include "Game/Configs/ConfigTable.h"
#include "Game/Configs/Records/MineConfigs.h"
#include "Game/Configs/Records/TextConfigs.h"

#include <optional>

namespace Game::inline Configs
{

/// The table whose whole text is its one record.
class OtherTable final : public ConfigTable
{
public:
    using ConfigTable::ConfigTable;

    Row<OtherConfig> Get();

private:
    void LoadConfig(const JsonData& document) override { ReadRow("", document); }
    void AddRow(RowFields& row) override;

    std::optional<OtherConfig> m_record;
};

/// A mine map: a list of cells.
class MineMapTable final : public ConfigTable
{
public:
    using ConfigTable::ConfigTable;

    /// The cells read so far, or null when the text is missing or has no members. A map whose first row
    /// fails still has its list, empty.
    const std::vector<MineMapConfig>* Cells();

private:
    void LoadConfig(const JsonData& document) override;
    void AddRow(RowFields& row) override;

    std::optional<std::vector<MineMapConfig>> m_cells;
};

}
