#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Namespaces.h"

#include <algorithm>

namespace Game::inline Data
{

enum class NodeStatus
{
    Lock,
    Unlock,
    Max
};

/// A talent or a research.
template <class Row>
struct TreeNode
{
    int Id = 0;
    int Level = 0;
    const Row* Config = nullptr;

    bool IsMax() const { return Level >= Config->MaxLevel; }

    /// Into the row's lists of one value a level: the next level's, or at the top the last one's.
    int NextIndex() const { return IsMax() ? Level - 1 : Level; }
};

template <class Row>
using UpgradeTree = OrderedMap<int, TreeNode<Row>>;

/// A node at level 0 for each row.
template <class Row>
UpgradeTree<Row> NewTree(const OrderedMap<int, Row>& table)
{
    UpgradeTree<Row> tree;
    for (const auto& [id, row] : table)
        tree.Set(id, {.Id = id, .Config = &row});
    return tree;
}

/// A node opens once all that it depends on are complete. The root is always open.
template <class Row>
NodeStatus StatusOf(const UpgradeTree<Row>& tree, int id)
{
    constexpr int Root = 1;
    const TreeNode<Row>& node = tree.At(id);
    if (node.IsMax())
        return NodeStatus::Max;
    const auto isComplete = [&](int other) { return tree.At(other).IsMax(); };
    return id == Root || std::ranges::all_of(node.Config->Pre, isComplete) ? NodeStatus::Unlock : NodeStatus::Lock;
}

}
