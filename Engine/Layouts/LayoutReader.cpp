/*
 * Builds scene objects from an expanded layout. ReadLayout takes the layout that was prepared
 * ahead, or expands it on the spot, and gives it to a TreeBuilder. That works in three passes:
 * Create makes the objects and their components and collects fields and placements, then the
 * fields are set, and last the placements are applied.
 */
#include "Engine/Layouts/LayoutReader.h"

#include "Engine/Layouts/LayoutsAhead.h"
#include "Engine/Layouts/Placement.h"
#include "Engine/Scene/Fields.h"

namespace Engine
{
namespace
{

class TreeBuilder
{
public:
    explicit TreeBuilder(const Kit& kit) : m_kit(kit) {}

    void Build(SceneObject& root, const Markup& element)
    {
        Create(root, element);

        // Only now, because a field may refer to any object of the tree.
        for (const auto& [component, field] : m_fields)
            Located(field.Where, [&] { Fields(*component).Set(field.Name, field.Value); });
        // After the fields, because a placement without a size asks the object's Graphic for its
        // preferred one, which the fields may decide.
        for (const Placement& placement : m_placements)
            placement.Apply();
    }

private:
    void Create(SceneObject& node, const Markup& element)
    {
        if (element.Tag != "Node")
            Located(element.Where, [&] { ComponentNamed(node, element.Tag); });
        if (const auto* with = element.Find("with"))
        {
            for (const std::string& type : SplitWords(with->Value))
                Located(with->Where, [&] { ComponentNamed(node, type); });
        }

        // The reference holds only until the children are created below, since their placements
        // can make the vector reallocate.
        Placement& placement = m_placements.emplace_back(node);
        for (const Markup::Attribute& attribute : element.Attributes)
        {
            Located(attribute.Where, [&] {
                // Placement names come before fields, so a component's own field "width" is
                // reached only as "Class.width".
                if (attribute.Name == "name")
                    node.Name = attribute.Value;
                else if (attribute.Name != "with" && !placement.Read(attribute.Name, attribute.Value))
                    AddField(node, attribute);
            });
        }
        for (const Markup& child : element.Children)
            Create(node.CreateChild(child.Tag), child);
    }

    /// An attribute is "Class.field", the field of the first component that has it, or an alias.
    void AddField(SceneObject& node, Markup::Attribute field)
    {
        // For "Label.color" the dot is at 5: the component is "Label", added if it is missing, and
        // erasing 6 characters leaves "color".
        if (const size_t dot = field.Name.find('.'); dot != std::string::npos)
        {
            Component& component = ComponentNamed(node, field.Name.substr(0, dot));
            field.Name.erase(0, dot + 1);
            m_fields.emplace_back(&component, std::move(field));
            return;
        }
        for (Component* component : node.Components())
        {
            if (Fields(*component).Has(field.Name))
                return m_fields.push_back({component, std::move(field)});
        }

        // Asked last, so a component's field hides an alias of the same name. The target must have
        // a dot, which sends the second AddField into the first branch and keeps aliases from
        // leading to each other.
        const Markup* alias = m_kit.Find("Alias", field.Name);
        if (!alias || alias->Require("for").find('.') == std::string::npos)
            throw Error(Format("unknown attribute \"{0}\"", field.Name));
        field.Name = alias->Require("for");
        AddField(node, std::move(field));
    }

    /// Added unless the object has one.
    static Component& ComponentNamed(SceneObject& node, const std::string& type)
    {
        for (Component* component : node.Components())
        {
            if (component->TypeName() == type)
                return *component;
        }
        if (const auto factory = ComponentTypes::Find(type))
            return node.AddComponent(factory);
        throw Error(Format("unknown element or component \"{0}\"", type));
    }

    const Kit& m_kit;
    std::vector<std::pair<Component*, Markup::Attribute>> m_fields;
    std::vector<Placement> m_placements;
};

}

SceneObject& ReadLayout(const AssetEntry& entry)
{
    auto& root = New<SceneObject>(entry.Name);
    try
    {
        std::optional<ExpandedLayout> layout = LayoutsAhead::Get().Take(entry);
        if (!layout)
            layout = ExpandLayout(entry, Kit::Shared());
        // The builder keeps a reference to the definitions, for aliases, so the layout is released
        // only after the build.
        TreeBuilder(layout->Definitions).Build(root, layout->Root);
        LayoutsAhead::Get().Release(std::move(*layout));
    }
    catch (const std::exception& failure)
    {
        // The root exists before the file is read, so a failure at any step has to remove it.
        Destroy(&root);

        // The place may lie in a piece that many layouts use.
        if (const std::string message = failure.what(); !message.starts_with(entry.Address))
            throw MarkupError(entry.Address, message);
        throw;
    }
    return root;
}

}
