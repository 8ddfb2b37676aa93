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

    const std::vector<MineMapConfig>& Cells();

private:
    void AddRow(RowFields& row) override;

    std::vector<MineMapConfig> m_cells;
};

}
