#pragma once

#include "Engine/UI/Layout/Alignment.h"

#include <optional>

namespace Engine
{

/// The attributes that every element of a layout has: where its object stands, and whether it is shown.
/// Apply them once all references are resolved, because a prototype then leaves the tree.
class Placement
{
public:
    explicit Placement(SceneObject& node) : m_node(node) {}

    /// False when the attribute is not one of these; throws for a text that does not fit.
    bool Read(std::string_view name, std::string_view text);

    /// A length that was not given is that of the object's picture or text.
    void Apply() const;

private:
    void ReadAnchor(std::string_view text);

    SceneObject& m_node;
    Rect m_anchors{{0.5F, 0.5F}, {0.5F, 0.5F}};
    std::optional<Alignment> m_pivot;
    std::optional<Vec2> m_size;
    std::optional<float> m_width;
    std::optional<float> m_height;
    Insets m_margin;
    Vec2 m_position{0, 0};
    Vec2 m_scale{1, 1};
    float m_rotation = 0;
    bool m_active = true;
    bool m_prototype = false;
};

}
