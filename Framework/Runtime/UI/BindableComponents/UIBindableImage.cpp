/*
 * Applies a picture's record in stages: Apply starts the fade-out, Load fetches the named picture,
 * and Setup and SetupOwn set the rest once it is there. Each stage may run in a later callback.
 */
#include "Framework/Runtime/UI/BindableComponents/UIBindableImage.h"

#include "Engine/Tween/SceneTweens.h"

namespace Framework::Runtime::inline UI
{
namespace
{

constexpr double FadeSeconds = 0.5;

}

template <class Control, class Record>
void UIBindablePicture<Control, Record>::Apply(const Data& data)
{
    // A fade-out that is completed here loads its picture, and may start the fade-in that goes on the new list.
    for (const Tween& tween : std::exchange(m_tweeners, {}))
        tween.Complete();

    this->ApplyActive(data->Active);
    // The callback holds the shared record, which keeps it alive until the fade ends.
    if (data->Fade == true)
        m_tweeners.push_back(
            this->m_control->DOFade(1, 0, FadeSeconds).OnComplete({this, [this, data] { Load(data); }}));
    else
        Load(data);
}

template <class Control, class Record>
void UIBindablePicture<Control, Record>::Load(const Data& data)
{
    // Setup waits for the new picture, since things like the native size depend on it.
    if (data->AssetName)
        this->m_control->Set(*data->AssetName, {this, [this, data] { Setup(*data); }});
    else
        Setup(*data);
}

template <class Control, class Record>
void UIBindablePicture<Control, Record>::Setup(const Record& data)
{
    Control& picture = *this->m_control;
    if (data.Gray)
        picture.SetGray(*data.Gray);
    if (data.NativeSize == true)
        picture.SetNativeSize();
    SetupOwn(data);
    if (data.Color)
        picture.SetColor(*data.Color);
    // The second half of the fade: half a second out, the loading, then half a second in. It is
    // kept in the list so that the next record can complete it.
    if (data.Fade == true)
        m_tweeners.push_back(picture.DOFade(0, 1, FadeSeconds));
    if (data.Rotation)
        picture.Node().SetRotation(*data.Rotation);
}

// The templates are defined only in this file, so each pair of control and record needs a line
// here and its `extern` twin in the header.
template class UIBindablePicture<UIImage, UIBindableImageData>;
template class UIBindablePicture<UIRawImage, UIBindableRawImageData>;

void UIBindableImage::SetupOwn(const UIBindableImageData& data)
{
    UIImage& image = *m_control;
    if (data.Animation)
        image.SetAnimation(*data.Animation);
    if (data.Material)
        image.SetMaterial(*data.Material);
    // Leaves a fill that is still moving alone when the record names no amount.
    if (!data.FillAmount)
        return;

    // An older tween would end on its own amount, after this one was set.
    m_fill.Kill();
    if (data.TweenFill)
        m_fill = TweenProperty(image, &Image::FillAmount, &Image::SetFillAmount, *data.FillAmount, *data.TweenFill);
    else
        image.SetFillAmount(*data.FillAmount);
}

void UIBindableRawImage::SetupOwn(const UIBindableRawImageData& data)
{
    if (!data.AspectMode || !data.AspectRatio)
        return;
    // Later records find the same fitter again.
    auto& fitter = m_gameObject->GetOrAddComponent<AspectRatioFitter>();
    fitter.SetMode(*data.AspectMode);
    fitter.SetAspectRatio(*data.AspectRatio);
}

}
