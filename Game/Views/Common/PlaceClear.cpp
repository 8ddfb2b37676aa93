#include "Game/Views/Common/PlaceClear.h"

#include "Engine/UI/Graphics/Text.h"
#include "Engine/UI/Layout/LayoutSystem.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace Game::inline Views
{
namespace
{

constexpr const char* Backdrop = "UIMask";
constexpr const char* Banner = "CombatChangeView";

/// Between the strip and what it keeps clear of.
constexpr float Gap = 8;

/// Deeper than this a piece is taken whole.
constexpr int Depth = 3;

Rect Union(const Rect& a, const Rect& b)
{
    return a.IsEmpty() ? b : b.IsEmpty() ? a : a.Including(b.Min).Including(b.Max);
}

float Area(const Rect& rect)
{
    return rect.IsEmpty() ? 0 : rect.Size().x * rect.Size().y;
}

bool FillsScreen(const Rect& rect)
{
    return rect.Size().x >= ScreenSize.x - 1 && rect.Size().y >= ScreenSize.y - 1;
}

/// Frames and controls take touches, and what is read is text. Glows and rays are neither.
bool IsRead(const SceneObject& piece)
{
    const Ref<Graphic> graphic = piece.GetComponent<Graphic>();
    return (graphic && graphic->TouchTarget) || piece.GetComponentInChildren<Text>();
}

/// A piece as large as the screen is a backdrop or a frame around others, and its children are looked at instead.
/// Any other piece counts with what sticks out of it, such as a dialog's ribbon and close button.
void Collect(const SceneObject& node, const SceneObject& root, int depth, std::vector<Rect>& rects)
{
    for (const SceneObject* child : node.Children())
    {
        if (!child->IsActive() || child->Name == Backdrop)
            continue;
        Rect rect = child->BoundsIn(root);
        if (FillsScreen(rect))
        {
            if (depth > 1)
                Collect(*child, root, depth - 1, rects);
            continue;
        }
        if (!IsRead(*child))
            continue;
        for (const SceneObject* part : child->Children())
        {
            if (part->IsActive())
                rect = Union(rect, part->BoundsIn(root));
        }
        rects.push_back(rect);
    }
}

std::vector<Rect> Taken(const UIView& view)
{
    std::vector<Rect> rects;
    for (const Ref<UIView>& other : Screens().OpenedViews())
    {
        if (other && other.Get() != &view && other->GetLayer() == view.GetLayer() && other->Node().Name != Banner &&
            other->Node().IsActiveInHierarchy())
            Collect(other->Node(), other->Node(), Depth, rects);
    }
    return rects;
}

float Covered(const Rect& strip, const std::vector<Rect>& taken)
{
    float area = 0;
    for (const Rect& rect : taken)
        area += Area(strip.Intersection(rect));
    return area;
}

}

void PlaceClear(const UIView& view, SceneObject& strip, float preferredY)
{
    SceneObject& root = view.Node();
    RebuildLayout(strip);
    Rect extent = strip.BoundsIn(root);
    for (const SceneObject* part : strip.Children())
    {
        if (part->IsActive())
            extent = Union(extent, part->BoundsIn(root));
    }
    const float height = extent.Size().y;
    const float below = strip.LocalPosition().y - extent.Min.y; // from the strip's position down to its lowest edge
    const float top = ScreenSize.y / 2;

    // Each place is the strip's lowest edge: where it prefers, and just above or below each thing that it would cover.
    const std::vector<Rect> taken = Taken(view);
    std::vector<float> places{preferredY - below};
    for (const Rect& rect : taken)
    {
        places.push_back(rect.Max.y + Gap);
        places.push_back(rect.Min.y - Gap - height);
    }

    // Least covered first, then nearest to where it prefers to be.
    const auto cost = [&](float place) {
        const Rect at{{extent.Min.x, place}, {extent.Max.x, place + height}};
        return std::pair(std::round(Covered(at, taken)), std::abs(place - places.front()));
    };
    for (float& place : places)
        place = std::clamp(place, -top, std::max(top - height, -top));
    const float best = *std::ranges::min_element(places, {}, cost);
    strip.SetLocalPosition({strip.LocalPosition().x, best + below});
}

}
