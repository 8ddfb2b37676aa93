#include "Game/Views/Common/PlaceClear.h"

#include "Engine/Animation/Rig.h"
#include "Engine/Animation/RigGraphic.h"
#include "Engine/Render/Sprite.h"
#include "Engine/UI/Controls/ScrollView.h"
#include "Engine/UI/Graphics/Text.h"
#include "Engine/UI/Layout/LayoutSystem.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

namespace Game::inline Views
{
namespace
{

constexpr const char* Backdrop = "UIMask";
constexpr const char* Banner = "CombatChangeView";

/// A lost run's hoard opens while the defeat tip plays, below it: the tip is read through the hoard's backdrop.
constexpr const char* DefeatTip = "_LoseTipsGameObj";

/// Between the strip and what it keeps clear of.
constexpr float Gap = 8;

/// Deeper than this a piece is taken whole.
constexpr int Depth = 3;

/// Rows where a strip may move aside, of those that came nearest to clear.
constexpr size_t RowsTriedSideways = 8;

/// On a screen of another layer, a piece up to this area is a control or an icon, and anything larger a panel.
constexpr float SmallPiece = 240 * 240;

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

/// A piece with what sticks out of it, such as a side button's caption.
Rect Whole(const SceneObject& piece, const SceneObject& root)
{
    Rect rect = piece.BoundsIn(root);
    for (const SceneObject* part : piece.Children())
    {
        if (part->IsActive())
            rect = Union(rect, part->BoundsIn(root));
    }
    return rect;
}

void CollectRead(const SceneObject& node, const SceneObject& root, std::vector<Rect>& rects);

/// A list passes through its viewport: only what is read of it there counts.
void CollectList(const SceneObject& list, const SceneObject& root, std::vector<Rect>& rects)
{
    const Rect viewport = list.GetComponent<ScrollView>()->Viewport().BoundsIn(root);
    std::vector<Rect> read;
    CollectRead(list, root, read);
    for (const Rect& rect : read)
    {
        if (const Rect seen = rect.Intersection(viewport); !seen.IsEmpty())
            rects.push_back(seen);
    }
}

/// Holds a list and takes no touches itself, as a page's content or the well around its list does.
bool HoldsList(const SceneObject& piece)
{
    const Ref<Graphic> graphic = piece.GetComponent<Graphic>();
    return !(graphic && graphic->TouchTarget) && piece.GetComponentInChildren<ScrollView>();
}

/// A piece as large as the screen is a backdrop or a frame around others, and its children are looked at instead; so
/// is a piece around a list, whose viewport is room but for what is read in it. Any other piece counts with what sticks
/// out of it, such as a dialog's ribbon and close button.
void Collect(const SceneObject& node, const SceneObject& root, int depth, std::vector<Rect>& rects)
{
    for (const SceneObject* child : node.Children())
    {
        if (!child->IsActive() || child->Name == Backdrop)
            continue;
        if (FillsScreen(child->BoundsIn(root)))
        {
            if (depth > 1)
                Collect(*child, root, depth - 1, rects);
            continue;
        }
        if (child->GetComponent<ScrollView>())
            CollectList(*child, root, rects);
        else if (HoldsList(*child))
            Collect(*child, root, depth, rects);
        else if (IsRead(*child))
            rects.push_back(Whole(*child, root));
    }
}

/// The hero as its rig draws it now, with its health bar.
Rect Drawn(const SceneObject& actor, const SceneObject& root)
{
    Rect rect = Whole(actor, root);
    const Ref<SceneObject> body = actor.Find("Body");
    const Ref<RigGraphic> rig = body ? body->GetComponent<RigGraphic>() : nullptr;
    if (!rig || !rig->GetRig())
        return rect;
    const Affine toRoot = root.LocalToScreen().Inverse() * body->LocalToScreen();
    for (const PosedSprite& sprite : rig->GetRig()->Pose(rig->CurrentAnimation(), rig->Time()))
    {
        const Vec2 half = sprite.Picture->Size() * 0.5F;
        rect = Union(rect, toRoot * (sprite.Place * Rect{-half, half}));
    }
    return rect;
}

/// The defeat tip's words where they rest, since its clip grows them from a sliver. The clip only scales and fades.
void CollectTip(const SceneObject& tip, const SceneObject& root, std::vector<Rect>& rects)
{
    const Affine toRoot = root.LocalToScreen().Inverse() * tip.LocalToScreen();
    for (const SceneObject* show : tip.Children())
    {
        if (!show->IsActive())
            continue;
        std::vector<Rect> read;
        CollectRead(*show, *show, read);
        const Affine rest = toRoot * Affine::From(show->LocalPosition(), 0, {1, 1});
        for (const Rect& rect : read)
            rects.push_back(rest * rect);
    }
}

/// A screen of another layer is not kept clear of whole, since it may fill the screen: only what is read there is.
/// That is a small piece that takes touches or holds text (a button with its caption, a portrait, an icon), any text,
/// and the hero as drawn. Larger pieces are panels and backdrops, looked inside.
void CollectRead(const SceneObject& node, const SceneObject& root, std::vector<Rect>& rects)
{
    for (const SceneObject* child : node.Children())
    {
        if (!child->IsActive() || child->Name == Backdrop)
            continue;
        if (child->GetComponent<DorvoRoleActor>())
        {
            rects.push_back(Drawn(*child, root));
            continue;
        }
        if (child->Name == DefeatTip)
        {
            CollectTip(*child, root, rects);
            continue;
        }
        const Ref<Graphic> graphic = child->GetComponent<Graphic>();
        const Ref<Text> text = graphic.As<Text>();
        if ((text && !text->GetText().empty()) ||
            (graphic && graphic->TouchTarget && Area(child->BoundsIn(root)) <= SmallPiece))
            rects.push_back(Whole(*child, root));
        else
            CollectRead(*child, root, rects);
    }
}

/// What the strip keeps off: pop-ups of its own layer and above, and the pieces read on the screens below.
struct Taken
{
    std::vector<Rect> Popups;
    std::vector<Rect> Pieces;
};

bool IsShown(const Ref<UIView>& other, const UIView& view)
{
    return other && other.Get() != &view && other->Node().Name != Banner && other->Node().IsActiveInHierarchy();
}

/// A pop-up's backdrop dims every screen of the layers below it, and they take no touches while it is open: what they
/// show waits, and is not kept clear of. Answers the lowest layer that is read.
UILayer ReadFrom(const UIView& view)
{
    UILayer lowest = UILayer::Default;
    for (const Ref<UIView>& other : Screens().OpenedViews())
    {
        const Ref<SceneObject> backdrop = IsShown(other, view) ? other->Node().Find(Backdrop) : nullptr;
        if (backdrop && backdrop->IsActiveInHierarchy() && other->GetLayer() <= view.GetLayer())
            lowest = std::max(lowest, other->GetLayer());
    }
    return lowest;
}

Taken Find(const UIView& view)
{
    Taken taken;
    const UILayer readFrom = ReadFrom(view);
    for (const Ref<UIView>& other : Screens().OpenedViews())
    {
        if (!IsShown(other, view))
            continue;
        if (other->GetLayer() >= view.GetLayer())
            Collect(other->Node(), other->Node(), Depth, taken.Popups);
        else if (other->GetLayer() >= readFrom)
            CollectRead(other->Node(), other->Node(), taken.Pieces);
        else if (const Ref<SceneObject> tip = other->Node().Find(DefeatTip); tip && tip->IsActiveInHierarchy())
            CollectTip(*tip, other->Node(), taken.Pieces);
    }
    return taken;
}

float Covered(const Rect& strip, const std::vector<Rect>& taken)
{
    float area = 0;
    for (const Rect& rect : taken)
        area += Area(strip.Intersection(rect));
    return area;
}

}

void PlaceClear(const UIView& view, SceneObject& strip, float preferredY, bool stay)
{
    SceneObject& root = view.Node();
    RebuildLayout(strip);
    const Rect extent = Whole(strip, root);
    const Vec2 size = extent.Size();
    const Vec2 offset = strip.LocalPosition() - extent.Min; // from the strip's lower left corner to its position
    const Vec2 half = ScreenSize / 2.0F;

    // Each place is the strip's lower left corner: where it prefers, and just beside each thing that it would cover.
    const Taken taken = Find(view);
    const Vec2 home{-offset.x, preferredY - offset.y};
    std::vector<const Rect*> all;
    for (const std::vector<Rect>* rects : {&taken.Popups, &taken.Pieces})
    {
        for (const Rect& rect : *rects)
            all.push_back(&rect);
    }
    // A strip that touches the screen's edge looks cut off there.
    const auto inside = [&](Vec2 place) {
        const Vec2 low = Gap - half;
        const Vec2 high = half - Gap - size;
        return Vec2{std::clamp(place.x, low.x, std::max(high.x, low.x)),
                    std::clamp(place.y, low.y, std::max(high.y, low.y))};
    };

    // Off the pop-ups first, then least covered of the screens below, then nearest to where it prefers to be.
    const auto cost = [&](Vec2 place) {
        const Rect at{place, place + size};
        return std::tuple(std::round(Covered(at, taken.Popups)), std::round(Covered(at, taken.Pieces)),
                          Length(place - home));
    };
    const auto clear = [&](Vec2 place) {
        const auto [popups, pieces, distance] = cost(place);
        return popups == 0 && pieces == 0;
    };
    Vec2 best = inside(home);
    auto least = cost(best);
    const auto consider = [&](Vec2 place) {
        place = inside(place);
        if (const auto price = cost(place); price < least)
        {
            best = place;
            least = price;
        }
    };

    const Vec2 present = strip.LocalPosition() - offset;
    if (stay && clear(present))
        return;

    // Up or down, and sideways only when nothing above or below is clear, since a strip off the middle looks lost.
    std::vector<float> rows{home.y};
    for (const Rect* rect : all)
    {
        rows.push_back(rect->Max.y + Gap);
        rows.push_back(rect->Min.y - Gap - size.y);
    }
    std::vector<std::pair<decltype(least), float>> ranked;
    for (const float row : rows)
    {
        const Vec2 place = inside({home.x, row});
        ranked.emplace_back(cost(place), row);
        if (ranked.back().first < least)
        {
            best = place;
            least = ranked.back().first;
        }
    }
    if (std::get<0>(least) > 0 || std::get<1>(least) > 0)
    {
        // Beside what lies in the rows that came nearest to clear.
        std::ranges::sort(ranked, {}, &decltype(ranked)::value_type::first);
        ranked.resize(std::min(ranked.size(), RowsTriedSideways));
        for (const auto& [price, row] : ranked)
        {
            const float low = inside({0, row}).y;
            for (const Rect* rect : all)
            {
                if (rect->Max.y > low && rect->Min.y < low + size.y)
                {
                    consider({rect->Max.x + Gap, row});
                    consider({rect->Min.x - Gap - size.x, row});
                }
            }
        }
    }
    if (const auto kept = cost(present);
        stay && std::get<0>(kept) <= std::get<0>(least) && std::get<1>(kept) <= std::get<1>(least))
        best = present;
    strip.SetLocalPosition(best + offset);
}

}
