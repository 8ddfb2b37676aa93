/*
 * Sends a burst of icons to a counter, one every few frames. Each icon comes from the pool or is
 * cloned, is placed on a loose ring around the origin, swells briefly, and then moves straight or
 * along a curve. On landing it goes back to the pool or is destroyed, and the counters of the open
 * views bounce. The burst's task ends without waiting for the landings, so the landing callback
 * must carry what it needs.
 */
#include "Game/Utility/FlyEffects.h"

#include "Engine/Core/Random.h"
#include "Engine/Tasks/Waits.h"
#include "Engine/Tween/SceneTweens.h"
#include "Game/Views/Main/DorvoMainView.h"
#include "Game/Views/Rewards/CollectRewardFlyView.h"
#include "Game/Views/Shop/ShopView.h"

namespace Game::inline Utility::CommonUtils
{
namespace
{

constexpr int FewIcons = 2;
constexpr int ManyIcons = 15;
constexpr int FramesBetweenIcons = 3;
constexpr double RingRadius = 0.2;
constexpr double Scatter = 0.1;
constexpr double MoveSeconds = 0.3;

/// `childCount` is how many icons this flight has had before.
SceneObject& GetPrefabInstance(SceneObject& parent, const Ref<SceneObject>& pool, const Ref<SceneObject>& goldPrefab,
                               int childCount)
{
    // The caller moves the icon to its own parent, which takes it out of the pool, so the first
    // child is a different one next time.
    if (pool && childCount < pool->ChildCount())
        return pool->Child(0);
    SceneObject& icon = goldPrefab->Clone(parent);
    icon.SetScale(1);
    return icon;
}

Vec2 StartOffset(int index)
{
    // The index serves as an angle in radians, which spreads neighbours around the ring: icon 0
    // starts near (0, 0.2), icon 1 near (0.17, 0.11). The random part only adds, up to 0.1 on each
    // axis.
    const double x = Random::Get().Range(0.0, Scatter);
    const double y = Random::Get().Range(0.0, Scatter);
    return {x + RingRadius * std::sin(index), y + RingRadius * std::cos(index)};
}

template <class View>
void BounceCounter(ResourceType resourceType)
{
    // A view that is not open is skipped, and resources other than gems and gold bounce nothing.
    const Ref<View> view = Screens().GetOpenedView<View>();
    if (view && resourceType == ResourceType::Gem)
        view->GemGetAnimation();
    else if (view && resourceType == ResourceType::Gold)
        view->GoldGetAnimation();
}

void Land(SceneObject& icon, const Ref<SceneObject>& pool, ResourceType resourceType)
{
    icon.SetActive(false);
    if (pool)
        icon.SetParent(pool);
    else
        Destroy(&icon);
    BounceCounter<DorvoMainView>(resourceType);
    BounceCounter<ShopView>(resourceType);
}

/// Points along the smooth curve from `from` to `to` that passes through `through` halfway.
std::vector<Vec2> CurveThrough(Vec2 from, Vec2 through, Vec2 to)
{
    constexpr int Points = 12;
    // A quadratic curve is at a quarter of each end plus half the control point when t is 0.5, and
    // this control makes that sum equal `through`. From (0, 0) by (2, 1) to (4, 0) the control is
    // (2, 2), and the middle is (2, 1).
    const Vec2 control = through * 2.F - (from + to) / 2.F;
    std::vector<Vec2> points;
    // Starts at 1 because the icon already stands at `from`; the last point is exactly `to`.
    for (int i = 1; i <= Points; ++i)
    {
        const float t = static_cast<float>(i) / Points;
        points.push_back((1 - t) * (1 - t) * from + 2 * t * (1 - t) * control + t * t * to);
    }
    return points;
}

void Launch(SceneObject& icon, Vec2 targetPos, std::optional<Vec2> bend, double seconds, Action onLanded)
{
    // The curve begins at the icon's present position, so the icon must be placed before this
    // call.
    Tween move = bend ? TweenWorldPath(icon, CurveThrough(icon.WorldPosition(), *bend, targetPos), seconds)
                      : TweenWorldMove(icon, targetPos, seconds);
    // The steps run one after another: 0.2 seconds of swelling, then the move, 0.5 in all at a
    // `moveMultiple` of 1.
    Tween::Sequence(icon)
        .Append(TweenScale(icon, Vec2(1.3F), 0.15))
        .Append(TweenScale(icon, Vec2(1), 0.05))
        .Append(move.SetEase(Ease::Linear))
        .OnComplete(std::move(onLanded));
}

}

// The references are taken by value because the coroutine reads them again after each wait, when
// the caller's own may be gone.
Task<> FlyWithPrefabAsync(Ref<SceneObject> parent, Ref<SceneObject> pool, Ref<SceneObject> goldPrefab, Vec2 targetPos,
                          Vec2 originPos, bool more, double moveMultiple, ResourceType resourceType,
                          std::optional<Vec2> bend)
{
    // A screen that closes in mid-burst takes the rest of the burst with it.
    for (int i = 0; i < (more ? ManyIcons : FewIcons) && !parent.IsExpired(); ++i)
    {
        SceneObject& icon = GetPrefabInstance(*parent, pool, goldPrefab, i);
        icon.SetParent(parent);
        icon.SetWorldPosition(originPos + StartOffset(i));
        icon.SetActive(true);
        Launch(icon, targetPos, bend, MoveSeconds * moveMultiple,
               {&icon, [&icon, pool, resourceType] { Land(icon, pool, resourceType); }});
        co_await DelayFrames(FramesBetweenIcons);
    }
}

void FlyWithPrefab(const Ref<SceneObject>& parent, const Ref<SceneObject>& pool, const Ref<SceneObject>& goldPrefab,
                   Vec2 targetPos, Vec2 originPos, bool more, double moveMultiple, ResourceType resourceType,
                   std::optional<Vec2> bend)
{
    FlyWithPrefabAsync(parent, pool, goldPrefab, targetPos, originPos, more, moveMultiple, resourceType, bend).Forget();
}

void TopFlyGold(Vec2 originPos, bool more)
{
    if (const auto sheet = Screens().GetOpenedView<CollectRewardFlyView>())
        sheet->FlyCoin(originPos, more);
}

void TopFlyDiamond(Vec2 originPos, bool more)
{
    if (const auto sheet = Screens().GetOpenedView<CollectRewardFlyView>())
        sheet->FlyDiamond(originPos, more);
}

}
