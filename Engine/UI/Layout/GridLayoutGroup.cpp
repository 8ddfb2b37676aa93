/*
 * Places the members in lines of equal cells and works out how long the block is. Measuring and
 * arranging share CellsPerLine and BlockLength, so both see the same grid. A flexible grid takes
 * its column count from its present width, which is why its height is right only once the width is
 * settled.
 */
#include "Engine/UI/Layout/GridLayoutGroup.h"

#include "Engine/Scene/Fields.h"

#include <algorithm>
#include <array>

namespace Engine
{

DORVO_COMPONENT(GridLayoutGroup);

std::span<const char* const> NamesOf(GridConstraint)
{
    static constexpr std::array Names{"Flexible", "Columns", "Rows"};
    return Names;
}

void GridLayoutGroup::SetCellSize(Vec2 size)
{
    // The exchange returns the old value, so setting the same value again asks for no layout.
    if (std::exchange(m_cellSize, size) != size)
        RequestLayout(Node());
}

void GridLayoutGroup::SetSpacing(Vec2 spacing)
{
    if (std::exchange(m_spacing, spacing) != spacing)
        RequestLayout(Node());
}

void GridLayoutGroup::SetConstraint(GridConstraint constraint)
{
    if (std::exchange(m_constraint, constraint) != constraint)
        RequestLayout(Node());
}

void GridLayoutGroup::SetConstraintCount(int count)
{
    if (std::exchange(m_constraintCount, count) != count)
        RequestLayout(Node());
}

float GridLayoutGroup::ContentLength(Axis axis) const
{
    return LengthFor(axis, static_cast<int>(Members().size()));
}

void GridLayoutGroup::Describe(Fields& fields)
{
    LayoutGroup::Describe(fields);
    fields("cell", m_cellSize)("spacing", m_spacing)("constraint", m_constraint)("count", m_constraintCount);
}

void GridLayoutGroup::Arrange(Axis axis)
{
    const auto members = Members();
    const int count = static_cast<int>(members.size());
    const int perLine = CellsPerLine();
    const float start = AlignedStart(axis, BlockLength(axis, count));
    for (int i = 0; i < count; ++i)
    {
        const int place = axis == LineAxis() ? i % perLine : i / perLine;
        Place(*members[i], axis, start + static_cast<float>(place) * (m_cellSize + m_spacing)[axis], m_cellSize[axis]);
    }
}

int GridLayoutGroup::CellsPerLine() const
{
    if (m_constraint != GridConstraint::Flexible)
        return ConstraintCount();
    constexpr float Slack = 0.01F; // An exact fit must not be lost to rounding.
    // A line of n cells has n - 1 gaps, so one more gap is added to the room before dividing. A
    // room of 320 with cells of 100 and spacing 10 gives 330 / 110, or 3 columns. A room too
    // narrow for one cell still gets one, which also keeps the divisions by this count valid.
    return std::max(ToInt(Ratio(Room(AxisX) + m_spacing.x + Slack, m_cellSize.x + m_spacing.x)), 1);
}

float GridLayoutGroup::BlockLength(Axis axis, int cellCount) const
{
    // Without this an empty grid would come out a negative gap long, or one line deep.
    if (cellCount == 0)
        return 0;
    // Seven cells at three a line are 3 long and (7 - 1) / 3 + 1 = 3 lines deep.
    const int cells = axis == LineAxis() ? std::min(cellCount, CellsPerLine()) : (cellCount - 1) / CellsPerLine() + 1;
    return static_cast<float>(cells) * (m_cellSize + m_spacing)[axis] - m_spacing[axis];
}

}
