#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Task.h"
#include "Game/Data/Types/ResourceType.h"
#include "Game/Namespaces.h"

#include <optional>

/// Icons that fly from where something was earned to its counter. All positions are world positions.
namespace Game::inline Utility::CommonUtils
{

/// Launches 2 copies of `goldPrefab` under `parent`, or 15 with `more`, and ends after the last launch. A landed icon
/// waits under `pool` for another flight, or is destroyed when there is none. `moveMultiple` stretches the flight's
/// time. With `bend`, each icon curves through that point halfway, at the same even speed.
Task<> FlyWithPrefabAsync(Ref<SceneObject> parent, Ref<SceneObject> pool, Ref<SceneObject> goldPrefab, Vec2 targetPos,
                          Vec2 originPos, bool more, double moveMultiple, ResourceType resourceType,
                          std::optional<Vec2> bend = std::nullopt);

/// The same, with nobody waiting.
void FlyWithPrefab(const Ref<SceneObject>& parent, const Ref<SceneObject>& pool, const Ref<SceneObject>& goldPrefab,
                   Vec2 targetPos, Vec2 originPos, bool more, double moveMultiple, ResourceType resourceType,
                   std::optional<Vec2> bend = std::nullopt);

/// Above every screen, to the counter of the one in front. Nothing while the overlay for that is closed.
void TopFlyGold(Vec2 originPos, bool more);
void TopFlyDiamond(Vec2 originPos, bool more);

}
