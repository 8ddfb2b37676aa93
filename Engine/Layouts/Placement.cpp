/*
 * Turns placement attributes into an object's anchors, pivot and offsets. Read stores one
 * attribute at a time, in any order, and Apply works out the rectangle from all of them, so
 * nothing reaches the object before then.
 */
#include "Engine/Layouts/Placement.h"

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Fields.h"
#include "Engine/UI/Graphics/Graphic.h"

namespace Engine
{

bool Placement::Read(std::string_view name, std::string_view text)
{
    if (name == "anchor")
        ReadAnchor(text);
    else if (name == "pivot")
        ParseField(m_pivot.emplace(), text, m_node);
    else if (name == "size")
        ParseField(m_size.emplace(), text, m_node);
    else if (name == "width")
        m_width = ParseFloat(text);
    else if (name == "height")
        m_height = ParseFloat(text);
    else if (name == "margin")
        ParseField(m_margin, text, m_node);
    else if (name == "pos")
        ParseField(m_position, text, m_node);
    else if (name == "scale")
        ParseField(m_scale, text, m_node);
    else if (name == "rot")
        m_rotation = ParseFloat(text);
    else if (name == "active")
        ParseField(m_active, text, m_node);
    else if (name == "prototype")
        ParseField(m_prototype, text, m_node);
    else
        return false;
    return true;
}

void Placement::Apply() const
{
    auto* graphic = m_node.FindComponent<Graphic>();
    // A given width or height replaces only its own side: size 100 by 40 with width 60 gives 60 by
    // 40.
    Vec2 size = m_size ? *m_size : graphic ? graphic->PreferredSize() : Vec2(0, 0);
    size = {m_width.value_or(size.x), m_height.value_or(size.y)};
    const Vec2 pivot = m_pivot ? m_pivot->Point : m_anchors.Center();

    // Offsets are measured from the anchors, so the high margin counts backwards. An axis whose
    // anchors differ keeps these two as its insets and ignores the size.
    Vec2 low = m_margin.Low();
    Vec2 high = -m_margin.High();
    for (const Axis axis : {AxisX, AxisY})
    {
        // With size 100, margins 10 and 30 and pivot 0.5, anchor 0 gives 10 to 110, anchor 1 gives
        // -130 to -30, and anchor 0.5 gives -10 - 50 = -60 to 40.
        const float anchor = m_anchors.Min[axis];
        if (anchor != m_anchors.Max[axis])
            continue;

        // On an edge it stands inside its parent, whatever its pivot.
        if (anchor == 1)
            low[axis] = high[axis] - size[axis];
        else if (anchor != 0)
            low[axis] = (low[axis] + high[axis]) / 2 - size[axis] * pivot[axis];
        high[axis] = low[axis] + size[axis];
    }

    m_node.SetAnchors(m_anchors.Min, m_anchors.Max);
    m_node.SetPivot(pivot);
    m_node.SetOffsets(low + m_position, high + m_position);
    m_node.SetScale(m_scale);
    m_node.SetRotation(m_rotation);
    m_node.SetActive(m_active);
    if (m_prototype)
        m_node.SetParent(New<SceneObject>("Prototype"));
}

void Placement::ReadAnchor(std::string_view text)
{
    // The low corner, then the high one, with y = 1 at the top. "fill-top" stretches in x but is a
    // point in y, so there its height counts.
    static const OrderedMap<std::string, Rect> Stretched{
        {"fill", {{0, 0}, {1, 1}}},         {"fill-top", {{0, 1}, {1, 1}}},   {"fill-bottom", {{0, 0}, {1, 0}}},
        {"fill-left", {{0, 0}, {0, 1}}},    {"fill-right", {{1, 0}, {1, 1}}}, {"fill-x", {{0, 0.5F}, {1, 0.5F}}},
        {"fill-y", {{0.5F, 0}, {0.5F, 1}}},
    };
    if (text.starts_with("fill"))
        m_anchors = Stretched.At(text);
    else if (const auto words = SplitWords(text); words.size() == 4)
        m_anchors = {{ParseFloat(words[0]), ParseFloat(words[1])}, {ParseFloat(words[2]), ParseFloat(words[3])}};
    else
    {
        Alignment point;
        ParseField(point, text, m_node);
        m_anchors = {point.Point, point.Point};
    }
}

}
