/*
 * Loads pictures by asset name for images and raw images through one shared template. Set asks the
 * AssetHolder on the same object for the sprite, and ShowLoaded, which each class supplies, puts
 * it on the control.
 */
#include "Framework/Runtime/UI/Components/UIImage.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Framework/Runtime/ResourceManagement/AssetHolder.h"
#include "Framework/Runtime/ResourceManagement/AssetPreloadManager.h"

namespace Framework::Runtime::inline UI
{

std::shared_ptr<Material> GrayMaterial()
{
    return Preloaded().GetPreloadedMaterial("UIGrayMaterial");
}

template <class Base>
void UIPicture<Base>::Set(const std::string& assetName, Action callback)
{
    const auto show = [this, callback = std::move(callback)](const std::string& /*name*/,
                                                             std::shared_ptr<Sprite> picture) {
        ShowLoaded(std::move(picture));
        callback();
    };
    SceneObject& node = this->Node();
    node.GetOrAddComponent<AssetHolder>().LoadAsset<Sprite>(assetName, {this, show});
}

template <class Base>
void UIPicture<Base>::Clear()
{
    // Taken off the control before the holder releases the asset, so nothing released is left
    // showing.
    ShowLoaded(nullptr);
    if (auto* holder = this->Node().template FindComponent<AssetHolder>())
        holder->UnloadAsset();
}

template <class Base>
void UIPicture<Base>::SetGray(bool gray)
{
    // While the gray material is not preloaded, both choices are null.
    this->SetMaterial(gray ? GrayMaterial() : nullptr);
}

template <class Base>
Tween UIPicture<Base>::DOFade(float from, float to, double duration)
{
    // The start is set at once, without waiting for the tween's first step.
    this->SetAlpha(from);
    return Tween::To(
        *this, [this] { return this->GetColor().A; }, [this](float alpha) { this->SetAlpha(alpha); }, to, duration);
}

// The template's bodies are in this source file, so a further Base needs its own line here.
template class UIPicture<Image>;
template class UIPicture<RawImage>;

DORVO_COMPONENT(UIImage);
DORVO_COMPONENT(UIRawImage);

void UIImage::SetMaterial(std::string_view material)
{
    SetMaterial(Preloaded().GetPreloadedMaterial(material));
}

// A clip that is already playing is not started over.
void UIImage::SetAnimation(bool animation)
{
    auto* player = Node().FindComponent<ClipPlayer>();
    if (player && !animation)
        player->Rewind();
    else if (player && !player->IsPlaying())
        player->Play();
}

}
