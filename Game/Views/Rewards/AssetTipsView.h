#pragma once

#include "Framework/Runtime/UI/Lists/UIGridClickedData.h"
#include "Game/Views/View.h"

namespace Game::inline Views
{

struct AssetTipsViewData : UIData
{
    int Id;                  ///< A row of "assets".
    Ref<SceneObject> Target; ///< The control that was tapped.

    AssetTipsViewData(int id, Ref<SceneObject> target) : Id(id), Target(std::move(target)) {}
};

/// A bubble over a tapped item that says what it is. A tap anywhere else closes it.
class AssetTipsView : public UIView
{
    void RegisterHandlers(HandlerTable& handlers) override;
    void OnViewOpenAnimationBegin() override;
    void OnViewClosed() override;

    void OnViewItemGridAssetTipBtnGoClicked(const UIGridClickedData& data);
    /// How high, in screen units, the bubble may reach without covering the title of the target's own screen.
    static float RoomAbove(const SceneObject& target);
    void Place(Vec2 target, float top);

    std::vector<int> m_idList;
};

/// The bubble of an item of a bundle, on top of the bundle's own.
class OneAssetTipsView : public AssetTipsView
{};

}
