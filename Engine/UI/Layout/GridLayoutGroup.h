#pragma once

#include "Engine/UI/Layout/LayoutGroup.h"

#include <span>

namespace Engine
{

enum class GridConstraint
{
    Flexible, ///< As many columns as fit.
    FixedColumnCount,
    FixedRowCount, ///< Filled column by column; the others row by row.
};

std::span<const char* const> NamesOf(GridConstraint);

/// Gives every child the same size and places them in lines. The block of cells is aligned as a whole.
class GridLayoutGroup : public LayoutGroup
{
public:
    Vec2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vec2 size);
    Vec2 Spacing() const { return m_spacing; }
    void SetSpacing(Vec2 spacing);
    GridConstraint Constraint() const { return m_constraint; }
    void SetConstraint(GridConstraint constraint);

    /// The fixed number of columns or rows; at least 1.
    int ConstraintCount() const { return std::max(m_constraintCount, 1); }
    void SetConstraintCount(int count);

    /// How long it is with so many cells.
    float LengthFor(Axis axis, int cellCount) const { return BlockLength(axis, cellCount) + Padding().Total()[axis]; }

    float ContentLength(Axis axis) const override;
    void Describe(Fields& fields) override;
    void Arrange(Axis axis) override;

private:
    /// The axis along which a line is filled, and how many cells one takes.
    Axis LineAxis() const { return m_constraint == GridConstraint::FixedRowCount ? AxisY : AxisX; }
    int CellsPerLine() const;
    float BlockLength(Axis axis, int cellCount) const;

    Vec2 m_cellSize{100, 100};
    Vec2 m_spacing{0, 0};
    GridConstraint m_constraint = GridConstraint::Flexible;
    int m_constraintCount = 2;
};

}
