/*
 * Passes texts and layering to the loading screen, which is looked up by name at each call, so
 * that calls made when it is gone do nothing.
 */
#include "Game/Utility/LoadingTips.h"

#include "Engine/Scene/Scene.h"
#include "Game/Views/Main/LoadingTipsView.h"

namespace Game::inline Utility
{

void CommonUtils::LoadingViewTips(std::string tips)
{
    if (const Ref<SceneObject> splash = Scene::Get().Root().Find(LoadingTipsView::ObjectName))
        splash->GetComponent<LoadingTipsView>()->ShowTips(std::move(tips));
}

void CommonUtils::LoadingViewBehindViews(bool behind)
{
    if (const Ref<SceneObject> splash = Scene::Get().Root().Find(LoadingTipsView::ObjectName))
        splash->GetComponent<LoadingTipsView>()->StandBehindViews(behind);
}

}
