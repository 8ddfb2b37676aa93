#include "Game/Configs/UnkeyedTables.h"

#include "Game/Configs/RowFields.h"

namespace Game::inline Configs
{

Row<OtherConfig> OtherTable::Get()
{
    if (Open() && m_record)
        return &*m_record;
    return Row<OtherConfig>::Missing(Format("table \"{0}\" is missing or unreadable", Name()));
}

void OtherTable::AddRow(RowFields& row)
{
    OtherConfig record;
    record.Read(row);
    m_record = std::move(record);
}

const std::vector<MineMapConfig>* MineMapTable::Cells()
{
    Cache();
    return m_cells ? &*m_cells : nullptr;
}

void MineMapTable::LoadConfig(const JsonData& document)
{
    for (const auto& [rowName, json] : document.Members())
    {
        // The list is made before its first row is read, so a map that fails at once answers empty.
        if (!m_cells)
            m_cells.emplace();
        ReadRow(rowName, json);
    }
}

void MineMapTable::AddRow(RowFields& row)
{
    MineMapConfig cell;
    cell.Read(row);
    m_cells->push_back(cell);
}

}
