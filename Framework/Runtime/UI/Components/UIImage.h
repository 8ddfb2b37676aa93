#pragma once

#include "Engine/Tween/Tween.h"
#include "Engine/UI/Graphics/Image.h"
#include "Engine/UI/Graphics/RawImage.h"
#include "Framework/Runtime/Namespaces.h"

namespace Framework::Runtime::inline UI
{

/// An image or raw image whose picture is loaded by name and released with its object.
template <class Base>
class UIPicture : public Base
{
public:
    /// The callback runs once the picture shows. A load that fails, or is overtaken, changes and calls nothing.
    void Set(const std::string& assetName, Action callback = {});
    void Clear();
    void SetGray(bool gray);
    Tween DOFade(float from, float to, double duration);

private:
    virtual void ShowLoaded(std::shared_ptr<Sprite> picture) = 0;
};

class UIImage : public UIPicture<Image>
{
public:
    using Image::SetMaterial;

    /// A preloaded material; the default one for any other name.
    void SetMaterial(std::string_view material);

    /// Plays the clip on its object, if there is one, or holds it on its first frame.
    void SetAnimation(bool animation);

private:
    void ShowLoaded(std::shared_ptr<Sprite> picture) override { SetOverrideSprite(std::move(picture)); }
};

class UIRawImage : public UIPicture<RawImage>
{
private:
    void ShowLoaded(std::shared_ptr<Sprite> picture) override { SetTexture(std::move(picture)); }
};

/// The material that draws without colour; null until it is preloaded.
std::shared_ptr<Material> GrayMaterial();

}
