#pragma once

#include "Game/Views/View.h"

/// What the pass and the funds share: a scrolling track of steps, with a free reward on the left of each and paid ones
/// on the right. The kit has its pieces.
namespace Game::inline Views
{

enum class TrackSide
{
    Left,
    Right,
    RightTwo
};

struct TrackReward
{
    int Id = 0; ///< A row of "assets".
    double Count = 0;
    bool IsReached = false;
    bool IsTaken = false;
    bool IsLocked = false; ///< Paid, and not bought.
    std::string Icon{};    ///< In place of the asset's own.

    bool CanClaim() const { return IsReached && !IsTaken && !IsLocked; }
};

/// Fills the kit's TrackCell.
Binding TrackCell(TrackSide side, const TrackReward& reward);

/// Makes the bar of the kit's Track inside `panel` this long.
void SetTrackLength(const SceneObject& panel, int length);

/// Scrolls that track at once.
void ScrollTrack(const SceneObject& panel, int distance);

void ShowAssetTip(int assetId, const Ref<SceneObject>& target);

}
