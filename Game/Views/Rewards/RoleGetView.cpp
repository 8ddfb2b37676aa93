/*
 * Presents a hero with name, grade and a live model. The texts are filled at once, while the model
 * is requested from the node's PrefabHolder and set up in OnModelLoaded when it arrives. Closing
 * gives the model back through the same holder.
 */
#include "Game/Views/Rewards/RoleGetView.h"

#include "Framework/Runtime/Audio/AudioManager.h"
#include "Framework/Runtime/ResourceManagement/AssetHolder.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Utility/Grades.h"

namespace Game::inline Views
{

DORVO_COMPONENT(RoleGetView);

void RoleGetView::OnViewOpenAnimationBegin()
{
    const HeroConfig& hero = *Tables().GetHero(Begin<RoleGetViewData>().RoleId);
    Audio().PlaySound("etfx_get_hero");
    RefreshView(Bind().Text("NameTxt", hero.Name).Image("GradeImg", CommonUtils::GetHeroGradeIcon(hero.Grade)));
    Node().GetOrAddComponent<PrefabHolder>().InstantiateGameObject(hero.ViewUrl, {this, &RoleGetView::OnModelLoaded},
                                                                   Child("Parent"));
}

void RoleGetView::OnModelLoaded(const std::string& name, const Ref<SceneObject>& model)
{
    model->Name = name;
    model->SetLocalPosition({0, 0});
    model->SetScale(1);

    const auto actor = model->GetComponent<DorvoRoleActor>();
    actor->PlayIdleAnimation();
    // The actor is needed just to start the idle animation; the model stays on show without it.
    Destroy(actor);
}

void RoleGetView::OnViewClosed()
{
    // This also withdraws a model that is still loading.
    Node().GetOrAddComponent<PrefabHolder>().DestroyGameObject();
    // Comes last because it runs the callback, which may open the next pop-up; the model is gone
    // by then.
    RewardPopup::OnViewClosed();
}

}
