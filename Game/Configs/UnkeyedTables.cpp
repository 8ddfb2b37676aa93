#include "Game/Configs/UnkeyedTables.h"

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

const std::vector<MineMapConfig>& MineMapTable::Cells()
{
    Cache();
    return m_cells;
}

void MineMapTable::AddRow(RowFields& row)
{
    MineMapConfig cell;
    cell.Read(row);
    m_cells.push_back(cell);
}

}
