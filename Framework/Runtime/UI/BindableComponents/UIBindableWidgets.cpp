/*
 * Copies the fields of a record to its control, one by one and in a fixed order, and skips those
 * without a value. A panel also passes records on to its children.
 */
#include "Framework/Runtime/UI/BindableComponents/UIBindableWidgets.h"

namespace Framework::Runtime::inline UI
{

void UIBindableText::Apply(const Data& data)
{
    UIText& text = *m_control;
    // Text and size come before the ellipsis and the adaption, so that these work on the new
    // values.
    if (data->Text)
        text.SetText(*data->Text);
    if (data->FontSize)
        text.SetFontSize(*data->FontSize);
    if (data->Color)
        text.SetColor(*data->Color);
    ApplyActive(data->Active);
    if (data->EndEllipsis == true)
        text.EllipsisText("...", false);
    if (data->GradientTopColor && data->GradientBottomColor)
        text.SetGradientColor(*data->GradientTopColor, *data->GradientBottomColor);
    if (data->OutlineColor)
        text.SetOutlineColor(*data->OutlineColor);
    if (data->AdaptionText == true)
        text.AdaptionText();
}

void UIBindableButton::Apply(const Data& data)
{
    UIButton& button = *m_control;
    if (data->Interactable)
        button.SetInteractable(*data->Interactable);
    ApplyActive(data->Active);
    if (!data->ImageAssetName.empty())
        button.SetImage(data->ImageAssetName);
    if (data->ImageColor)
        button.SetImageColor(*data->ImageColor);
    if (data->Text)
        button.SetText(*data->Text);
    if (data->TextColor)
        button.SetTextColor(*data->TextColor);
    if (data->Gray)
        button.SetGray(*data->Gray);
    if (data->Animation)
        button.SetAnimation(*data->Animation);
}

void UIBindableSlider::Apply(const Data& data)
{
    ApplyActive(data->Active);
    // For a value of 0.5 with `Active` false, this shows the slider and the check below hides it
    // again. With `Active` true and a value of -1 it stays hidden.
    m_control->SetValue(data->Value);

    // A new value shows the slider, which must not undo the record's own word.
    if (data->Active == false)
        ApplyActive(false);
}

void UIBindablePanel::Apply(const Data& data)
{
    ApplyActive(data->Active);
    // Children get their records even when the panel is hidden, so they are up to date when it is
    // shown.
    BindChildren(data->ChildrenDatas);
}

}
