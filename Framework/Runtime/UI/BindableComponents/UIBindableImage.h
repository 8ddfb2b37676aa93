#pragma once

#include "Framework/Runtime/UI/BindableComponents/ControlData.h"
#include "Framework/Runtime/UI/BindableComponents/UIBindableComponent.h"
#include "Framework/Runtime/UI/Components/UIImage.h"

namespace Framework::Runtime::inline UI
{

/// Fades a picture out if asked to, loads the next, and then applies the rest of the record.
template <class Control, class Record>
class UIBindablePicture : public UIBindableControl<Control, Record>
{
public:
    using Data = std::shared_ptr<const Record>;
    using UIBindableControl<Control, Record>::UIBindableControl;

private:
    void Apply(const Data& data) final;
    void Load(const Data& data);
    void Setup(const Record& data);

    /// What only this kind of picture has.
    virtual void SetupOwn(const Record& data) = 0;

    std::vector<Tween> m_tweeners;
};

class UIBindableImage : public UIBindablePicture<UIImage, UIBindableImageData>
{
    using UIBindablePicture::UIBindablePicture;
    void SetupOwn(const UIBindableImageData& data) override;

    Tween m_fill;
};

class UIBindableRawImage : public UIBindablePicture<UIRawImage, UIBindableRawImageData>
{
    using UIBindablePicture::UIBindablePicture;
    void SetupOwn(const UIBindableRawImageData& data) override;
};

extern template class UIBindablePicture<UIImage, UIBindableImageData>;
extern template class UIBindablePicture<UIRawImage, UIBindableRawImageData>;

}
