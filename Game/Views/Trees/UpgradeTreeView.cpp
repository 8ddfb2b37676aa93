/*
 * Builds a tree of upgrades from the ids that a derived view gives through Nodes. StepsOf sorts
 * the ids into steps, Arrange turns steps into positions, and OnCreated copies the templates to
 * those positions before the base class binds them. Click handlers are registered by id from the
 * same Nodes, so both must see the same ids.
 */
#include "Game/Views/Trees/UpgradeTreeView.h"

#include "Engine/Scene/Fields.h"
#include "Framework/Runtime/UI/UIEventNames.h"

#include <glm/common.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace Game::inline Views
{
namespace
{

// Replaces the first "#" in the object's name and then does the same for all its descendants: for
// id 5, "Click#Btn" becomes "Click5Btn".
void Number(SceneObject& object, int id)
{
    if (const size_t mark = object.Name.find('#'); mark != std::string::npos)
        object.Name.replace(mark, 1, ToText(id));
    for (SceneObject* child : object.Children())
        Number(*child, id);
}

/// The ids, step by step. Throws when a node needs one that is missing, or needs itself.
std::vector<std::vector<int>> StepsOf(const OrderedMap<int, std::vector<int>>& nodes)
{
    std::vector<std::vector<int>> steps;
    std::vector<int> placed;
    const auto isPlaced = [&placed](int id) { return std::ranges::count(placed, id) > 0; };
    while (placed.size() < nodes.size())
    {
        // The step joins `placed` only after the whole pass, so a node never shares a step with
        // one that it needs. If 2 and 3 need 1, and 4 needs both, the steps are {1}, {2, 3}, {4}.
        std::vector<int>& step = steps.emplace_back();
        for (const auto& [id, needs] : nodes)
        {
            if (!isPlaced(id) && std::ranges::all_of(needs, isPlaced))
                step.push_back(id);
        }
        // A pass that places nothing would repeat for ever.
        if (step.empty())
            throw Error("a tree has nodes that can never be reached");
        placed.insert(placed.end(), step.begin(), step.end());
    }
    return steps;
}

}

void UpgradeTreeView::Describe(Fields& fields)
{
    UIView::Describe(fields);
    fields("tree", m_tree)("node", m_nodeTemplate)("line", m_lineTemplate)("step", m_step)("gap", m_gap);
}

void UpgradeTreeView::RegisterHandlers(HandlerTable& handlers)
{
    for (const int id : Nodes().Keys())
    {
        const auto select = [id](Object& view, const Payload&) { static_cast<UpgradeTreeView&>(view).SelectNode(id); };
        handlers.Add(Format(UIEventNames::OnClicked, Format("Click{0}Btn", id)), HandlerTable::Handler(select));
    }
}

void UpgradeTreeView::OnCreated()
{
    const Prerequisites nodes = Nodes();
    const OrderedMap<int, Vec2> places = Arrange(nodes);
    for (const auto& [id, needs] : nodes)
    {
        const Vec2 place = places.At(id);
        SceneObject& node = m_nodeTemplate->Clone(m_tree);
        node.Name = Format("Node{0}", id);
        node.SetAnchoredPosition(place);
        Number(node, id);

        for (const int need : needs)
        {
            const Vec2 span = place - places.At(need);
            SceneObject& line = m_lineTemplate->Clone(m_tree);
            line.Name = Format("Line{0}_{1}Img", need, id);
            line.SetAsFirstSibling();
            // The line is centred halfway between the two nodes, as long as their distance and
            // turned along it. From (0, 0) to (30, 40) it stands at (15, 20) with length 50.
            line.SetAnchoredPosition(place - span / 2.0F);
            line.SetSize({Length(span), line.Size().y});
            line.SetRotation(glm::degrees(std::atan2(span.y, span.x)));
        }
    }

    // Only now are there controls to bind.
    UIView::OnCreated();
}

OrderedMap<int, Vec2> UpgradeTreeView::Arrange(const Prerequisites& nodes)
{
    const auto steps = StepsOf(nodes);
    // Offsets are symmetric about 0: three items give -1, 0, 1 and two give -0.5, 0.5.
    const auto fromMiddle = [](size_t index, size_t count) {
        return static_cast<float>(index) - static_cast<float>(count - 1) / 2;
    };

    OrderedMap<int, Vec2> places;
    for (size_t step = 0; step < steps.size(); ++step)
    {
        for (size_t i = 0; i < steps[step].size(); ++i)
            places.Set(steps[step][i],
                       m_step * fromMiddle(step, steps.size()) + m_gap * fromMiddle(i, steps[step].size()));
    }
    m_tree->SetSizeDelta(glm::abs(m_step) * static_cast<float>(steps.size()));
    return places;
}

}
