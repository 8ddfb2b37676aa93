#pragma once

#include "Game/Views/View.h"

namespace Game::inline Views
{

struct NetTipsViewData : UIData
{
    std::string Content;
    Ref<SceneObject> Target; ///< The notice does not read it.

    explicit NetTipsViewData(std::string content) : Content(std::move(content)) {}
};

/// Says that the server is out of reach. Only its opener closes it.
class NetTipsView : public UIView
{
    void OnViewOpenAnimationBegin() override;
};

}
