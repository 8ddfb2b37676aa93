#pragma once

#include "Game/Data/Growth/UpgradeTree.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

inline const char* NodeFrame(bool isMax)
{
    return isMax ? "ui_bg_03" : "ui_bg_main_03";
}

/// A screen with a tree of upgrades, which it lays out from their table: each node stands one step beyond the farthest
/// of those that it needs.
///
/// The layout gives a `node` and a `line` to copy into `tree`. In a node's names "#" becomes its id, and its button
/// "Click#Btn" selects it. The line from node 2 to node 5 is named "Line2_5Img".
class UpgradeTreeView : public UIView
{
public:
    void Describe(Fields& fields) override;

protected:
    /// The nodes' ids, each with those that it needs.
    using Prerequisites = OrderedMap<int, std::vector<int>>;

    template <class Row>
    static Prerequisites PrerequisitesOf(const OrderedMap<int, Row>& table)
    {
        Prerequisites nodes;
        for (const auto& [id, row] : table)
            nodes.Set(id, row.Pre);
        return nodes;
    }

    /// Fills the kit's TreeNode, and the lines that lead to it.
    template <class Row>
    static Binding NodeBinding(const UpgradeTree<Row>& tree, int id, bool isSelected, bool hasDot)
    {
        const TreeNode<Row>& entry = tree.At(id);
        Binding node;
        node.Image(Format("Icon{0}BgImg", id), NodeFrame(entry.IsMax()))
            .Image(Format("Icon{0}Img", id), entry.Config->Icon)
            .Show(Format("Lock{0}GameObj", id), StatusOf(tree, id) == NodeStatus::Lock)
            .Show(Format("Select{0}GameObj", id), isSelected)
            .Show(Format("RedPoint{0}GameObj", id), hasDot);
        for (const int need : entry.Config->Pre)
            node.Image(Format("Line{0}_{1}Img", need, id), "ui_bg_02").Gray(!tree.At(need).IsMax());
        return node;
    }

    virtual Prerequisites Nodes() const = 0;
    virtual void SelectNode(int id) = 0;

    void RegisterHandlers(HandlerTable& handlers) override;

private:
    void OnCreated() override;

    /// Sizes the tree, and answers where its nodes stand, from its middle.
    OrderedMap<int, Vec2> Arrange(const Prerequisites& nodes);

    Ref<SceneObject> m_tree;
    Ref<SceneObject> m_nodeTemplate;
    Ref<SceneObject> m_lineTemplate;
    Vec2 m_step{0, 0}; ///< From a node to one that follows it.
    Vec2 m_gap{0, 0};  ///< From a node to its neighbour in the same step.
};

}
