#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Game/Namespaces.h"

namespace Engine
{
class Button;
class Slider;
}

namespace Game::inline Views
{

/// The loading screen. It is there before the modules are, so it is an object of the scene and not a view.
class LoadingTipsView : public Component
{
public:
    static constexpr const char* ObjectName = "SplashView";

    /// Puts it in front of the scene.
    static void Create();

    /// For two seconds.
    void ShowTips(std::string tips);

    /// The views come in front of it while a question is asked before the game has started, and go back behind it.
    void StandBehindViews(bool behind);

    void Describe(Fields& fields) override;

private:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnLoadingChanged(float progress);
    void OnAgeNoticeBtnClicked() { m_ageNotice->SetActive(true); }
    void OnCloseAgeNotice() { m_ageNotice->SetActive(false); }

    Ref<Slider> m_slider;
    Ref<Button> m_tipBtn;
    Ref<Button> m_closeBtn;
    Ref<SceneObject> m_ageNotice;
    Tween m_dis;
    std::optional<int> m_ownOrder;
};

}
