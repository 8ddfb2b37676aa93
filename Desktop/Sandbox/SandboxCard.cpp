/*
 * Puts a card under the scene's root and keeps its callback until Answer, where both buttons end,
 * removes the card and passes on the yes or no.
 */
#include "Desktop/Sandbox/SandboxCard.h"

#include "Engine/Assets/AssetSystem.h"
#include "Engine/Assets/Template.h"
#include "Engine/Scene/Scene.h"

namespace Desktop
{

DORVO_COMPONENT(SandboxCard);

SandboxCard& SandboxCard::Show(std::string_view layout, Callback<bool> onAnswer)
{
    SceneObject& object = AssetSystem::Get().Load<Template>(layout)->Instantiate(Scene::Get().Root());
    object.Name = layout;
    SandboxCard& card = *object.GetComponent<SandboxCard>();
    card.m_onAnswer = std::move(onAnswer);
    return card;
}

void SandboxCard::Answer(bool yes)
{
    Destroy(&Node());
    // The exchange empties the member before the call, so the callback runs from a temporary
    // outside the card.
    std::exchange(m_onAnswer, {})(yes);
}

void SandboxCard::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewSureBtnClicked);
    DORVO_HANDLER(handlers, OnViewCancelBtnClicked);
}

}
